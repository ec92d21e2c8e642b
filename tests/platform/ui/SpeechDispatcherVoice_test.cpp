// The desktop voice's side of the speech service: the bytes it writes on the
// service's socket, how long it waits for a service it started, and how it
// takes the service's loss: told once, with why, silent for a few seconds,
// then tried again by the next text and told once more when it is back, the
// editor never waiting for the service. A socket of the test's own stands in
// for the service, and a script on the path for the program that starts it;
// the service itself speaks in the editor's road test on a real sound server.
#include "platform/ui/SpeechDispatcherVoice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

namespace speech_voice_test {

// The service's socket, answering each command line as the test says.
class StandInService : public QObject {
public:
    // What the service answers a command (empty: nothing).
    using Answer = std::function<QByteArray(const QByteArray& line)>;

    StandInService(const QString& path, Answer answer)
        : answer_(std::move(answer))
    {
        // Where a service killed before it left its socket behind.
        QLocalServer::removeServer(path);
        listening = server_.listen(path);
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
    // The editor's connection has been closed (the voice gave up on it).
    bool clientGone() const { return client_ && client_->state() == QLocalSocket::UnconnectedState; }
    // The service goes, as one killed does.
    void goAway()
    {
        if (client_)
            client_->abort();
        server_.close();
    }

    QList<QByteArray> lines;
    int connections = 0;
    bool listening = false;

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
        savedWaits_ = {SpeechDispatcherVoice::replyWaitMs(), SpeechDispatcherVoice::startWaitMs(),
                       SpeechDispatcherVoice::againAfterMs()};
        SpeechDispatcherVoice::replyWaitMs() = 300;
    }
    void TearDown() override
    {
        SpeechDispatcherVoice::replyWaitMs() = savedWaits_[0];
        SpeechDispatcherVoice::startWaitMs() = savedWaits_[1];
        SpeechDispatcherVoice::againAfterMs() = savedWaits_[2];
        qputenv("SPEECHD_ADDRESS", savedAddress_);
        qputenv("PATH", savedPath_);
        qputenv("USER", savedUser_);
    }

    std::unique_ptr<SpeechDispatcherVoice> voice()
    {
        return std::make_unique<SpeechDispatcherVoice>(SpeechDispatcherVoice::Tell{
            [this](const QString& why) {
                told.append(why);
                if (onLost)
                    onLost();
            },
            [this] { ++back; }});
    }

    // The service's program on the path: it writes the arguments it was
    // started with and ends, opening no socket (the test opens one, or not).
    void installServiceProgram()
    {
        QFile program(folder_.path() + "/bin/speech-dispatcher");
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\necho \"$@\" >> '" + startsFile().toUtf8() + "'\n");
        program.close();
        ASSERT_TRUE(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Each start of the service's program, with its arguments.
    QStringList starts()
    {
        QFile file(startsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder_;
    QString socket_;
    QStringList told;
    int back = 0;
    // Runs as the loss is told, as the box telling it would.
    std::function<void()> onLost;

private:
    QString startsFile() const { return folder_.path() + "/starts"; }

    QByteArray savedAddress_;
    QByteArray savedPath_;
    QByteArray savedUser_;
    std::array<int, 3> savedWaits_{};
};

// What a connection writes first: the client's name and the priority of its
// texts.
const QList<QByteArray> Opening = {"SET SELF CLIENT_NAME musician:rt9-editor:main", "SET SELF PRIORITY MESSAGE"};

// A text said at once on a connection that has said nothing yet.
QList<QByteArray> firstText(const QByteArray& text) { return {"CANCEL SELF", "SPEAK", text, "."}; }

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

TEST_F(SpeechServiceVoice, AServiceThatStopsAnsweringIsToldWithinTheWaitWhileTextsKeepComing)
{
    // A key every fifth of the wait, as keys a second apart against the
    // 5 s wait: no text puts off the wait for a command already unanswered.
    SpeechDispatcherVoice::replyWaitMs() = 500;
    constexpr int KeyMs = 100;
    constexpr int Keys = 50;
    bool answering = true;
    StandInService service(socket_, [&](const QByteArray& line) { return answering ? usualAnswer(line) : QByteArray(); });
    auto speaking = voice();
    speaking->say(QStringLiteral("Program Mode"));
    const QList<QByteArray> spoken = Opening + firstText("Program Mode");
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.lines.size() >= spoken.size(); }, 5000));

    answering = false;
    int keys = 0;
    for (; keys < Keys && told.isEmpty(); ++keys) {
        speaking->say(QStringLiteral("Row %1").arg(keys + 1));
        static_cast<void>(QTest::qWaitFor([&] { return !told.isEmpty(); }, KeyMs));
    }
    EXPECT_EQ(told, QStringList{QStringLiteral("did not answer within 0.5 seconds")})
        << "after " << keys << " keys, each a fifth of the wait after the one before";
    // The first key's cancel went unanswered; nothing was written after it.
    EXPECT_EQ(service.lines, spoken + QList<QByteArray>{"CANCEL SELF"});
}

TEST_F(SpeechServiceVoice, AServiceItStartedIsWaitedForUntilItsSocketOpensAndNoLonger)
{
    ASSERT_NO_FATAL_FAILURE(installServiceProgram());
    const int usualStartWait = SpeechDispatcherVoice::startWaitMs();
    const struct {
        const char* name;
        // When the socket opens, on the test's clock from the first text;
        // never, when negative.
        int opensAfterMs;
        int startWaitMs;
        QString told;
    } rows[] = {
        {"a service whose socket opens a few seconds after its start", 2500, usualStartWait, {}},
        {"a service that never opens its socket", -1, 500,
         QStringLiteral("did not start (nothing answers at %1)").arg(socket_)},
    };
    for (const auto& row : rows) {
        told.clear();
        QFile::remove(folder_.path() + "/starts");
        SpeechDispatcherVoice::startWaitMs() = row.startWaitMs;
        QElapsedTimer clock;
        clock.start();
        auto speaking = voice();
        speaking->say(QStringLiteral("Program Mode"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !starts().isEmpty(); }, 10000))
            << row.name << ": the service was not started";
        std::optional<StandInService> service;
        if (row.opensAfterMs >= 0) {
            static_cast<void>(QTest::qWaitFor([&] { return clock.hasExpired(row.opensAfterMs) || !told.isEmpty(); }, 20000));
            service.emplace(socket_, usualAnswer);
            ASSERT_TRUE(service->listening) << row.name;
            const QList<QByteArray> spoken = Opening + firstText("Program Mode");
            static_cast<void>(QTest::qWaitFor([&] { return service->lines.size() >= spoken.size() || !told.isEmpty(); }, 20000));
            EXPECT_EQ(service->lines, spoken) << row.name;
        } else {
            static_cast<void>(QTest::qWaitFor([&] { return !told.isEmpty(); }, 20000));
        }
        EXPECT_EQ(told, row.told.isEmpty() ? QStringList() : QStringList{row.told}) << row.name;
        EXPECT_EQ(starts(), QStringList{"--spawn --communication-method unix_socket --socket-path " + socket_})
            << row.name;
        QLocalServer::removeServer(socket_);
    }
}

TEST_F(SpeechServiceVoice, ALostServiceIsTriedAgainByALaterTextAndItsReturnIsHeardFirst)
{
    ASSERT_NO_FATAL_FAILURE(installServiceProgram());
    SpeechDispatcherVoice::startWaitMs() = 300;
    auto speaking = voice();
    // As the loss is told, its box says its words: too soon to try the
    // service again. From then on a try may come soon, to keep the test short.
    onLost = [&] {
        speaking->say(QStringLiteral("The editor has stopped speaking"));
        SpeechDispatcherVoice::againAfterMs() = 300;
    };
    // Keys a tenth of a second apart until the service has an answer from
    // the voice; the text of the last key is the one said.
    QByteArray lastKey;
    int key = 0;
    const auto keysUntil = [&](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && !clock.hasExpired(20000)) {
            lastKey = "Row " + QByteArray::number(++key);
            speaking->say(QString::fromUtf8(lastKey));
            static_cast<void>(QTest::qWaitFor(done, 100));
        }
        return done();
    };
    const QList<QByteArray> speechIsBack = Opening + QList<QByteArray>{"SPEAK", "Speech is back.", "."};

    auto first = std::make_unique<StandInService>(socket_, usualAnswer);
    speaking->say(QStringLiteral("Program Mode"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->lines.size() >= 6; }, 5000));

    // Gone, and at once another service listens (a restart): the box's
    // words do not reach it, the later keys do, after the words that say
    // that speech is back.
    first->goAway();
    first.reset();
    StandInService second(socket_, usualAnswer);
    ASSERT_TRUE(second.listening);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
    ASSERT_TRUE(keysUntil([&] { return second.connections > 0; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.lines.size() >= speechIsBack.size() + 3 && back > 0; }, 5000));
    EXPECT_EQ(second.lines, speechIsBack + QList<QByteArray>({"SPEAK", lastKey, "."}));
    EXPECT_EQ(told, QStringList{QStringLiteral("went away")});
    EXPECT_EQ(back, 1);

    // Gone again, and for a while nothing to reach: the loss is told once
    // more, the tries that fail are not, and each try starts the service
    // again; once it listens the keys are heard again.
    onLost = nullptr;
    second.goAway();
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 2; }, 5000));
    ASSERT_TRUE(keysUntil([&] { return starts().size() >= 2; })) << "the service was not tried again";
    StandInService third(socket_, usualAnswer);
    ASSERT_TRUE(third.listening);
    ASSERT_TRUE(keysUntil([&] { return third.connections > 0; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.lines.size() >= speechIsBack.size() + 3 && back > 1; }, 5000));
    EXPECT_EQ(third.lines, speechIsBack + QList<QByteArray>({"SPEAK", lastKey, "."}));
    EXPECT_EQ(told, (QStringList{QStringLiteral("went away"), QStringLiteral("went away")}));
    EXPECT_EQ(back, 2);
}

// A service that comes back but refuses the first words of the new
// connection (the announcement that speech is back, or the text behind it):
// speech is not back, so its return is not told, and the loss, told once
// already, is not told again; the next try, a few seconds on, finds a service
// that takes the words, and only then is the return told.
TEST_F(SpeechServiceVoice, AServiceBackThatRefusesTheFirstWordsIsNotToldBackNorLostAgain)
{
    ASSERT_NO_FATAL_FAILURE(installServiceProgram());
    auto speaking = voice();
    const auto refusing = [](const QByteArray& line) {
        return line == "." ? QByteArray("301 ERR MESSAGE TOO LONG\r\n") : usualAnswer(line);
    };
    auto first = std::make_unique<StandInService>(socket_, usualAnswer);
    speaking->say(QStringLiteral("Program Mode"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->lines.size() >= 6; }, 5000));
    first->goAway();
    first.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
    SpeechDispatcherVoice::againAfterMs() = 200;

    for (const char* key : {"Channel 2", "Channel 3"}) {
        SCOPED_TRACE(key);
        StandInService returned(socket_, refusing);
        ASSERT_TRUE(returned.listening);
        QTest::qWait(250);
        speaking->say(QString::fromLatin1(key));
        ASSERT_TRUE(QTest::qWaitFor([&] { return returned.lines.contains("Speech is back."); }, 5000))
            << "the service was not tried again";
        ASSERT_TRUE(QTest::qWaitFor([&] { return returned.clientGone(); }, 5000)) << "the refusal was taken";
        QCoreApplication::processEvents();
        EXPECT_EQ(told, QStringList{QStringLiteral("went away")}) << "the loss told again";
        EXPECT_EQ(back, 0) << "told back, though the words were refused";
        QLocalServer::removeServer(socket_);
    }

    StandInService taking(socket_, usualAnswer);
    ASSERT_TRUE(taking.listening);
    QTest::qWait(250);
    speaking->say(QStringLiteral("Channel 4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return back == 1; }, 5000)) << "speech did not come back";
    EXPECT_EQ(told, QStringList{QStringLiteral("went away")});
}

} // namespace speech_voice_test
