// The drawn keyboard's geometry: which key a pointer position hits, and how
// many keys a width holds.
#include "performance/PianoKeyboard.h"

#include <gtest/gtest.h>

namespace {

struct PianoHit {
    int x, y, key;
};

TEST(PianoKeyboard, PianoZoneHitsTheKeyUnderThePointer)
{
    const PianoHit cases[] = {
        {10, 0, 1},    // the C-sharp zone starts one column left of its picture
        {10, 63, 0},   // ... and only in the black rows
        {9, 0, 0},
        {21, 0, 1},
        {22, 0, 2},
        {20, 62, 1},   // the last black row
        {20, 63, 2},
        {31, 0, 2},    // D-sharp starts at its picture
        {32, 0, 3},
        {42, 0, 3},
        {43, 0, 4},
        {65, 10, 6},
        {64, 10, 5},
        {75, 10, 6},
        {76, 10, 7},
        {84, 10, 8},
        {94, 10, 8},
        {104, 10, 10},
        {114, 10, 10},
        {115, 10, 11},
        {17, 80, 0},   // white zones 18 wide
        {18, 80, 2},
        {107, 80, 9},
        {108, 80, 11},
        {125, 80, 11},
        {126, 80, 12}, // the next octave
        {136, 0, 13},
        {1332, 80, 127},
        {1350, 80, 129}, // past the last key: the caller checks
        {20, 500, 2},    // no lower bound
        {-1, 80, -1},
    };
    for (const PianoHit& c : cases)
        EXPECT_EQ(PianoKeyboard::PianoZone(c.x, c.y), c.key) << "at (" << c.x << ", " << c.y << ")";
}

TEST(PianoKeyboard, KeyLeftFollowsTheOctavesAndAWidthDrawsTheKeysStartingInIt)
{
    EXPECT_EQ(PianoKeyboard::KeyLeft(0), 0);
    EXPECT_EQ(PianoKeyboard::KeyLeft(13), 137);
    EXPECT_EQ(PianoKeyboard::KeyLeft(60), 630);
    EXPECT_EQ(PianoKeyboard::KeyLeft(127), 1332);

    const int widths[][2] = {{639, 61}, {630, 60}, {631, 61}, {1332, 127}, {1333, 128}, {1334, 128}, {0, 0}};
    for (const auto& w : widths)
        EXPECT_EQ(PianoKeyboard::KeysDrawn(w[0]), w[1]) << "width " << w[0];
}

TEST(PianoKeyboard, OnlyTheKeyRowsInsideTheWidthAreOnTheKeys)
{
    EXPECT_TRUE(PianoKeyboard::OnKeys(0, 0, 639));
    EXPECT_TRUE(PianoKeyboard::OnKeys(638, 95, 639));
    EXPECT_FALSE(PianoKeyboard::OnKeys(639, 10, 639));
    EXPECT_FALSE(PianoKeyboard::OnKeys(-1, 10, 639));
    EXPECT_FALSE(PianoKeyboard::OnKeys(10, 96, 639));
    EXPECT_FALSE(PianoKeyboard::OnKeys(10, -1, 639));
}

} // namespace
