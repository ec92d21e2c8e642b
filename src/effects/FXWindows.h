#pragma once

#include "app/ViewSlot.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>

// The FX chain window "FXWin" (open flag Declaration_Module::FXWin_Win,
// Edit-menu code EditMenuCode::ChainEditor), the box window "FXMore" (open
// flag Declaration_Module::FXMore_Win, no Edit-menu code of its own) and the
// effects windows the chain window opens, as the core and the rack's units
// reach them; and the rack's arrangement, which needs no window.
namespace FXWindows {

constexpr int RackUnits = 16;
// Five units show at once: 100 pixels each with a gap of 3, the last ending
// at 512 of the rack's 518.
constexpr int UnitsInView = 5;
constexpr int UnitPitch = 103;
constexpr int RackHeight = 518;

// Where a unit goes when the rack is arranged.
struct UnitPlace {
    bool visible = false;
    int top = 0;
    bool operator==(const UnitPlace&) const = default;
};

// The rack arranged from box `first` on: the units before it are hidden;
// from it on the existing units are shown from the rack's top at the pitch,
// at most five of them; every hidden unit is parked at box x 100 - 2000,
// above the rack's visible area.
std::array<UnitPlace, RackUnits> ArrangeRack(int first, const std::array<bool, RackUnits>& exists);
// The chain map's caption of box `box` of the edited chain
// (ObjectModule::Cur_Chain): its number from 1, a blank and the box's
// algorithm category; the number alone without an edited chain.
QString ChainMapCaption(int box);
// The rack scrolls only when the boxes do not fit it: from six boxes on.
constexpr bool ScrollBarShown(int boxes) { return RackHeight < UnitPitch * boxes; }

// The openers of the effects windows, installed at start-up by the chain
// window's installer (FXWin::Install).
struct OpenerHooks {
    // Runs the chain window modally on the chain; returns when it closes.
    std::function<void(int mode, int chain)> ShowFXEdit;
    // The "FX Mods" window, opened by the chain window's "Modulation" button.
    std::function<void()> ShowFXMods;
    // The FX chain write dialog: chain number, kind (13), layer, chain name.
    std::function<void(int number, int kind, int layer, const QString& name)> ShowWriteFX;
    // A rack unit's buttons: the preset chooser for a box of a chain slot
    // (returns when it closes); the box pop-up menu, with the display's
    // first text, the slot, the box and the screen point where it opens; the
    // "Effect" window on a box.
    std::function<void(int slot, int box)> ShowPresetChooser;
    std::function<void(const QString& caption, int slot, int box, QPoint at)> ShowBoxMenu;
    std::function<void(int box)> ShowMore;
};
inline ViewSlot<OpenerHooks> Openers;

// The chain window while it is open.
struct ChainWindowHooks {
    // Lays the rack out for a chain of that many boxes.
    std::function<void(int boxes)> OrganizeChain;
    // Box `box` now holds that effect algorithm, with its parameter count
    // and category caption.
    std::function<void(int box, int algorithm, int count, const QString& category)> Select_FX;
};
inline ViewSlot<ChainWindowHooks> ChainWindow;

// The "Effect" window's unit while the window is open: its box now holds
// that effect algorithm; a unit showing another box ignores it.
struct EffectWindowHooks {
    std::function<void(int box, int algorithm, int count, const QString& category)> Select_FX;
};
inline ViewSlot<EffectWindowHooks> EffectWindow;

// The speaking front end's chain chooser once the front end has made it: it
// follows the edited chain as the chain window does.
struct ChainChooserHooks {
    // Sets its rack up for a chain of that many boxes; it lays out the open
    // chain window's rack too.
    std::function<void(int boxes)> OrganizeChain;
    // Box `box` was set: its row of the chain map is captioned afresh.
    std::function<void(int box)> ChainMapSetCaption;
};
inline ViewSlot<ChainChooserHooks> ChainChooser;

// Opens the chain window on `chain` for an editing mode (501 and 502 the
// aux chains, 503 the program insert chain, 504 a layer's insert chain).
void ShowFXEdit(int mode, int chain);

// The chain block of the edited slot arrived: the front end's chain chooser
// and the open window lay out their racks for the chain's boxes.
void ChainArrived(int boxes);
// A box of the edited slot arrived: the front end's chain chooser captions
// its row; unless an exchange of two boxes is half way, the open chain window
// and the open "Effect" window show its effect.
void BoxArrived(int box, int algorithm, int count, const QString& category);

} // namespace FXWindows
