#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The zone jobs run by the multi progress window.
namespace NewMLTModule {

// True while a zone job runs: multi replies then go to the job's handler
// instead of the edit-buffer handler.
inline bool RecMLT_ON = false;

// An acknowledgement that arrives during a zone job with no follow-up
// registered: the job keeps waiting for its zone reply.
inline void Handle_Err_Multi(const QByteArray&) {}

} // namespace NewMLTModule

// The multi progress window as the receive engine drives it: its job and the
// zones it works on live here, so the replies can advance the job whether or
// not a window shows it.
namespace RecMLT {

// The jobs. (118, 120, 121 and 131 are follow-ups the base reply handler
// knows; no job starts them.)
enum Job : int {
    CopyZone = 110,   // copy zone Exchange_A of the edit buffer to the zone clipboard
    RemoveZone = 130, // remove zone Exchange_A by moving the later ones down
};

inline int FlagX = 0;
// The job's zone; the removal job advances it up to Exchange_B, the last
// zone.
inline int Exchange_A = 0;
inline int Exchange_B = 0;
// The zone the removal job removes: from it up to the one before Exchange_A
// the job has rewritten the zones.
inline int RemovedZone = 0;
// The window's status line.
inline QString Stat;
// Whether the last copy job ended with its zone on the clipboard: false from
// ShowMe on, true once Action has put it there.
inline bool ZoneCopied = false;
void SetStat(const QString& text);

// Starts a job: a fresh receive engine (any reception running is dropped),
// the job and its zones recorded, RecMLT_ON set, then the first step: the
// copy job shows "Copying Zone " with a + 1 and asks for zone a; the removal
// job takes its first step (Remove_Multi_zones). A job still running then is
// shown in the window, modally when one is installed; the call returns when
// it has closed (at once without a window: the replies drive the job on).
// finished runs once a removal has ended with the lowered count sent, not
// when a job ends otherwise (Escape, a later job).
void ShowMe(int kind, int a, int b, std::function<void()> finished = {});

// The copy job's end, once its zone is in the edit buffer: the zone goes to
// the zone clipboard as "Zone " with Exchange_A + 1, the multi editor is told
// not to ask the keyboard again when it is activated, and the job ends.
void Action();

// The next step of the removal job: asks for the zone after Exchange_A
// ("Requesting Zone " with Exchange_A + 2) while Exchange_A is below the last
// zone. Once the last zone has moved down (at once when the last zone itself
// is removed) the edit buffer drops its former last zone, the lowered count
// goes to the keyboard with the base, and the job ends. A job whose zone is
// past the last one ends without a change.
void Remove_Multi_zones();

// The window has closed: RecMLT_ON is cleared and the receive engine goes
// back to no reception. Later multi replies reach the edit-buffer handler.
void Event_Close();
// Ends the job: Event_Close, and the window, if one shows it, closes.
void Close();
// Escape (character 27) ends the job; any other key does nothing. The key is
// never reported as handled.
bool Event_KeyDown(QChar key);

} // namespace RecMLT

// The multi progress window (RecMLTWin; no open flag, RecMLT_ON says that a
// job runs; no Edit-menu code of its own) as the core reaches it; the window
// installs the hooks at start-up. Without them a job runs without a window.
namespace RecMLTView {

struct Hooks {
    // Shows the window modally; returns when it has closed.
    std::function<void()> ShowModal;
    // Closes the window (its close runs RecMLT::Event_Close).
    std::function<void()> Close;
    // The status line changed.
    std::function<void(const QString& text)> StatChanged;
};

inline ViewSlot<Hooks> Slot;

} // namespace RecMLTView
