// The "Piano" window as a user meets it: opened by "Mouse Piano", played with
// the mouse and its wheels on the piano's channel, its choosers, chord and
// sustain, what it shows of the notes and wheels arriving on its channel, and
// Esc or the close button hiding it with its octave kept.
#include "midi/ui/PianoFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Chord.h"
#include "app/ui/App.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/LabelClass.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "performance/VPianoView.h"
#include "performance/ui/GrandPiano_Class.h"
#include "performance/ui/ParameterP.h"
#include "performance/ui/PianoKeyPoints.h"
#include "performance/ui/VPiano.h"
#include "support/ScriptedSeams.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

using Bytes = QList<QByteArray>;
using PianoKeyPoints::WhiteRow;
using PianoKeyPoints::whiteKeyX;

// Spells a whole list of messages for one comparison, so the expectations check count and order as
// well as bytes. "903c64" becomes the three bytes 0x90, 0x3c and 0x64: a note-on on the first
// channel, note 60, velocity 100.
Bytes hex(std::initializer_list<const char*> messages)
{
    Bytes bytes;
    for (const char* m : messages)
        bytes << QByteArray::fromHex(m);
    return bytes;
}

class PianoWindow : public PianoFixture {
protected:
    // The preference is static and outlives a test, and the wheel test below leaves -1 in it. The
    // fixture is built anew for each test, so each starts from a step of 1.
    PianoWindow() { ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref] = 1; }

    // Opened from the Options menu and made the active window.
    VPiano& open()
    {
        // Goes by the menu's command name, then asks for the existing window. The same path
        // therefore serves a first opening and the showing again of a hidden window.
        App::Dispatch(QStringLiteral("OptionsVPiano"));
        VPiano* window = VPiano::existing();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(DrawnControlTesting::showExposed(*window));
        QApplication::setActiveWindow(window);
        // Drops what was sent up to here, so the lists compared later hold only what a test's own
        // actions send.
        midi.clearSent();
        return *window;
    }
    static void click(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5)); }
    // A deltaY of 120 is one notch of an ordinary wheel, positive when turned away from the user.
    // The event is delivered directly and handled before the call returns, so its effect can be
    // checked at once.
    static void wheelOver(QWidget* label, int deltaY)
    {
        const QPointF where(5, 5);
        QWheelEvent turn(where, label->mapToGlobal(where), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(label, &turn);
    }
};

TEST_F(PianoWindow, OpensAsTheFloatingPianoWithItsChoosersShowingWhatIsInForce)
{
    // Set before the window opens, because the chord label must show the choice already in force.
    Declaration_Module::Chord.SetChord(2);
    Declaration_Module::Chord.ChordNo = 2;
    VPiano& window = open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Piano"));
    EXPECT_EQ(window.size(), QSize(841, 120));
    EXPECT_EQ(window.minimumSize(), QSize(200, 120));
    EXPECT_EQ(window.maximumSize(), QSize(1480, 120));
    EXPECT_TRUE(window.windowFlags() & Qt::Tool);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The base note is twelve times the octave shown, here 3 * 12. A key sounds the base note plus
    // its own number, so key 24 is note 60.
    EXPECT_EQ(window.BaseNote, 36);
    EXPECT_EQ(window.MIDIbox->text(), QStringLiteral("Chn. 1"));
    EXPECT_EQ(window.LabVol->text(), QStringLiteral("Vel.100"));
    EXPECT_EQ(window.LabOct->text(), QStringLiteral(" Oct + 3"));
    EXPECT_EQ(window.LabChor1->text(), QStringLiteral("Play Chord:"));
    EXPECT_EQ(window.LabChord->Caption(), QStringLiteral("Major"));
    // At this opening size 202 pixels of the window's width are not keyboard, while after the
    // resize to 1000 in a later test it is 150. The opening width cannot be worked out from the
    // resized one by a fixed margin.
    EXPECT_EQ(window.GrandP->geometry(), QRect(70, 8, 639, 108));
    // The pitch wheel rests at the middle of 0 to 127, the modulation wheel at the bottom.
    EXPECT_EQ(window.SlidWh->Value, 64);
    EXPECT_EQ(window.SlidMd->Value, 0);
    EXPECT_FALSE(window.CTrans->isVisible()) << "the transparency hotspot is for macOS";
    EXPECT_FALSE(window.Slid->isVisible());
    EXPECT_EQ(Key_Piano_Module::VPiano_Win, 1);
    EXPECT_TRUE(VPianoView::Slot.installed());
    EXPECT_TRUE(midi.sent().isEmpty()) << "opening sends nothing";
}

TEST_F(PianoWindow, AGlissandoSendsANoteOnPerKeyAndTheReleaseANoteOffForEach)
{
    VPiano& window = open();
    GrandPiano_Class* keys = window.GrandP;
    // Keys 24, 26 and 28 are C4, D4 and E4 at the opening octave.
    QTest::mousePress(keys, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    // The drag jumps from key 24 to 26 and then to 28. The keys between are never under the
    // pointer and must send nothing.
    QTest::mouseMove(keys, QPoint(whiteKeyX(26), WhiteRow));
    QTest::mouseMove(keys, QPoint(whiteKeyX(28), WhiteRow));
    EXPECT_EQ(midi.sent(), hex({"903c64", "903e64", "904064"}));
    midi.clearSent();
    QTest::mouseRelease(keys, Qt::LeftButton, {}, QPoint(whiteKeyX(28), WhiteRow));
    // No note-off came during the drag, so all three notes are held until the button is let go.
    // With a single note per key the note-off carries velocity 0.
    EXPECT_EQ(midi.sent(), hex({"803c00", "803e00", "804000"}));
}

// With a chord chosen a key sounds the chord on it, root first, at the note
// velocity, and its release ends each of those notes.
TEST_F(PianoWindow, AKeyPlaysTheChosenChordOnIt)
{
    Declaration_Module::Chord.SetChord(3);
    Declaration_Module::Chord.ChordNo = 3; // Minor: 3 and 7 semitones up
    Declaration_Module::MIDIVolume = 90;
    VPiano& window = open();
    QTest::mousePress(window.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    // Velocity 90 is 0x5a, and the notes are 60, 60 + 3 and 60 + 7.
    EXPECT_EQ(midi.sent(), hex({"903c5a", "903f5a", "90435a"}));
    midi.clearSent();
    QTest::mouseRelease(window.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    // Unlike the note-off of a single key, those of a chord repeat the note velocity.
    EXPECT_EQ(midi.sent(), hex({"803c5a", "803f5a", "80435a"}));
}

TEST_F(PianoWindow, TheStatusNamesEveryKeyPressedAndNotesAbove127SendNothing)
{
    // The channel is kept counting from 0: 3 gives the status bytes 0x93 and 0x83 but is shown to
    // the user as channel 4.
    Key_Piano_Module::MIDI_CH = 3;
    VPiano& window = open();
    GrandPiano_Class* keys = window.GrandP;
    QTest::mouseClick(keys, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    EXPECT_EQ(midi.sent(), hex({"933c64", "833c00"}));
    EXPECT_EQ(keys->Status, QStringLiteral("Play Chn: 4 Key: C4 Vel: 100"));

    // The octave chooser at its top, the window at its widest: the keys past
    // G9 are still named but play nothing.
    click(window.LabOct);
    window.Slid->setValue(6);
    // The top octave, 6 * 12. Key 60 then stands for note 72 + 60 = 132, beyond the 127 a MIDI
    // data byte can hold.
    EXPECT_EQ(window.BaseNote, 72);
    window.resize(1480, 120);
    midi.clearSent();
    const int key = 60; // note 132
    // Without this a click beyond the keyboard's edge would also send nothing, and the empty list
    // below would prove nothing.
    ASSERT_LT(whiteKeyX(key), keys->width());
    QTest::mouseClick(keys, Qt::LeftButton, {}, QPoint(whiteKeyX(key), WhiteRow));
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(keys->Status, QStringLiteral("Play Chn: 4 Key: C10 Vel: 100"));
}

TEST_F(PianoWindow, ThePitchWheelBendsAndSpringsBackAndTheModulationWheelStays)
{
    VPiano& window = open();
    QTest::mousePress(window.SlidWh, Qt::LeftButton, {}, QPoint(5, 50));
    QTest::mouseMove(window.SlidWh, QPoint(5, 5));
    QTest::mouseRelease(window.SlidWh, Qt::LeftButton, {}, QPoint(5, 5));
    // A bend carries its low seven bits first. The wheel's value goes in the high byte with the
    // low byte 0, so 127 is sent as 00 7f and the centre, 64, as 00 40. The press alone sends
    // nothing.
    EXPECT_EQ(midi.sent(), hex({"e0007f", "e00040"}));
    EXPECT_EQ(window.SlidWh->Value, 64);
    EXPECT_EQ(window.GrandP->Status, QStringLiteral("Pitch: 127")) << "the status keeps the value dragged to";

    // Released where it rests, it still sends the centre.
    midi.clearSent();
    // With no drag between press and release, the one message comes from the release.
    QTest::mouseClick(window.SlidWh, Qt::LeftButton, {}, QPoint(5, 50));
    EXPECT_EQ(midi.sent(), hex({"e00040"}));

    midi.clearSent();
    QTest::mousePress(window.SlidMd, Qt::LeftButton, {}, QPoint(5, 50));
    QTest::mouseMove(window.SlidMd, QPoint(5, 5));
    QTest::mouseRelease(window.SlidMd, Qt::LeftButton, {}, QPoint(5, 5));
    // A single message, from the drag: the release adds none, since this wheel has no rest
    // position to return to.
    EXPECT_EQ(midi.sent(), hex({"b0017f"}));
    EXPECT_EQ(window.SlidMd->Value, 127);
    EXPECT_EQ(window.GrandP->Status, QStringLiteral("Modulation: 127"));
    // The value sent is also recorded, by channel counted from 0 and then by controller number.
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[0][1], 127);
}

TEST_F(PianoWindow, TheLabelsChooseChannelVelocityAndOctaveWithTheHiddenSlider)
{
    VPiano& window = open();
    // The three labels share one slider, so each click must give it that label's range and current
    // value. The rows run in turn on the same window, which shows that nothing of the previous
    // label's range remains.
    const struct {
        QLabel* label;
        int maximum;
        int value;
        int chosen;
        const char* text;
    } rows[] = {
        {window.MIDIbox, 15, 0, 4, "Chn. 5"},
        {window.LabVol, 127, 100, 77, "Vel.77"},
        {window.LabOct, 6, 3, 1, " Oct + 1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        click(r.label);
        EXPECT_TRUE(window.Slid->isVisible());
        EXPECT_EQ(window.Slid->minimum(), 0);
        EXPECT_EQ(window.Slid->maximum(), r.maximum);
        EXPECT_EQ(window.Slid->value(), r.value);
        window.Slid->setValue(r.chosen);
        EXPECT_EQ(r.label->text(), QLatin1String(r.text));
        // The slider hides when the pointer leaves it. The event is sent by hand because the test
        // moves no real pointer.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window.Slid, &leave);
        EXPECT_FALSE(window.Slid->isVisible());
    }
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 4);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 77);
    EXPECT_EQ(window.BaseNote, 12);
    QTest::mouseClick(window.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    // All three choices meet in one click: channel 4 gives 0x94, note 12 + 24 = 36 is 0x24, and
    // velocity 77 is 0x4d.
    EXPECT_EQ(midi.sent(), hex({"94244d", "842400"}));
}

TEST_F(PianoWindow, TheWheelOverTheChannelLabelStepsByThePreferenceAndStopsAtTheEnds)
{
    VPiano& window = open();
    // The sign of the preference turns the direction round: from 5, one notch up goes to 4 when it
    // is -1. At 0 and 15 a further step is dropped and does not wrap to the other end.
    const struct {
        int preference;
        int from;
        int deltaY;
        int to;
    } rows[] = {
        {1, 0, 120, 1}, {1, 5, -120, 4}, {-1, 5, 120, 4}, {1, 15, 120, 15}, {1, 0, -120, 0}, {-1, 0, 120, 0},
    };
    for (const auto& r : rows) {
        ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref] = r.preference;
        // Written past the window, so the label does not follow; the wheel must count from this
        // value and not from the text shown.
        Key_Piano_Module::MIDI_CH = r.from;
        wheelOver(window.MIDIbox, r.deltaY);
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, r.to) << r.from << " by " << r.deltaY << " at " << r.preference;
    }
    // The last three turns stop at an end and leave the label alone, so it still shows the third
    // row's result: 4, displayed as 5.
    EXPECT_EQ(window.MIDIbox->text(), QStringLiteral("Chn. 5"));
}

TEST_F(PianoWindow, TheChordChosenHerePlaysOnTheMouseKeysAndTheComputerKeys)
{
    VPiano& window = open();
    {
        // Stands for a menu closed without a choice, which must leave the chord as it was.
        ScriptedMenu dismissed(-1);
        click(window.LabChord);
    }
    EXPECT_EQ(window.LabChord->Caption(), QStringLiteral("NONE"));
    {
        ScriptedMenu menu(2);
        click(window.LabChord);
        EXPECT_EQ(menu.shown.value(2), QStringLiteral("Major"));
    }
    EXPECT_EQ(window.LabChord->Caption(), QStringLiteral("Major"));
    QTest::mouseClick(window.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    // The chord's note-offs follow in the same order as its note-ons, root first.
    EXPECT_EQ(midi.sent(), hex({"903c64", "904064", "904364", "803c64", "804064", "804364"}));
    midi.clearSent();
    // Called directly, with no key released, so only note-ons follow. The computer key takes its
    // chord from the same choice as the mouse keys.
    Key_Piano_Module::PlayNoteON(QStringLiteral("z"));
    EXPECT_EQ(midi.sent(), hex({"903c64", "904064", "904364"}));
}

TEST_F(PianoWindow, SustainFollowsTheButtonAndTheApostropheKey)
{
    VPiano& window = open();
    QTest::mouseClick(window.SusBut, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(midi.sent(), hex({"b0407f"}));
    EXPECT_TRUE(Key_Piano_Module::SUS_ON);
    EXPECT_TRUE(window.SusBut->mValue);
    midi.clearSent();
    // Typed at the window, not the button, yet it undoes what the button switched on: both work on
    // one sustain state, and the button's look follows it.
    QTest::keyClick(&window, Qt::Key_Apostrophe);
    EXPECT_EQ(midi.sent(), hex({"b04000"}));
    EXPECT_FALSE(window.SusBut->mValue);
}

TEST_F(PianoWindow, NotesAndWheelsArrivingOnItsChannelMoveItAndSendNothing)
{
    VPiano& window = open();
    // Read again after each message, so the test relies on the array of held keys staying where it
    // is in memory.
    const bool* down = window.GrandP->KON.data();
    // A key's number is the note less the base note of 36: 0x3c is 60, key 24, while 0x23 is 35
    // and would be key -1. That row has no key to look at and checks only that the message is
    // taken and nothing is sent.
    const struct {
        const char* message;
        int key;
        bool down;
    } rows[] = {
        {"903c40", 24, true},  {"803c00", 24, false}, {"913e40", 26, false}, // another channel
        {"903e40", 26, true},  {"903e00", 26, false},                        // a note-on of velocity 0 ends it
        {"902340", -1, false},                                               // below the keyboard
    };
    for (const auto& r : rows) {
        NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex(r.message));
        if (r.key >= 0)
            EXPECT_EQ(down[r.key], r.down) << r.message;
    }
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("b00150"));
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("e00070"));
    // These two are for the second channel. Had either been followed, its wheel would stand at
    // 0x11 below.
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("b10111"));
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("e10111"));
    EXPECT_EQ(window.SlidMd->Value, 0x50);
    EXPECT_EQ(window.SlidWh->Value, 0x70);
    // What arrives must not be sent on again, or two connected instruments could pass a note back
    // and forth.
    EXPECT_TRUE(midi.sent().isEmpty());

    // Hidden, it follows nothing.
    window.hide();
    EXPECT_FALSE(VPianoView::Slot.installed());
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("903c40"));
    EXPECT_FALSE(down[24]);
}

TEST_F(PianoWindow, EscOrTheCloseButtonHidesItAndMousePianoShowsItWithItsOctave)
{
    VPiano& window = open();
    click(window.LabOct);
    window.Slid->setValue(5);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Key_Piano_Module::VPiano_Win, 0);
    // Hiding keeps the same object alive, and its octave with it; the pointer comparisons here
    // would fail if it were built again.
    EXPECT_EQ(VPiano::existing(), &window);

    VPiano& again = open();
    EXPECT_EQ(&again, &window);
    EXPECT_EQ(again.BaseNote, 60);
    EXPECT_EQ(again.LabOct->text(), QStringLiteral(" Oct + 5"));
    EXPECT_EQ(Key_Piano_Module::VPiano_Win, 1);
    // Qt answers false when the close event is refused, so the window is hidden by its own
    // handling of that event.
    EXPECT_FALSE(again.close()) << "the user's close only hides it";
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(VPiano::existing(), &window);
}

TEST_F(PianoWindow, TypedKeysPlayTheComputerKeysAndControlKeysAreLeft)
{
    VPiano& window = open();
    QTest::keyClick(&window, Qt::Key_Z);
    // The click both presses and releases the key, yet only the note-on is sent.
    EXPECT_EQ(midi.sent(), hex({"903c64"}));
    EXPECT_TRUE(window.Event_KeyDown(QStringLiteral("q")));
    // The answer tells whether the key was taken: a carriage return is not, and is left for others
    // to handle.
    EXPECT_FALSE(window.Event_KeyDown(QString(QChar(13))));
}

TEST_F(PianoWindow, AResizeGivesTheKeyboardTheWidthAndMovesTheChoosersAlong)
{
    VPiano& window = open();
    window.resize(1000, 120);
    // The keyboard starts at 70 and gets 1000 - 150 = 850, so the choosers are placed from its
    // right end at 920.
    EXPECT_EQ(window.GrandP->geometry(), QRect(70, 8, 850, 108));
    const int right = 70 + 850;
    EXPECT_EQ(window.SusBut->pos(), QPoint(right + 6, 6));
    EXPECT_EQ(window.LabChord->pos(), QPoint(right + 6, 99));
    EXPECT_EQ(window.LabOct->pos(), QPoint(right + 6, 65));
    EXPECT_EQ(window.CTrans->pos(), QPoint(right + 50, 7));
    EXPECT_EQ(window.Slid->pos(), QPoint(right + 54, 21));
    // Qt's right() is the last pixel inside the rectangle, hence 999 for a window 1000 wide.
    EXPECT_EQ(window.LabChord->geometry().right(), window.width() - 1) << "the widest chooser ends at the edge";
}

TEST_F(PianoWindow, RendersToAPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    VPiano& window = open();
    // Held down during the grab, so that the picture shows a key played by the mouse beside one
    // from an arriving note, 0x31, which is key 13.
    QTest::mousePress(window.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("903140"));
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("b00150"));
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/piano-window.png")));
    QTest::mouseRelease(window.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
}

} // namespace
