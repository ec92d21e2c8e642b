// The editor's side of the speech service's protocol: what it writes for
// each text, how it waits for each reply, and what it makes of replies that
// refuse or are not the protocol.
#include "platform/SpeechDispatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace speech_service_test {

using SpeechDispatcher::Conversation;

// A step of a conversation: a text said at once, a text said after, the
// connection standing, or bytes from the service; each with the bytes the
// editor must write in answer.
struct SayNow {
    const char* text;
};
// Unlike SayNow, this neither drops the texts that wait nor leads to a CANCEL SELF: in the second
// row "Zone 2" and "Entry Volume 100" both go out, each with its own SPEAK.
struct SayAfter {
    const char* text;
};
struct Connected {};
struct Reply {
    // Need not be one whole line: a step may carry a fragment such as "20", or several lines at
    // once, and the conversation has to find the line ends itself.
    const char* bytes;
};
// A text that goes ahead of the ones waiting and has no CANCEL SELF before it; the fourth row uses
// it.
struct Announce {
    const char* text;
};
using Step = std::variant<SayNow, SayAfter, Connected, Reply, Announce>;

// Gives the bytes written in answer to one step, whatever its kind. The three ways to hand over a
// text return nothing useful here, so their bytes are fetched with toSend(); connected() and
// received() return theirs directly.
QByteArray run(Conversation& conversation, const Step& step)
{
    if (const auto* now = std::get_if<SayNow>(&step)) {
        conversation.say(QString::fromUtf8(now->text));
        return conversation.toSend();
    }
    if (const auto* after = std::get_if<SayAfter>(&step)) {
        conversation.sayAfter(QString::fromUtf8(after->text));
        return conversation.toSend();
    }
    if (const auto* announcement = std::get_if<Announce>(&step)) {
        conversation.announce(QString::fromUtf8(announcement->text));
        return conversation.toSend();
    }
    if (std::holds_alternative<Connected>(step))
        return conversation.connected();
    // Reply is the one alternative left, so std::get cannot throw here; a new kind of step needs
    // its own branch above.
    return conversation.received(std::get<Reply>(step).bytes);
}

// Each row is a script played in order on one conversation. In the third, "Channel 2" and "Channel
// 3" come while the SPEAK for "Channel 1" is unanswered, so nothing is written. The 230 brings out
// the words of "Channel 1", "225-7" is only a continuation line, and the closing "225 OK" lets
// CANCEL SELF go. "Channel 3" follows, and "Channel 2" is never written.
TEST(SpeechServiceConversation, EachCommandWaitsForItsReplyAndATextThatCutsInDropsWhatWaits)
{
    const QByteArray Name = "SET SELF CLIENT_NAME musician:rt9-editor:main\r\n";
    const QByteArray Priority = "SET SELF PRIORITY MESSAGE\r\n";
    const struct {
        const char* name;
        // A step and exactly what it must write; an empty array means that the editor has to stay
        // silent and wait, which is as much a requirement as the commands are.
        std::vector<std::pair<Step, QByteArray>> steps;
    } rows[] = {
        {"texts said before the connection stands wait, and go in turn after the client's name",
         {{SayNow{"Program Mode"}, ""},
          {Connected{}, Name},
          {Reply{"208 OK CLIENT NAME SET\r\n"}, Priority},
          {Reply{"202 OK PRIORITY SET\r\n"}, "CANCEL SELF\r\n"},
          {Reply{"213 OK CANCELED\r\n"}, "SPEAK\r\n"},
          {Reply{"230 OK RECEIVING DATA\r\n"}, "Program Mode\r\n.\r\n"},
          {Reply{"225-1\r\n225 OK MESSAGE QUEUED\r\n"}, ""}}},
        {"a text said after waits behind the one in flight, without cancelling it",
         {{Connected{}, Name},
          {Reply{"208 OK CLIENT NAME SET\r\n"}, Priority},
          {SayAfter{"Zone 2"}, ""},
          {SayAfter{"Entry Volume 100"}, ""},
          {Reply{"202 OK PRIORITY SET\r\n"}, "SPEAK\r\n"},
          {Reply{"230 OK RECEIVING DATA\r\n"}, "Zone 2\r\n.\r\n"},
          {Reply{"225-1\r\n225 OK MESSAGE QUEUED\r\n"}, "SPEAK\r\n"},
          {Reply{"230 OK RECEIVING DATA\r\n"}, "Entry Volume 100\r\n.\r\n"},
          {Reply{"225-2\r\n225 OK MESSAGE QUEUED\r\n"}, ""}}},
        {"keys faster than the service answers: what waits is dropped, the text in flight ends whole",
         {{Connected{}, Name},
          {Reply{"208 OK CLIENT NAME SET\r\n"}, Priority},
          {Reply{"202 OK PRIORITY SET\r\n"}, ""},
          {SayNow{"Channel 1"}, "CANCEL SELF\r\n"},
          {Reply{"213 OK CANCELED\r\n"}, "SPEAK\r\n"},
          {SayNow{"Channel 2"}, ""},
          {SayNow{"Channel 3"}, ""},
          {Reply{"230 OK RECEIVING DATA\r\n"}, "Channel 1\r\n.\r\n"},
          {Reply{"225-7\r\n"}, ""},
          {Reply{"225 OK MESSAGE QUEUED\r\n"}, "CANCEL SELF\r\n"},
          {Reply{"213 OK CANCELED\r\n"}, "SPEAK\r\n"},
          {Reply{"230 OK RECEIVING DATA\r\n"}, "Channel 3\r\n.\r\n"}}},
        {"the words that say speech is back go first, and no text cuts them before the service has queued them",
         {{Announce{"Speech is back."}, ""},
          {SayNow{"Row 1"}, ""},
          {SayNow{"Row 2"}, ""},
          {Connected{}, Name},
          {Reply{"208 OK CLIENT NAME SET\r\n"}, Priority},
          {Reply{"202 OK PRIORITY SET\r\n"}, "SPEAK\r\n"},
          {SayNow{"Row 3"}, ""},
          {Reply{"230 OK RECEIVING DATA\r\n"}, "Speech is back.\r\n.\r\n"},
          {Reply{"225-1\r\n225 OK MESSAGE QUEUED\r\n"}, "SPEAK\r\n"},
          {SayNow{"Row 4"}, ""},
          {Reply{"230 OK RECEIVING DATA\r\n"}, "Row 3\r\n.\r\n"},
          {Reply{"225-2\r\n225 OK MESSAGE QUEUED\r\n"}, "CANCEL SELF\r\n"},
          {Reply{"213 OK CANCELED\r\n"}, "SPEAK\r\n"},
          {Reply{"230 OK RECEIVING DATA\r\n"}, "Row 4\r\n.\r\n"}}},
        {"a reply cut anywhere is read once whole; events are passed over",
         {{Connected{}, Name},
          {Reply{"20"}, ""},
          {Reply{"8 OK CLIENT NA"}, ""},
          {Reply{"ME SET\r"}, ""},
          {Reply{"\n701-3\r\n701-1\r\n701 BEGIN\r\n"}, Priority},
          {Reply{"202 OK PRIORITY SET\n"}, ""}}},
    };
    for (const auto& row : rows) {
        // The conversation remembers which command awaits its reply and which texts wait, so each
        // row starts with a new one. The name given here is the one in the expected CLIENT_NAME
        // line.
        Conversation conversation(QStringLiteral("musician"));
        int index = 0;
        for (const auto& [step, expected] : row.steps) {
            // A mismatch does not stop the row, and the steps after it may then fail as a
            // consequence: the lowest step reported is the one to look at.
            EXPECT_EQ(run(conversation, step), expected) << row.name << ", step " << index;
            ++index;
        }
        // A conversation that has failed writes nothing either, so a last step that expects no
        // bytes would pass without this check.
        EXPECT_EQ(conversation.failure(), QString()) << row.name;
    }
}

// Every reply in the rows arrives while the CLIENT_NAME command is in flight, which is why a
// refusal quotes that command, without its line end, and then the service's line in brackets.
TEST(SpeechServiceConversation, ARefusalOrBytesThatAreNotTheProtocolEndItAndNothingMoreIsSent)
{
    const struct {
        const char* name;
        // Null stands for the overlong line, which is built in the loop.
        const char* reply;
        const char* failure;
    } rows[] = {
        {"a refused command", "411 ERR PARAMETER INVALID\r\n",
         "refused \"SET SELF CLIENT_NAME musician:rt9-editor:main\" (411 ERR PARAMETER INVALID)"},
        {"a server fault", "300 ERR UNKNOWN\r\n",
         "refused \"SET SELF CLIENT_NAME musician:rt9-editor:main\" (300 ERR UNKNOWN)"},
        {"a line without its code", "OK\r\n", "sent what is not its protocol"},
        {"a code cut short", "20 OK\r\n", "sent what is not its protocol"},
        {"a line longer than any reply", nullptr, "sent what is not its protocol"},
    };
    for (const auto& row : rows) {
        Conversation conversation(QStringLiteral("musician"));
        // Leaves a text waiting, so that the silence checked below also covers words already
        // queued when the failure comes.
        conversation.sayAfter(QStringLiteral("Program Mode"));
        conversation.connected();
        // 5000 digits with no line end: the conversation must give up on the unfinished line
        // instead of collecting bytes for ever.
        const QByteArray reply = row.reply ? QByteArray(row.reply) : QByteArray(5000, '2');
        EXPECT_EQ(conversation.received(reply), QByteArray()) << row.name;
        EXPECT_EQ(conversation.failure(), QString::fromUtf8(row.failure)) << row.name;
        // The failure is final: neither a new text nor the very reply that would have been right
        // at first gets anything more written.
        conversation.say(QStringLiteral("Channel 2"));
        EXPECT_EQ(conversation.toSend(), QByteArray()) << row.name;
        EXPECT_EQ(conversation.received("208 OK CLIENT NAME SET\r\n"), QByteArray()) << row.name;
    }

    // A reply while nothing was asked is not taken for the next command's.
    Conversation unasked(QStringLiteral("musician"));
    // Both opening commands are answered and no text waits, so nothing is in flight when the next
    // reply comes. That reply is well formed and reports success, yet it ends the conversation:
    // kept for later, it would pass for the answer to a SPEAK not yet sent.
    unasked.connected();
    unasked.received("208 OK CLIENT NAME SET\r\n");
    unasked.received("202 OK PRIORITY SET\r\n");
    EXPECT_EQ(unasked.received("225 OK MESSAGE QUEUED\r\n"), QByteArray());
    EXPECT_EQ(unasked.failure(), QStringLiteral("sent a reply to nothing the editor asked (225 OK MESSAGE QUEUED)"));
}

// A line holding a single dot ends the words, so a dot that starts a line is doubled.
// "Prog\r\n.\r\nQUIT" becomes "Prog", "..", "QUIT" and then the real closing dot, which leaves
// QUIT a spoken word. A carriage return with its line feed counts as one line end, so no empty
// line appears between.
TEST(SpeechServiceConversation, NoTextEndsItsWordsEarlyOrReachesTheServiceAsACommand)
{
    const struct {
        const char* name;
        // The literal with \x01 is in two pieces because a hex escape takes in every hex digit
        // after it, and the "e" of "el" is one.
        QString text;
        QByteArray words;
    } rows[] = {
        {"a plain text", QStringLiteral("Test Prog 1027"), "Test Prog 1027\r\n.\r\n"},
        {"a name that closes the text and quits", QStringLiteral("Prog\r\n.\r\nQUIT"), "Prog\r\n..\r\nQUIT\r\n.\r\n"},
        {"a bare line feed or carriage return ends a line", QStringLiteral("A\n.B\rC"), "A\r\n..B\r\nC\r\n.\r\n"},
        {"a text that starts with a dot", QStringLiteral(".5 ms"), "..5 ms\r\n.\r\n"},
        {"control characters go, a tab reads as a space", QStringLiteral("Lev\x01" "el\t3\x7f"),
         "Level 3\r\n.\r\n"},
        {"a line separator ends a line", QStringLiteral("One") + QChar(0x2028) + QStringLiteral(".Two"),
         "One\r\n..Two\r\n.\r\n"},
        {"letters beyond ASCII in UTF-8", QStringLiteral("Caf\u00e9"), "Caf\xc3\xa9\r\n.\r\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SpeechDispatcher::wordsOf(row.text), row.words) << row.name;

    // The user's name is part of a command line of its own.
    Conversation conversation(QStringLiteral("bad:name\r\nQUIT"));
    // The colon, the carriage return and the line feed each become an underscore, hence the two
    // before QUIT. The name can then neither add a field to the colon-separated client name nor
    // start a second command line.
    EXPECT_EQ(conversation.connected(), QByteArray("SET SELF CLIENT_NAME bad_name__QUIT:rt9-editor:main\r\n"));
}

TEST(SpeechServiceConversation, TheSocketIsTheOneTheServicesClientsUse)
{
    // The folders the rows name lie in a folder of the test's own ("@").
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Used on the variables' values and on the expected path alike, so both name the same folder;
    // a text without "@", such as the network address, passes unchanged.
    const auto under = [&folder](const char* text) {
        return QString::fromUtf8(text).replace(u'@', folder.path());
    };
    const struct {
        const char* name;
        // Rows that set two variables fix which one wins: a local address with a path before the
        // runtime folder, and the runtime or cache folder before the home.
        std::vector<std::pair<const char*, const char*>> environment;
        const char* path;
        const char* whyNot;
    } rows[] = {
        {"the user's runtime folder", {{"XDG_RUNTIME_DIR", "@/run"}, {"HOME", "@/home"}},
         "@/run/speech-dispatcher/speechd.sock", ""},
        {"an address the user gave", {{"SPEECHD_ADDRESS", "unix_socket:@/sd.sock"}, {"XDG_RUNTIME_DIR", "@/run"}},
         "@/sd.sock", ""},
        {"an address of the local kind without a path",
         {{"SPEECHD_ADDRESS", "unix_socket"}, {"XDG_RUNTIME_DIR", "@/run"}},
         "@/run/speech-dispatcher/speechd.sock", ""},
        {"no runtime folder: the cache folder", {{"XDG_CACHE_HOME", "@/cache"}, {"HOME", "@/home"}},
         "@/cache/speech-dispatcher/speechd.sock", ""},
        {"no runtime or cache folder: the home's cache", {{"HOME", "@/home"}},
         "@/home/.cache/speech-dispatcher/speechd.sock", ""},
        {"a network address is not used", {{"SPEECHD_ADDRESS", "inet_socket:10.0.0.2:6560"}}, "",
         "its address (SPEECHD_ADDRESS \"inet_socket:10.0.0.2:6560\") is not a socket on this computer"},
        {"no folder at all", {}, "", "there is no runtime folder (XDG_RUNTIME_DIR) for its socket"},
    };
    for (const auto& row : rows) {
        // Starts empty rather than as a copy of the process's own environment, so the variables of
        // the machine running the test cannot decide a row.
        QProcessEnvironment environment;
        for (const auto& [name, value] : row.environment)
            environment.insert(QString::fromUtf8(name), under(value));
        QString whyNot;
        EXPECT_EQ(SpeechDispatcher::socketPath(environment, whyNot), under(row.path)) << row.name;
        // Path and reason exclude each other in these rows: a path found leaves the reason empty,
        // and an empty path comes with one. The reason is compared as written, without replacing
        // "@".
        EXPECT_EQ(whyNot, QString::fromUtf8(row.whyNot)) << row.name;
    }
}

} // namespace speech_service_test
