// The start-up road over a real MIDI server: the keyboard emulator runs as a
// program of its own on JACK ports, the editor runs as a user starts it, finds
// those ports by the names kept in its MIDI settings file, asks the keyboard
// who it is and reads the master blocks one after another.
#include "EditorProcess.h"

#include "app/MacModule.h"
#include "device/DumpReq_Module.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// The requests the editor makes of an RT9 at start-up, in their order: the
// identity request, then the master's MIDI, edit and volume/pan blocks, each
// asked only once the one before has been stored.
QList<QByteArray> startUpRequests()
{
    VirtualMidiBackend capture;
    capture.openOutput(QStringLiteral("capture"));
    MIDI_Module::setBackend(&capture);
    Model_Module::SetRT9();
    DumpReq_Module::ASK_MASTER_MIDI();
    DumpReq_Module::ASK_MASTER_EDIT();
    DumpReq_Module::ASK_MASTER_VOLP();
    MIDI_Module::setBackend(nullptr);
    return QList<QByteArray>{QByteArray::fromHex("f07e7f0601f7")} + capture.sent();
}

bool pollFor(const std::function<bool()>& condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

class JackStartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // JACK renames a client whose name is taken: the process id keeps
        // this run's ports apart from any other on the same server.
        name = QStringLiteral("RT9 Emulator %1").arg(QCoreApplication::applicationPid());
        emulator.setProcessChannelMode(QProcess::SeparateChannels);
        emulator.start(QStringLiteral(RT9_EMULATOR_EXE), {"--name", name, "--log"});
        ASSERT_TRUE(emulator.waitForStarted(10000));
        if (!pollFor([&] { return readEmulator().contains("ready"); }, 10000)) {
            const QByteArray why = emulator.readAllStandardError();
            emulator.kill();
            emulator.waitForFinished();
            GTEST_SKIP() << "The emulator could not open JACK ports (scripts/test.sh runs jackd -d dummy): "
                         << why.toStdString();
        }
    }
    void TearDown() override
    {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished();
        }
        if (emulator.state() != QProcess::NotRunning) {
            emulator.closeWriteChannel();  // its standard input closing stops it
            if (!emulator.waitForFinished(5000))
                emulator.kill();
        }
    }

    // Everything the emulator printed so far, one entry per line.
    const QStringList& readEmulator()
    {
        log += QString::fromLatin1(emulator.readAllStandardOutput());
        lines = log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines;
    }
    // The system-exclusive messages the emulator took, in order.
    QList<QByteArray> taken()
    {
        QList<QByteArray> messages;
        for (const QString& line : readEmulator()) {
            if (line.startsWith(QLatin1String("in f0")))
                messages << QByteArray::fromHex(line.mid(3).toLatin1());
        }
        return messages;
    }
    int answers() { return int(readEmulator().filter(QRegularExpression(QStringLiteral("^out f0"))).size()); }

    void startEditor()
    {
        const QString prefs = dir.path() + "/config/RT9 Editor/";
        QDir().mkpath(prefs);
        // The instrument's ports as the MIDI settings file keeps them: the
        // output the editor listens to (line 4), the input it sends to (line 6).
        QStringList settings{"0", "0", "0", name + " Out:to editor", QString(), name + " In:from editor"};
        for (int line = 7; line <= 24; ++line)
            settings << QStringLiteral("off");
        ASSERT_TRUE(MacModule::WriteTextLines(prefs + "vnq4med.ini", settings));

        ASSERT_TRUE(editor_process::start(editor, dir.path()));
        ASSERT_TRUE(editor.waitForStarted(10000));
    }

    QTemporaryDir dir;
    QString name;
    QProcess emulator;
    QProcess editor;
    QString log;
    QStringList lines;
};

TEST_F(JackStartUp, TheEditorFindsTheKeyboardByItsSavedPortsAndReadsTheMaster)
{
    const QList<QByteArray> expected = startUpRequests();
    ASSERT_NO_FATAL_FAILURE(startEditor());
    // JACK may drop a message in a cycle a busy machine misses; the road
    // itself is all or nothing, so a generous wait is all it needs.
    const bool done = pollFor([&] { return taken().size() >= expected.size() && answers() >= expected.size(); }, 30000);
    EXPECT_TRUE(done) << readEmulator().join('\n').toStdString() << "\n" << editor.readAll().toStdString();
    EXPECT_EQ(taken().mid(0, expected.size()), expected);
    EXPECT_EQ(editor.state(), QProcess::Running) << "an RT9 is a keyboard the editor works with";

    ::kill(pid_t(editor.processId()), SIGTERM);
    EXPECT_TRUE(editor.waitForFinished(20000));
    EXPECT_EQ(editor.exitCode(), 0);
}

} // namespace
