// The speech service's replies, and the texts the editor hands it, fuzzed: the
// input is a run of steps, each a byte saying what comes (a text said at
// once or after, the connection standing, bytes from the service, or the
// words that say speech is back) and a length, then that many bytes.
// Whatever the service sends and whatever the texts hold (names read from
// the keyboard or from files), the editor writes only its own commands, one
// at a time, each after the reply to the one before; a text's words never
// hold the line that ends them nor reach the service as a command; and once
// the service has refused or sent what is not its protocol, nothing more is
// written.
#include "platform/SpeechDispatcher.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Reads the editor's side of the socket as the service does: a command per
// line, and after SPEAK the lines of a text up to its closing dot.
class ServiceSide {
public:
    void written(const QByteArray& bytes)
    {
        pending_.append(bytes);
        for (qsizetype end; (end = pending_.indexOf("\r\n")) >= 0;) {
            const QByteArray line = pending_.left(end);
            pending_.remove(0, end + 2);
            if (line.contains('\r') || line.contains('\n'))
                fail("a line with a line end inside it");
            if (inText_) {
                if (line == ".")
                    inText_ = false;
                else if (line.startsWith('.') && !line.startsWith(".."))
                    fail("a text line that begins with a single dot");
                continue;
            }
            if (line == "SPEAK")
                inText_ = true;
            else if (line != "CANCEL SELF" && line != "SET SELF PRIORITY MESSAGE"
                     && !line.startsWith("SET SELF CLIENT_NAME "))
                fail("a command the editor does not give");
            ++commands;
        }
    }
    int commands = 0;

private:
    QByteArray pending_;
    bool inText_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    SpeechDispatcher::Conversation conversation(QStringLiteral("musician"));
    ServiceSide service;
    bool open = false;
    qsizetype at = 0;
    while (at + 2 <= input.size()) {
        const int kind = uchar(input[at]) % 5;
        const qsizetype length = uchar(input[at + 1]);
        const QByteArray bytes = input.mid(at + 2, length);
        at += 2 + length;
        const bool failedBefore = !conversation.failure().isEmpty();
        const int repliesAwaited = conversation.awaitingReply() ? 1 : 0;
        QByteArray written;
        switch (kind) {
        case 0:
            conversation.say(QString::fromUtf8(bytes));
            written = conversation.toSend();
            break;
        case 1:
            conversation.sayAfter(QString::fromUtf8(bytes));
            written = conversation.toSend();
            break;
        case 2:
            if (!open) {
                open = true;
                written = conversation.connected();
            }
            break;
        case 3:
            written = conversation.received(bytes);
            break;
        case 4:
            conversation.announce(QString::fromUtf8(bytes));
            written = conversation.toSend();
            break;
        }
        if (failedBefore && !written.isEmpty())
            fail("bytes written after the service was lost");
        // Outside an answer, a command goes only when none awaits its reply.
        if (kind != 3 && repliesAwaited && !written.isEmpty())
            fail("a command written before the reply to the one before");
        service.written(written);
        if (!conversation.failure().isEmpty() && !written.isEmpty())
            fail("a reply that ended the conversation still had bytes written");
    }
    return 0;
}
