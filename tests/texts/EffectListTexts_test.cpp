// Effect box values chosen from lists (room types, envelope shapes, delay
// selections) and delays counted in 24ths of a beat: both ends of every run
// of a list, the values just past them, and every change of resolution.
#include "TextCases.h"

#include "texts/FX_Fun_Module.h"

#include <gtest/gtest.h>

#include <climits>

using namespace FX_Fun_Module;
using text_cases::expectCases;

// Each case gives a text function, a value and the text expected. A list is made of runs, and the
// number after a name is the value's place in its run, counted from 1: in FXF_BoothGate rooms
// start at 5, so 7 gives 7 - 5 + 1, "Room 3".
TEST(EffectListTexts, RoomTypes)
{
    // The four lists share names but not boundaries, so each is checked on its own: 8 is a chamber
    // in FXF_BoothLarge but a room in FXF_RoomDelay. FXF_BoothLarge has no "Delay" entry and ends
    // at 18, the others at 16. Values outside a list give an empty text, even INT_MIN and INT_MAX.
    expectCases({
        {TEXT_OF(FXF_BoothGate), -1, u""},
        {TEXT_OF(FXF_BoothGate), 0, u"Booth 1"},
        {TEXT_OF(FXF_BoothGate), 2, u"Booth 3"},
        {TEXT_OF(FXF_BoothGate), 3, u"Gate 1"},
        {TEXT_OF(FXF_BoothGate), 4, u"Gate 2"},
        {TEXT_OF(FXF_BoothGate), 5, u"Room 1"},
        {TEXT_OF(FXF_BoothGate), 7, u"Room 3"},
        // The one chamber has no number but keeps its blank.
        {TEXT_OF(FXF_BoothGate), 8, u"Chamber "},
        {TEXT_OF(FXF_BoothGate), 9, u"Plate 1"},
        {TEXT_OF(FXF_BoothGate), 10, u"Plate 2"},
        {TEXT_OF(FXF_BoothGate), 11, u"Hall 1"},
        {TEXT_OF(FXF_BoothGate), 13, u"Hall 3"},
        {TEXT_OF(FXF_BoothGate), 14, u"Large 1"},
        {TEXT_OF(FXF_BoothGate), 15, u"Large 2"},
        {TEXT_OF(FXF_BoothGate), 16, u"Delay"},
        {TEXT_OF(FXF_BoothGate), 17, u""},
        {TEXT_OF(FXF_BoothLarge), -1, u""},
        {TEXT_OF(FXF_BoothLarge), 0, u"Booth 1"},
        {TEXT_OF(FXF_BoothLarge), 3, u"Room 1"},
        {TEXT_OF(FXF_BoothLarge), 5, u"Room 3"},
        {TEXT_OF(FXF_BoothLarge), 6, u"Chamber 1"},
        {TEXT_OF(FXF_BoothLarge), 8, u"Chamber 3"},
        {TEXT_OF(FXF_BoothLarge), 9, u"Plate 1"},
        {TEXT_OF(FXF_BoothLarge), 11, u"Hall 1"},
        {TEXT_OF(FXF_BoothLarge), 14, u"Hall 4"},
        {TEXT_OF(FXF_BoothLarge), 15, u"Large 1"},
        {TEXT_OF(FXF_BoothLarge), 18, u"Large 4"},
        {TEXT_OF(FXF_BoothLarge), 19, u""},
        {TEXT_OF(FXF_RoomDelay), INT_MIN, u""},
        {TEXT_OF(FXF_RoomDelay), 4, u"Booth 5"},
        {TEXT_OF(FXF_RoomDelay), 5, u"Room 1"},
        {TEXT_OF(FXF_RoomDelay), 8, u"Room 4"},
        {TEXT_OF(FXF_RoomDelay), 9, u"Plate 1"},
        {TEXT_OF(FXF_RoomDelay), 11, u"Plate 3"},
        {TEXT_OF(FXF_RoomDelay), 12, u"Hall 1"},
        {TEXT_OF(FXF_RoomDelay), 15, u"Hall 4"},
        {TEXT_OF(FXF_RoomDelay), 16, u"Delay"},
        {TEXT_OF(FXF_RoomDelay), 17, u""},
        {TEXT_OF(FXF_RoomDelay2), 2, u"Booth 3"},
        {TEXT_OF(FXF_RoomDelay2), 3, u"Room 1"},
        {TEXT_OF(FXF_RoomDelay2), 6, u"Chamber 1"},
        {TEXT_OF(FXF_RoomDelay2), 7, u"Chamber 2"},
        // A run of one is still numbered here.
        {TEXT_OF(FXF_RoomDelay2), 8, u"Plate 1"},
        {TEXT_OF(FXF_RoomDelay2), 9, u"Hall 1"},
        {TEXT_OF(FXF_RoomDelay2), 13, u"Hall 5"},
        {TEXT_OF(FXF_RoomDelay2), 14, u"Large 1"},
        {TEXT_OF(FXF_RoomDelay2), 15, u"Large 2"},
        {TEXT_OF(FXF_RoomDelay2), 16, u"Delay"},
        {TEXT_OF(FXF_RoomDelay2), 17, u""},
        {TEXT_OF(FXF_RoomDelay2), INT_MAX, u""},
    });
}

// The 27 envelope shapes count like digits: the direction changes every 9 values, R every 3 and S
// with each value. For 17, 17 / 9 gives 1, "SYM", with 8 left over; 8 / 3 is 2 and leaves 2, and
// both count from 1, hence "R3S3".
TEST(EffectListTexts, EnvelopeShapesAndDelaySelections)
{
    // Delay selections put "OFF" at 0, so the letters start at 1 and 4 is "D".
    expectCases({
        {TEXT_OF(FXF_RevEnv), -1, u""},
        {TEXT_OF(FXF_RevEnv), 0, u"FWD R1S1"},
        {TEXT_OF(FXF_RevEnv), 1, u"FWD R1S2"},
        {TEXT_OF(FXF_RevEnv), 2, u"FWD R1S3"},
        {TEXT_OF(FXF_RevEnv), 3, u"FWD R2S1"},
        {TEXT_OF(FXF_RevEnv), 8, u"FWD R3S3"},
        {TEXT_OF(FXF_RevEnv), 9, u"SYM R1S1"},
        {TEXT_OF(FXF_RevEnv), 17, u"SYM R3S3"},
        {TEXT_OF(FXF_RevEnv), 18, u"REV R1S1"},
        {TEXT_OF(FXF_RevEnv), 26, u"REV R3S3"},
        {TEXT_OF(FXF_RevEnv), 27, u""},
        {TEXT_OF(FXF_DlySel), -1, u""},
        {TEXT_OF(FXF_DlySel), 0, u"OFF"},
        {TEXT_OF(FXF_DlySel), 1, u"A"},
        {TEXT_OF(FXF_DlySel), 4, u"D"},
        {TEXT_OF(FXF_DlySel), 5, u""},
    });
}

// The step grows with the value: 1/24 of a beat up to 120, 2/24 up to 168, 4/24 up to 228 and
// 12/24 up to 254. Each stretch carries on from the beats reached before it. For 167, 47 steps of
// 2 make 94/24, which is 3 beats and 22/24; added to the 5 beats at 120, that gives "8 22/24 bts".
TEST(EffectListTexts, DelayInBeats)
{
    // Each change of step is checked just before, at and just after its value. Fractions are not
    // reduced, so a half stays 12/24. A zero fraction is left out, as is a zero whole part unless
    // the value itself is 0.
    expectCases({
        {TEXT_OF(FXF_DlyTime), INT_MIN, u""},
        {TEXT_OF(FXF_DlyTime), -1, u""},
        {TEXT_OF(FXF_DlyTime), 0, u"0 bts"},
        {TEXT_OF(FXF_DlyTime), 1, u"1/24 bts"},
        {TEXT_OF(FXF_DlyTime), 23, u"23/24 bts"},
        {TEXT_OF(FXF_DlyTime), 24, u"1 bts"},
        {TEXT_OF(FXF_DlyTime), 25, u"1 1/24 bts"},
        {TEXT_OF(FXF_DlyTime), 119, u"4 23/24 bts"},
        {TEXT_OF(FXF_DlyTime), 120, u"5 bts"},
        {TEXT_OF(FXF_DlyTime), 121, u"5 2/24 bts"},
        {TEXT_OF(FXF_DlyTime), 167, u"8 22/24 bts"},
        {TEXT_OF(FXF_DlyTime), 168, u"9 bts"},
        {TEXT_OF(FXF_DlyTime), 169, u"9 4/24 bts"},
        {TEXT_OF(FXF_DlyTime), 173, u"9 20/24 bts"},
        {TEXT_OF(FXF_DlyTime), 174, u"10 bts"},
        {TEXT_OF(FXF_DlyTime), 227, u"18 20/24 bts"},
        {TEXT_OF(FXF_DlyTime), 228, u"19 bts"},
        {TEXT_OF(FXF_DlyTime), 229, u"19 12/24 bts"},
        {TEXT_OF(FXF_DlyTime), 253, u"31 12/24 bts"},
        {TEXT_OF(FXF_DlyTime), 254, u"32 bts"},
        {TEXT_OF(FXF_DlyTime), 255, u""},
    });
}
