// A musician's first start, as the main window shows it: no keyboard
// answers until its ports are chosen in MIDI Setup, the one that answers is
// named, and a keyboard whose ports go and come back is connected again by
// itself. The keyboard is the emulator on the virtual back end's ports.
#include "support/ShellFixture.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/StatClass.h"
#include "emulator/Emulator.h"
#include "main/ui/KMAIN.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/ui/MIDI_IO.h"
#include "midi/ui/PortList.h"

#include <QFontMetrics>
#include <QTest>

namespace {

bool statusReads(const QString& text)
{
    const bool shown = QTest::qWaitFor([&text] { return KMAIN::existing()->StatO->Caption() == text; }, 10000);
    EXPECT_EQ(KMAIN::existing()->StatO->Caption(), text);
    return shown;
}

// Whether the whole text fits the status label as it draws it.
bool fits(const StatClass& label)
{
    const QFontMetrics metrics(DrawingHelpers::PixelFont(label.FontSize, false));
    return 4 + metrics.horizontalAdvance(label.Caption()) <= label.width();
}

void choose(PortList* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }

class KeyboardConnection : public ShellFixture {
protected:
    KeyboardConnection() { emulator.attach(midi); }

    rt9emu::Emulator emulator;
};

// With no MIDI service there is nothing to choose in MIDI Setup: the main
// window says what is missing, in full on its status line.
TEST_F(KeyboardConnection, WithoutAMidiServiceTheMainWindowSaysSo)
{
    midi.setAvailable(false);
    startUp();
    KMAIN::showMe();
    ASSERT_TRUE(statusReads(
        "No MIDI service: no ports can be listed. Start ALSA or JACK MIDI, then start the editor again"));
    EXPECT_TRUE(fits(*KMAIN::existing()->StatO));
    EXPECT_EQ(dialogs.messages, QStringList{"Couldn't create a MIDI Client..."});
}

TEST_F(KeyboardConnection, TheMainWindowSaysWhatToChooseNamesTheKeyboardAndFollowsItsPorts)
{
    // A first start: no MIDI settings, so no port is open and nothing answers.
    startUp();
    KMAIN::showMe();
    KMAIN& main = *KMAIN::existing();
    ASSERT_TRUE(statusReads(
        "No keyboard answers: choose its ports in MIDI > MIDI Setup (MIDI IN PORT and MIDI OUT PORT)"));
    EXPECT_TRUE(fits(*main.StatO));

    // MIDI Setup: the emulator's ports, chosen in the two lists.
    MIDI_IO::instance().show();
    MIDI_IO& setup = MIDI_IO::instance();
    setup.M_Activate();
    EXPECT_EQ(setup.Stat->text(), "Not Connected");
    ASSERT_TRUE(QTest::qWaitFor(
        [&setup] { return setup.Stat->text() == "Not Connected: choose the keyboard under MIDI IN PORT and MIDI OUT PORT"; },
        10000));
    choose(setup.cbi, 0);
    choose(setup.Cbo, 0);
    ASSERT_TRUE(statusReads("Connected: Zaltrove RT9 OS Software version: 1.02"));
    EXPECT_EQ(setup.Stat->text(), " Zaltrove RT9 OS Software version: 1.02");

    // Switched off: its ports go from the lists.
    midi.setPorts({}, {});
    ASSERT_TRUE(statusReads(
        "Keyboard ports gone, connected again when back: RT9 Virtual In, RT9 Virtual Out"));
    EXPECT_TRUE(fits(*main.StatO));
    EXPECT_TRUE(midi.openOutputName().isEmpty());

    // Switched on again: connected without a click, and it answers.
    emulator.received.clear();
    midi.setPorts({QStringLiteral("RT9 Virtual Out")}, {QStringLiteral("RT9 Virtual In")});
    ASSERT_TRUE(statusReads("Connected: Zaltrove RT9 OS Software version: 1.02"));
    EXPECT_EQ(midi.openOutputName(), "RT9 Virtual In");
    EXPECT_EQ(midi.openInstrumentInputName(), "RT9 Virtual Out");
    ASSERT_FALSE(emulator.received.isEmpty());
    EXPECT_EQ(emulator.received.first(), QByteArray::fromHex("f07e7f0601f7")) << "the check goes to the keyboard";
}

} // namespace
