// Playing the keyboard from the computer keys of a started editor's main
// window: the notes, a chord, the sustain pedal and the notes a loss of the
// keyboard ends reach the keyboard as the exact channel messages, on the
// piano's channel with the chosen velocity.
#include "e2e/ui/EmulatedKeyboard.h"
#include "e2e/ui/PlayedMessages.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Chord.h"
#include "midi/MidiSetupTimers.h"
#include "performance/Key_Piano_Module.h"
#include "support/ScriptedSeams.h"

#include <QGuiApplication>

namespace {

using namespace e2e;
using Bytes = QList<QByteArray>;

class ComputerKeysRoad : public EmulatedKeyboard {
protected:
    ~ComputerKeysRoad() override { MidiSetupTimers::instance().TimerNote.stop(); }

    PlayedMessages keyboard{emulator.received};
};

TEST_F(ComputerKeysRoad, TypedKeysReachTheKeyboardAsNotesChordsAndSustainAndEndWhenTheEditorLosesTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    QWidget& main = *KMAIN::existing();
    Key_Piano_Module::MIDI_CH = 4;
    keyboard.sinceLastLook();

    // Velocity down twice to 90, then z held with its repeats and released.
    QTest::keyClick(&main, 'u');
    QTest::keyClick(&main, 'u');
    ASSERT_EQ(Declaration_Module::MIDIVolume, 90);
    QTest::keyPress(&main, 'z');
    QTest::keyPress(&main, 'z'); // a second key-down while it sounds
    EXPECT_EQ(keyboard.await(1), Bytes{QByteArray::fromHex("943c5a")});
    QTest::keyRelease(&main, 'z');
    EXPECT_EQ(keyboard.await(1), Bytes{QByteArray::fromHex("843c5a")});

    // An octave up and a Major chord, as the piano's chord menu sets it.
    QTest::keyClick(&main, 'p');
    {
        ScriptedMenu major(2);
        ASSERT_EQ(Declaration_Module::Chord.PopMe(0, 0), 2);
    }
    QTest::keyPress(&main, 'x');
    EXPECT_EQ(keyboard.await(3),
              (Bytes{QByteArray::fromHex("944a5a"), QByteArray::fromHex("944e5a"), QByteArray::fromHex("94515a")}));
    QTest::keyRelease(&main, 'x');
    EXPECT_EQ(keyboard.await(3),
              (Bytes{QByteArray::fromHex("844a5a"), QByteArray::fromHex("844e5a"), QByteArray::fromHex("84515a")}));

    // The sustain pedal down and up.
    QTest::keyClick(&main, '\'');
    QTest::keyClick(&main, '\'');
    EXPECT_EQ(keyboard.await(2), (Bytes{QByteArray::fromHex("b4407f"), QByteArray::fromHex("b44000")}));

    // A chord held while another application comes to the front ends there
    // and then; the key's later release sends nothing more.
    QTest::keyPress(&main, 'c');
    EXPECT_EQ(keyboard.await(3),
              (Bytes{QByteArray::fromHex("944c5a"), QByteArray::fromHex("94505a"), QByteArray::fromHex("94535a")}));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(keyboard.await(3),
              (Bytes{QByteArray::fromHex("844c5a"), QByteArray::fromHex("84505a"), QByteArray::fromHex("84535a")}));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QTest::keyRelease(&main, 'c');
    QTest::qWait(50);
    EXPECT_EQ(keyboard.sinceLastLook(), Bytes{});
    EXPECT_FALSE(MidiSetupTimers::instance().TimerNote.isActive());
}

} // namespace
