// Playing the keyboard from the computer keys: which note each key sends,
// chords, the note limit, the velocity, octave, space and sustain keys with
// what the status strip says, the channel menu, and the notes a key press,
// its repeats, its release and a loss of the keyboard send.
#include "midi/ui/PianoFixture.h"

#include "app/Declaration_Module_Chord.h"
#include "midi/MidiSetupTimers.h"
#include "midi/ui/HeldKeys.h"
#include "midi/ui/StatWin.h"
#include "performance/Key_Piano_Module.h"
#include "controls/ui/Button_Class.h"
#include "performance/ui/VPiano.h"
#include "support/ScriptedSeams.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

using Bytes = QList<QByteArray>;

// One three-byte channel message.
QByteArray message(int status, int data1, int data2)
{
    QByteArray m;
    m.append(char(status)).append(char(data1)).append(char(data2));
    return m;
}

Bytes notesOf(int status, const QList<int>& notes, int velocity)
{
    Bytes out;
    for (int note : notes)
        out << message(status, note, velocity);
    return out;
}

class ComputerKeys : public PianoFixture {
protected:
    ComputerKeys() { StatWin::Install(); }
    ~ComputerKeys() override
    {
        MidiSetupTimers::instance().TimerNote.stop();
        delete StatWin::existing();
    }

    QString status() const { return StatWin::existing() ? StatWin::existing()->Stat->text() : QString(); }

    // Presses a key and releases it; what each of the two sent.
    std::pair<Bytes, Bytes> strike(char key)
    {
        midi.clearSent();
        Key_Piano_Module::PlayNoteON(QString(QLatin1Char(key)));
        const Bytes on = midi.sent();
        midi.clearSent();
        Key_Piano_Module::PlayNoteOff(key);
        return {on, midi.sent()};
    }

    static void chord(int kind)
    {
        Declaration_Module::Chord.SetChord(kind);
        Declaration_Module::Chord.ChordNo = kind;
    }
};

TEST_F(ComputerKeys, EachNoteKeyPlaysItsSemitoneAboveTheOctaveUpToNote127)
{
    const char* keys = Key_Piano_Module::NoteKeys;
    struct Row {
        int octave;
        int channel;
        int velocity;
    };
    for (const Row row : {Row{60, 0, 100}, Row{0, 15, 1}, Row{120, 4, 127}}) {
        Declaration_Module::Octave = row.octave;
        Declaration_Module::MIDIVolume = row.velocity;
        Key_Piano_Module::MIDI_CH = row.channel;
        for (int step = 0; step < 12; ++step) {
            const char key = keys[step];
            SCOPED_TRACE(std::string(1, key) + " at octave " + std::to_string(row.octave));
            const int note = row.octave + step;
            const auto [on, off] = strike(key);
            // At octave 120, h n j m would be 128 to 131: nothing goes out.
            const bool playable = note <= 127;
            EXPECT_EQ(on, playable ? Bytes{message(0x90 + row.channel, note, row.velocity)} : Bytes{});
            EXPECT_EQ(off, playable ? Bytes{message(0x80 + row.channel, note, row.velocity)} : Bytes{});
            EXPECT_EQ(Key_Piano_Module::notes[std::size_t(key)], 0);
        }
    }

    // The mouse piano's note-on, with its own velocity, stops at 127 too.
    midi.clearSent();
    Key_Piano_Module::FirePiano(127, 64);
    Key_Piano_Module::FirePiano(128, 64);
    EXPECT_EQ(midi.sent(), Bytes{QByteArray::fromHex("947f40")});

    // At the default octave z is note 60, named C4.
    Declaration_Module::Octave = 60;
    Key_Piano_Module::MIDI_CH = 0;
    EXPECT_EQ(strike('z').first, Bytes{QByteArray::fromHex("903c7f")});
    EXPECT_EQ(Key_Piano_Module::KEYLIST(60), QStringLiteral("C4"));

    // A key held past 127 still counts as sounding: its repeat plays nothing
    // and its release clears it.
    Declaration_Module::Octave = 120;
    midi.clearSent();
    Key_Piano_Module::PlayNoteON(QStringLiteral("m"));
    EXPECT_EQ(Key_Piano_Module::notes['m'], 1);
    Key_Piano_Module::PlayNoteOff('m');
    EXPECT_EQ(Key_Piano_Module::notes['m'], 0);

    // Keys that play nothing: upper case, a character beyond ASCII, nothing
    // at all, the command keys' upper case, a digit.
    for (const QString key : {QStringLiteral("Z"), QStringLiteral("M"), QStringLiteral("\u00e9"), QString(),
                              QStringLiteral("I"), QStringLiteral("P"), QStringLiteral("1")}) {
        Key_Piano_Module::PlayNoteON(key);
        EXPECT_EQ(midi.sent(), Bytes{}) << key.toStdString();
    }
    EXPECT_EQ(Declaration_Module::Octave, 120);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 127);
    EXPECT_EQ(status(), QString());
}

TEST_F(ComputerKeys, AChordKindPlaysAndEndsItsNotesOnTheKeysNote)
{
    const struct {
        int kind;
        QList<int> notes; // from z at octave 60
    } rows[] = {
        {1, {60, 67}},
        {2, {60, 64, 67}},
        {3, {60, 63, 67}},
        {4, {60, 67, 72, 76, 79}},
        {5, {60, 67, 72, 75, 79}},
        {6, {60, 64, 67, 70}},
        {7, {60, 63, 67, 70}},
        {8, {60, 67, 70, 72, 76, 79}},
        {9, {60, 67, 70, 72, 75, 79}},
    };
    Key_Piano_Module::MIDI_CH = 2;
    for (const auto& row : rows) {
        SCOPED_TRACE(ChordClass::ChordName(row.kind).toStdString());
        chord(row.kind);
        const auto [on, off] = strike('z');
        EXPECT_EQ(on, notesOf(0x92, row.notes, 100));
        EXPECT_EQ(off, notesOf(0x82, row.notes, 100));
    }

    // Notes of the chord above 127 are left out; a root above 127 sends none.
    Declaration_Module::Octave = 120;
    chord(2);
    EXPECT_EQ(strike('g').first, notesOf(0x92, {126}, 100));
    EXPECT_EQ(strike('h').first, Bytes{});

    // A chord and an octave changed while the key is held: its release ends
    // the notes its press started, and the next press plays what is chosen
    // now.
    Declaration_Module::Octave = 60;
    midi.clearSent();
    Key_Piano_Module::PlayNoteON(QStringLiteral("x"));
    EXPECT_EQ(midi.sent(), notesOf(0x92, {62, 66, 69}, 100));
    chord(1);
    Key_Piano_Module::PlayNoteON(QStringLiteral("o"));
    midi.clearSent();
    Key_Piano_Module::PlayNoteOff('x');
    EXPECT_EQ(midi.sent(), notesOf(0x82, {62, 66, 69}, 100));
    EXPECT_EQ(strike('x'), std::make_pair(notesOf(0x92, {50, 57}, 100), notesOf(0x82, {50, 57}, 100)));

    // A single note held while a chord is chosen ends alone; a chord held
    // while "NONE" is chosen ends whole.
    chord(0);
    Key_Piano_Module::PlayNoteON(QStringLiteral("c"));
    chord(3);
    midi.clearSent();
    Key_Piano_Module::PlayNoteOff('c');
    EXPECT_EQ(midi.sent(), notesOf(0x82, {52}, 100));
    Key_Piano_Module::PlayNoteON(QStringLiteral("c"));
    Declaration_Module::Chord.ChordNo = 0;
    midi.clearSent();
    Key_Piano_Module::PlayNoteOff('c');
    EXPECT_EQ(midi.sent(), notesOf(0x82, {52, 55, 59}, 100));

    // "NONE" keeps the last offsets but plays single notes.
    {
        ScriptedMenu none(0);
        Declaration_Module::Chord.PopMe(0, 0);
    }
    EXPECT_EQ(strike('z').first, notesOf(0x92, {48}, 100));
}

TEST_F(ComputerKeys, VelocityAndOctaveKeysStepWithinTheirBoundsAndSayWhereTheyAre)
{
    struct Row {
        int velocity, octave;
        char key;
        int velocityAfter, octaveAfter;
        const char* text;
    };
    const Row rows[] = {
        {100, 60, 'i', 105, 60, "Note Velocity: 105"},
        {121, 60, 'i', 126, 60, "Note Velocity: 126"},
        {122, 60, 'i', 122, 60, "Note Velocity: 122"},
        {127, 60, 'i', 127, 60, "Note Velocity: 127"},
        {9, 60, 'u', 4, 60, "Note Velocity: 4"},
        {5, 60, 'u', 0, 60, "Note Velocity: 0"},
        {4, 60, 'u', 4, 60, "Note Velocity: 4"},
        {100, 60, 'p', 100, 72, "Octave 4"},
        {100, 108, 'p', 100, 120, "Octave 8"},
        {100, 120, 'p', 100, 120, "Octave 8"},
        {100, 12, 'o', 100, 0, "Octave -2"},
        {100, 0, 'o', 100, 0, "Octave -2"},
        {100, 72, 'o', 100, 60, "Octave 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(1, row.key) + " from velocity " + std::to_string(row.velocity) + ", octave "
                     + std::to_string(row.octave));
        Declaration_Module::MIDIVolume = row.velocity;
        Declaration_Module::Octave = row.octave;
        midi.clearSent();
        Key_Piano_Module::PlayNoteON(QString(QLatin1Char(row.key)));
        EXPECT_EQ(midi.sent(), Bytes{});
        EXPECT_EQ(status(), QLatin1String(row.text));
        // The next note plays at what the step left.
        EXPECT_EQ(strike('z').first, Bytes{message(0x90, row.octaveAfter, row.velocityAfter)});
    }
}

TEST_F(ComputerKeys, SpaceSilencesEveryChannelAndAHeldKeyStillEndsItsNote)
{
    Key_Piano_Module::MIDI_CH = 7;
    Key_Piano_Module::PlayNoteON(QStringLiteral("v"));
    midi.clearSent();
    Key_Piano_Module::PlayNoteON(QStringLiteral(" "));
    Bytes silence;
    for (int channel = 0; channel < 16; ++channel)
        silence << message(0xB0 + channel, 123, 0);
    EXPECT_EQ(midi.sent(), silence);
    EXPECT_EQ(Key_Piano_Module::notes['v'], 1);
    midi.clearSent();
    Key_Piano_Module::PlayNoteOff('v');
    EXPECT_EQ(midi.sent(), Bytes{QByteArray::fromHex("874164")});
}

TEST_F(ComputerKeys, TheApostropheTogglesSustainOnThePianosChannel)
{
    Key_Piano_Module::MIDI_CH = 9;
    const struct {
        int pianoOpen;
        QByteArray sent;
        const char* text; // the strip stays as it was while the piano window is open
    } rows[] = {
        {0, QByteArray::fromHex("b9407f"), "Sustain ON"},
        {0, QByteArray::fromHex("b94000"), "Sustain OFF"},
        {1, QByteArray::fromHex("b9407f"), "Sustain OFF"},
        {0, QByteArray::fromHex("b94000"), "Sustain OFF"},
    };
    for (const auto& row : rows) {
        midi.clearSent();
        // The piano window shown takes the pedal on its own button.
        if (row.pianoOpen)
            VPiano::showMe();
        else if (VPiano::existing())
            VPiano::existing()->hide();
        Key_Piano_Module::PlayNoteON(QStringLiteral("'"));
        EXPECT_EQ(midi.sent(), Bytes{row.sent});
        EXPECT_EQ(status(), QLatin1String(row.text));
        if (row.pianoOpen)
            EXPECT_EQ(VPiano::existing()->SusBut->mValue, Key_Piano_Module::SUS_ON);
    }
    EXPECT_FALSE(Key_Piano_Module::SUS_ON);
}

TEST_F(ComputerKeys, NoteNamesCountOctavesFromMinusOneAndNameNoNegativeNoteBetweenCs)
{
    const struct {
        int note;
        const char* name;
    } cases[] = {{0, "C-1"}, {60, "C4"}, {61, "C#4"}, {127, "G9"}, {128, "G#9"},
                 {-12, "C-2"}, {-24, "C-3"}, {-1, ""}, {-13, ""}, {-11, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Key_Piano_Module::KEYLIST(c.note), QLatin1String(c.name)) << c.note;
    // The algorithm value texts keep naming a note below 0 by floor division.
    EXPECT_EQ(Key_Piano_Module::KeyName(-1), QStringLiteral("B-2"));
}

TEST_F(ComputerKeys, TheChannelMenuOffersSixteenChannelsAndChangesNothing)
{
    Key_Piano_Module::MIDI_CH = 3;
    QStringList expected;
    for (int n = 1; n <= 16; ++n)
        expected << QStringLiteral("Channel ") + QString::number(n);
    for (const auto& [choice, result] : {std::pair{0, 0}, {4, 4}, {15, 15}, {-1, -1}}) {
        ScriptedMenu menu(choice);
        EXPECT_EQ(Key_Piano_Module::Popchannel(200, 300), result) << choice;
        EXPECT_EQ(menu.shown, expected);
    }
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 3);
}

// Key events through a window that hands its keys to the computer-key player,
// with the application's key filter seeing them as on the desktop.
class TypedKeys : public ComputerKeys {
protected:
    TypedKeys()
    {
        HeldKeys::Install();
        Key_Piano_Module::PlayNoteON(QStringLiteral("p")); // brings up the strip, which plays typed keys
        Key_Piano_Module::PlayNoteON(QStringLiteral("o"));
        window = StatWin::existing();
        window->Timer1.stop();
        midi.clearSent();
    }

    void press(char key, bool repeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_A + (key - 'a'), Qt::NoModifier, QString(QLatin1Char(key)), repeat);
        QCoreApplication::sendEvent(window, &event);
    }
    void release(char key, bool repeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, Qt::Key_A + (key - 'a'), Qt::NoModifier, QString(QLatin1Char(key)),
                        repeat);
        QCoreApplication::sendEvent(window, &event);
    }
    // The release timer has seen every key up.
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !MidiSetupTimers::instance().TimerNote.isActive(); }, 5000));
    }

    StatWin* window = nullptr;
};

TEST_F(TypedKeys, OnePressOneNoteOnItsRepeatsNothingItsReleaseOneNoteOff)
{
    press('c');
    for (int i = 0; i < 3; ++i) {
        release('c', true);
        press('c', true);
    }
    QTest::qWait(40);
    EXPECT_EQ(midi.sent(), Bytes{QByteArray::fromHex("904064")});
    release('c');
    settle();
    EXPECT_EQ(midi.sent(), (Bytes{QByteArray::fromHex("904064"), QByteArray::fromHex("804064")}));
}

TEST_F(TypedKeys, AKeyHeldAcrossAnOctaveStepEndsTheNoteItStarted)
{
    const struct {
        char key, step;
        QByteArray on, stepped; // the press, and the next press after the step
        const char* status;
    } rows[] = {
        {'z', 'p', QByteArray::fromHex("903c64"), QByteArray::fromHex("904864"), "Octave 4"},
        {'d', 'o', QByteArray::fromHex("903f64"), QByteArray::fromHex("903364"), "Octave 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(1, row.key) + " held across " + row.step);
        Declaration_Module::Octave = 60;
        midi.clearSent();
        press(row.key);
        press(row.step);
        release(row.step);
        QTest::qWait(30);
        EXPECT_EQ(midi.sent(), Bytes{row.on});
        EXPECT_EQ(status(), QLatin1String(row.status));
        release(row.key);
        settle();
        QByteArray off = row.on;
        off[0] = char(0x80);
        EXPECT_EQ(midi.sent(), (Bytes{row.on, off}));

        midi.clearSent();
        press(row.key);
        release(row.key);
        settle();
        QByteArray steppedOff = row.stepped;
        steppedOff[0] = char(0x80);
        EXPECT_EQ(midi.sent(), (Bytes{row.stepped, steppedOff})) << "the next press plays the new octave";
    }
}

TEST_F(TypedKeys, AChordChosenWhileAKeyIsHeldLeavesNothingSounding)
{
    chord(2);
    press('z');
    {
        ScriptedMenu minor7(7);
        Declaration_Module::Chord.PopMe(0, 0);
    }
    press('p');
    release('p');
    release('z');
    settle();
    EXPECT_EQ(midi.sent(), notesOf(0x90, {60, 64, 67}, 100) + notesOf(0x80, {60, 64, 67}, 100));

    midi.clearSent();
    press('z');
    release('z');
    settle();
    EXPECT_EQ(midi.sent(), notesOf(0x90, {72, 75, 79, 82}, 100) + notesOf(0x80, {72, 75, 79, 82}, 100));
}

TEST_F(TypedKeys, LosingTheKeyboardEndsEverySoundingNoteAndChordAsItsReleaseWould)
{
    Key_Piano_Module::MIDI_CH = 1;
    press('z');
    chord(2);
    press('b');
    midi.clearSent();
    // Another application comes to the front: the keys' releases go there.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    const Bytes ended = midi.sent();
    // The release timer ends them in code order, each as its press played it:
    // z alone, b with the chord chosen before it.
    EXPECT_EQ(ended, notesOf(0x81, {67, 71, 74, 60}, 100));
    EXPECT_FALSE(MidiSetupTimers::instance().TimerNote.isActive());
    EXPECT_EQ(Key_Piano_Module::notes['z'], 0);
    EXPECT_EQ(Key_Piano_Module::notes['b'], 0);

    // Back at the front nothing more is sent, and a key plays again.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QTest::qWait(30);
    EXPECT_EQ(midi.sent(), ended);
    midi.clearSent();
    press('z');
    EXPECT_EQ(midi.sent(), notesOf(0x91, {60, 64, 67}, 100));
    release('z');
    settle();
}

TEST_F(TypedKeys, TheKeyboardGoingToNoWindowOfTheEditorEndsTheNotesButPassingBetweenItsWindowsDoesNot)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    press('s');
    // Focus passing between two of the editor's windows, none focused for
    // a moment: the key still sounds.
    emit qGuiApp->focusWindowChanged(nullptr);
    QTest::qWait(30);
    EXPECT_EQ(midi.sent(), Bytes{QByteArray::fromHex("903d64")});

    // The editor is minimised: its focused window goes and none takes over.
    delete window;
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
    emit qGuiApp->focusWindowChanged(nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return midi.sent().size() == 2; }, 5000));
    EXPECT_EQ(midi.sent(), (Bytes{QByteArray::fromHex("903d64"), QByteArray::fromHex("803d64")}));
    EXPECT_FALSE(MidiSetupTimers::instance().TimerNote.isActive());
}

} // namespace
