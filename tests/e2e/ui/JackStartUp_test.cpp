// The start-up road over a real MIDI server: the keyboard emulator runs as a
// program of its own on JACK ports, the editor runs as a user starts it, finds
// those ports by the names kept in its MIDI settings file, asks the keyboard
// who it is and reads the master blocks one after another.
//
// Each step waits for what shows it happened (the emulator's ports, the
// editor's connections to them, each request and answer), all under one bound
// that only a broken system reaches, so that a busy machine only makes the
// road slower. A busy machine also makes JACK miss cycles, and what passes in
// a missed cycle is dropped: a road that stops moving after JACK reported one
// is started again with a new editor. A fault of the editor's (a request
// missing, changed or out of order) shows on every start.
#include "EditorProcess.h"
#include "EmulatorProgram.h"
#include "JackWatch.h"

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
#include <iostream>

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

class JackStartUp : public ::testing::Test {
protected:
    // Generous: the road takes seconds; only a broken system runs out.
    static constexpr int BoundMs = 300000;
    // How long a road that JACK may have dropped a message of stands still
    // before it is started again, and how often that is done.
    static constexpr int StallMs = 20000;
    static constexpr int Starts = 4;

    void SetUp() override
    {
#if !RT9_TEST_JACK
        GTEST_SKIP() << "Built without the JACK client library";
#else
        ASSERT_TRUE(dir.isValid());
        if (const std::string missing = JackServerMissing(watch); !missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_TRUE(emulator.start(BoundMs));
        // Ready, or gone because it could not open its ports.
        ASSERT_TRUE(waitUntil([&] { return !emulator.running() || (emulator.ready() && ports(&JackWatch::exists)); }))
            << "the emulator's ports did not appear";
        if (!emulator.running())
            GTEST_SKIP() << "The emulator could not open JACK ports: " << emulator.failure();
#endif
    }
    void TearDown() override
    {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished();
        }
        emulator.stop();
    }

    // Runs the event loop until the condition holds, within what is left of
    // the road's bound.
    bool waitUntil(const std::function<bool()>& condition)
    {
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    }

#if RT9_TEST_JACK
    bool ports(bool (JackWatch::*test)(const QString&) const) const
    {
        return (watch.*test)(emulator.in()) && (watch.*test)(emulator.out());
    }
#endif

    // What the emulator printed since the editor of this start was started.
    QStringList sinceStart() { return emulator.lines().mid(startLine); }
    // The system-exclusive messages the emulator took since then, in order.
    QList<QByteArray> taken()
    {
        QList<QByteArray> messages;
        for (const QByteArray& m : emulator.taken(startLine))
            if (m.startsWith('\xF0'))
                messages << m;
        return messages;
    }
    int answers() { return int(sinceStart().filter(QRegularExpression(QStringLiteral("^out f0"))).size()); }

    void startEditor()
    {
        const QString prefs = dir.path() + "/config/RT9 Editor/";
        QDir().mkpath(prefs);
        ASSERT_TRUE(MacModule::WriteTextLines(prefs + "vnq4med.ini", emulator.midiSettings()));

        startLine = int(emulator.lines().size());
        ASSERT_TRUE(editor_process::start(editor, dir.path()));
        ASSERT_TRUE(editor.waitForStarted(BoundMs));
    }

#if RT9_TEST_JACK
    // Waits until the road is done; false when it stood still for StallMs
    // after JACK had missed a cycle, or the bound ran out.
    bool roadDone(const QList<QByteArray>& expected)
    {
        const auto done = [&] { return taken().size() >= expected.size() && answers() >= expected.size(); };
        int seen = -1;
        int xruns = 0;
        QDeadlineTimer still;
        while (!done() && !deadline.hasExpired() && editor.state() == QProcess::Running) {
            if (int(sinceStart().size()) != seen) {
                seen = int(sinceStart().size());
                xruns = watch.xruns();
                still = QDeadlineTimer(StallMs);
            } else if (watch.xruns() != xruns && still.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return done();
    }

    // Ends this start's editor; true once its ports have left the emulator's.
    bool endEditor()
    {
        editor.kill();
        editor.waitForFinished(BoundMs);
        return waitUntil([&] { return !watch.connected(emulator.in()) && !watch.connected(emulator.out()); });
    }
#endif

    // What a failure shows: the emulator's log, the editor's output and the
    // cycles JACK missed meanwhile.
    std::string story()
    {
        std::string text = emulator.lines().join('\n').toStdString() + "\n" + editor.readAll().toStdString();
#if RT9_TEST_JACK
        text += "\nJACK reported " + std::to_string(watch.xruns()) + " missed cycles";
#endif
        return text;
    }

    QDeadlineTimer deadline{BoundMs};
    QTemporaryDir dir;
#if RT9_TEST_JACK
    JackWatch watch;
#endif
    EmulatorProgram emulator;
    QProcess editor;
    int startLine = 0;
};

TEST_F(JackStartUp, TheEditorFindsTheKeyboardByItsSavedPortsAndReadsTheMaster)
{
#if RT9_TEST_JACK
    const QList<QByteArray> expected = startUpRequests();
    bool done = false;
    for (int start = 1; start <= Starts && !done && !deadline.hasExpired(); ++start) {
        if (start > 1) {
            std::cerr << "JACK missed cycles and the road stood still: the editor starts again\n";
            ASSERT_TRUE(endEditor()) << "the editor's ports stayed connected\n" << story();
        }
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The editor opens the saved ports before it asks anything: both of
        // the emulator's ports then have the editor on their other end.
        ASSERT_TRUE(waitUntil([&] { return ports(&JackWatch::connected) || editor.state() != QProcess::Running; }));
        ASSERT_TRUE(ports(&JackWatch::connected)) << "the editor never connected to the saved ports\n" << story();
        done = roadDone(expected);
    }
    EXPECT_TRUE(done) << story();
    EXPECT_EQ(taken().mid(0, expected.size()), expected);
    EXPECT_EQ(editor.state(), QProcess::Running) << "an RT9 is a keyboard the editor works with";

    ::kill(pid_t(editor.processId()), SIGTERM);
    EXPECT_TRUE(editor.waitForFinished(BoundMs));
    EXPECT_EQ(editor.exitCode(), 0);
#endif
}

} // namespace
