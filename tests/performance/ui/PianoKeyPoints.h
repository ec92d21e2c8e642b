#pragma once

#include "performance/PianoKeyboard.h"

#include <gtest/gtest.h>

// Where a test's pointer presses a white key of the drawn piano keyboard: a
// point on the white keys' lower row, two pixels inside the key's zone.
namespace PianoKeyPoints {

inline constexpr int WhiteRow = 90;

inline int whiteKeyX(int key)
{
    for (int x = 0; x < 1400; ++x)
        if (PianoKeyboard::PianoZone(x, WhiteRow) == key)
            return x + 2;
    ADD_FAILURE() << "no white zone for key " << key;
    return 0;
}

} // namespace PianoKeyPoints
