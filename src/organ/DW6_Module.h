#pragma once

#include <QString>

// The organ-mode editor's helpers that need no window.
namespace DW6_Module {

// The entry of the current channel's program virtual parameter list that
// drives organ parameter id (its organ control map); -1 for an id outside
// the map.
int VP_DW6_Map(int id);
// The same in the table of a given channel: an organ edit or block of
// another channel must land on that channel's program's entry.
int VP_DW6_Map(int id, int channel);

// The vibrato/chorus selector position (0..5) of a controller value: 22..42
// give 1, 43..63 give 2, 64..84 give 3, 85..105 give 4, 106..127 give 5,
// anything else 0.
int VibChorSelect_get(int value);
// The controller value of a selector position: 1..5 give 25, 50, 75, 100,
// 127; anything else 0.
int VibChorSelect_set(int position);

// The display text of an organ-mode value by format number (0 to 24 and 26;
// any other format gives the empty text). Format 18 names the drawbar a
// control follows: " None" for 0. The channel is not read.
inline QString Let_DW6_Label(int /*channel*/, int format, int value)
{
    if (format < 0 || format > 26 || format == 25)
        return {};
    if (format == 18)
        return value == 0 ? QStringLiteral(" None") : QStringLiteral(" DrawBar  ") + QString::number(value);
    return QString::number(value);
}

// A menu of the organ value texts of a format for every value from first to
// last at the screen point (x, y): the chosen value, or 999 when the menu is
// closed without a choice.
int PopMenuDW6Par(int format, int first, int last, int x, int y);

} // namespace DW6_Module
