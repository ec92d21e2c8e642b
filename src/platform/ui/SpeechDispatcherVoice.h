#pragma once

#include "platform/SpeechDispatcher.h"
#include "platform/Speech.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QLocalSocket;

// The desktop's speech service as the editor's voice: speech-dispatcher,
// whose voice, rate and synthesiser the user has already chosen for every
// program that speaks. It runs in a process of its own and is spoken to over
// its socket without ever waiting: a service that crashes, hangs or goes away
// costs the editor its speech, never a key or a byte. Connected when the
// first text is spoken; a service not running is started as its own client
// library starts it. One that cannot be reached, stops answering, refuses a
// text or goes away is told once, and the editor goes on silent; a text that
// comes a few seconds later tries the service again, and once it answers
// again it is told, and heard first: "Speech is back."
class SpeechDispatcherVoice final : public QObject, public Speech::Voice {
public:
    // How the service's loss is told, once, with why; and its return.
    struct Tell {
        std::function<void(const QString& why)> lost;
        std::function<void()> back;
    };
    explicit SpeechDispatcherVoice(Tell tell);
    ~SpeechDispatcherVoice() override;

    void say(const QString& text) override;
    void sayAfter(const QString& text) override;

    // How long a reply, and the service's start, may take before the
    // service is taken for lost, and how long after a loss (or a try that
    // failed) a text tries it again. A test shortens them.
    static int& replyWaitMs();
    static int& startWaitMs();
    static int& againAfterMs();

private:
    // Whether a text can go to the service now: while it is reached or
    // being reached, or once a try after a loss is due (which begins here).
    bool reachable();
    void reach();
    void tryConnect();
    void connectFailed();
    void sendWaiting();
    // Writes the bytes, when connected, and watches for the reply awaited.
    void write(const QByteArray& bytes);
    void fail(const QString& why);
    // From the event loop, not from inside the socket's report.
    void later(const std::function<void()>& told);
    // Lost and told, and not back since.
    bool lost() const { return sinceLoss_.isValid(); }

    Tell tell_;
    SpeechDispatcher::Conversation conversation_;
    QString socketPath_;
    std::unique_ptr<QLocalSocket> socket_;
    // Retries the connection while a started service comes up.
    QTimer retry_;
    // The reply to the oldest command unanswered.
    QTimer replyWait_;
    // Since this try started the service, while it comes up; invalid while
    // the try has not started it.
    QElapsedTimer sinceStart_;
    // Since the service was lost, or a try after its loss failed; invalid
    // while it was never lost or is back.
    QElapsedTimer sinceLoss_;
    // A connection is under way or stands.
    bool reaching_ = false;
    bool connected_ = false;
};
