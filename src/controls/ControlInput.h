#pragma once

#include <QString>

// Input rules every drawn control follows, whichever window hosts it.
namespace ControlInput {

// The arrow-key step of a key text, read from its first character code: left
// (28) and down (31) step one down, right (29) and up (30) one up; 0 for an
// empty text or any other key.
inline int ArrowStep(const QString& key)
{
    if (key.isEmpty())
        return 0;
    switch (key.at(0).unicode()) {
    case 28: // left
    case 31: // down
        return -1;
    case 29: // right
    case 30: // up
        return 1;
    default:
        return 0;
    }
}

// Whether a press at (x, y) takes a drag box whose value box starts at
// (knLeft, knTop) and is boxWidth wide: within the box's columns, and below
// its top when the box sits under the caption (align 0) or right of its left
// edge when beside it (align 1).
inline bool DragBoxTakes(int x, int y, int knLeft, int knTop, int boxWidth, int align)
{
    if (x < knLeft || x > knLeft + boxWidth)
        return false;
    return (align == 0 && y > knTop) || (align == 1 && x > knLeft);
}

} // namespace ControlInput
