// The desktop voice's side of the speech service: the bytes it writes on the
// service's socket, and how it takes the service's loss: told once, with why,
// and silent from then on, the editor never waiting for the service. A
// socket of the test's own stands in for the service; the service itself
// speaks in the editor's road test on a real sound server.
#include "platform/ui/SpeechDispatcherVoice.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace speech_voice_test {

// The service's socket, answering each command line as the test says.
class StandInService : public QObject {
public:
    // What the service answers a command (empty: nothing).
    using Answer = std::function<QByteArray(const QByteArray& line)>;

    StandInService(const QString& path, Answer answer)
        : answer_(std::move(answer))
    {
        server_.listen(path);
        QObject::connect(&server_, &QLocalServer::newConnection, this, [this] {
            client_ = server_.nextPendingConnection();
            ++connections;
            QObject::connect(client_, &QLocalSocket::readyRead, this, [this] {
                pending_.append(client_->readAll());
                for (qsizetype end; (end = pending_.indexOf("\r\n")) >= 0;) {
                    const QByteArray line = pending_.left(end);
                    pending_.remove(0, end + 2);
                    lines.append(line);
                    const QByteArray reply = answer_(line);
                    if (!reply.isEmpty())
                        client_->write(reply);
                }
            });
        });
    }
    // The service goes, as one killed does.
    void goAway()
    {
        if (client_)
            client_->abort();
        server_.close();
    }

    QList<QByteArray> lines;
    int connections = 0;

private:
    QLocalServer server_;
    QLocalSocket* client_ = nullptr;
    QByteArray pending_;
    Answer answer_;
};

// The service's usual answers, by the command or the text's end.
QByteArray usualAnswer(const QByteArray& line)
{
    if (line.startsWith("SET SELF CLIENT_NAME"))
        return "208 OK CLIENT NAME SET\r\n";
    if (line.startsWith("SET SELF PRIORITY"))
        return "202 OK PRIORITY SET\r\n";
    if (line == "CANCEL SELF")
        return "213 OK CANCELED\r\n";
    if (line == "SPEAK")
        return "230 OK RECEIVING DATA\r\n";
    if (line == ".")
        return "225-1\r\n225 OK MESSAGE QUEUED\r\n";
    return {};
}

// The environment names the stand-in's socket, and finds no service program
// to start; both as they were once the test ends.
class SpeechServiceVoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedAddress_ = qgetenv("SPEECHD_ADDRESS");
        savedPath_ = qgetenv("PATH");
        savedUser_ = qgetenv("USER");
        qputenv("USER", "musician");
        socket_ = folder_.path() + "/speechd.sock";
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket_).toUtf8());
        QDir(folder_.path()).mkpath("bin");
        qputenv("PATH", (folder_.path() + "/bin").toUtf8());
        savedWait_ = SpeechDispatcherVoice::replyWaitMs();
        SpeechDispatcherVoice::replyWaitMs() = 300;
    }
    void TearDown() override
    {
        SpeechDispatcherVoice::replyWaitMs() = savedWait_;
        qputenv("SPEECHD_ADDRESS", savedAddress_);
        qputenv("PATH", savedPath_);
        qputenv("USER", savedUser_);
    }

    std::unique_ptr<SpeechDispatcherVoice> voice()
    {
        return std::make_unique<SpeechDispatcherVoice>([this](const QString& why) { told.append(why); });
    }

    QTemporaryDir folder_;
    QString socket_;
    QStringList told;

private:
    QByteArray savedAddress_;
    QByteArray savedPath_;
    QByteArray savedUser_;
    int savedWait_ = 0;
};

TEST_F(SpeechServiceVoice, TextsReachTheServiceInTurnAndItsLossIsToldOnceThenNothingIsSent)
{
    StandInService service(socket_, usualAnswer);
    auto speaking = voice();
    speaking->say(QStringLiteral("Program Mode"));
    speaking->sayAfter(QStringLiteral("Select Channel"));
    const QList<QByteArray> expected = {"SET SELF CLIENT_NAME musician:rt9-editor:main",
                                        "SET SELF PRIORITY MESSAGE",
                                        "CANCEL SELF",
                                        "SPEAK",
                                        "Program Mode",
                                        ".",
                                        "SPEAK",
                                        "Select Channel",
                                        "."};
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.lines.size() >= expected.size(); }, 5000));
    EXPECT_EQ(service.lines, expected);

    service.goAway();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
    speaking->say(QStringLiteral("Channel 2"));
    speaking->sayAfter(QStringLiteral("1Organ"));
    QTest::qWait(100);
    EXPECT_EQ(told, QStringList{QStringLiteral("went away")});
    EXPECT_EQ(service.connections, 1);
}

TEST_F(SpeechServiceVoice, AServiceThatStopsAnsweringOrRefusesIsToldOnceAndTheVoiceWaitsForNothing)
{
    const struct {
        const char* name;
        StandInService::Answer answer;
        const char* told;
    } rows[] = {
        {"no answer to a text", [](const QByteArray& line) { return line == "SPEAK" ? QByteArray() : usualAnswer(line); },
         "did not answer within 0.3 seconds"},
        {"a refused text",
         [](const QByteArray& line) { return line == "." ? QByteArray("301 ERR MESSAGE TOO LONG\r\n") : usualAnswer(line); },
         "refused \"SPEAK\" (301 ERR MESSAGE TOO LONG)"},
    };
    for (const auto& row : rows) {
        told.clear();
        StandInService service(socket_, row.answer);
        auto speaking = voice();
        speaking->say(QStringLiteral("Program Mode"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000)) << row.name;
        const qsizetype sent = service.lines.size();
        speaking->say(QStringLiteral("Channel 2"));
        QTest::qWait(400);
        EXPECT_EQ(told, QStringList{QString::fromUtf8(row.told)}) << row.name;
        EXPECT_EQ(service.lines.size(), sent) << row.name;
        QFile::remove(socket_);
    }
}

TEST_F(SpeechServiceVoice, NoServiceToReachOrStartIsToldOnce)
{
    // No socket, and no service program on the path to start one.
    auto speaking = voice();
    speaking->say(QStringLiteral("Program Mode"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
    speaking->say(QStringLiteral("Channel 2"));
    QTest::qWait(100);
    EXPECT_EQ(told, QStringList{QStringLiteral("is not installed")});

    // An address that is not on this computer is not used at all.
    told.clear();
    qputenv("SPEECHD_ADDRESS", "inet_socket:192.0.2.1:6560");
    auto distant = voice();
    distant->say(QStringLiteral("Program Mode"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
    EXPECT_EQ(told, QStringList{QStringLiteral("cannot be reached: its address (SPEECHD_ADDRESS "
                                               "\"inet_socket:192.0.2.1:6560\") is not a socket on this computer")});
}

} // namespace speech_voice_test
