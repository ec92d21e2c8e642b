#pragma once

#include "app/ViewSlot.h"
#include "midi/MIDIInPortClasses.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The MIDI back end's ports as the editor uses them: the sources and
// destinations listed under their display names, the output every message goes
// to, the instrument input and the controller keyboard's input. Start-up reads
// the MIDI settings file and connects the ports saved there by name; the MIDI
// set-up window switches them; quit writes the file and closes the client.
// The client is MIDI_Module::backend(); a missing or unavailable one is a
// client that could not be created.
namespace MIDI_OSX_Module {

// The sources and destinations of the last listing, in the order the system
// gives them: position p here is index p + 1 of MIDI_Module::MIDIPORT_IN_NAME
// or MIDIPORT_OUT_NAME.
inline QStringList realSources;
inline QStringList realDestinations;
// The source connected to each input port and the destination every send goes
// to; none before the first activation.
inline std::optional<QString> currentSource;
inline std::optional<QString> currentSourceKBD;
inline std::optional<QString> currentDest;
// The handlers of the two input ports, made afresh at each start-up.
inline std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
inline std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;

inline const char* NoClientMessage = "Couldn't create a MIDI Client...";

// Start-up: the settings file, the port handlers, the listing, then the saved
// names matched and their ports connected.
void Initialize_MIDI_OSX();
// Quit: the settings file is written, then every port is closed. False when
// the settings file could not be written, with why in why when asked.
bool KillMIDI_OSX(QString* why = nullptr);

// Lists the destinations, then the sources. A listing connects nothing and
// changes no selection; at most 64 ports per direction are listed.
void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();
// Whether the client's lists now differ from the last listing.
bool ListingChanged();
// Lists the ports again and finds the chosen ones there by name (of equal
// names the last), as start-up does: their numbers follow the new lists, so
// that the set-up window's rows still name them; a chosen port not listed
// has none (-1). The controller keyboard switched off keeps its number.
// Connects nothing.
void ListAgain();

// Make destination MIDI_OUT_NUMBER current, or connect source MIDI_IN_NUMBER
// or MIDI_KBD_NUMBER to its input port (-1: none), and keep its display name
// in MIDI_OUT_STRING, MIDI_IN_STRING or MIDI_KBD_STRING.
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
// Disconnect the current source from its input port.
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

// One message, whole and at once, to the current destination: a complete
// system-exclusive message, or a status byte followed by the data bytes that
// MIDI gives that status (a program change takes one, clock none).
void MSBMIDIActionOutSYX(const QByteArray& message);
void MSBMIDIActionOutCC(int status, int data1, int data2);

// The bytes MSBMIDIActionOutCC puts on the wire; empty for a value that is
// not a status byte.
QByteArray ShortMessage(int status, int data1, int data2);

} // namespace MIDI_OSX_Module

// Whether the keyboard can be reached, told where the musician looks: the
// connection check's answer (or its absence) on the main window's status
// line, and the saved ports watched once a second, so that a keyboard
// switched on late, unplugged and plugged in again or restarted is connected
// again under the names the MIDI settings keep, without a click.
namespace PortWatch {

// The main window's status line (KMAIN's StatO; the main window has no open
// flag and no Edit-menu code of its own here), installed while the main
// window exists.
struct StatusHooks {
    std::function<void(const QString&)> Show;
};
inline ViewSlot<StatusHooks> MainStatus;
// What the main window's status line was last told.
inline QString MainStatusText;
// Another word for the user on that line (an edit a command left unwritten):
// it stands until the next one, of the connection or of a command.
void ShowOnMainStatus(const QString& text);

// How long the connection check waits for the keyboard's identity before it
// says that none answered: the keyboard answers within milliseconds, and a
// busy machine gets ample room.
inline constexpr int AnswerWaitPeriod = 2500;
// How often the saved ports are looked for.
inline constexpr int WatchPeriod = 1000;

inline const char* NoAnswer =
    "No keyboard answers: choose its ports in MIDI > MIDI Setup (MIDI IN PORT and MIDI OUT PORT)";
// The MIDI set-up window's status line, once the check has waited in vain.
inline const char* NoAnswerSetup = "Not Connected: choose the keyboard under MIDI IN PORT and MIDI OUT PORT";
// The same where no MIDI client could be made: there are no ports to choose,
// and the editor makes its client only as it starts.
inline const char* NoService = "No MIDI service: no ports can be listed. Start ALSA or JACK MIDI, then start the editor again";
inline const char* NoServiceSetup = "Not Connected: no MIDI service, so no ports can be listed";
inline const char* Connected = "Connected:";
// The keyboard's saved ports, gone from the lists or back in them.
QString PortsGone(const QStringList& ports);
QString PortsBack(const QStringList& ports);
// The check waited in vain while saved ports are not listed (a keyboard
// switched off, unplugged): choosing ports would not help, the ones chosen
// are connected once they come.
QString PortsAbsent(const QStringList& ports);
inline const char* PortsAbsentSetup = "Not Connected: the saved ports are not there; connected once they are";

// The connection check asked the keyboard for its identity: the wait for
// its answer starts again.
void Asked();
// The keyboard answered the identity request; status is what the MIDI
// set-up window's status line shows of it.
void Answered(const QString& status);
// What the main window's status line shows of that answer ("Connected:
// Zaltrove RT9 OS Software version: 1.20").
QString ConnectedText(const QString& status);
// The wait ended without an answer.
void AnswerWaitEnded();

// Takes the lists as start-up left them: the watch tells and acts on what
// changes from here on.
void Remember();
// One look at the lists. A saved port (output, instrument input, controller
// keyboard) that has gone is closed and told; one that is back is opened
// again and told, and when the output or the instrument input came back the
// connection check runs. Lists that changed are taken as the listing, the
// chosen ports found in them by name, and shown by the MIDI set-up window.
void Watch();

// Whether what is sent reaches a port: an output is open and its port is
// listed now. A question that would ask the keyboard for something again is
// asked only then.
bool KeyboardReachable();

// Whether the keyboard's ports are gone: its saved output or instrument input
// is not in the lists now (unplugged, switched off, restarting). Nothing sent
// then reaches the keyboard, and no answer can come. False while no port of
// the keyboard is saved.
bool PortsGone();

// Whether a write can reach the keyboard and its answer come back: the
// output and the instrument input open, under names that are listed now.
enum class Reach {
    Open,
    NoService,  // no MIDI client could be made: there are no ports at all
    NotOpen,    // no port chosen for the output or the instrument input (a
                // fresh settings folder), or none that could be opened
    Gone,       // a saved port is not listed now (PortsGone)
};
Reach WriteReach();

// What a command refused for want of ports did not do.
enum class Refused {
    Written,  // a write or the check before one, from the window it was asked in
    Sent,     // a transmission
    Renamed,
    Deleted,
    Received,  // a read of what the keyboard holds (a copy, a reception)
};
// The one message of such a refusal: what was not done and why ("The
// keyboard's ports are gone: nothing was written."), then what to do (switch
// the keyboard on or plug it in; choose its ports in MIDI > MIDI Setup), and
// for a write that its edit stays in its window.
QString RefusalText(Reach reach, Refused what);
// A write, the check before one, a rename, a delete or a transmission about
// to start: true, and the user told once (RefusalText), when the keyboard
// cannot be reached (WriteReach); it then sends nothing and changes nothing.
bool RefuseWhileGone(Refused what = Refused::Written);
// A read the user asks for (a copy, a reception, the reading before a save):
// true, and the user told once (RefusalText, Received), when no port could
// carry the request, none being chosen or no MIDI service there; it then
// asks nothing. A read whose saved ports are gone goes ahead: it waits for
// them (WaitingForPorts) and asks once they are back.
bool RefuseRead();
// What a transmission's progress shows while it waits for the ports to come
// back.
inline const char* WaitingForPorts = "Keyboard ports gone: waiting for them";
// Before a request is repeated after a silence. A keyboard that went and
// came back between two looks of the watch has ports made anew under the
// same names, which the connections made to the old ones no longer reach:
// the saved output and instrument input, where listed, are closed and opened
// again by their names (those open, and those the watch closed as gone; not
// a port closed on purpose, as a quit closes them).
void OpenAgain();

} // namespace PortWatch
