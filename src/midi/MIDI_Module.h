#pragma once

#include <QByteArray>
#include <QString>

class MidiBackend;

// The sending side of the MIDI transport and the MIDI settings the set-up
// window changes.
namespace MIDI_Module {

// The back end in use; none until start-up installs one.
MidiBackend* backend();
void setBackend(MidiBackend* backend);

// Port selection: index in the source or destination list, -1 for none.
inline int MIDI_IN_NUMBER = 0;
inline int MIDI_OUT_NUMBER = 0;
inline int MIDI_KBD_NUMBER = 0;
inline QString MIDI_IN_STRING;
inline QString MIDI_KBD_STRING;
inline QString MIDI_OUT_STRING;

// Switches kept in the MIDI settings file.
inline bool MI_ClockOn = false;
inline bool MI_Update = false;
inline bool VF_SysexOn = false;
inline bool VF_CCOn = false;
inline bool VF_ClockOn = false;
inline bool VF_NoteOn = false;
inline bool VF_PRGOn = false;
inline bool VFO_CCOn = false;
inline bool VFO_ClockOn = false;
inline bool VFO_NoteOn = false;
inline bool VFO_SysexOn = false;
inline bool MC_CCOn = false;
inline bool MC_PrgOn = false;
inline bool MC_ClockOn = false;
inline bool MC_NoteOn = false;
inline bool MC_SysexOn = false;
inline bool VFO_MIDIINOn = false;
inline bool VF_Update = false;

inline const char* MidiSettingsFileName = "vnq4med.ini";

// "R" reads the MIDI settings file, "W" writes it; any other mode does nothing.
void ReadWriteMIDI(const QString& mode);

// F0, manufacturer, family, model, device id.
QByteArray SYSEX_HEADER();

// Sends one short message: the status and the data bytes it calls for (a
// program change goes out as two bytes). Data bytes are kept to 7 bits.
void Send_CC(int status, int data1, int data2);
// Sends one whole system-exclusive message.
void Send_Sysex(const QByteArray& message);

} // namespace MIDI_Module
