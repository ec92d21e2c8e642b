#pragma once

#include <QByteArray>
#include <QString>

#include "app/ViewSlot.h"

#include <array>
#include <functional>

class FXChainClass;

// The effects chain transfers run by the FX transfer progress window.
namespace New_FXModule {

// True while the FX transfer progress window runs a step.
inline bool RecFX_ON = false;

// Per modulation row (0 to 29 used), the effect algorithm of the box the row
// modulates; 0 when the row names no box. Kept up to date by the effect
// modulation window.
inline std::array<int, 33> MOD_BoxFXID{};
// Per modulation row, the box it modulates; -1 when it names none.
inline std::array<int, 33> MOD_BoxNum = [] {
    std::array<int, 33> rows{};
    rows.fill(-1);
    return rows;
}();

// A chain's modulation rows applied: the modulation-row value table
// (QVS_FXM) takes each row's box, parameter, adjust, source and depth from
// the chain just taken, and QVS_FXF its LFO, ASR and FUNCTION settings; the
// adjust and depth controls of a row with a box take the range of the
// parameter the row modulates, and the "FX Mods" window shows the rows.
void APL_FXMOD(const FXChainClass& chain);
// The adjust and depth controls of every row that names a box take the range
// of the parameter the row modulates, by the box's algorithm in chain.
void RangeRows(const FXChainClass& chain);

} // namespace New_FXModule

// The FX transfer progress window as the receive engine drives it: its step
// and the two boxes it works on live here, so the replies and
// acknowledgements can advance it without a window.
namespace RecFX {

// Steps.
enum Step : int {
    RefreshChain = 0,     // ask for the whole chain again; its boxes follow
    CopyBox = 110,        // copy box A to the FX-box clipboard
    ExchangeBoxes = 111,  // exchange boxes A and B
    RequestBoxes = 113,   // ask for boxes A and B
    PasteBoxSent = 114,   // the pasted box has gone out
    RequestBox = 115,     // ask for box A
    PasteBaseSent = 116,  // the chain base of a paste has gone out
    SendBox = 117,        // paste the clipboard box
    ModInfoSent = 1014,   // the modulation information has gone out
    SendModInfo = 1015,   // send the chain's modulation information
};

inline int FlagX = 0;
// Box numbers counted from 0. For a paste, A is the chain slot and B the box.
inline int Exchange_A = 0;
inline int Exchange_B = 0;
// The window's status line ("Stat").
inline QString Stat;

// The FX transfer progress window (RecFXWindow; no open flag, RecFX_ON says
// that a step runs; no Edit-menu code of its own), installed at start-up: it
// shows the status line, comes up when a step starts and goes when the
// transfer ends.
struct WindowHooks {
    std::function<void(const QString&)> ShowStat;
    std::function<void()> ShowWindow;
    std::function<void()> CloseWindow;
};
inline ViewSlot<WindowHooks> Window;

// Sets the status line.
void SetStat(const QString& text);

// Starts a step: a fresh receive engine, the step and boxes recorded (a new
// exchange object for step 111), RecFX_ON set, the status line written and
// the first request sent (box A for step 110, otherwise the edited chain's
// base), and the window shown. Step 0 leaves the status line as it was. The
// call returns at once and the replies drive the step on; a step started
// while the window shows updates the window in place.
void ShowMe(int step, int boxA, int boxB);

// The step's follow-up once its data are complete: step 111 exchanges the two
// boxes when both copies hold data; every other step ends the transfer.
void Action();

// The transfer ends: RecFX_ON is cleared, and the receive engine's reception
// kind too, and the window goes.
void Close();

} // namespace RecFX

// The "FX Mods" window's modulation pane, as the receive engine reaches it.
namespace FXMOD {

// The pane's INFOFX.Send: step 1014 first, so that the acknowledgement of
// what goes out closes the progress window.
void Send_INFOFX(int slot);

// The rows brought up to date from the edited chain: for each row its box
// (MOD_BoxNum) and that box's algorithm (MOD_BoxFXID, 0 for none), then the
// window shows every row and setting again.
void UpdateMeFM();
// A chain's modulation info block arrived while the window is open: the
// pane's INFOFX keeps it.
void UpdateMeVP(const QByteArray& block);

// The "FX Mods" window (FXMODWin; open flag Declaration_Module::FXMODWin_Win;
// no Edit-menu code of its own), while it is open: it redraws its rows and
// settings from the value stores.
struct PaneHooks {
    std::function<void()> Refresh;
};
inline ViewSlot<PaneHooks> Pane;

} // namespace FXMOD
