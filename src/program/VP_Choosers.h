#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

// The choosers of a virtual parameter table: a control for an INFO entry,
// a MIDI controller or a control id for a VP entry, a subsystem. Each
// builds its menu afresh from what the table holds, leaves out the numbers
// already in use and returns the chosen number, or NothingChosen when the
// menu is dismissed or its title is chosen. They store nothing.
namespace VP_Choosers {

inline constexpr int NothingChosen = 999;

// Whether a number may still be offered.
using Offered = std::function<bool(int)>;
// The name of a number (control names, subsystem names).
using NameOf = std::function<QString(int)>;

// True when none of the first `count` values is n.
bool NotAlreadyExist(const std::array<int, 257>& values, int count, int n);

// The title (tagged NothingChosen), a separator and thirteen headings
// "1 - 9" .. "120 - 127", each holding the offered numbers of its range
// captioned `caption` followed by the number.
QList<Menu_Module::MenuItem> RangeMenu(const QString& title, const QString& caption, const Offered& offered);
// The MIDI controller chooser of a VP entry.
QList<Menu_Module::MenuItem> MidiCCMenu(const Offered& offered);
// The control id chooser of a VP entry.
QList<Menu_Module::MenuItem> ControlIDMenu(const Offered& offered);
// The control chooser of an INFO entry: the description entry (128, always
// there), the sliders, the wheel, breath and the switches, then the
// controllers whose name begins with "CC". `controlName` names the numbers.
QList<Menu_Module::MenuItem> ControlMenu(const Offered& offered, const NameOf& controlName);
// Subsystems 1 to 12 by name; the global subsystem (0) is not offered.
QList<Menu_Module::MenuItem> SubSystemMenu(const NameOf& subsystemName);

// Shows a chooser's menu at (x, y): the chosen number or NothingChosen.
int Pop(const QList<Menu_Module::MenuItem>& items, int x, int y);

} // namespace VP_Choosers
