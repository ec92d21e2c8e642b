/*
 * Sends raw MIDI bytes, key presses and speech requests into the program and waits for the shared
 * set-up timers to act on them. A received note passes through SysexFilter into a queue, TimerNTO
 * hands it to the view chosen by Accept_Note and to an open layer monitor, and TimerNT later
 * clears the view. TimerNote ends the notes of released computer keys, and SpeakTmr speaks the
 * pending text. Accept_Note and the timers are shared by the whole process, so each test sets the
 * follower before it sends a note and waits for a timer to stop before it checks the result.
 */
#include "midi/ui/PianoFixture.h"
#include "program/ProgramTables.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "controls/ui/KeyRangePicture.h"
#include "controls/ui/NoteIndClass.h"
#include "controls/ui/ZoneSummaryClass.h"
#include "midi/MidiFollowers.h"
#include "midi/MidiSetupTimers.h"
#include "midi/NQ4_MIDI_Module.h"
#include "support/StandInHooks.h"
#include "midi/ui/HeldKeys.h"
#include "midi/ui/MIDI_IO.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/SetupZoneCon.h"
#include "multi/ui/ZoneArrayContView.h"
#include "performance/Key_Piano_Module.h"
#include "program/ui/WhatPlay.h"
#include "program/ui/LayerSumCon.h"
#include "program/ui/PrgCOMM.h"

#include <QTest>

namespace {

class SetupTimers : public PianoFixture {
protected:
    SetupTimers() { HeldKeys::Install(); }
    // Tests install hooks that refer to their own local variables, so the hooks must be gone
    // before the next test sends a note.
    ~SetupTimers() override { MidiFollowers::RemoveAll(); }

    // The program common page shows the parameter tables as start-up builds them.
    FreshProgramTables tables;

    // A few ticks of a 10 ms timer, however long they take.
    static void settle(const QTimer& timer)
    {
        // A timer that is not running ends the wait at once. A timeout is not reported here: after
        // 5000 ms the caller goes on, and its own expectations have to show the failure.
        QTest::qWaitFor([&] { return !timer.isActive(); }, 5000);
    }

    // This refers to the one shared instance, so a timer left running by one row or test is still
    // running in the next.
    MidiSetupTimers& timers = MidiSetupTimers::instance();
};

// One list for each receiver of notes, with entries written as "channel:note" in the order of
// arrival.
struct Marks {
    QStringList program, multi, zone, monitor;
};

TEST_F(SetupTimers, ReceivedNotesReachTheViewThatFollowsThemAndTheLayerMonitor)
{
    Marks marks;
    int cleared = 0;
    // Builds a pair of callbacks: one appends to the list it was given, the other counts into the
    // single shared counter. The list is held by reference, so assigning an empty Marks later
    // empties it in place and the installed hooks keep writing to it.
    auto indicator = [&cleared](QStringList& into) {
        return MidiFollowers::NoteIndicator{
            [&into](int channel, int note) { into << QString::number(channel) + ":" + QString::number(note); },
            [&cleared] { ++cleared; }};
    };
    // The hooks are passed the address of this variable as their owner; its value plays no part in
    // the test.
    const int owner = 0;
    MidiFollowers::ProgramCommonNotes.install(&owner, indicator(marks.program));
    MidiFollowers::MultiEditorNotes.install(&owner, indicator(marks.multi));
    MidiFollowers::ZoneStripNotes.install(&owner, indicator(marks.zone));
    // The layer monitor holds its hooks while it is open.
    const MidiFollowers::NoteIndicator monitor = indicator(marks.monitor);

    struct Row {
        const char* name;
        int follower;
        int monitorOpen;
        QStringList program, multi, zone, monitor;
        bool clearing;
    };
    // The current channel is 2; the notes come on channels 2 and 5, the
    // second with velocity 0.
    const Row rows[] = {
        {"program common: current channel only", 1, 0, {"2:60"}, {}, {}, {}, true},
        {"multi editor: every channel", 2, 0, {}, {"2:60", "5:64"}, {}, {}, true},
        {"zone strip: every channel, the strip sorts", 3, 0, {}, {}, {"2:60", "5:64"}, {}, true},
        {"nobody follows", 0, 0, {}, {}, {}, {}, false},
        {"layer monitor open", 0, 1, {}, {}, {}, {"2:60", "5:64"}, false},
    };
    Declaration_Module::CUR_CHANNEL = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        marks = {};
        // The first three rows start this timer, and without the stop it could still be active in
        // "nobody follows", where it is expected to be idle.
        timers.TimerNT.stop();
        NQ4_MIDI_Module::Accept_Note = row.follower;
        Declaration_Module::WhatPlay_Win = row.monitorOpen;
        setStandInOpen(MidiFollowers::LayerMonitorNotes, &owner, monitor, row.monitorOpen != 0);
        // 0x92 is a note-on whose low four bits give channel 2, counted from 0, and 0x3c is note
        // 60, which gives the mark "2:60".
        NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("923c40"));
        // 0x95, 0x40 and 0x00 stand for channel 5, note 64 and velocity 0. MIDI treats a note-on
        // with velocity 0 as a release, yet the note is still expected to be marked as "5:64".
        NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("954000"));
        // Nothing is queued while nothing follows notes.
        EXPECT_EQ(timers.TimerNTO.isActive(), row.follower != 0 || row.monitorOpen != 0);
        // SysexFilter must not call a view itself: the marks stay empty until the event loop runs
        // and TimerNTO ticks.
        EXPECT_TRUE(marks.program.isEmpty() && marks.multi.isEmpty() && marks.zone.isEmpty());
        settle(timers.TimerNTO);
        EXPECT_EQ(marks.program, row.program);
        EXPECT_EQ(marks.multi, row.multi);
        EXPECT_EQ(marks.zone, row.zone);
        EXPECT_EQ(marks.monitor, row.monitor);
        // A following view starts the clearing timer; the open layer monitor alone does not.
        EXPECT_EQ(timers.TimerNT.isActive(), row.clearing);
    }

    // The clearing acts on the view that follows notes when it fires.
    marks = {};
    NQ4_MIDI_Module::Accept_Note = 2;
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("903c40"));
    settle(timers.TimerNTO);
    ASSERT_TRUE(timers.TimerNT.isActive());
    NQ4_MIDI_Module::Accept_Note = 0;
    cleared = 0;
    // The tick is called directly, so no waiting is involved. All three indicators share the
    // counter, so the step from 0 to 1 further down also shows that just one view was cleared.
    timers.TimerNT_Action();
    EXPECT_EQ(cleared, 0);
    NQ4_MIDI_Module::Accept_Note = 3;
    timers.TimerNT_Action();
    EXPECT_EQ(cleared, 1);
}

TEST_F(SetupTimers, TheZoneStripMarksEveryZoneOfTheNotesChannelUntilTheClearingTick)
{
    ZoneArrayContView strip;
    strip.show();
    // Channel 4 stands at indexes 1 and 2, so one note has to mark two zones. Channel 15, counted
    // from 0, is absent, which leaves the second note without a zone.
    const int channels[16] = {0, 4, 4, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int i = 0; i < 16; ++i)
        strip.ZoneSum[std::size_t(i)]->Chan = channels[i];
    NQ4_MIDI_Module::Accept_Note = 3;
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("944500"));
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("9f4540")); // no zone on channel 16
    settle(timers.TimerNTO);
    // KeysOn is indexed by note number. Indexes 1 and 2 must hold note 0x45, and the other
    // fourteen must stay clear although the strip receives notes of every channel.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(strip.ZoneSum[std::size_t(i)]->KeysOn[0x45], channels[i] == 4) << i;
    EXPECT_TRUE(timers.TimerNT.isActive());
    settle(timers.TimerNT);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(strip.ZoneSum[std::size_t(i)]->KeysOn[0x45]) << i;
}

TEST_F(SetupTimers, TheNoteIndicatorsOfTheWindowsShowNotesUntilTheirClearingTick)
{
    struct Row {
        const char* name;
        int follower;
        // A function rather than a pointer, so that the window's instance is asked for when its
        // row runs and not while the table is being built.
        std::function<NoteIndClass*()> indicator;
    };
    // The views that follow notes clear on the set-up timers' tick, the
    // layer monitor on its own.
    const Row rows[] = {
        {"program common page", 1, [] { return PrgCOMM::instance().LSUM->NoteInd; }},
        {"multi editor", 2, [] { return SetupWin::instance().ZonePanel->NoteInd; }},
    };
    // Note 60 falls on the same column in both note indicators and in the layer monitor's own
    // picture, so one value serves all the checks below.
    const int column = KeyRangePicture::Left(0x3c);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NoteIndClass* indicator = row.indicator();
        indicator->window()->show();
        NQ4_MIDI_Module::Accept_Note = row.follower;
        NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("903c40"));
        settle(timers.TimerNTO);
        // The indicator's surface is transparent where no note is marked, so the alpha value alone
        // tells a mark from a cleared column.
        EXPECT_GT(qAlpha(indicator->Surface().pixel(column, 0)), 0);
        EXPECT_TRUE(timers.TimerNT.isActive());
        settle(timers.TimerNT);
        EXPECT_EQ(qAlpha(indicator->Surface().pixel(column, 0)), 0);
        indicator->window()->close();
    }

    // The layer monitor ticks the note on its own picture and clears it on
    // its own second.
    WhatPlay& monitor = WhatPlay::instance();
    monitor.show();
    // With no following view, the open monitor is the sole reason for the note to be queued.
    NQ4_MIDI_Module::Accept_Note = 0;
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("903c40"));
    settle(timers.TimerNTO);
    EXPECT_EQ(monitor.GGG.pixel(column, 0), qRgb(0x00, 0xFF, 0xFF));
    // This is the monitor's own TimerNT, not the member of the same name in the set-up timers.
    EXPECT_TRUE(monitor.TimerNT.isActive());
    settle(monitor.TimerNT);
    EXPECT_EQ(monitor.GGG.pixel(column, 0), qRgb(0x11, 0x27, 0x40));
    monitor.close();
}

TEST_F(SetupTimers, AReleasedNoteKeyEndsItsNoteEvenWhenTheSetupWindowIsGone)
{
    auto* setup = &MIDI_IO::instance();
    setup->show();
    QTest::keyPress(setup, 'z');
    QTest::keyPress(setup, 'x');
    // With octave base 60 and velocity 100 (0x64), 'z' gives note 60 (0x3c) and 'x' lies two
    // semitones higher at 62 (0x3e).
    EXPECT_EQ(midi.sent(), QList<QByteArray>({QByteArray::fromHex("903c64"), QByteArray::fromHex("903e64")}));
    EXPECT_TRUE(timers.TimerNote.isActive());
    midi.clearSent();

    // The window goes while both keys are down (as it does on macOS).
    delete setup;
    QWidget elsewhere;
    elsewhere.show();
    // The release reaches a different widget, so the note has to end without any help from the
    // deleted window.
    QTest::keyRelease(&elsewhere, 'z');
    QTest::qWaitFor([&] { return !midi.sent().isEmpty(); }, 5000);
    // The extra 30 ms cover a few more ticks, in which a mistaken note-off for the held 'x' would
    // turn up in the list.
    QTest::qWait(30);
    EXPECT_EQ(midi.sent(), QList<QByteArray>({QByteArray::fromHex("803c64")}));
    EXPECT_TRUE(timers.TimerNote.isActive());
    EXPECT_EQ(Key_Piano_Module::notes['x'], 1);

    midi.clearSent();
    QTest::keyRelease(&elsewhere, 'x');
    // The timer stops by itself once no key is held, which is what this wait relies on.
    settle(timers.TimerNote);
    EXPECT_EQ(midi.sent(), QList<QByteArray>({QByteArray::fromHex("803e64")}));
    EXPECT_FALSE(timers.TimerNote.isActive());

    // The key plays again once it is up.
    midi.clearSent();
    Key_Piano_Module::PlayNoteON("z");
    EXPECT_EQ(midi.sent(), QList<QByteArray>({QByteArray::fromHex("903c64")}));
}

TEST_F(SetupTimers, ABurstOfSpeechRequestsIsSpokenOnceWhateverTheSetupWindowDoes)
{
    Speech_Module::SpeechON = true;
    MIDI_IO::instance().show();
    Speech_Module::Talk("one");
    Speech_Module::Talk("two");
    MIDI_IO::instance().close();
    settle(timers.SpeakTmr);
    // The second request replaced the first before the timer fired, so "one" is not spoken, and
    // closing the window did not cancel the pending text.
    EXPECT_EQ(voice.said, QStringList({"two"}));
    Speech_Module::Talk("two");
    settle(timers.SpeakTmr);
    // Asking for the text that was spoken last adds nothing: the list still holds a single "two".
    EXPECT_EQ(voice.said, QStringList({"two"}));
}

} // namespace
