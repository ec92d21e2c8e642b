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
// text or goes away is told once, and the editor goes on silent.
class SpeechDispatcherVoice final : public QObject, public Speech::Voice {
public:
    // How the loss of the service is told: once, with why.
    using Tell = std::function<void(const QString&)>;
    explicit SpeechDispatcherVoice(Tell tell);
    ~SpeechDispatcherVoice() override;

    void say(const QString& text) override;
    void sayAfter(const QString& text) override;

    // How long a reply, and the service's start, may take before the
    // service is taken for lost. A test shortens them.
    static int& replyWaitMs();
    static int& startWaitMs();

private:
    void reach();
    void tryConnect();
    void connectFailed();
    void sendWaiting();
    // Writes the bytes, when connected, and watches for the reply awaited.
    void write(const QByteArray& bytes);
    void fail(const QString& why);

    Tell tell_;
    SpeechDispatcher::Conversation conversation_;
    QString socketPath_;
    std::unique_ptr<QLocalSocket> socket_;
    // Retries the connection while a started service comes up.
    QTimer retry_;
    QTimer replyWait_;
    // Since the service was started, while it comes up.
    QElapsedTimer sinceStart_;
    bool reaching_ = false;
    bool connected_ = false;
    bool spawned_ = false;
    bool lost_ = false;
};
