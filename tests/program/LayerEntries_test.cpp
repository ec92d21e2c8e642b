/*
 * Compares the control tables that start-up builds for the layer and program pages, field by
 * field, with definitions written out as literal rows. Each row and the table entry at its index
 * are turned into text by the same function, and the two lists of text are compared. The fixture
 * builds the global tables before each test and empties them afterwards, since some tests switch
 * the layout or move the ranges in place. Further tests follow those changes: the two program FX
 * layouts, the ranges that depend on the timbre shift, and the return from the organ layout. The
 * last test stands apart and checks the page geometry.
 */
#include "program/LayerBoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace New_ProgramModule;

// One entry as the page defines it: table index, parameter id, caption,
// family, range, value text source, param, group, place, visibility,
// background and look (kind, value box width, align, bevel, caption,
// slider length).
struct Def {
    // The index is the position in the table and the id is the number stored in the entry. They
    // differ in one row only: index 302 holds id 76, which index 76 holds as well.
    int index, id;
    const char* caption;
    // Rows are filled by position, 21 values each. A value left out at the end would silently
    // become 0, and one left out in the middle would shift the rest. A negative left, as in -300,
    // places the control left of its group's origin.
    int family, min, max, domain, param, group, left, top, width, height, visible, back;
    // The ranges go along with kind: rows of kind 1 and kind 11 here all run from 0 to 1, and
    // those of kind 11 are all 34 by 11 with no value box.
    int kind, labelWidth, align, bevel, hasCaption, slider;
};

// Labels each value by its position in v, giving for example: 2 "XPose" fam 709 min -128 max 127,
// and so on. The list of names has 18 entries, so v must not hold more than that, and both callers
// must pass their fields in this order.
std::string text(int id, const std::string& caption, std::vector<int> v)
{
    static const char* names[] = {"fam", "min", "max", "dom", "par", "grp", "left", "top", "w", "h", "shown",
                                  "back", "kind", "lab", "align", "bevel", "cap", "slider"};
    std::string out = std::to_string(id) + " \"" + caption + "\"";
    for (std::size_t i = 0; i < v.size(); ++i)
        out += std::string(" ") + names[i] + " " + std::to_string(v[i]);
    return out;
}

// Whole entries at their table indexes, so a failure shows every field that
// differs from the page's definition.
std::vector<std::string> actual(const std::vector<QvSVirPRGCont>& table, std::span<const Def> defs)
{
    std::vector<std::string> out;
    for (const Def& d : defs) {
        // at() throws when the table is shorter than the index, so a table that was not built
        // fails the test instead of being read past its end.
        const QvSVirPRGCont& e = table.at(std::size_t(d.index));
        // The index leads the text because the id alone would not tell entries 76 and 302 apart.
        out.push_back(std::to_string(d.index) + ": "
                      + text(e.xIndex, e.caption.toStdString(),
                             {e.DomainType, e.Min, e.Max, e.Domain, e.Param, e.Group, e.Left, e.Top, e.width,
                              e.Height, e.Visible, e.BackStyle, e.CntType, e.ValueLabWidth, e.Align, e.HasBevel,
                              e.HasCaption, e.SliderSize}));
    }
    return out;
}

// Lists the Def fields in the same order as actual() lists the entry's. A field added to one
// function has to be added to the other and to the names in text(), or every row fails.
std::vector<std::string> expected(std::span<const Def> defs)
{
    std::vector<std::string> out;
    for (const Def& d : defs)
        out.push_back(std::to_string(d.index) + ": "
                      + text(d.id, d.caption,
                             {d.family, d.min, d.max, d.domain, d.param, d.group, d.left, d.top, d.width, d.height,
                              d.visible, d.back, d.kind, d.labelWidth, d.align, d.bevel, d.hasCaption, d.slider}));
    return out;
}

// The rows step down by 23, and the second column starts at left 290. Stereo is the only row
// outside group 355. The ranges are the page's own: the catalogue gives the key maps 0 to 999,
// while here they run to 5120. XPose's -128 to 127 is where it starts, and it moves once a timbre
// shift is stored.
constexpr Def LayerKeymap[] = {
        {0, 0, "Key Map 1", 709, 0, 5120, 0, 0, 355, 20, 27, 230, 22, 1, 0, 0, 170, 1, 0, 1, 0},
        {1, 1, "Key Map 2", 709, 0, 5120, 0, 0, 355, 20, 50, 230, 22, 1, 0, 0, 170, 1, 0, 1, 0},
        {2, 2, "XPose", 709, -128, 127, 0, 0, 355, 20, 105, 300, 22, 1, 0, 2, 80, 1, 1, 1, 140},
        {3, 3, "KeyTrack", 709, -120, 120, 0, 0, 355, 20, 151, 300, 22, 1, 0, 2, 80, 1, 1, 1, 140},
        {4, 4, "Vel Track", 709, -123, 123, 0, 0, 355, 20, 174, 300, 22, 1, 0, 2, 80, 1, 1, 1, 140},
        {5, 5, "Alt Method", 709, 0, 1, 0, 0, 355, 290, 73, 199, 22, 1, 0, 0, 120, 1, 0, 1, 0},
        {6, 6, "Stereo", 709, 0, 1, 0, 0, 369, 93, 7, 70, 18, 1, 0, 1, 120, 1, 0, 1, 0},
        {7, 7, "Timbre Shift", 709, -60, 60, 0, 0, 355, 20, 128, 300, 22, 1, 0, 2, 80, 1, 1, 1, 140},
        {8, 8, "Playback Mode", 709, 0, 3, 0, 0, 355, 290, 27, 199, 22, 1, 0, 0, 120, 1, 0, 1, 0},
        {9, 9, "Alt Control", 709, 0, 998, 0, 0, 355, 290, 50, 199, 22, 1, 0, 0, 120, 1, 0, 1, 0},
};

// Ids 12 to 27 without a gap. The seven switches, 21 to 27, share the column at left 380. They
// follow the same step of 23 as the other rows but leave the place at top 37 empty.
constexpr Def LayerLayer[] = {
        {12, 12, "PB Mode", 709, 0, 2, 0, 0, 323, 70, 14, 140, 24, 1, 0, 0, 60, 1, 0, 1, 0},
        {13, 13, "Trigger", 709, 0, 1, 0, 0, 323, 239, 14, 116, 24, 1, 0, 0, 70, 1, 0, 1, 0},
        {14, 14, "Delay Control", 709, 0, 998, 0, 0, 323, 70, 37, 200, 24, 1, 0, 0, 120, 1, 0, 1, 0},
        {15, 15, "Min Delay", 709, 0, 255, 0, 0, 323, 70, 60, 286, 24, 1, 0, 2, 60, 1, 1, 1, 160},
        {16, 16, "Max Delay", 709, 0, 255, 0, 0, 323, 70, 83, 286, 24, 1, 0, 2, 60, 1, 1, 1, 160},
        {17, 17, "Enable", 709, 0, 998, 0, 0, 323, 70, 106, 200, 24, 1, 0, 0, 120, 1, 0, 1, 0},
        {18, 18, "Enable Sense", 709, 0, 1, 0, 0, 323, 70, 129, 200, 24, 1, 0, 0, 100, 1, 0, 1, 0},
        {19, 19, "Enable Min", 709, -127, 127, 0, 0, 323, 70, 152, 286, 24, 1, 0, 2, 35, 1, 1, 1, 140},
        {20, 20, "Enable Max", 709, -127, 127, 0, 0, 323, 70, 175, 286, 24, 1, 0, 2, 35, 1, 1, 1, 140},
        {21, 21, "Opaque", 709, 0, 1, 0, 0, 323, 380, 14, 84, 17, 1, 0, 1, 120, 1, 0, 1, 0},
        {22, 22, "Sus Pedal", 709, 0, 1, 0, 0, 323, 380, 60, 84, 16, 1, 0, 1, 120, 1, 0, 1, 0},
        {23, 23, "Sos Pedal", 709, 0, 1, 0, 0, 323, 380, 83, 84, 16, 1, 0, 1, 120, 1, 0, 1, 0},
        {24, 24, "Frz Pedal", 709, 0, 1, 0, 0, 323, 380, 106, 84, 16, 1, 0, 1, 120, 1, 0, 1, 0},
        {25, 25, "Ign Release", 709, 0, 1, 0, 0, 323, 380, 129, 84, 16, 1, 0, 1, 120, 1, 0, 1, 0},
        {26, 26, "Thr Attack", 709, 0, 1, 0, 0, 323, 380, 152, 84, 16, 1, 0, 1, 120, 1, 0, 1, 0},
        {27, 27, "Til Dec", 709, 0, 1, 0, 0, 323, 380, 175, 84, 16, 1, 0, 1, 120, 1, 0, 1, 0},
};

// Two entries carry id 76, with the same range and size. The one at index 302, Level, stands in
// group 367 with most of this table, and the one at index 76, Output, stands in group 365 with the
// pitch and amp controls. Looking an entry up by id alone is therefore ambiguous for 76.
constexpr Def LayerOUT[] = {
        {302, 76, "Level", 709, -96, 24, 0, 0, 367, 82, 16, 60, 183, 1, 0, 4, 50, 0, 1, 1, 120},
        {79, 79, "Pan 1", 709, -64, 64, 0, 0, 367, 144, 16, 60, 80, 1, 2, 3, 60, 0, 0, 1, 0},
        {80, 80, "Pan 2", 709, -64, 64, 0, 0, 367, 206, 16, 60, 80, 1, 2, 3, 60, 0, 0, 1, 0},
        {83, 83, "Cross Fade", 709, 0, 998, 0, 0, 367, 280, 84, 171, 24, 1, 0, 0, 100, 1, 0, 1, 0},
        {84, 84, "Pan Table", 709, 0, 9, 0, 0, 367, 280, 39, 171, 24, 1, 0, 0, 100, 1, 0, 1, 0},
        {85, 85, "XFade Sense", 709, 0, 1, 0, 0, 367, 280, 107, 171, 24, 1, 0, 0, 100, 1, 0, 1, 0},
        {320, 320, "Pan Mode", 709, 0, 3, 0, 0, 367, 280, 16, 171, 24, 1, 0, 0, 100, 1, 0, 1, 0},
        {76, 76, "Output", 709, -96, 24, 0, 0, 365, 24, 10, 60, 183, 1, 0, 4, 50, 0, 1, 1, 120},
        {323, 323, "Out Gain", 709, -96, 48, 0, 0, 367, 144, 110, 60, 80, 1, 2, 3, 40, 1, 0, 1, 140},
        {325, 325, "Out Pan Mode", 709, 0, 1, 0, 0, 367, 280, 160, 171, 24, 1, 0, 0, 80, 1, 0, 1, 0},
        {326, 326, "Out Pan", 709, -64, 64, 0, 0, 367, 206, 110, 60, 80, 1, 2, 3, 40, 1, 0, 1, 140},
        {275, 275, "Out Main/Sub", 709, 0, 1, 0, 0, 367, -300, 30, 34, 11, 1, 0, 11, 0, 0, 0, 0, 0},
};

// These indexes belong to QVSCOM and are unrelated to the layer numbers: 57 is Out Pan Mode here,
// but Env 2 Rel 3 % in the layer catalogue. Family 701 marks the program entries in these tables,
// and 709 the layer entries.
constexpr Def CommonCOMM[] = {
        {37, 37, "Pitch Bend Range Up", 701, -123, 123, 1, 0, 112, 450, 48, 187, 17, 1, 1, 5, 70, 1, 1, 1, 50},
        {53, 53, "Pitch Bend Range Dn", 701, -123, 123, 1, 0, 112, 450, 70, 187, 17, 1, 1, 5, 70, 1, 1, 1, 140},
        {55, 55, "Out Gain", 701, -96, 24, 0, 0, 112, 318, 8, 60, 80, 1, 1, 3, 40, 1, 0, 1, 140},
        {57, 57, "Out Pan Mode", 701, 0, 1, 0, 0, 112, 450, 8, 80, 35, 1, 1, 0, 80, 0, 0, 1, 0},
        {58, 58, "Out Pan", 701, -64, 64, 0, 0, 112, 380, 8, 60, 80, 1, 1, 3, 40, 1, 0, 1, 140},
};

// Four blocks of twelve entries with the same ranges, sizes and looks. The index is 400 + 100 *
// block + slot, and each block lies 250 to the right of the one before. Index 607 is block 2, slot
// 7, so its left is 127 + 2 * 250 = 627. A change to one slot has to be made in all four blocks.
constexpr Def LayerQARN[] = {
        {400, 400, "Coarse", 709, 0, 127, 5, 0, 379, 5, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {401, 401, "Fine", 709, -100, 100, 5, 0, 379, 66, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {402, 402, "KeyTrack", 709, -120, 120, 5, 0, 379, 127, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {403, 403, "Vel Track", 709, -123, 123, 5, 0, 379, 188, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {404, 404, "Source 1", 709, 0, 998, 5, 0, 379, 19, 122, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {405, 405, "Depth", 709, -123, 123, 5, 0, 379, 159, 122, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {406, 406, "Depth Ctl", 709, 0, 998, 5, 0, 379, 19, 256, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {407, 407, "Min Depth", 709, -123, 123, 5, 0, 379, 127, 214, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {408, 408, "Max Depth", 709, -123, 123, 5, 0, 379, 188, 214, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {409, 409, "Source 2", 709, 0, 998, 5, 0, 379, 19, 214, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {410, 410, "Pad", 709, -100, 100, 5, 0, 379, 5, 310, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {413, 413, "Output", 709, -100, 100, 5, 0, 379, 66, 310, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {500, 500, "Coarse", 709, 0, 127, 5, 0, 379, 255, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {501, 501, "Fine", 709, -100, 100, 5, 0, 379, 316, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {502, 502, "KeyTrack", 709, -120, 120, 5, 0, 379, 377, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {503, 503, "Vel Track", 709, -123, 123, 5, 0, 379, 438, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {504, 504, "Source 1", 709, 0, 998, 5, 0, 379, 269, 122, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {505, 505, "Depth", 709, -123, 123, 5, 0, 379, 409, 122, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {506, 506, "Depth Ctl", 709, 0, 998, 5, 0, 379, 269, 256, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {507, 507, "Min Depth", 709, -123, 123, 5, 0, 379, 377, 214, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {508, 508, "Max Depth", 709, -123, 123, 5, 0, 379, 438, 214, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {509, 509, "Source 2", 709, 0, 998, 5, 0, 379, 269, 214, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {510, 510, "Pad", 709, -100, 100, 5, 0, 379, 255, 310, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {513, 513, "Output", 709, -100, 100, 5, 0, 379, 316, 310, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {600, 600, "Coarse", 709, 0, 127, 5, 0, 379, 505, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {601, 601, "Fine", 709, -100, 100, 5, 0, 379, 566, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {602, 602, "KeyTrack", 709, -120, 120, 5, 0, 379, 627, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {603, 603, "Vel Track", 709, -123, 123, 5, 0, 379, 688, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {604, 604, "Source 1", 709, 0, 998, 5, 0, 379, 519, 122, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {605, 605, "Depth", 709, -123, 123, 5, 0, 379, 659, 122, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {606, 606, "Depth Ctl", 709, 0, 998, 5, 0, 379, 519, 256, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {607, 607, "Min Depth", 709, -123, 123, 5, 0, 379, 627, 214, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {608, 608, "Max Depth", 709, -123, 123, 5, 0, 379, 688, 214, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {609, 609, "Source 2", 709, 0, 998, 5, 0, 379, 519, 214, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {610, 610, "Pad", 709, -100, 100, 5, 0, 379, 505, 310, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {613, 613, "Output", 709, -100, 100, 5, 0, 379, 566, 310, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {700, 700, "Coarse", 709, 0, 127, 5, 0, 379, 755, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {701, 701, "Fine", 709, -100, 100, 5, 0, 379, 816, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {702, 702, "KeyTrack", 709, -120, 120, 5, 0, 379, 877, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {703, 703, "Vel Track", 709, -123, 123, 5, 0, 379, 938, 30, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {704, 704, "Source 1", 709, 0, 998, 5, 0, 379, 769, 122, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {705, 705, "Depth", 709, -123, 123, 5, 0, 379, 909, 122, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {706, 706, "Depth Ctl", 709, 0, 998, 5, 0, 379, 769, 256, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {707, 707, "Min Depth", 709, -123, 123, 5, 0, 379, 877, 214, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {708, 708, "Max Depth", 709, -123, 123, 5, 0, 379, 938, 214, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {709, 709, "Source 2", 709, 0, 998, 5, 0, 379, 769, 214, 100, 40, 1, 0, 0, 100, 0, 0, 1, 0},
        {710, 710, "Pad", 709, -100, 100, 5, 0, 379, 755, 310, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {713, 713, "Output", 709, -100, 100, 5, 0, 379, 816, 310, 60, 78, 1, 2, 3, 90, 0, 0, 1, 0},
};

// Two rows of controls in one group. Entries 210 to 217 repeat 220 to 227 with the same left and a
// top 144 lower down: KeyTrack 220 is at 308, 30 and KeyTrack 210 at 308, 174. Coarse, Fine and
// Output, which are 218, 219 and 228, have no partner. Coarse's 0 to 127 is only its range at
// start-up.
constexpr Def LayerDSP[] = {
        {218, 218, "Coarse", 709, 0, 127, 0, 0, 365, 80, 30, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {219, 219, "Fine", 709, -100, 100, 0, 0, 365, 156, 30, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {228, 228, "Output", 709, -100, 100, 0, 0, 365, 232, 30, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {220, 220, "KeyTrack", 709, -120, 120, 0, 0, 365, 308, 30, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {221, 221, "Vel Track", 709, -123, 123, 0, 0, 365, 384, 30, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {222, 222, "Source 1", 709, 0, 998, 0, 0, 365, 460, 30, 110, 40, 1, 0, 0, 110, 0, 0, 1, 0},
        {227, 227, "Source 2", 709, 0, 998, 0, 0, 365, 460, 74, 110, 40, 1, 0, 0, 110, 0, 0, 1, 0},
        {223, 223, "Depth", 709, -123, 123, 0, 0, 365, 572, 30, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {224, 224, "Depth Ctl", 709, 0, 998, 0, 0, 365, 648, 30, 110, 40, 1, 0, 0, 110, 0, 0, 1, 0},
        {225, 225, "Min Depth", 709, -123, 123, 0, 0, 365, 760, 30, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {226, 226, "Max Depth", 709, -123, 123, 0, 0, 365, 836, 30, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {210, 210, "KeyTrack", 709, -120, 120, 0, 0, 365, 308, 174, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {211, 211, "Vel Track", 709, -123, 123, 0, 0, 365, 384, 174, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {212, 212, "Source 1", 709, 0, 998, 0, 0, 365, 460, 174, 110, 40, 1, 0, 0, 110, 0, 0, 1, 0},
        {217, 217, "Source 2", 709, 0, 998, 0, 0, 365, 460, 218, 110, 40, 1, 0, 0, 110, 0, 0, 1, 0},
        {213, 213, "Depth", 709, -123, 123, 0, 0, 365, 572, 174, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {214, 214, "Depth Ctl", 709, 0, 998, 0, 0, 365, 648, 174, 110, 40, 1, 0, 0, 110, 0, 0, 1, 0},
        {215, 215, "Min Depth", 709, -123, 123, 0, 0, 365, 760, 174, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
        {216, 216, "Max Depth", 709, -123, 123, 0, 0, 365, 836, 174, 74, 78, 1, 2, 3, 90, 0, 0, 1, 0},
};

// A grid of five columns with four entries each, numbered down the columns: the id is 124 + 4 *
// column + row, and rows are 85 apart. Id 134 is column 2, row 2, at left 440 and top 200. The
// column of 136 to 139 selects from 0 to 998 and sits 30 lower. The captions are empty although
// hasCaption is 1.
constexpr Def LayerECNT[] = {
        {124, 124, "", 709, -43, 43, 0, 0, 347, 260, 30, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {125, 125, "", 709, -43, 43, 0, 0, 347, 260, 115, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {126, 126, "", 709, -43, 43, 0, 0, 347, 260, 200, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {127, 127, "", 709, -120, 120, 0, 0, 347, 260, 285, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {128, 128, "", 709, -43, 43, 0, 0, 347, 350, 30, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {129, 129, "", 709, -43, 43, 0, 0, 347, 350, 115, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {130, 130, "", 709, -43, 43, 0, 0, 347, 350, 200, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {131, 131, "", 709, -100, 100, 0, 0, 347, 350, 285, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {132, 132, "", 709, -43, 43, 0, 0, 347, 440, 30, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {133, 133, "", 709, -43, 43, 0, 0, 347, 440, 115, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {134, 134, "", 709, -43, 43, 0, 0, 347, 440, 200, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {135, 135, "", 709, -120, 120, 0, 0, 347, 440, 285, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {136, 136, "", 709, 0, 998, 0, 0, 347, 530, 60, 130, 24, 1, 0, 0, 130, 1, 0, 1, 0},
        {137, 137, "", 709, 0, 998, 0, 0, 347, 530, 145, 130, 24, 1, 0, 0, 130, 1, 0, 1, 0},
        {138, 138, "", 709, 0, 998, 0, 0, 347, 530, 230, 130, 24, 1, 0, 0, 130, 1, 0, 1, 0},
        {139, 139, "", 709, 0, 998, 0, 0, 347, 530, 315, 130, 24, 1, 0, 0, 130, 1, 0, 1, 0},
        {140, 140, "", 709, -43, 43, 0, 0, 347, 670, 30, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {141, 141, "", 709, -43, 43, 0, 0, 347, 670, 115, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {142, 142, "", 709, -43, 43, 0, 0, 347, 670, 200, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
        {143, 143, "", 709, -120, 120, 0, 0, 347, 670, 285, 80, 80, 1, 2, 3, 80, 0, 0, 1, 0},
};

// The second set, 91 to 95, repeats the first with ids 5 higher and places 506 further right:
// Trigger moves from 270 to 776. The trigger and mode of both sets share group 317, while the
// three times have a group for each set, 319 and 321.
constexpr Def LayerASR[] = {
        {86, 86, "Trigger", 709, 0, 998, 0, 0, 317, 270, 27, 110, 32, 1, 2, 0, 110, 0, 1, 1, 0},
        {87, 87, "Mode", 709, 0, 2, 0, 0, 317, 390, 27, 72, 32, 1, 2, 0, 72, 0, 1, 1, 0},
        {88, 88, "Delay", 709, 0, 249, 0, 0, 319, 60, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
        {89, 89, "Attack", 709, 0, 249, 0, 0, 319, 130, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
        {90, 90, "Release", 709, 0, 249, 0, 0, 319, 200, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
        {91, 91, "Trigger", 709, 0, 998, 0, 0, 317, 776, 27, 110, 32, 1, 2, 0, 110, 0, 1, 1, 0},
        {92, 92, "Mode", 709, 0, 2, 0, 0, 317, 896, 27, 72, 32, 1, 2, 0, 72, 0, 1, 1, 0},
        {93, 93, "Delay", 709, 0, 249, 0, 0, 321, 566, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
        {94, 94, "Attack", 709, 0, 249, 0, 0, 321, 636, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
        {95, 95, "Release", 709, 0, 249, 0, 0, 321, 706, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
};

// Both sets use the same places, so only the group, 359 or 362, keeps them apart. The minimum rate
// starts at -4 but the maximum rate at 0. The slider length of the two rates also differs, 0 in
// the first set and 100 in the second.
constexpr Def LayerLFO[] = {
        {96, 96, "Min Rate", 709, -4, 184, 0, 0, 359, 70, 27, 70, 77, 1, 2, 3, 70, 0, 0, 1, 0},
        {97, 97, "Max Rate", 709, 0, 184, 0, 0, 359, 150, 27, 70, 77, 1, 2, 3, 70, 0, 0, 1, 0},
        {98, 98, "Rate Control", 709, 0, 998, 0, 0, 359, 237, 80, 202, 24, 1, 0, 0, 120, 1, 0, 1, 0},
        {99, 99, "Shape", 709, 0, 59, 0, 0, 359, 237, 27, 202, 24, 1, 0, 0, 120, 1, 0, 1, 0},
        {100, 100, "Phase", 709, 0, 3, 0, 0, 359, 237, 50, 202, 24, 1, 0, 2, 50, 1, 1, 1, 100},
        {101, 101, "Min Rate", 709, -4, 184, 0, 0, 362, 70, 27, 70, 77, 1, 2, 3, 70, 0, 0, 1, 100},
        {102, 102, "Max Rate", 709, 0, 184, 0, 0, 362, 150, 27, 70, 77, 1, 2, 3, 70, 0, 0, 1, 100},
        {103, 103, "Rate Control", 709, 0, 998, 0, 0, 362, 237, 80, 202, 24, 1, 0, 0, 120, 1, 0, 1, 0},
        {104, 104, "Shape", 709, 0, 59, 0, 0, 362, 237, 27, 202, 24, 1, 0, 0, 120, 1, 0, 1, 0},
        {105, 105, "Phase", 709, 0, 3, 0, 0, 362, 237, 50, 202, 24, 1, 0, 2, 50, 1, 1, 1, 100},
};

// Numbered down the columns, four to each: the id is 112 + 4 * column + row, with columns 150
// apart and rows 38 apart. Id 118 is column 1, row 2, at left 420 and top 115. The first row alone
// has a param other than 0: 36, 37 and 39.
constexpr Def LayerFUN[] = {
        {112, 112, "", 709, 0, 998, 0, 36, 351, 270, 39, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {116, 116, "", 709, 0, 998, 0, 37, 351, 420, 39, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {120, 120, "", 709, 0, 69, 0, 39, 351, 570, 39, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {113, 113, "", 709, 0, 998, 0, 0, 351, 270, 77, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {117, 117, "", 709, 0, 998, 0, 0, 351, 420, 77, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {121, 121, "", 709, 0, 69, 0, 0, 351, 570, 77, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {114, 114, "", 709, 0, 998, 0, 0, 351, 270, 115, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {118, 118, "", 709, 0, 998, 0, 0, 351, 420, 115, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {122, 122, "", 709, 0, 69, 0, 0, 351, 570, 115, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {115, 115, "", 709, 0, 998, 0, 0, 351, 270, 153, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {119, 119, "", 709, 0, 998, 0, 0, 351, 420, 153, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {123, 123, "", 709, 0, 69, 0, 0, 351, 570, 153, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
};

// Same places, ranges and looks as layer entries 91 to 95, so the program's set can appear where
// the layer's second one does. Only the ids, the family and the groups differ.
constexpr Def CommonASR[] = {
        {61, 61, "Trigger", 701, 0, 998, 0, 0, 117, 776, 27, 110, 32, 1, 2, 0, 110, 0, 1, 1, 0},
        {62, 62, "Mode", 701, 0, 2, 0, 0, 117, 896, 27, 72, 32, 1, 2, 0, 72, 0, 1, 1, 0},
        {63, 63, "Delay", 701, 0, 249, 0, 0, 118, 566, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
        {64, 64, "Attack", 701, 0, 249, 0, 0, 118, 636, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
        {65, 65, "Release", 701, 0, 249, 0, 0, 118, 706, 27, 60, 80, 1, 2, 3, 60, 0, 0, 1, 2},
};

// Takes the places and ranges of layer entries 96 to 100, but the ids follow another order: 71 is
// the rate control and 72 the minimum rate, against 98 and 96. No fixed offset leads from one set
// to the other.
constexpr Def CommonLFO[] = {
        {72, 72, "Min Rate", 701, -4, 184, 0, 0, 124, 70, 27, 70, 77, 1, 2, 3, 70, 0, 0, 1, 0},
        {73, 73, "Max Rate", 701, 0, 184, 0, 0, 124, 150, 27, 70, 77, 1, 2, 3, 70, 0, 0, 1, 0},
        {71, 71, "Rate Control", 701, 0, 998, 0, 0, 124, 237, 80, 202, 24, 1, 0, 0, 120, 1, 0, 1, 0},
        {75, 75, "Shape", 701, 0, 59, 0, 0, 124, 237, 27, 202, 24, 1, 0, 0, 120, 1, 0, 1, 0},
        {74, 74, "Phase", 701, 0, 3, 0, 0, 124, 237, 50, 202, 24, 1, 0, 2, 50, 1, 1, 1, 100},
};

// Uses the second and fourth rows of the layer's function grid, at tops 77 and 153. Here the entry
// in the last column has the lowest id of its row: 67 stands to the right of 68 and 69.
constexpr Def CommonFUN[] = {
        {68, 68, "", 701, 0, 998, 0, 0, 120, 270, 77, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {69, 69, "", 701, 0, 998, 0, 0, 120, 420, 77, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {67, 67, "", 701, 0, 69, 0, 0, 120, 570, 77, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {78, 78, "", 701, 0, 998, 0, 0, 120, 270, 153, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {79, 79, "", 701, 0, 998, 0, 0, 120, 420, 153, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
        {77, 77, "", 701, 0, 69, 0, 0, 120, 570, 153, 130, 18, 1, 0, 0, 130, 1, 0, 1, 0},
};

// Each Aux 2 control lies 265 or 266 to the right of its Aux 1 partner, as 25 and 290 for the
// sends. The two Mod entries run to 1000, not to the 998 of the other source choices. Layer FX
// Mode is the only row in group 353, the rest being in 363.
constexpr Def LayerLFX[] = {
        {277, 277, "Insert Chain", 709, 0, 8100, 0, 0, 363, 25, 60, 244, 24, 1, 0, 0, 160, 1, 0, 1, 0},
        {278, 278, "Aux 1 Send", 709, 0, 120, 0, 0, 363, 25, 96, 70, 80, 1, 2, 3, 40, 1, 0, 1, 140},
        {279, 279, "Aux 2 Send", 709, 0, 120, 0, 0, 363, 290, 96, 70, 80, 1, 2, 3, 40, 1, 0, 1, 140},
        {280, 280, "Layer FX Mode:", 709, 0, 2, 0, 0, 353, 25, 30, 244, 24, 1, 0, 0, 150, 1, 0, 1, 0},
        {281, 281, "From:", 709, 0, 31, 0, 0, 363, 281, 30, 159, 24, 1, 0, 0, 100, 1, 0, 1, 0},
        {282, 282, "Mod:", 709, 0, 1000, 0, 0, 363, 25, 179, 170, 20, 1, 0, 0, 130, 1, 1, 1, 50},
        {283, 283, "Mod:", 709, 0, 1000, 0, 0, 363, 290, 179, 170, 20, 1, 0, 0, 130, 1, 1, 1, 50},
        {290, 290, "Type", 709, 0, 1, 0, 0, 363, 96, 154, 80, 20, 1, 0, 0, 40, 1, 1, 1, 0},
        {291, 291, "Type", 709, 0, 1, 0, 0, 363, 362, 154, 80, 20, 1, 0, 0, 40, 1, 1, 1, 0},
        {292, 292, "Aux 1 Pre / Post", 709, 0, 1, 0, 0, 363, 120, 130, 34, 11, 1, 0, 11, 0, 0, 0, 1, 0},
        {293, 293, "Aux 2 Pre / Post", 709, 0, 1, 0, 0, 363, 385, 130, 34, 11, 1, 0, 11, 0, 0, 0, 1, 0},
};

// The three Main/Sub switches, 83, 95 and 107, are hidden and also have a negative left. The
// Pre/Post switches 186 and 187 are shown.
constexpr Def ProgramFxOfTheCommonPage[] = {
        {84, 84, "Insert FX", 701, 0, 8100, 1, 0, 122, 38, 21, 170, 20, 1, 1, 0, 170, 1, 1, 0, 50},
        {83, 83, "Insert Output Main/Sub", 701, 0, 1, 0, 0, 122, -1700, 48, 34, 11, 0, 0, 11, 0, 0, 0, 1, 0},
        {96, 96, "Aux 1", 701, 0, 8100, 1, 0, 122, 304, 21, 170, 20, 1, 1, 0, 170, 1, 0, 0, 50},
        {86, 86, "Send", 701, 0, 120, 0, 0, 122, 484, 15, 60, 80, 1, 1, 3, 40, 1, 1, 1, 140},
        {90, 90, "Mod:", 701, 0, 1000, 1, 0, 122, 304, 75, 170, 20, 1, 1, 0, 130, 1, 1, 1, 50},
        {176, 176, "Type", 701, 0, 1, 0, 0, 122, 304, 50, 80, 20, 1, 1, 0, 40, 1, 1, 1, 50},
        {95, 95, "Aux 1 Output Main/Sub", 701, 0, 1, 0, 0, 122, -397, 54, 34, 11, 0, 0, 11, 0, 0, 0, 1, 0},
        {186, 186, "Aux 1 Output Pre/Post", 701, 0, 1, 0, 0, 122, 436, 54, 34, 11, 1, 0, 11, 0, 0, 0, 1, 0},
        {108, 108, "Aux 2", 701, 0, 8100, 1, 0, 122, 578, 21, 170, 20, 1, 1, 0, 170, 1, 0, 0, 50},
        {87, 87, "Send", 701, 0, 120, 0, 0, 122, 757, 16, 60, 80, 1, 1, 3, 40, 1, 1, 1, 140},
        {91, 91, "Mod:", 701, 0, 1000, 1, 0, 122, 577, 75, 170, 20, 1, 1, 0, 130, 1, 1, 1, 50},
        {177, 177, "Type", 701, 0, 1, 0, 0, 122, 577, 50, 80, 20, 1, 1, 0, 40, 1, 1, 1, 0},
        {107, 107, "Aux 2 Output Main/Sub", 701, 0, 1, 0, 0, 122, -671, 54, 34, 11, 0, 1, 11, 0, 0, 0, 1, 0},
        {187, 187, "Aux 2 Output Pre/Post", 701, 0, 1, 0, 0, 122, 710, 54, 34, 11, 1, 1, 11, 0, 0, 0, 1, 0},
};

// Differs from the common page in two ways only. The group is 121 instead of 122 in every row, and
// the background is 0 instead of 1 for the send, mod and type entries of both auxes: 86, 90, 176,
// 87, 91 and 177.
constexpr Def ProgramFxOfTheOrganPage[] = {
        {84, 84, "Insert FX", 701, 0, 8100, 1, 0, 121, 38, 21, 170, 20, 1, 1, 0, 170, 1, 1, 0, 50},
        {83, 83, "Insert Output Main/Sub", 701, 0, 1, 0, 0, 121, -1700, 48, 34, 11, 0, 0, 11, 0, 0, 0, 1, 0},
        {96, 96, "Aux 1", 701, 0, 8100, 1, 0, 121, 304, 21, 170, 20, 1, 1, 0, 170, 1, 0, 0, 50},
        {86, 86, "Send", 701, 0, 120, 0, 0, 121, 484, 15, 60, 80, 1, 0, 3, 40, 1, 1, 1, 140},
        {90, 90, "Mod:", 701, 0, 1000, 1, 0, 121, 304, 75, 170, 20, 1, 0, 0, 130, 1, 1, 1, 50},
        {176, 176, "Type", 701, 0, 1, 0, 0, 121, 304, 50, 80, 20, 1, 0, 0, 40, 1, 1, 1, 50},
        {95, 95, "Aux 1 Output Main/Sub", 701, 0, 1, 0, 0, 121, -397, 54, 34, 11, 0, 0, 11, 0, 0, 0, 1, 0},
        {186, 186, "Aux 1 Output Pre/Post", 701, 0, 1, 0, 0, 121, 436, 54, 34, 11, 1, 0, 11, 0, 0, 0, 1, 0},
        {108, 108, "Aux 2", 701, 0, 8100, 1, 0, 121, 578, 21, 170, 20, 1, 1, 0, 170, 1, 0, 0, 50},
        {87, 87, "Send", 701, 0, 120, 0, 0, 121, 757, 16, 60, 80, 1, 0, 3, 40, 1, 1, 1, 140},
        {91, 91, "Mod:", 701, 0, 1000, 1, 0, 121, 577, 75, 170, 20, 1, 0, 0, 130, 1, 1, 1, 50},
        {177, 177, "Type", 701, 0, 1, 0, 0, 121, 577, 50, 80, 20, 1, 0, 0, 40, 1, 1, 1, 0},
        {107, 107, "Aux 2 Output Main/Sub", 701, 0, 1, 0, 0, 121, -671, 54, 34, 11, 0, 1, 11, 0, 0, 0, 1, 0},
        {187, 187, "Aux 2 Output Pre/Post", 701, 0, 1, 0, 0, 121, 710, 54, 34, 11, 1, 1, 11, 0, 0, 0, 1, 0},
};

// The tables as start-up builds them.
class LayerEntries : public ::testing::Test {
protected:
    // The constructor runs anew for each test, so a test may switch layouts or move ranges without
    // the next one seeing it.
    LayerEntries()
    {
        Initialize_QVSCOM();
        Initialize_QVSLAY();
        Initialize_QVSDW6();
    }
    // Runs even when an ASSERT has ended the test early, so the global tables are emptied in that
    // case too.
    ~LayerEntries() override
    {
        QVSCOM.clear();
        QVSLAY.clear();
        QVSDW6.clear();
    }
};

// Entries 302 and 76 are both part of the output table, so this covers the two that share an id.
TEST_F(LayerEntries, KeymapLayerAndOutputEntriesAreThePagesDefinitions)
{
    EXPECT_EQ(actual(QVSLAY, LayerKeymap), expected(LayerKeymap));
    EXPECT_EQ(actual(QVSLAY, LayerLayer), expected(LayerLayer));
    EXPECT_EQ(actual(QVSLAY, LayerOUT), expected(LayerOUT));
}

TEST_F(LayerEntries, CommonPitchBendAndOutputEntriesAreThePagesDefinitions)
{
    EXPECT_EQ(actual(QVSCOM, CommonCOMM), expected(CommonCOMM));
}

// Slots 0 to 10 and 13 of each block are compared in full. For the two remaining slots only the
// group is checked, where 0 means that the entry was never placed in one.
TEST_F(LayerEntries, AlgorithmBlockEntriesAreThePagesDefinitions)
{
    EXPECT_EQ(actual(QVSLAY, LayerQARN), expected(LayerQARN));
    // Slots 11 and 12 of every block exist in the table but are never set up.
    for (int id : {411, 412, 511, 512, 611, 612, 711, 712})
        EXPECT_EQ(QVSLAY.at(std::size_t(id)).Group, 0) << id;
}

TEST_F(LayerEntries, PitchAndAmpControlEntriesAreThePagesDefinitions)
{
    EXPECT_EQ(actual(QVSLAY, LayerDSP), expected(LayerDSP));
}

TEST_F(LayerEntries, AmpEnvelopeControlEntriesAreThePagesDefinitions)
{
    EXPECT_EQ(actual(QVSLAY, LayerECNT), expected(LayerECNT));
}

// Layer and program entries are read from different tables, so the same index can be used in both:
// 79 is a function entry in QVSCOM and Pan 1 in QVSLAY.
TEST_F(LayerEntries, AsrLfoAndFunctionEntriesAreThePagesDefinitions)
{
    EXPECT_EQ(actual(QVSLAY, LayerASR), expected(LayerASR));
    EXPECT_EQ(actual(QVSLAY, LayerLFO), expected(LayerLFO));
    EXPECT_EQ(actual(QVSLAY, LayerFUN), expected(LayerFUN));
    EXPECT_EQ(actual(QVSCOM, CommonASR), expected(CommonASR));
    EXPECT_EQ(actual(QVSCOM, CommonLFO), expected(CommonLFO));
    EXPECT_EQ(actual(QVSCOM, CommonFUN), expected(CommonFUN));
}

TEST_F(LayerEntries, LayerFxEntriesAreThePagesDefinitions)
{
    EXPECT_EQ(actual(QVSLAY, LayerLFX), expected(LayerLFX));
}

// Argument 1 selects the organ page's layout and the other values tried select the common page's,
// including 2 and -1, so an unknown value falls back to the common page.
TEST_F(LayerEntries, ProgramFxLayoutFollowsItsArgument)
{
    // Start-up lays them out for the program common page.
    EXPECT_EQ(actual(QVSCOM, ProgramFxOfTheCommonPage), expected(ProgramFxOfTheCommonPage));
    LayerBoundsModule::Switch_FXCom_ControlStype(1);
    EXPECT_EQ(actual(QVSCOM, ProgramFxOfTheOrganPage), expected(ProgramFxOfTheOrganPage));
    for (int layout : {0, 2, -1}) {
        // Going to the organ layout first makes each value do the switch back. Without this, a
        // call that did nothing would pass, because the table would already be in the common
        // layout.
        LayerBoundsModule::Switch_FXCom_ControlStype(1);
        LayerBoundsModule::Switch_FXCom_ControlStype(layout);
        EXPECT_EQ(actual(QVSCOM, ProgramFxOfTheCommonPage), expected(ProgramFxOfTheCommonPage)) << layout;
    }
}

TEST_F(LayerEntries, CoarseTuningTakesItsLayersRangeOnceTimbreShiftIsStored)
{
    // A reference into the vector, valid only as long as nothing rebuilds or resizes QVSLAY.
    QvSVirPRGCont& coarse = QVSLAY[218];
    // One entry serves every channel and layer. Min and Max hold the range of whichever pair was
    // refreshed last, so Refresh has to come before reading them.
    auto rangeFor = [&](int channel, int layer) {
        coarse.Refresh(channel, layer);
        return std::pair{coarse.Min, coarse.Max};
    };
    EXPECT_EQ(rangeFor(3, 5), std::pair(0, 127));
    // Parameter 7 is the timbre shift. Storing it is what matters, even with the value 0: the
    // range then becomes that of a signed byte, moved by nothing.
    PRG_LAY_SET(3, 5, 7, 0);
    EXPECT_EQ(rangeFor(3, 5), std::pair(-128, 127));
    // Another layer of the channel, and the same layer of another channel,
    // keep the range start-up gave them.
    EXPECT_EQ(rangeFor(3, 6), std::pair(0, 127));
    EXPECT_EQ(rangeFor(4, 5), std::pair(0, 127));
}

// Each range is the set of values that still fit in a signed byte once the shift is applied. With
// a shift of 10, XPose - 10 must lie in -128 to 127, so XPose may run from -118 to 137, and Coarse
// + 10 must fit as well, so Coarse runs from -138 to 117. The two ranges therefore move in
// opposite directions.
TEST_F(LayerEntries, TransposeAndCoarsePitchTakeWhatTheRecordHoldsWithTheTimbreShift)
{
    // The record keeps XPose - shift and Coarse + shift in signed bytes.
    const struct {
        // The cases run one after another on the same layers, so they also show that each shift
        // starts from the full byte range. After 10, a shift of -60 gives XPose -188 to 67, not
        // the -178 to 77 that adding to the earlier range would give.
        int shift;
        std::pair<int, int> xpose, coarse;
    } cases[] = {{10, {-118, 137}, {-138, 117}}, {-60, {-188, 67}, {-68, 187}}, {60, {-68, 187}, {-188, 67}}};
    auto rangeOf = [](int id, int channel, int layer) {
        QVSLAY[std::size_t(id)].Refresh(channel, layer);
        return std::pair{QVSLAY[std::size_t(id)].Min, QVSLAY[std::size_t(id)].Max};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        // A received shift and one the user edits give the same ranges.
        PRG_LAY_SET(3, 5, 7, c.shift);
        // Layer 6 takes the user's path and layer 5 the received one, so each path is checked on a
        // layer the other has not touched.
        LAYR_ValueChanged(3, 6, 7, c.shift);
        for (int layer : {5, 6}) {
            EXPECT_EQ(rangeOf(2, 3, layer), c.xpose) << layer;
            EXPECT_EQ(rangeOf(218, 3, layer), c.coarse) << layer;
        }
    }
    // The fixture does not reset these two limit tables, so they are refilled here to keep the
    // shifted ranges out of later tests.
    PRG_LAY_MIN_2 = PRG_LAY_MAX_2 = filledLayerLimits();
}

TEST_F(LayerEntries, ReturnFromOrganLayoutRestoresTheStandardEntriesOnce)
{
    // A full copy, needed because the organ layout overwrites the entries in place.
    const std::vector<QvSVirPRGCont> before = QVSLAY;
    Initialize_QVSLAY_DW6();
    // Proves that the organ layout really replaced the entry. If it had not, the comparisons below
    // would pass with nothing to restore.
    ASSERT_NE(QVSLAY[76].caption, before[76].caption);
    Initialize_QVSLAY_STD();
    // Compares with the literal definitions instead of the saved copy, and includes QVSCOM to show
    // that the round trip leaves the common entries as defined.
    EXPECT_EQ(actual(QVSLAY, LayerKeymap), expected(LayerKeymap));
    EXPECT_EQ(actual(QVSLAY, LayerOUT), expected(LayerOUT));
    EXPECT_EQ(actual(QVSLAY, LayerDSP), expected(LayerDSP));
    EXPECT_EQ(actual(QVSCOM, CommonCOMM), expected(CommonCOMM));
}

// Needs none of the entry tables, hence no fixture. The slots are stacked with gaps of 4: the
// first ends at 113 + 206 = 319 and the next row starts at 323. Two slots of width 500 side by
// side, at 4 and 508, end at 1008, just like one slot of width 1004.
TEST(LayerPage, MakeLayerBoundsLaysOutTheSlotsAndRows)
{
    using namespace LayerBoundsModule;
    MakeLayerBounds();
    // Gathers the left, top, width and height of one slot, so that a failure shows the whole place
    // at once.
    auto slot = [](int s) { return std::vector<int>{LC_L[s], LC_T[s], LC_W[s], LC_H[s]}; };
    const std::vector<std::vector<int>> places = {
        {4, 113, 500, 206},  {508, 113, 500, 206}, {4, 323, 500, 206},   {508, 323, 500, 206},
        {4, 533, 1004, 206}, {4, 743, 1004, 370},  {4, 1117, 1004, 206}, {4, 1327, 1004, 206},
        {4, 1537, 1004, 130}, {4, 1671, 500, 130}, {508, 1671, 500, 130}, {4, 1805, 1004, 270},
        {4, 2079, 1004, 130}, {4, 2213, 1004, 500}, {0, 0, 0, 0},        {4, 2717, 1004, 196},
    };
    // Slot 14 lies among the used slots but has no place, so its four values must be 0.
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(slot(s), places[std::size_t(s)]) << "slot " << s;
    for (int s = 16; s <= 30; ++s)
        EXPECT_EQ(slot(s), (std::vector<int>{0, 0, 0, 0})) << "slot " << s;
    // Holds each distinct top once, in rising order. Slots 0 and 1 share 113 and therefore give
    // one row, which leaves 12 rows for the 15 placed slots. The entries after them must be 0.
    const std::vector<int> rows(LC_Y.begin(), LC_Y.begin() + 16);
    EXPECT_EQ(rows, (std::vector<int>{113, 323, 533, 743, 1117, 1327, 1537, 1671, 1805, 2079, 2213, 2717, 0, 0, 0,
                                      0}));
    EXPECT_TRUE(std::all_of(LC_Y.begin() + 12, LC_Y.end(), [](int y) { return y == 0; }));
}

} // namespace
