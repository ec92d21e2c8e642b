#pragma once

// The built editor on a desktop as a user's machine has it, for a road test:
// an X server, a sound server playing into a sink that goes nowhere, and the
// desktop's speech service, which the editor starts as its clients do. The
// keys come through the X server as a user's keys do; what the service speaks
// is recorded from the sound server, so that the words were heard, not only
// sent. Each step waits for what it needs, with a generous deadline.
#include "support/OwnHome.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/prctl.h>

namespace desktop_road {

// Generous: each step takes a moment; only a broken system runs out.
inline constexpr int BoundMs = 60000;
// The recording's rate: samples of one channel a second.
inline constexpr int Rate = 22050;

inline bool waitUntil(const std::function<bool()>& done, int ms = BoundMs)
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
inline QString missing(const QStringList& programs)
{
    QStringList lacking;
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty())
            lacking << program;
    return lacking.isEmpty()
        ? QString()
        : QStringLiteral("Not installed: %1 (scripts/setup.sh installs them)").arg(lacking.join(u", "));
}

// The speech service the editor started for itself, once it runs.
inline pid_t speechService()
{
    QFile file(OwnHome::runtime() + QStringLiteral("/speech-dispatcher/pid/speech-dispatcher.pid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const pid_t pid = pid_t(file.readAll().trimmed().toInt());
    return pid > 0 && ::kill(pid, 0) == 0 ? pid : 0;
}

// A program the test starts goes with the test, should the test be killed.
inline void endWithTheTest(QProcess& process)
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

class DesktopRoad : public ::testing::Test {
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
                    {"--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-n", "--disable-shm=yes", "-L",
                     "module-native-protocol-unix", "-L", "module-null-sink sink_name=nowhere"},
                    environment);
        ASSERT_TRUE(sound.process.waitForStarted(BoundMs));
        ASSERT_TRUE(waitUntil([&] { return soundServerAnswers() || sound.process.state() != QProcess::Running; }));
        ASSERT_EQ(sound.process.state(), QProcess::Running) << sound.process.readAllStandardError().toStdString();
        // An X server on a display of its own, which it names once it listens.
        // Not the lowest free number: an X server of another test that is
        // stopping gives up its number before its sockets, and a server that
        // took the number then would share them with it, so that a client
        // reached the one going away. A number drawn from a wide range is
        // as good as never one just given up; one in use is drawn again. It
        // does not start afresh as the test's last tool leaves, which would
        // drop a client that was just connecting, as the editor starting is.
        display.process.setStandardErrorFile(folder.path() + QStringLiteral("/display.log"));
        QString number;
        for (int tries = 0; number.isEmpty() && tries < 20; ++tries) {
            const QString drawn = QString::number(QRandomGenerator::global()->bounded(1000, 30000));
            display.start(QStringLiteral("Xvfb"),
                          {u':' + drawn, "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24", "-nolisten",
                           "tcp"},
                          environment);
            if (display.process.waitForReadyRead(BoundMs))
                number = QString::fromLatin1(display.process.readLine().trimmed());
            else
                display.stop();
        }
        ASSERT_FALSE(number.isEmpty()) << "no X server started: " << displayLog();
        environment.insert(QStringLiteral("DISPLAY"), u':' + number);
    }

    void TearDown() override
    {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished(5000);
        }
        recording.stop();
        windowManager.stop();
        // The speech service goes as its last client has gone; it is not
        // waited for. One that does not end is not left to answer the next
        // test's editor from a sound server that has gone.
        OwnHome::StopSpeechServices();
        display.stop();
        sound.stop();
    }

    // The editor in a folder of its own, as a user starts it from the
    // desktop with the speaking front end, with no MIDI service to reach
    // (a JACK server the other tests use is left alone); start-up ends with
    // the front end in front once the message that no MIDI client could be
    // made is answered.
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
        // The message can come up a moment after the front end has shown,
        // and would take the first keys; the main window bears its title
        // too, so it is the second window of that name.
        bool answered = false;
        QStringList seen;
        ASSERT_TRUE(waitUntil([&] {
            if (editor.state() != QProcess::Running)
                return true;
            const QString focus = focusedWindow();
            const int named = visibleNamed(QStringLiteral("RT9 Editor"));
            const QString now = QStringLiteral("\"%1\" in front, %2 named RT9 Editor").arg(focus).arg(named);
            if (seen.isEmpty() || seen.last() != now)
                seen << now;
            if (focus == QLatin1String("RT9 Editor") && named > 1) {
                key("Return");
                answered = true;
                return false;
            }
            return answered && focus == QLatin1String("NQ4 for QIV");
        })) << "the front end did not come to the front; seen: " << seen.join(u", ").toStdString() << "; "
            << displayState() << "; written: " << output().toStdString();
        ASSERT_EQ(editor.state(), QProcess::Running) << output().toStdString();
        frontEnd = focusedWindowId();
    }

    // A window manager on the test's X server, as a user's desktop runs
    // one: Alt+Tab goes from window to window. Started before the editor;
    // the roads without it give the keys to the windows the editor
    // activates, with nothing else choosing.
    void startWindowManager()
    {
        if (const QString lacking = missing({"openbox"}); !lacking.isEmpty())
            GTEST_SKIP() << lacking.toStdString();
        windowManager.process.setStandardErrorFile(folder.path() + QStringLiteral("/window-manager.log"));
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, environment);
        ASSERT_TRUE(windowManager.process.waitForStarted(BoundMs));
        // Running once it has given the keys to a window of its own.
        ASSERT_TRUE(waitUntil([&] {
            return windowManager.process.state() != QProcess::Running || focusedWindow() == QLatin1String("Openbox");
        }));
        ASSERT_EQ(windowManager.process.state(), QProcess::Running);
    }

    // Speech on (Ctrl+T), heard from then on.
    void speechOn()
    {
        key("ctrl+t");
        ASSERT_TRUE(waitUntil([] { return speechService() != 0; })) << "the editor did not start the speech service";
        listen();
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

    // What the editor has written to its standard output and error so far.
    const QString& output()
    {
        // Read from the pipe, which nothing reads while the test waits.
        while (editor.state() == QProcess::Running && editor.waitForReadyRead(0)) {
        }
        written += QString::fromUtf8(editor.readAll());
        return written;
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
    // Alt+Tab as a person presses it: Alt held a good while before Tab and
    // let go after it, which the window manager answers by handing the
    // activation to more than one window before it settles.
    void switchWindow()
    {
        xdotool({"keydown", "alt"});
        QThread::msleep(150);
        xdotool({"key", "Tab"});
        QThread::msleep(100);
        xdotool({"keyup", "alt"});
    }
    QString focusedWindow() { return xdotool({"getwindowfocus", "getwindowname"}); }
    QString focusedWindowId() { return xdotool({"getwindowfocus"}); }
    // What the X server wrote, and whether it runs and answers.
    std::string displayLog()
    {
        QFile log(folder.path() + QStringLiteral("/display.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string("(nothing)");
    }
    std::string displayState()
    {
        return "the X server on " + environment.value(QStringLiteral("DISPLAY")).toStdString()
            + (display.process.state() == QProcess::Running ? " runs" : " has ended") + ", its screen \""
            + xdotool({"getdisplaygeometry"}).toStdString() + "\", and it wrote: " + displayLog();
    }
    // How many windows of exactly that name are on the screen.
    int visibleNamed(const QString& name)
    {
        const QString ids = xdotool({"search", "--onlyvisible", "--name", u'^' + name + u'$'});
        return ids.isEmpty() ? 0 : int(ids.count(u'\n')) + 1;
    }

    // What the sink is given from now on is recorded.
    void listen()
    {
        recording.start(QStringLiteral("parec"),
                        {"--device=nowhere.monitor", "--format=s16le", "--channels=1", "--rate=22050",
                         folder.path() + QStringLiteral("/heard.raw")},
                        environment);
    }
    // The recorded samples so far.
    QList<qint16> recorded()
    {
        QFile heard(folder.path() + QStringLiteral("/heard.raw"));
        QList<qint16> samples;
        if (!heard.open(QIODevice::ReadOnly))
            return samples;
        const QByteArray bytes = heard.readAll();
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            samples << qint16(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8));
        return samples;
    }
    static bool loud(qint16 sample) { return sample > 1000 || sample < -1000; }
    // How many recorded samples from the given one on carry sound.
    qsizetype heardSamples(qsizetype from = 0)
    {
        const QList<qint16> samples = recorded();
        return std::count_if(samples.begin() + std::min(from, samples.size()), samples.end(), loud);
    }
    // Why nothing may have been heard: whether the service and the recording
    // run, what the recording holds, what is in front and what the editor wrote.
    std::string unheard()
    {
        QFile heard(folder.path() + QStringLiteral("/heard.raw"));
        const QString why = QStringLiteral("service %1, recording %2 (%3 bytes, says \"%4\"), in front \"%5\"; "
                                           "written: %6")
                                .arg(speechService() ? QStringLiteral("runs") : QStringLiteral("does not run"))
                                .arg(recording.process.state() == QProcess::Running ? QStringLiteral("runs")
                                                                                     : QStringLiteral("ended"))
                                .arg(heard.size())
                                .arg(QString::fromUtf8(recording.process.readAllStandardError()).trimmed())
                                .arg(focusedWindow(), output());
        return why.toStdString();
    }
    // Once the service has been silent for the last half second: where the
    // recording stands then.
    qsizetype afterSilence()
    {
        qsizetype at = -1;
        waitUntil([&] {
            const QList<qint16> samples = recorded();
            const qsizetype tail = Rate / 2;
            if (samples.size() < tail || std::any_of(samples.end() - tail, samples.end(), loud))
                return false;
            at = samples.size();
            return true;
        });
        return at;
    }

    QTemporaryDir folder;
    QProcessEnvironment environment;
    QProcessEnvironment editorWatches;
    Server sound;
    Server display;
    Server recording;
    Server windowManager;
    QProcess editor;
    // The front end's window, as the X server names it.
    QString frontEnd;
    // All the editor has written, as output() has read it.
    QString written;

private:
    bool soundServerAnswers()
    {
        QProcess info;
        info.setStandardOutputFile(QProcess::nullDevice());
        info.setStandardErrorFile(QProcess::nullDevice());
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return info.waitForFinished(BoundMs) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
    }
};

} // namespace desktop_road
