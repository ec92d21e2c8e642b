// The built editor on a desktop as a user's machine has it: an X server, a
// sound server playing into a sink that goes nowhere, and the desktop's
// speech service, which the editor starts as its clients do. The keys come
// through the X server as a user's keys do; the editor runs as a program of
// its own, so a crash shows as its end, and each quit is judged by the
// editor's exit status and the data files it wrote. What the service speaks
// is recorded from the sound server: the words were heard, not only sent.
#include "support/OwnHome.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/prctl.h>

namespace speech_service_road {

// Generous: each step takes a moment; only a broken system runs out.
constexpr int BoundMs = 60000;
// The keys come about as fast as a user who knows where to go gives them,
// each one cutting off the words of the one before.
constexpr int Keys = 200;
constexpr int KeyPauseMs = 40;

bool waitUntil(const std::function<bool()>& done, int ms = BoundMs)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A program the road needs, or why the machine lacks it.
QString missing(const QStringList& programs)
{
    QStringList lacking;
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty())
            lacking << program;
    return lacking.isEmpty()
        ? QString()
        : QStringLiteral("Not installed: %1 (scripts/setup.sh installs them)").arg(lacking.join(u", "));
}

// The speech service's socket, where the editor looks for it.
QString speechSocket() { return OwnHome::runtime() + QStringLiteral("/speech-dispatcher/speechd.sock"); }

// The speech service the editor started for itself (or the test started
// again), once it runs.
pid_t speechService()
{
    QFile file(OwnHome::runtime() + QStringLiteral("/speech-dispatcher/pid/speech-dispatcher.pid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const pid_t pid = pid_t(file.readAll().trimmed().toInt());
    return pid > 0 && ::kill(pid, 0) == 0 ? pid : 0;
}

// Whether the sound server answers.
bool soundServerAnswers()
{
    QProcess info;
    info.setStandardOutputFile(QProcess::nullDevice());
    info.setStandardErrorFile(QProcess::nullDevice());
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return info.waitForFinished(BoundMs) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

// The editor's words on the loss of its speech service, with why.
QString lossTold(const char* why)
{
    return QStringLiteral("The editor has stopped speaking: the speech service (speech-dispatcher) %1. "
                          "It goes on without speech until the service answers again.")
        .arg(QString::fromLatin1(why));
}
const QString Back = QStringLiteral("The editor speaks again: the speech service (speech-dispatcher) answers again.");

// A program the test starts goes with the test, should the test be killed.
void endWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// A server of the road, started in the test's own folders and stopped after.
class Server {
public:
    ~Server() { stop(); }
    void start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        endWithTheTest(process);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(program, arguments);
    }
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QProcess process;
};

class SpeechServiceRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString lacking = missing({"Xvfb", "xdotool", "pulseaudio", "pactl", "parec", "speech-dispatcher"});
        if (!lacking.isEmpty())
            GTEST_SKIP() << lacking.toStdString();
        ASSERT_TRUE(folder.isValid());
        environment = QProcessEnvironment::systemEnvironment();
        // The suite's watch for freed memory is for the editor: the servers
        // of the road run as a user's machine runs them.
        for (const char* watch : {"MALLOC_PERTURB_", "GLIBC_TUNABLES"}) {
            if (environment.contains(QString::fromLatin1(watch)))
                editorWatches.insert(QString::fromLatin1(watch), environment.value(QString::fromLatin1(watch)));
            environment.remove(QString::fromLatin1(watch));
        }
        // The sound server of this test alone, at its usual place in the
        // test's runtime folder, where the speech service finds it.
        sound.start(QStringLiteral("pulseaudio"),
                    {"--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-n", "--disable-shm=yes",
                     "-L", "module-native-protocol-unix", "-L", "module-null-sink sink_name=nowhere"},
                    environment);
        ASSERT_TRUE(sound.process.waitForStarted(BoundMs));
        ASSERT_TRUE(waitUntil([&] {
            return soundServerAnswers() || sound.process.state() != QProcess::Running;
        }));
        ASSERT_EQ(sound.process.state(), QProcess::Running) << sound.process.readAllStandardError().toStdString();
        // An X server on a display of its own, which it names once it listens.
        display.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                      environment);
        ASSERT_TRUE(display.process.waitForReadyRead(BoundMs));
        environment.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(display.process.readLine().trimmed()));
    }

    void TearDown() override
    {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished(5000);
        }
        recording.stop();
        // The speech service goes as its last client has gone; it is not
        // waited for. One that does not end is not left to answer the next
        // test's editor from a sound server that has gone.
        if (const pid_t service = speechService()) {
            ::kill(service, SIGTERM);
            if (!waitUntil([service] { return ::kill(service, 0) != 0; }, 5000)) {
                ::kill(service, SIGKILL);
                waitUntil([service] { return ::kill(service, 0) != 0; }, 5000);
            }
        }
        display.stop();
        sound.stop();
    }

    // The editor in a folder of its own, as a user starts it from the
    // desktop, with no MIDI service to reach (a JACK server the other tests
    // use is left alone).
    void startEditor()
    {
        const QString exe = folder.path() + QStringLiteral("/rt9-editor");
        ASSERT_TRUE(QFile::copy(QStringLiteral(RT9_EDITOR_EXE), exe));
        QProcessEnvironment env = environment;
        env.insert(editorWatches);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("JACK_DEFAULT_SERVER"), QStringLiteral("rt9-road-no-server"));
        env.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
        endWithTheTest(editor);
        editor.setProcessEnvironment(env);
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.start(exe, {QStringLiteral("--speaking-front-end")});
        ASSERT_TRUE(editor.waitForStarted(BoundMs));
        // Start-up ends with the front end in front, once the message that
        // no MIDI client could be made is answered.
        ASSERT_TRUE(waitUntil([&] {
            if (editor.state() != QProcess::Running)
                return true;
            const QString focus = focusedWindow();
            if (focus == QLatin1String("NQ4 for QIV"))
                return true;
            if (focus == QLatin1String("RT9 Editor"))
                key("Return");
            return false;
        })) << "the front end did not come to the front";
        ASSERT_EQ(editor.state(), QProcess::Running) << editor.readAll().toStdString();
        frontEnd = focusedWindowId();
    }

    QString xdotool(const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(BoundMs);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    void key(const char* name) { xdotool({"key", QString::fromLatin1(name)}); }
    QString focusedWindow() { return xdotool({"getwindowfocus", "getwindowname"}); }
    QString focusedWindowId() { return xdotool({"getwindowfocus"}); }

    // What the sink is given from now on is recorded.
    void listen()
    {
        recording.start(QStringLiteral("parec"),
                        {"--device=nowhere.monitor", "--format=s16le", "--channels=1", "--rate=22050",
                         folder.path() + QStringLiteral("/heard.raw")},
                        environment);
    }

    // Speech on (Ctrl+T), program mode (F5), then rows up and down, each
    // cutting off the words of the one before; the editor is there after
    // every key.
    void keysThatCutSpeech()
    {
        key("ctrl+t");
        ASSERT_TRUE(waitUntil([] { return speechService() != 0; })) << "the editor did not start the speech service";
        listen();
        key("F5");
        for (int i = 0; i < Keys; ++i) {
            key(i % 2 ? "Up" : "Down");
            ASSERT_FALSE(editor.waitForFinished(KeyPauseMs))
                << "the editor ended after key " << i + 1 << ": " << editor.readAll().toStdString();
        }
        QThread::msleep(1500);
        recording.stop();
    }

    // How many of the recorded samples carry sound.
    qsizetype heardSamples()
    {
        QFile heard(folder.path() + QStringLiteral("/heard.raw"));
        if (!heard.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray bytes = heard.readAll();
        qsizetype loud = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const qint16 sample = qint16(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8));
            loud += sample > 1000 || sample < -1000;
        }
        return loud;
    }

    // What the editor has written to its standard output and error so far.
    const QString& output()
    {
        // Read from the pipe, which nothing reads while the test waits.
        while (editor.state() == QProcess::Running && editor.waitForReadyRead(0)) {
        }
        written += QString::fromUtf8(editor.readAll());
        return written;
    }

    // The keys go on, a pause apart, until done (or the bound).
    bool keysUntil(const std::function<bool()>& done, int pauseMs)
    {
        const QDeadlineTimer deadline(BoundMs);
        for (int i = 0; !done(); ++i) {
            if (deadline.hasExpired() || editor.state() != QProcess::Running)
                return false;
            key(i % 2 ? "Up" : "Down");
            editor.waitForFinished(pauseMs);
        }
        return true;
    }

    // The editor's end: by itself, with exit status 0, the data files of a
    // first run written.
    void expectCleanEnd()
    {
        ASSERT_TRUE(editor.waitForFinished(BoundMs)) << "the editor did not end";
        const std::string all = output().toStdString();
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << all;
        EXPECT_EQ(editor.exitCode(), 0) << all;
        for (const char* file : {"Program Data.dat", "Setup Data.dat", "FX Chain Data.dat", "Alg Data.dat"})
            EXPECT_TRUE(QFile::exists(folder.path() + "/RT9 Data/" + file)) << file;
    }

    // Speech on in program mode, and heard: the service that speaks.
    void speaking(pid_t& service)
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        listen();
        key("ctrl+t");
        key("F5");
        ASSERT_TRUE(waitUntil([&] { return heardSamples() > 0; })) << "nothing was heard from the speech service";
        service = speechService();
        // Never 0, which would signal the test's own process group.
        ASSERT_GT(service, 0) << "the speech service runs, but not where the editor starts it";
    }

    // The loss, told: a box is up and its words are on standard error.
    void expectLossTold(const char* why)
    {
        ASSERT_TRUE(waitUntil([&] { return focusedWindowId() != frontEnd; }))
            << "no box told the loss: " << output().toStdString();
        ASSERT_TRUE(waitUntil([&] { return output().contains(lossTold(why)); }))
            << "in front: \"" << focusedWindow().toStdString() << "\"; written: " << output().toStdString();
    }

    QTemporaryDir folder;
    QProcessEnvironment environment;
    QProcessEnvironment editorWatches;
    Server sound;
    Server display;
    Server recording;
    QProcess editor;
    QString frontEnd;
    QString written;
};

TEST_F(SpeechServiceRoad, KeysThatCutSpeechThenTheMenuQuitEndTheEditorWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(keysThatCutSpeech());
    // Half a second of the sink's samples carry the words.
    EXPECT_GT(heardSamples(), 11025) << "nothing was heard from the speech service";
    key("ctrl+q");
    ASSERT_TRUE(waitUntil([&] { return focusedWindowId() != frontEnd || editor.state() != QProcess::Running; }))
        << "no exit question";
    key("alt+y");
    expectCleanEnd();
}

TEST_F(SpeechServiceRoad, KeysThatCutSpeechThenTheSystemsQuitEndTheEditorWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(keysThatCutSpeech());
    EXPECT_GT(heardSamples(), 11025) << "nothing was heard from the speech service";
    editor.terminate();
    expectCleanEnd();
}

TEST_F(SpeechServiceRoad, AServiceThatGoesAwayIsToldOnceAndTheEditorGoesOnSilent)
{
    pid_t service = 0;
    ASSERT_NO_FATAL_FAILURE(speaking(service));
    ::kill(service, SIGKILL);
    // The keys go on; the service's loss is told in a message, which the
    // keys after it find up, and on standard error as it comes.
    for (int i = 0; i < 20; ++i) {
        key(i % 2 ? "Up" : "Down");
        ASSERT_FALSE(editor.waitForFinished(KeyPauseMs)) << "the editor ended after key " << i + 1;
    }
    ASSERT_NO_FATAL_FAILURE(expectLossTold("went away"));
    // The system's quit closes the message unanswered; its words are not
    // written a second time.
    editor.terminate();
    expectCleanEnd();
    EXPECT_EQ(output().count(lossTold("went away")), 1) << output().toStdString();
}

TEST_F(SpeechServiceRoad, AServiceThatStopsAnsweringWhileKeysComeASecondApartIsToldWithinItsWait)
{
    pid_t service = 0;
    ASSERT_NO_FATAL_FAILURE(speaking(service));
    // Hung, as a service whose sound server hangs is: it answers nothing.
    ::kill(service, SIGSTOP);
    // A key a second: none of them puts off the 5 s wait; a wait that each
    // key began again would never end while the keys come.
    int keys = 0;
    for (; focusedWindowId() == frontEnd && keys < 20; ++keys) {
        key(keys % 2 ? "Up" : "Down");
        ASSERT_FALSE(editor.waitForFinished(1000)) << "the editor ended after key " << keys + 1;
    }
    const bool boxUp = focusedWindowId() != frontEnd;
    ::kill(service, SIGKILL);
    ASSERT_TRUE(boxUp) << "no box after " << keys << " keys a second apart";
    ASSERT_NO_FATAL_FAILURE(expectLossTold("did not answer within 5 seconds"));
    editor.terminate();
    expectCleanEnd();
}

TEST_F(SpeechServiceRoad, AServiceStartedAgainAfterItsLossIsHeardAgain)
{
    pid_t service = 0;
    ASSERT_NO_FATAL_FAILURE(speaking(service));
    ::kill(service, SIGKILL);
    ASSERT_NO_FATAL_FAILURE(expectLossTold("went away"));

    // Started again, as a session or a change of its settings restarts it.
    Server restarted;
    restarted.start(QStringLiteral("speech-dispatcher"),
                    {"--spawn", "--communication-method", "unix_socket", "--socket-path", speechSocket()}, environment);
    ASSERT_TRUE(waitUntil([] { return speechService() != 0; })) << "the speech service did not start again";

    // The box answered, the keys are heard again, once more than a moment
    // after the loss; the return is on standard error, once.
    recording.stop();
    QFile::remove(folder.path() + QStringLiteral("/heard.raw"));
    listen();
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return focusedWindowId() == frontEnd; })) << "the box did not close";
    EXPECT_TRUE(keysUntil([&] { return heardSamples() > 11025 && output().contains(Back); }, 500))
        << "speech did not come back: " << output().toStdString();
    key("ctrl+q");
    ASSERT_TRUE(waitUntil([&] { return focusedWindowId() != frontEnd || editor.state() != QProcess::Running; }))
        << "no exit question";
    key("alt+y");
    expectCleanEnd();
    EXPECT_EQ(output().count(lossTold("went away")), 1) << output().toStdString();
    EXPECT_EQ(output().count(Back), 1) << output().toStdString();
}

} // namespace speech_service_road
