#include "platform/ui/SpeechDispatcherVoice.h"

#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

QString userName()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString user = environment.value(QStringLiteral("USER"));
    return user.isEmpty() ? environment.value(QStringLiteral("LOGNAME")) : user;
}

// While a service that was not running comes up, its socket is looked for
// this often.
constexpr int RetryMs = 200;

} // namespace

int& SpeechDispatcherVoice::replyWaitMs()
{
    // The service answers each command at once; a loaded machine may take
    // a moment, one that takes this long is not speaking for anyone.
    static int wait = 5000;
    return wait;
}

int& SpeechDispatcherVoice::startWaitMs()
{
    static int wait = 10000;
    return wait;
}

int& SpeechDispatcherVoice::againAfterMs()
{
    // Long enough that the words telling the loss, said as it is told, do
    // not bring a service that has just gone straight back; short enough
    // that a restarted service is heard at about the next key.
    static int wait = 3000;
    return wait;
}

SpeechDispatcherVoice::SpeechDispatcherVoice(Tell tell)
    : tell_(std::move(tell)),
      conversation_(userName())
{
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMs);
    connect(&retry_, &QTimer::timeout, this, &SpeechDispatcherVoice::tryConnect);
    replyWait_.setSingleShot(true);
    connect(&replyWait_, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("did not answer within %1 seconds").arg(replyWaitMs() / 1000.0));
    });
}

SpeechDispatcherVoice::~SpeechDispatcherVoice()
{
    // The service is told the editor leaves, and nothing is waited for.
    if (socket_) {
        socket_->disconnect(this);
        if (socket_->state() == QLocalSocket::ConnectedState) {
            socket_->write("QUIT\r\n");
            socket_->flush();
        }
        socket_->abort();
    }
}

void SpeechDispatcherVoice::say(const QString& text)
{
    if (!reachable())
        return;
    conversation_.say(text);
    sendWaiting();
}

void SpeechDispatcherVoice::sayAfter(const QString& text)
{
    if (!reachable())
        return;
    conversation_.sayAfter(text);
    sendWaiting();
}

bool SpeechDispatcherVoice::reachable()
{
    if (reaching_)
        return true;
    if (lost()) {
        if (!sinceLoss_.hasExpired(againAfterMs()))
            return false;
        // A new connection, whose first words say that speech is back.
        conversation_ = SpeechDispatcher::Conversation(userName());
        conversation_.announce(QStringLiteral("Speech is back."));
    }
    reach();
    return reaching_;
}

void SpeechDispatcherVoice::sendWaiting() { write(conversation_.toSend()); }

void SpeechDispatcherVoice::reach()
{
    reaching_ = true;
    // This try has started no service.
    sinceStart_.invalidate();
    QString whyNot;
    socketPath_ = SpeechDispatcher::socketPath(QProcessEnvironment::systemEnvironment(), whyNot);
    if (socketPath_.isEmpty()) {
        fail(QStringLiteral("cannot be reached: %1").arg(whyNot));
        return;
    }
    tryConnect();
}

void SpeechDispatcherVoice::tryConnect()
{
    if (!reaching_)
        return;
    socket_ = std::make_unique<QLocalSocket>();
    QLocalSocket* socket = socket_.get();
    connect(socket, &QLocalSocket::connected, this, [this] {
        connected_ = true;
        write(conversation_.connected());
    });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        const qsizetype answered = conversation_.repliesRead();
        const QByteArray answer = conversation_.received(socket->readAll());
        if (!conversation_.failure().isEmpty()) {
            fail(conversation_.failure());
            return;
        }
        // Answered: the wait begins again with what is written next.
        if (conversation_.repliesRead() != answered)
            replyWait_.stop();
        write(answer);
        if (lost() && conversation_.announced()) {
            sinceLoss_.invalidate();
            later(tell_.back);
        }
    });
    connect(socket, &QLocalSocket::errorOccurred, this, [this, socket] {
        // The socket may report from inside its own call: it is let go of
        // once control is back in the event loop.
        if (!connected_ && socket_.get() == socket) {
            socket_.release()->deleteLater();
            QTimer::singleShot(0, this, &SpeechDispatcherVoice::connectFailed);
            return;
        }
        fail(QStringLiteral("went away"));
    });
    connect(socket, &QLocalSocket::disconnected, this, [this] { fail(QStringLiteral("went away")); });
    socket->connectToServer(socketPath_);
}

void SpeechDispatcherVoice::connectFailed()
{
    if (!reaching_ || connected_)
        return;
    if (!sinceStart_.isValid()) {
        sinceStart_.start();
        // The service goes on its own once no client is left; started
        // apart from the editor, so the editor never waits for it.
        if (!QProcess::startDetached(SpeechDispatcher::serviceProgram(),
                                     SpeechDispatcher::spawnArguments(socketPath_))) {
            fail(QStringLiteral("is not installed"));
            return;
        }
    } else if (sinceStart_.hasExpired(startWaitMs())) {
        fail(QStringLiteral("did not start (nothing answers at %1)").arg(socketPath_));
        return;
    }
    retry_.start();
}

void SpeechDispatcherVoice::write(const QByteArray& bytes)
{
    if (!bytes.isEmpty() && socket_ && socket_->state() == QLocalSocket::ConnectedState)
        socket_->write(bytes);
    // The wait runs from the oldest command unanswered: a text that only
    // joins the queue behind it does not put the wait off.
    if (!conversation_.awaitingReply())
        replyWait_.stop();
    else if (!replyWait_.isActive())
        replyWait_.start(replyWaitMs());
}

void SpeechDispatcherVoice::fail(const QString& why)
{
    if (!reaching_)
        return;
    reaching_ = false;
    connected_ = false;
    retry_.stop();
    replyWait_.stop();
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_.release()->deleteLater();
    }
    // A try after a loss that fails again is not told again.
    const bool told = lost();
    sinceLoss_.start();
    if (told)
        return;
    later([this, why] {
        if (tell_.lost)
            tell_.lost(why);
    });
}

void SpeechDispatcherVoice::later(const std::function<void()>& told)
{
    QTimer::singleShot(0, this, [told] {
        if (told)
            told();
    });
}
