#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>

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
// The controller keyboard's input switched on in the set-up window.
inline bool MC_Enabled = false;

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

// The last system-exclusive message handed to Send_sysex, byte for byte.
inline QByteArray SysexSend;
// The start-up request chain: 101 after a poll, then 202, 303 and 404 as the
// keyboard's identity and master blocks arrive; any other value: not running.
inline int ON_START_Sequence = 0;
namespace StartSequence {
inline constexpr int IdentityRequested = 101;
inline constexpr int IdentityAccepted = 202;
inline constexpr int MidiBlockReceived = 303;
inline constexpr int EditBlockReceived = 404;
} // namespace StartSequence
// Display names of the input and output ports: port p (0-based) at index
// p + 1, index 0 empty; the counts of the last listing.
inline std::array<QString, 65> MIDIPORT_IN_NAME;
inline std::array<QString, 65> MIDIPORT_OUT_NAME;
inline int MIDIPORT_IN_COUNT = 0;
inline int MIDIPORT_OUT_COUNT = 0;
// What the MIDI set-up window's status line shows about the connection.
inline QString ConnectionStatus;
// The status line itself, and the port lists, while the set-up window
// (MIDI_IO; no open flag, no Edit-menu code of its own) exists.
struct StatusHooks {
    std::function<void(const QString&)> Show;
    // The listing changed (a port came or went): the lists show it.
    std::function<void()> ShowPorts;
};
inline ViewSlot<StatusHooks> StatusLine;
// Keeps the text and shows it on the status line.
void SetConnectionStatus(const QString& text);

inline const char* NotConnected = "Not Connected";

// The three port numbers as a settings file holds them.
struct PortNumbers {
    int in = 0;
    int out = 0;
    int kbd = 0;
    bool operator==(const PortNumbers&) const = default;
};
// The numbers a settings file that start-up read (read: what it held) is
// written with. A port is found by its name at every start, and its number
// says only where this run's lists put it, in an order the MIDI service may
// change from run to run (JACK lists ports in the order their programs
// made them). So a port whose name is still the one the MIDI settings gave
// at start-up keeps the number its file held, and a start and quit that
// changed nothing leave both files as they were; a port chosen since, and
// every port of a file that was not read, is written under its number now.
PortNumbers NumbersToWrite(const std::optional<PortNumbers>& read);
// Forgets what start-up read of the ports (a fresh process's state).
void ForgetPortsRead();

// "R" reads the MIDI settings file, "W" writes it; any other mode does nothing.
// False only when a write did not reach the file, with why in why when
// asked; it says nothing itself.
bool ReadWriteMIDI(const QString& mode, QString* why = nullptr);

// F0, manufacturer, family, model, device id.
QByteArray SYSEX_HEADER();

// Sends one short message: the status and the data bytes it calls for (a
// program change goes out as two bytes). Data bytes are kept to 7 bits.
// Control and program changes are then also handed to the editor's own
// receive handlers, so the views follow what is sent as well as what arrives.
void Send_CC(int status, int data1, int data2);
// Sends one whole system-exclusive message and keeps it in SysexSend. Every
// message the editor sends the keyboard comes this way, so that one that
// writes or deletes a stored number passes the store gate (StoreGate::Pass):
// false, nothing sent and the user told why, where the gate keeps it back.
bool Send_sysex(const QByteArray& message);

// The connection check: "Not Connected", the request chain restarted at 101,
// the connection flag cleared, and the identity request F0 7E 7F 06 01 F7 sent.
void POLL();
// All Notes Off (controller 123, value 0) on channels 0 to 15 in turn.
void Set_Silence();
// The connection flag, set while the keyboard has answered.
void Set_OnOffLine(bool flag);

} // namespace MIDI_Module
