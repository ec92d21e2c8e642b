#pragma once

#include "controls/QvSVirPRGCont.h"

#include <optional>
#include <span>
#include <vector>

// What the zone's controller, switch, switch-pedal and key pages of the
// multi editor do with their entries apart from drawing them: which entries
// each lists (in list order, which is also the order a click is matched in)
// and which of a row's entries its "Mode" leaves shown. Widget-free, so that
// the page windows stay thin and the rules are tested without them.
namespace ControllerPages {

enum class Page { Wheels, Pressure, PedalCC, Sliders, Switches, PedalSW, Keys };

// The page that shows the entries of a group code, if any.
std::optional<Page> PageOf(int group);

// The table the page's ids index (MLT_CNT or MLT_SW).
std::vector<QvSVirPRGCont>& Table(Page page);

// The ids the page lists, in list order: the wheels, pressure and sliders
// pages every row they show, the continuous-pedal page its first pedal only.
std::span<const int> ListedIds(Page page);

// The first id of the row or block of a listed id, or -1 when the page does
// not list it.
int RowBase(Page page, int id);

// Whether the page's rows are switches, whose "Chord" mode shows eight keys
// and a velocity where the controller settings stand otherwise.
bool IsSwitchPage(Page page);

// Whether id is the "Mode" entry of one of the page's rows.
bool IsModeId(Page page, int id);

// Shows and hides the entries of the row or block at base by its mode. On a
// controller page -1 or 1 hides everything but "Mode", 0 shows it. On a
// switch page -1 hides the controller set (destination, ON and OFF value,
// entry and exit state) and the chord set (eight keys and velocity), 0
// shows the controller set only, 1 the chord set only; "Mode", "Type" and a
// key switch's "Key" and "Do" stay as they are. Any other mode changes
// nothing. Returns whether any entry's Visible changed.
bool ApplyMode(Page page, int base, int mode);

} // namespace ControllerPages
