// The set-up window on a real MIDI server: the keyboard emulator runs as a
// program of its own on JACK ports, the user picks its ports in "MIDI Setup",
// the keyboard answers the connection check, and quitting keeps the chosen
// ports for the next start.
#include "support/JackBackend.h"
#include "support/ShellFixture.h"

#include "device/FIFOClass.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/ui/MIDI_IO.h"
#include "platform/rtmidi/RtMidiBackend.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

namespace {

class JackSetupWindow : public ShellFixture {
protected:
    void SetUp() override
    {
        std::string whyNot;
        backend = OpenJackBackend(whyNot);
        if (!backend)
            GTEST_SKIP() << whyNot;
        // JACK renames a client whose name is taken: the process id keeps
        // this run's ports apart from any other on the same server.
        name = QStringLiteral("RT9 Emulator %1").arg(QCoreApplication::applicationPid());
        emulator.start(QStringLiteral(RT9_EMULATOR_EXE), {"--name", name});
        ASSERT_TRUE(emulator.waitForStarted(10000));
        if (!QTest::qWaitFor([&] { return emulator.readAllStandardOutput().contains("ready"); }, 10000))
            GTEST_SKIP() << "The emulator could not open JACK ports: " << emulator.readAllStandardError().toStdString();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        MIDI_Module::setBackend(backend.get());
        // Start-up with no ports saved: nothing is connected yet.
        MIDI_OSX_Module::Initialize_MIDI_OSX();
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        MIDI_OSX_Module::MIDIOSXPortIN.reset();
        MIDI_OSX_Module::MIDIOSXPortKbd.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        if (emulator.state() != QProcess::NotRunning) {
            emulator.closeWriteChannel(); // its standard input closing stops it
            if (!emulator.waitForFinished(5000))
                emulator.kill();
        }
    }

    static int rowOf(const QTreeWidget* list, const QString& port)
    {
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (list->topLevelItem(r)->text(1) == port)
                return r;
        return -1;
    }

    std::unique_ptr<RtMidiBackend> backend;
    QString name;
    QProcess emulator;
};

TEST_F(JackSetupWindow, ChoosingTheKeyboardsPortsConnectsThemAndTheyAreKeptAtQuit)
{
    const QString keyboardOut = name + " Out:to editor";
    const QString keyboardIn = name + " In:from editor";
    MIDI_IO& window = MIDI_IO::instance();
    window.show();
    window.M_Activate();
    const int input = rowOf(window.cbi, keyboardOut);
    const int output = rowOf(window.Cbo, keyboardIn);
    ASSERT_GE(input, 0) << "the emulator's output is not listed";
    ASSERT_GE(output, 0) << "the emulator's input is not listed";

    window.cbi->setCurrentItem(window.cbi->topLevelItem(input));
    EXPECT_EQ(window.Stat->text(), "Not Connected");
    // JACK may drop a message in a cycle a busy machine misses: the check is
    // made again until the answer is in.
    const QString answered = " Zaltrove RT9 OS Software version: ";
    window.Cbo->setCurrentItem(window.Cbo->topLevelItem(output));
    bool connected = QTest::qWaitFor([&] { return window.Stat->text().startsWith(answered); }, 5000);
    for (int again = 0; again < 3 && !connected; ++again) {
        MIDI_Module::POLL();
        connected = QTest::qWaitFor([&] { return window.Stat->text().startsWith(answered); }, 5000);
    }
    EXPECT_TRUE(connected) << window.Stat->text().toStdString();
    EXPECT_GT(window.Stat->text().size(), answered.size()) << "the version follows the model";

    MIDI_OSX_Module::KillMIDI_OSX();
    QFile settings(folders.prefDir() + "vnq4med.ini");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(settings.readAll()).split(QRegularExpression("\r?\n|\r"));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[3], keyboardOut);
    EXPECT_EQ(lines[5], keyboardIn);
}

} // namespace
