#include "multi/New_SetupModule_Riff.h"

#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

namespace {

using namespace New_SetupModule;

// Every placed riff entry has its caption at the left of its value.
constexpr SetupPlace riffAt(int left, int top, int width, int height, bool visible, int backStyle, int kind,
                        int labelWidth, bool bevel, int sliderSize)
{
    return {left, top, width, height, visible, backStyle, {kind, labelWidth, 1, bevel, true, sliderSize}};
}

// A riff setting: segment 6, instance 0, the zone in CC111.
constexpr SetupRow riff(int id, const char* caption, int min, int max, int parameter, int format,
                        SetupPlace place = {})
{
    return {id, caption, min, max, SetupGroup::Riff, 6, 0, parameter, format, place};
}

// A part of the start or stop: no message of its own. The page shows these
// in its own fields, so their entries lie outside it.
constexpr SetupRow part(int id, const char* caption, int min, int max)
{
    return {id, caption, min, max, SetupGroup::Riff, 0, 0, 0, 0, riffAt(-100, -100, 100, 100, false, 1, 0, 100, false, 0)};
}

using EntryRowCodes::Box;
using EntryRowCodes::HSlider;
using EntryRowCodes::Led;
using EntryRowCodes::NumberBox;

// The entries the riff page places, in the order it places them. The root
// note and the key ranges stay invisible: the page edits them with its own
// key-range controls.
constexpr SetupRow PlacedRows[] = {
    riff(RiffActiveId, "Active", 0, 1, 0, 9, riffAt(105, 21, 63, 24, true, 1, Led, 130, false, 0)),
    riff(RiffSongId, "Song", 1, 2560, 1, 71, riffAt(185, 21, 291, 24, true, 1, Box, 250, true, 140)),
    riff(262, "Loop", 1, 2, 2, 70, riffAt(185, 182, 125, 24, true, 1, Box, 80, false, 0)),
    riff(263, "Rec Channel", 0, 1, 3, 9, riffAt(46, 208, 93, 24, true, 1, Led, 130, false, 0)),
    riff(264, "Transpose", 0, 1, 4, 9, riffAt(46, 182, 93, 24, true, 1, Led, 130, false, 0)),
    riff(270, "Cond Rel", 0, 1, 10, 9, riffAt(46, 260, 93, 24, true, 1, Led, 130, false, 0)),
    riff(271, "Local", 0, 1, 11, 9, riffAt(46, 286, 93, 24, true, 1, Led, 130, false, 0)),
    riff(272, "Sync Zone", 0, 35, 12, 40, riffAt(570, 56, 190, 24, true, 1, Box, 110, false, 0)),
    riff(273, "Sync Type", 0, 10, 13, 41, riffAt(570, 82, 190, 24, true, 1, Box, 110, false, 0)),
    riff(278, "Src Track", -1, 127, 16, 42, riffAt(330, 182, 98, 24, true, 1, NumberBox, 40, true, 0)),
    riff(288, "Velocity", 0, 255, 21, 12, riffAt(450, 208, 310, 24, true, 1, HSlider, 50, true, 200)),
    riff(290, "Duration", 1, 1000, 22, 12, riffAt(450, 182, 310, 24, true, 1, HSlider, 50, true, 200)),
    // A parameter message carries -8192 to 8191: a wider offset would be
    // kept here and never reach the keyboard.
    riff(RiffTickOffsetId, "Tick Offset", -8192, 8191, 23, 0, riffAt(185, 208, 125, 24, true, 1, NumberBox, 60, true, 0)),
    riff(274, "Rel Sync Zone", 0, 35, 24, 40, riffAt(570, 108, 190, 24, true, 1, Box, 110, false, 0)),
    riff(275, "Rel Sync Type", 0, 10, 25, 41, riffAt(570, 134, 190, 24, true, 1, Box, 110, false, 0)),
    riff(RiffTempoId, "Tempo", -2, 1, 14, 43, riffAt(185, 234, 150, 24, true, 1, Box, 100, false, 0)),
    riff(265, "Root Note", 0, 127, 5, 1000, riffAt(31, 102, 50, 20, false, 0, NumberBox, 46, true, 0)),
    riff(266, "Trigger Low", 0, 127, 6, 1000, riffAt(8, 55, 50, 20, false, 0, NumberBox, 46, true, 0)),
    riff(267, "Trigger High", 0, 127, 7, 1000, riffAt(60, 55, 50, 20, false, 0, NumberBox, 46, true, 0)),
    riff(268, "Release Low", 0, 127, 8, 1000, riffAt(8, 79, 50, 20, false, 0, NumberBox, 46, true, 0)),
    riff(269, "Release High", 0, 127, 9, 1000, riffAt(60, 79, 50, 20, false, 0, NumberBox, 46, true, 0)),
    // The fixed tempo goes out with the address of the tempo mode.
    riff(RiffTempoBpmId, "Tempo BPM", 20, 400, 14, 27, riffAt(-100, -100, 100, 100, false, 1, Box, 100, false, 0)),
    part(RiffStartBarId, "Riff Start MS", 1, 100),
    part(RiffStartBeatId, "Riff Start LS", 1, 4),
    part(RiffStartFractionId, "Riff Start Fraction", 0, 959),
    part(RiffStopBarId, "Riff Stop MS", 1, 100),
    part(RiffStopBeatId, "Riff Stop LS", 1, 4),
    part(RiffStopFractionId, "Riff Stop Fraction", 0, 959),
};

// Entries that only lend their message address to other edits: the tempo's
// hundredths and the halves of the start and stop positions. No page shows
// them and they take nothing but 0.
constexpr SetupRow AddressRows[] = {
    riff(RiffTempoFractionId, "Tempo Fractional", 0, 0, 15, 0),
    riff(RiffStartId, "Start", 0, 0, 17, 0),
    riff(RiffStartLowId, "Start", 0, 0, 18, 0),
    riff(RiffStopId, "Stop", 0, 0, 19, 0),
    riff(RiffStopLowId, "Stop", 0, 0, 20, 0),
};

} // namespace

namespace New_SetupModule {

void Initialize_QVSSTP_ini_Riff()
{
    SetupRows::Create(MLT_RIFF, RiffStartBarId, RiffTempoBpmId);
    SetupRows::SetUpAddressed(MLT_RIFF, PlacedRows);
    SetupRows::SetUpAddressed(MLT_RIFF, AddressRows);
}

void Initialize_QVSSTP_IF_riff()
{
    SetupRows::Place(MLT_RIFF, PlacedRows);
}

} // namespace New_SetupModule
