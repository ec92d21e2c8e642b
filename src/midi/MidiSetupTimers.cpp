#include "midi/MidiSetupTimers.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiFollowers.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

void setUp(QTimer& timer, const char* name, int period, bool once)
{
    timer.setObjectName(QLatin1String(name));
    timer.setInterval(period);
    timer.setSingleShot(once);
}

// The span of character codes the key release looks at: "b" to "z" holds
// every note key of the computer-keyboard piano.
constexpr int FirstNoteKeyCode = 'b';
constexpr int LastNoteKeyCode = 'z';

} // namespace

MidiSetupTimers& MidiSetupTimers::instance()
{
    static QPointer<MidiSetupTimers> timers;
    if (!timers)
        timers = new MidiSetupTimers;
    return *timers;
}

MidiSetupTimers::MidiSetupTimers() : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("MidiSetupTimers"));
    setUp(WinMIDITimer, "WinMIDITimer", 100, false);
    setUp(TimerNote, "TimerNote", 10, false);
    setUp(TimerNT, "TimerNT", 1000, true);
    setUp(TimerNTO, "TimerNTO", 10, true);
    setUp(SpeakTmr, "SpeakTmr", 10, true);
    setUp(SearchForIF, "SearchForIF", 1000, true);
    setUp(AnswerWait, "AnswerWait", PortWatch::AnswerWaitPeriod, true);
    setUp(WatchSavedPorts, "WatchSavedPorts", PortWatch::WatchPeriod, false);
    connect(&WinMIDITimer, &QTimer::timeout, this, &MidiSetupTimers::WinMIDITimer_Action);
    connect(&TimerNote, &QTimer::timeout, this, &MidiSetupTimers::TimerNote_Action);
    connect(&TimerNT, &QTimer::timeout, this, &MidiSetupTimers::TimerNT_Action);
    connect(&TimerNTO, &QTimer::timeout, this, &MidiSetupTimers::TimerNTO_Action);
    connect(&SpeakTmr, &QTimer::timeout, this, &MidiSetupTimers::SpeakTmr_Action);
    connect(&SearchForIF, &QTimer::timeout, this, &MidiSetupTimers::SearchForIF_Action);
    connect(&AnswerWait, &QTimer::timeout, this, [] { PortWatch::AnswerWaitEnded(); });
    connect(&WatchSavedPorts, &QTimer::timeout, this, [] { PortWatch::Watch(); });
}

bool MidiSetupTimers::IsInterfaceName(const QString& listed)
{
    return listed.toLower().contains(QLatin1String(InterfaceName));
}

void MidiSetupTimers::WinMIDITimer_Action()
{
    // The one back end calls back with its input as it arrives: there is no
    // client that waits for an idle call.
}

void MidiSetupTimers::TimerNote_Action()
{
    bool anyHeld = false;
    for (int code = FirstNoteKeyCode; code <= LastNoteKeyCode; ++code) {
        if (TestForAsciiKeyDown(code))
            anyHeld = true;
        else if (Key_Piano_Module::notes[std::size_t(code)] == 1)
            Key_Piano_Module::PlayNoteOff(code);
    }
    if (!anyHeld)
        TimerNote.stop();
}

void MidiSetupTimers::TimerNT_Action()
{
    using namespace MidiFollowers;
    switch (NQ4_MIDI_Module::Accept_Note) {
    case 1:
        ProgramCommonNotes.run(&NoteIndicator::Clear);
        break;
    case 2:
        MultiEditorNotes.run(&NoteIndicator::Clear);
        break;
    case 3:
        ZoneStripNotes.run(&NoteIndicator::Clear);
        break;
    default:
        break;
    }
}

void MidiSetupTimers::TimerNTO_Action()
{
    using namespace MidiFollowers;
    ColClass* queue = NQ4_MIDI_Module::PRMC.get();
    // Notes are only drawn, never yielded over: one pass takes every note
    // queued so far, and a note that arrives later starts the timer again.
    while (queue && queue->Count > 0) {
        const int channel = queue->A[0];
        const int note = queue->B[0];
        queue->Remove();
        switch (NQ4_MIDI_Module::Accept_Note) {
        case 1:
            if (channel == Declaration_Module::CUR_CHANNEL) {
                ProgramCommonNotes.run(&NoteIndicator::Mark, channel, note);
                TimerNT.start();
            }
            break;
        case 2:
            MultiEditorNotes.run(&NoteIndicator::Mark, channel, note);
            TimerNT.start();
            break;
        case 3:
            ZoneStripNotes.run(&NoteIndicator::Mark, channel, note);
            TimerNT.start();
            break;
        default:
            break;
        }
        LayerMonitorNotes.run(&NoteIndicator::Mark, channel, note);
    }
}

void MidiSetupTimers::SpeakTmr_Action()
{
    Speech_Module::SpokenWhenDue();
}

void MidiSetupTimers::SearchForIF_Action()
{
    if (Global_Module::offline)
        return;
    const int inputs = std::min(MIDI_Module::MIDIPORT_IN_COUNT, int(MIDI_Module::MIDIPORT_IN_NAME.size()) - 1);
    for (int n = 1; n <= inputs; ++n) {
        if (IsInterfaceName(MIDI_Module::MIDIPORT_IN_NAME[std::size_t(n)])) {
            MIDI_Module::MIDI_IN_NUMBER = n - 1;
            MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        }
    }
    const int outputs = std::min(MIDI_Module::MIDIPORT_OUT_COUNT, int(MIDI_Module::MIDIPORT_OUT_NAME.size()) - 1);
    for (int n = 1; n <= outputs; ++n) {
        if (IsInterfaceName(MIDI_Module::MIDIPORT_OUT_NAME[std::size_t(n)])) {
            MIDI_Module::MIDI_OUT_NUMBER = n - 1;
            MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
            MIDI_Module::POLL();
            DumpReq_Module::ASK_MASTER_MIDI();
            return;
        }
    }
}

void MidiSetupTimers::KeyPressed(int code)
{
    if (code >= 0 && code < int(held_.size()))
        held_[std::size_t(code)] = true;
}

void MidiSetupTimers::KeyReleased(int code)
{
    if (code >= 0 && code < int(held_.size()))
        held_[std::size_t(code)] = false;
}

void MidiSetupTimers::ReleaseAllKeys()
{
    held_.fill(false);
    TimerNote_Action();
}

bool MidiSetupTimers::TestForAsciiKeyDown(int code) const
{
    return code >= 0 && code < int(held_.size()) && held_[std::size_t(code)];
}
