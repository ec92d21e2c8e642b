#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <deque>
#include <optional>

// The editor's side of a conversation with the desktop's speech service
// (speech-dispatcher), which speaks in a process of its own: a fault of the
// synthesiser or of the sound system ends that process, never the editor.
// The service is spoken to in its text protocol over a local socket; what is
// here holds no socket, so every byte in and out can be checked headless.
namespace SpeechDispatcher {

// Where the service listens: the address the user gave the service's clients
// (SPEECHD_ADDRESS, a local socket only), else its socket in the user's
// runtime folder. Empty, with why in whyNot, when none can be used.
QString socketPath(const QProcessEnvironment& environment, QString& whyNot);

// The service's program and the arguments that start it for this user on
// that socket, as its own client library does when none is running. It goes
// on its own once its last client has gone.
QString serviceProgram();
QStringList spawnArguments(const QString& socketPath);

// The replies of the service, read from the bytes as they come: each reply
// is one or more lines "NNN-text" ended by a line "NNN text". Event lines
// (7xx) are not asked for and are passed over.
class ReplyReader {
public:
    struct Reply {
        int code = 0;
        QByteArray text;
    };
    void feed(const QByteArray& bytes);
    // The next whole reply, once its last line has come.
    std::optional<Reply> take();
    // The bytes are not the service's protocol (a line without its code, a
    // line longer than any reply): nothing more is read from them.
    bool damaged() const { return damaged_; }

private:
    QByteArray pending_;
    std::deque<Reply> replies_;
    bool damaged_ = false;
};

// The commands of one connection, one at a time as the protocol requires:
// each waits for the reply to the one before. A text to be said at once
// cancels what the service is saying and has queued for the editor and drops
// what waits here to be sent; a text to be said after waits its turn.
class Conversation {
public:
    explicit Conversation(const QString& userName);

    void say(const QString& text);
    void sayAfter(const QString& text);
    // A text said first on this connection, before every text given, which
    // none of them cuts or drops until the service has queued it: the words
    // that tell someone working by ear that speech is back.
    void announce(const QString& text);
    // The connection stands: the bytes to write (the client's name and the
    // priority of its texts, then what waits).
    QByteArray connected();
    // Bytes from the service: the bytes to write in answer.
    QByteArray received(const QByteArray& bytes);
    // The bytes to write now, outside an answer (a text said while nothing
    // was awaited).
    QByteArray toSend();

    // A command was written and its reply has not come.
    bool awaitingReply() const { return inFlight_.has_value(); }
    // The whole replies read so far: the service answers while it grows.
    qsizetype repliesRead() const { return repliesRead_; }
    // The service has queued the announced text.
    bool announced() const { return announced_; }
    // Why the service cannot go on speaking for the editor (a refusal, a
    // reply that is not its protocol); empty while it can.
    const QString& failure() const { return failure_; }

private:
    struct Command {
        QByteArray line;
        // A text's words, written once the service is ready for them.
        std::optional<QByteArray> words;
        bool announcement = false;
    };
    QByteArray next();
    // The announcement waits to be sent or for the service to queue it.
    bool announcing() const;

    std::deque<Command> queue_;
    std::optional<Command> inFlight_;
    bool open_ = false;
    QByteArray clientName_;
    ReplyReader reader_;
    QString failure_;
    qsizetype repliesRead_ = 0;
    bool announced_ = false;
};

// The lines that carry a text: every line ended as the protocol ends it, a
// line that begins with a dot given a second one, control characters left
// out, and the closing dot line. What any text holds cannot end the text
// early, nor reach the service as a command.
QByteArray wordsOf(const QString& text);

} // namespace SpeechDispatcher
