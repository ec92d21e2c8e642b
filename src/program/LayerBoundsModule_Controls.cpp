// The layer table's entries of the lower half of the layer page: ASRs, LFOs,
// functions, amp envelope controls, algorithm blocks and pitch and amp
// control. Rows as in LayerBoundsModule_Layer.cpp.
#include "program/LayerBoundsModule.h"

#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"
#include "program/PitchAmpEntries.h"
#include "program/TableEntry.h"

namespace LayerBoundsModule {

namespace {

using namespace EntryRowCodes;

// ASR 2 stands 506 pixels right of ASR 1.
constexpr EntryRow Asrs[] = {
    {86, 86, "Trigger", Layer, 0, 998, 0, 0, 317, 270, 27, 110, 32, true, 2, {Box, 110, 0, true, true, 0}},
    {87, 87, "Mode", Layer, 0, 2, 0, 0, 317, 390, 27, 72, 32, true, 2, {Box, 72, 0, true, true, 0}},
    {88, 88, "Delay", Layer, 0, 249, 0, 0, 319, 60, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
    {89, 89, "Attack", Layer, 0, 249, 0, 0, 319, 130, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
    {90, 90, "Release", Layer, 0, 249, 0, 0, 319, 200, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
    {91, 91, "Trigger", Layer, 0, 998, 0, 0, 317, 776, 27, 110, 32, true, 2, {Box, 110, 0, true, true, 0}},
    {92, 92, "Mode", Layer, 0, 2, 0, 0, 317, 896, 27, 72, 32, true, 2, {Box, 72, 0, true, true, 0}},
    {93, 93, "Delay", Layer, 0, 249, 0, 0, 321, 566, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
    {94, 94, "Attack", Layer, 0, 249, 0, 0, 321, 636, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
    {95, 95, "Release", Layer, 0, 249, 0, 0, 321, 706, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
};

// Both LFOs carry the same positions, and the second's ids are the first's plus 5: Max Rate is 97
// and 102, both at left 150, top 27. Only the group tells the two apart in placement, 359 for LFO
// 1 and 362 for LFO 2, so a moved control has to be moved in both halves. ProgramLfo in the common
// file repeats LFO 2's positions and ranges under group 124 and has to follow as well. The minimum
// rate starts at -4, the maximum at 0. The halves are not exact copies: the last number of the two
// rate knobs is 0 in LFO 1 and 100 in LFO 2.
constexpr EntryRow Lfos[] = {
    {96, 96, "Min Rate", Layer, -4, 184, 0, 0, 359, 70, 27, 70, 77, true, 2, {Knob, 70, 0, false, true, 0}},
    {97, 97, "Max Rate", Layer, 0, 184, 0, 0, 359, 150, 27, 70, 77, true, 2, {Knob, 70, 0, false, true, 0}},
    {98, 98, "Rate Control", Layer, 0, 998, 0, 0, 359, 237, 80, 202, 24, true, 0, {Box, 120, 1, false, true, 0}},
    {99, 99, "Shape", Layer, 0, 59, 0, 0, 359, 237, 27, 202, 24, true, 0, {Box, 120, 1, false, true, 0}},
    {100, 100, "Phase", Layer, 0, 3, 0, 0, 359, 237, 50, 202, 24, true, 0, {HSlider, 50, 1, true, true, 100}},
    {101, 101, "Min Rate", Layer, -4, 184, 0, 0, 362, 70, 27, 70, 77, true, 2, {Knob, 70, 0, false, true, 100}},
    {102, 102, "Max Rate", Layer, 0, 184, 0, 0, 362, 150, 27, 70, 77, true, 2, {Knob, 70, 0, false, true, 100}},
    {103, 103, "Rate Control", Layer, 0, 998, 0, 0, 362, 237, 80, 202, 24, true, 0, {Box, 120, 1, false, true, 0}},
    {104, 104, "Shape", Layer, 0, 59, 0, 0, 362, 237, 27, 202, 24, true, 0, {Box, 120, 1, false, true, 0}},
    {105, 105, "Phase", Layer, 0, 3, 0, 0, 362, 237, 50, 202, 24, true, 0, {HSlider, 50, 1, true, true, 100}},
};

// Four rows of two inputs and an operation; function 1's carry the numbers
// of their parameters in the layer record.
constexpr EntryRow Functions[] = {
    {112, 112, "", Layer, 0, 998, 0, 36, 351, 270, 39, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {116, 116, "", Layer, 0, 998, 0, 37, 351, 420, 39, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {120, 120, "", Layer, 0, 69, 0, 39, 351, 570, 39, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {113, 113, "", Layer, 0, 998, 0, 0, 351, 270, 77, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {117, 117, "", Layer, 0, 998, 0, 0, 351, 420, 77, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {121, 121, "", Layer, 0, 69, 0, 0, 351, 570, 77, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {114, 114, "", Layer, 0, 998, 0, 0, 351, 270, 115, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {118, 118, "", Layer, 0, 998, 0, 0, 351, 420, 115, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {122, 122, "", Layer, 0, 69, 0, 0, 351, 570, 115, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {115, 115, "", Layer, 0, 998, 0, 0, 351, 270, 153, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {119, 119, "", Layer, 0, 998, 0, 0, 351, 420, 153, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {123, 123, "", Layer, 0, 69, 0, 0, 351, 570, 153, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
};

// Rows attack, decay, release and impact by columns adjust, key track,
// velocity track, source and depth; the impact row is in dB, the others
// time factors. The panel paints the row and column names.
constexpr EntryRow EnvelopeControls[] = {
    {124, 124, "", Layer, -43, 43, 0, 0, 347, 260, 30, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {125, 125, "", Layer, -43, 43, 0, 0, 347, 260, 115, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {126, 126, "", Layer, -43, 43, 0, 0, 347, 260, 200, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {127, 127, "", Layer, -120, 120, 0, 0, 347, 260, 285, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {128, 128, "", Layer, -43, 43, 0, 0, 347, 350, 30, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {129, 129, "", Layer, -43, 43, 0, 0, 347, 350, 115, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {130, 130, "", Layer, -43, 43, 0, 0, 347, 350, 200, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {131, 131, "", Layer, -100, 100, 0, 0, 347, 350, 285, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {132, 132, "", Layer, -43, 43, 0, 0, 347, 440, 30, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {133, 133, "", Layer, -43, 43, 0, 0, 347, 440, 115, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {134, 134, "", Layer, -43, 43, 0, 0, 347, 440, 200, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {135, 135, "", Layer, -120, 120, 0, 0, 347, 440, 285, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {136, 136, "", Layer, 0, 998, 0, 0, 347, 530, 60, 130, 24, true, 0, {Box, 130, 1, false, true, 0}},
    {137, 137, "", Layer, 0, 998, 0, 0, 347, 530, 145, 130, 24, true, 0, {Box, 130, 1, false, true, 0}},
    {138, 138, "", Layer, 0, 998, 0, 0, 347, 530, 230, 130, 24, true, 0, {Box, 130, 1, false, true, 0}},
    {139, 139, "", Layer, 0, 998, 0, 0, 347, 530, 315, 130, 24, true, 0, {Box, 130, 1, false, true, 0}},
    {140, 140, "", Layer, -43, 43, 0, 0, 347, 670, 30, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {141, 141, "", Layer, -43, 43, 0, 0, 347, 670, 115, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {142, 142, "", Layer, -43, 43, 0, 0, 347, 670, 200, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
    {143, 143, "", Layer, -120, 120, 0, 0, 347, 670, 285, 80, 80, true, 2, {Knob, 80, 0, false, true, 0}},
};

// Slots 0 to 10 and 13 of the four algorithm blocks, 250 pixels apart; slots
// 11 and 12 have no entry. Group 379 routes an edit to the block's function.
constexpr EntryRow Blocks[] = {
    {400, 400, "Coarse", Layer, 0, 127, 5, 0, 379, 5, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {401, 401, "Fine", Layer, -100, 100, 5, 0, 379, 66, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {402, 402, "KeyTrack", Layer, -120, 120, 5, 0, 379, 127, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {403, 403, "Vel Track", Layer, -123, 123, 5, 0, 379, 188, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {404, 404, "Source 1", Layer, 0, 998, 5, 0, 379, 19, 122, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {405, 405, "Depth", Layer, -123, 123, 5, 0, 379, 159, 122, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {406, 406, "Depth Ctl", Layer, 0, 998, 5, 0, 379, 19, 256, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {407, 407, "Min Depth", Layer, -123, 123, 5, 0, 379, 127, 214, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {408, 408, "Max Depth", Layer, -123, 123, 5, 0, 379, 188, 214, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {409, 409, "Source 2", Layer, 0, 998, 5, 0, 379, 19, 214, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {410, 410, "Pad", Layer, -100, 100, 5, 0, 379, 5, 310, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {413, 413, "Output", Layer, -100, 100, 5, 0, 379, 66, 310, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {500, 500, "Coarse", Layer, 0, 127, 5, 0, 379, 255, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {501, 501, "Fine", Layer, -100, 100, 5, 0, 379, 316, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {502, 502, "KeyTrack", Layer, -120, 120, 5, 0, 379, 377, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {503, 503, "Vel Track", Layer, -123, 123, 5, 0, 379, 438, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {504, 504, "Source 1", Layer, 0, 998, 5, 0, 379, 269, 122, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {505, 505, "Depth", Layer, -123, 123, 5, 0, 379, 409, 122, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {506, 506, "Depth Ctl", Layer, 0, 998, 5, 0, 379, 269, 256, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {507, 507, "Min Depth", Layer, -123, 123, 5, 0, 379, 377, 214, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {508, 508, "Max Depth", Layer, -123, 123, 5, 0, 379, 438, 214, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {509, 509, "Source 2", Layer, 0, 998, 5, 0, 379, 269, 214, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {510, 510, "Pad", Layer, -100, 100, 5, 0, 379, 255, 310, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {513, 513, "Output", Layer, -100, 100, 5, 0, 379, 316, 310, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {600, 600, "Coarse", Layer, 0, 127, 5, 0, 379, 505, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {601, 601, "Fine", Layer, -100, 100, 5, 0, 379, 566, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {602, 602, "KeyTrack", Layer, -120, 120, 5, 0, 379, 627, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {603, 603, "Vel Track", Layer, -123, 123, 5, 0, 379, 688, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {604, 604, "Source 1", Layer, 0, 998, 5, 0, 379, 519, 122, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {605, 605, "Depth", Layer, -123, 123, 5, 0, 379, 659, 122, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {606, 606, "Depth Ctl", Layer, 0, 998, 5, 0, 379, 519, 256, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {607, 607, "Min Depth", Layer, -123, 123, 5, 0, 379, 627, 214, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {608, 608, "Max Depth", Layer, -123, 123, 5, 0, 379, 688, 214, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {609, 609, "Source 2", Layer, 0, 998, 5, 0, 379, 519, 214, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {610, 610, "Pad", Layer, -100, 100, 5, 0, 379, 505, 310, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {613, 613, "Output", Layer, -100, 100, 5, 0, 379, 566, 310, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {700, 700, "Coarse", Layer, 0, 127, 5, 0, 379, 755, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {701, 701, "Fine", Layer, -100, 100, 5, 0, 379, 816, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {702, 702, "KeyTrack", Layer, -120, 120, 5, 0, 379, 877, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {703, 703, "Vel Track", Layer, -123, 123, 5, 0, 379, 938, 30, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {704, 704, "Source 1", Layer, 0, 998, 5, 0, 379, 769, 122, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {705, 705, "Depth", Layer, -123, 123, 5, 0, 379, 909, 122, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {706, 706, "Depth Ctl", Layer, 0, 998, 5, 0, 379, 769, 256, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {707, 707, "Min Depth", Layer, -123, 123, 5, 0, 379, 877, 214, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {708, 708, "Max Depth", Layer, -123, 123, 5, 0, 379, 938, 214, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {709, 709, "Source 2", Layer, 0, 998, 5, 0, 379, 769, 214, 100, 40, true, 0, {Box, 100, 0, false, true, 0}},
    {710, 710, "Pad", Layer, -100, 100, 5, 0, 379, 755, 310, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
    {713, 713, "Output", Layer, -100, 100, 5, 0, 379, 816, 310, 60, 78, true, 2, {Knob, 90, 0, false, true, 0}},
};

} // namespace

// Writes ten entries, ids 86 to 95, the second ASR's being the first's plus 5: Attack is 89 at
// left 130 and 94 at 130 + 506 = 636. Trigger and Mode of both ASRs share group 317, while the
// time knobs have a group for each ASR, 319 and 321. The table passed matters as much as the ids,
// since 86, 87, 90, 91 and 95 also exist in QVSCOM, where they are program effects. ProgramAsr
// copies the positions of ASR 2, so a move of ids 91 to 95 belongs there too.
void Initialize_LayerASR() { ConfigureRows(New_ProgramModule::QVSLAY, Asrs); }

// Works in two steps, as Initialize_commonCOMM does: the rows set up the ten entries, then the
// knob face is put on those that are rate knobs. The face is not part of the Lfos rows, so a rate
// knob added to the table also needs its id in the loop below.
void Initialize_LayerLFO()
{
    // The rows go in before the faces: should configuring an entry also touch its KnobType, the
    // value set below is still the one that stays.
    ConfigureRows(New_ProgramModule::QVSLAY, Lfos);
    // These are the minimum and maximum rate of each LFO, 96 and 97, then the same two 5 ids on.
    // The other six entries are boxes and phase sliders, not knobs, so they get no face. The ids
    // are written out here and do not follow the table: renumbering a rate row in Lfos without
    // changing this list would put the face on the wrong control.
    for (int id : {96, 97, 101, 102})
        New_ProgramModule::QVSLAY.at(std::size_t(id)).KnobType = 1;
}

// The ids run down the columns while the table is written across the rows. For function n, counted
// from 1, the first input is 111 + n, the second 115 + n and the operation 119 + n, at top 39 + 38
// x (n - 1). Function 3 thus has 114, 118 and 122 at top 115. Inputs range to 998, operations only
// to 69, so the two kinds cannot swap rows. ProgramFunctions reuses the tops 77 and 153, and a
// change of the row spacing has to reach it too.
void Initialize_LayerFUN() { ConfigureRows(New_ProgramModule::QVSLAY, Functions); }

// An id is 124 + 4 x column + row, both counted from 0. Velocity track of release is column 2, row
// 2: 124 + 8 + 2 = 134, at left 440 and top 30 + 2 x 85 = 200. The source boxes, 136 to 139, sit
// 30 pixels lower than the knobs of their row, being 24 high against 80. In the impact row, key
// track (131) ranges over 100 either way where adjust, velocity track and depth range over 120.
void Initialize_LayerECNT() { ConfigureRows(New_ProgramModule::QVSLAY, EnvelopeControls); }

// A block's controls repeat those of block 0 with 100 added to the id and 250 to the left for each
// block. Min Depth of block 2 is 400 + 200 + 7 = 607, at left 127 + 500 = 627 and the same top,
// 214. All four blocks share group 379, so the group alone cannot tell which block an entry
// belongs to; the id can. The highest id is 713, and the table has to reach that far before this
// runs.
void Initialize_LayerQARN() { ConfigureRows(New_ProgramModule::QVSLAY, Blocks); }

// The ids of this definer and of the others in this file do not overlap, so none of them rewrites
// an entry another has set up.
void Initialize_LayerDSP()
{
    // Unlike the definers above, this one has no row table here: PitchAmpEntries::Entries supplies
    // the list for these two arguments, and it goes in through ConfigureEntries instead of
    // ConfigureRows. A change to the place or range of a pitch or amp control is therefore made in
    // PitchAmpEntries, where other callers of Entries may see it too.
    ConfigureEntries(New_ProgramModule::QVSLAY, PitchAmpEntries::Entries(false, 365));
}

} // namespace LayerBoundsModule
