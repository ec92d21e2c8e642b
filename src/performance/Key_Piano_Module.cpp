#include "performance/Key_Piano_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Chord.h"
#include "app/PopUpMenu.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiSetupTimers.h"
#include "performance/VPianoView.h"

#include <cstring>
#include <utility>

namespace Key_Piano_Module {

namespace {

// The semitone of a note key above the octave base; -1 for any other code.
int semitone(int code)
{
    if (code <= 0 || code > 127)
        return -1;
    const char* at = std::strchr(NoteKeys, code);
    return at ? int(at - NoteKeys) : -1;
}

void showStatus(const QString& text)
{
    StatusStrip.run(&StatusHooks::Show, text);
}

constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
constexpr int ControlChange = 0xB0;
constexpr int SustainController = 64;
constexpr int HighestNote = 127;

} // namespace

void PlayNoteON(const QString& key)
{
    using Declaration_Module::MIDIVolume;
    using Declaration_Module::Octave;
    if (key.isEmpty())
        return;
    const int code = key.at(0).unicode();
    if (const int step = semitone(code); step >= 0) {
        if (notes[std::size_t(code)] != 0)
            return;
        const int note = Octave + step;
        std::vector<int>& started = heldNotes[std::size_t(code)];
        started = Declaration_Module::Chord.Sounded(note);
        for (int each : started)
            SendNote(NoteOn, each, MIDIVolume);
        notes[std::size_t(code)] = 1;
        StatusStr = QStringLiteral("Play Chn: ") + QString::number(MIDI_CH + 1) + QStringLiteral(" Key: ")
                    + KEYLIST(note) + QStringLiteral(" Vel: ") + QString::number(MIDIVolume);
        MidiSetupTimers::instance().TimerNote.start();
        return;
    }
    switch (code) {
    case ' ':
        MIDI_Module::Set_Silence();
        break;
    case '\'':
        SUS_ON = !SUS_ON;
        MIDI_Module::Send_CC(ControlChange + MIDI_CH, SustainController, SUS_ON ? 127 : 0);
        // The shown on-screen piano shows the pedal on its own button.
        if (VPianoView::Slot.installed())
            VPianoView::Slot.run(&VPianoView::Hooks::ShowSustain, SUS_ON);
        else
            showStatus(SUS_ON ? QStringLiteral("Sustain ON") : QStringLiteral("Sustain OFF"));
        break;
    case 'i':
    case 'u':
        if (code == 'i' && MIDIVolume < 122)
            MIDIVolume += 5;
        else if (code == 'u' && MIDIVolume > 4)
            MIDIVolume -= 5;
        showStatus(QStringLiteral("Note Velocity: ") + QString::number(MIDIVolume));
        break;
    case 'o':
    case 'p':
        if (code == 'o' && Octave > 0)
            Octave -= 12;
        else if (code == 'p' && Octave < 115)
            Octave += 12;
        showStatus(QStringLiteral("Octave ") + QString::number(Octave / 12 - 2));
        break;
    default:
        break;
    }
}

void PlayNoteOff(int code)
{
    const int step = semitone(code);
    if (step < 0)
        return;
    notes[std::size_t(code)] = 0;
    // The release ends what the press started: an octave or chord chosen
    // while the key was down would otherwise leave those notes sounding.
    std::vector<int> ending = std::exchange(heldNotes[std::size_t(code)], {});
    if (ending.empty())
        ending = Declaration_Module::Chord.Sounded(Declaration_Module::Octave + step);
    for (int each : ending)
        SendNote(NoteOff, each, Declaration_Module::MIDIVolume);
}

void SendNote(int status, int note, int velocity)
{
    if (note >= 0 && note <= HighestNote)
        MIDI_Module::Send_CC(status + MIDI_CH, note, velocity);
}

void FirePiano(int note, int velocity) { SendNote(NoteOn, note, velocity); }

QString ChannelName(int channel) { return QStringLiteral("Channel ") + QString::number(channel + 1); }

int Popchannel(int x, int y)
{
    QList<PopUpMenu::Entry> entries;
    for (int channel = 1; channel <= 16; ++channel)
        entries << PopUpMenu::Entry{ChannelName(channel - 1), channel};
    // The tag is the channel counted from 1; show() gives it back less one.
    return PopUpMenu::show(entries, x, y);
}

QString KEYLIST(int note)
{
    // Counted by truncation, a note below 0 that is no C falls outside the
    // names.
    if (note < 0 && note % 12 != 0)
        return QString();
    return KeyName(note);
}

QString KeyName(qint64 note)
{
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Floor division keeps a note below 0 (never played, but named safely)
    // inside the table.
    const qint64 pitch = ((note % 12) + 12) % 12;
    const qint64 octave = (note - pitch) / 12 - 1;
    return QLatin1String(names[pitch]) + QString::number(octave);
}

} // namespace Key_Piano_Module
