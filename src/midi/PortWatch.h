#pragma once

#include "app/ViewSlot.h"

#include <QString>
#include <QStringList>

#include <functional>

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
inline const char* Connected = "Connected:";
// The keyboard's saved ports, gone from the lists or back in them.
QString PortsGone(const QStringList& ports);
QString PortsBack(const QStringList& ports);

// The connection check asked the keyboard for its identity: the wait for
// its answer starts again.
void Asked();
// The keyboard answered the identity request; status is what the MIDI
// set-up window's status line shows of it.
void Answered(const QString& status);
// The wait ended without an answer.
void AnswerWaitEnded();

// Takes the lists as start-up left them: the watch tells and acts on what
// changes from here on.
void Remember();
// One look at the lists. A saved port (output, instrument input, controller
// keyboard) that has gone is closed and told; one that is back is opened
// again and told, and when the output or the instrument input came back the
// connection check runs.
void Watch();

// Whether what is sent reaches a port: an output is open and its port is
// listed now. A question that would ask the keyboard for something again is
// asked only then.
bool KeyboardReachable();

} // namespace PortWatch
