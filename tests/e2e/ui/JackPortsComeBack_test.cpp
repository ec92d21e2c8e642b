// A keyboard whose ports come and go on a real MIDI server: the editor runs
// as a user starts it, with MIDI settings that name the keyboard emulator's
// JACK ports, before the emulator runs (a keyboard switched on late); the
// editor connects to the ports once they appear and asks the keyboard who it
// is, and when the emulator is ended and started again (a keyboard
// restarted) it connects again and asks again, without a click.
#include "EditorProcess.h"
#include "EmulatorProgram.h"
#include "JackWatch.h"

#include "app/MacModule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class JackPortsComeBack : public ::testing::Test {
protected:
    // Generous: each step takes a second or two; only a broken system runs
    // out.
    static constexpr int BoundMs = 300000;
    void SetUp() override
    {
#if RT9_TEST_JACK
        const JackWatch& server = watch;
#else
        const int server = 0;
#endif
        if (const std::string missing = JackRoadMissing(server); !missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished();
        }
        if (keyboard)
            keyboard->stop();
    }

    bool waitUntil(const std::function<bool()>& condition)
    {
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    }

#if RT9_TEST_JACK
    // Starts the emulator under the name the settings keep; false when it
    // could not open its ports.
    bool switchOn()
    {
        keyboard = std::make_unique<EmulatorProgram>();
        return keyboard->start(BoundMs)
            && waitUntil([&] { return !keyboard->running() || (keyboard->ready() && portsAre(&JackWatch::exists)); })
            && keyboard->running();
    }
    bool portsAre(bool (JackWatch::*test)(const QString&) const) const
    {
        return (watch.*test)(keyboard->in()) && (watch.*test)(keyboard->out());
    }
#endif

    bool askedWhoItIs()
    {
        return waitUntil([&] { return keyboard->taken().contains(QByteArray::fromHex("f07e7f0601f7")); });
    }

    std::string story()
    {
        return (keyboard ? keyboard->lines().join('\n').toStdString() : std::string()) + "\n"
            + editor.readAll().toStdString();
    }

    QDeadlineTimer deadline{BoundMs};
    QTemporaryDir dir;
#if RT9_TEST_JACK
    JackWatch watch;
#endif
    std::unique_ptr<EmulatorProgram> keyboard;
    QProcess editor;
};

TEST_F(JackPortsComeBack, TheEditorConnectsTheSavedPortsWhenTheyAppearAndAgainAfterARestart)
{
#if RT9_TEST_JACK
    // The settings name the ports the emulator will have (its name is this
    // test's process id).
    const EmulatorProgram names;
    const QString prefs = dir.path() + "/config/RT9 Editor/";
    QDir().mkpath(prefs);
    ASSERT_TRUE(MacModule::WriteTextLines(prefs + "vnq4med.ini", names.midiSettings()));
    ASSERT_TRUE(editor_process::start(editor, dir.path()));
    ASSERT_TRUE(editor.waitForStarted(BoundMs));

    for (const char* start : {"switched on late", "restarted"}) {
        SCOPED_TRACE(start);
        if (!switchOn())
            GTEST_SKIP() << "The emulator could not open JACK ports: " << keyboard->failure();
        ASSERT_TRUE(waitUntil([&] { return portsAre(&JackWatch::connected) || editor.state() != QProcess::Running; }));
        ASSERT_TRUE(portsAre(&JackWatch::connected)) << "the editor never connected to the ports\n" << story();
        EXPECT_TRUE(askedWhoItIs()) << "the identity request did not reach the keyboard\n" << story();
        // The port the editor sends from, open while it sends to an output:
        // found by its connection, since the server renames a client whose
        // name another editor on the same server holds already.
        const QStringList sending = watch.connections(keyboard->in());
        ASSERT_EQ(sending.size(), 1) << sending.join(", ").toStdString();
        const QString editorOutput = sending.front();
        keyboard->stop();
        // The editor takes note that they went: it closes its own port that
        // sent to them.
        ASSERT_TRUE(waitUntil([&] { return !watch.exists(keyboard->in()) && !watch.exists(editorOutput); }))
            << "the editor kept sending to ports that had gone\n" << story();
    }
    EXPECT_EQ(editor.state(), QProcess::Running);
#endif
}

} // namespace
