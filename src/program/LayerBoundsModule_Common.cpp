// The program-common entries the layer page and the program common page
// show: program effects, pitch bend and output, and the program-wide LFO,
// ASR and functions. Rows as in LayerBoundsModule_Layer.cpp.
#include "program/LayerBoundsModule.h"

#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"
#include "program/TableEntry.h"

namespace LayerBoundsModule {

namespace {

using namespace EntryRowCodes;

// Stands for the layout's background in the program effects rows.
constexpr int LayoutBack = -1;

// The program's insert, aux 1 and aux 2 effects; the group comes from the
// layout. The chain boxes draw no caption (the panel writes the headings);
// the main/sub switches are kept hidden left of the panel.
constexpr EntryRow ProgramFx[] = {
    {84, 84, "Insert FX", Common, 0, 8100, 1, 0, 0, 38, 21, 170, 20, true, 1, {Box, 170, 1, true, false, 50}},
    {83, 83, "Insert Output Main/Sub", Common, 0, 1, 0, 0, 0, -1700, 48, 34, 11, false, 0, {Switch, 0, 0, false, true, 0}},
    {96, 96, "Aux 1", Common, 0, 8100, 1, 0, 0, 304, 21, 170, 20, true, 1, {Box, 170, 1, false, false, 50}},
    {86, 86, "Send", Common, 0, 120, 0, 0, 0, 484, 15, 60, 80, true, LayoutBack, {Knob, 40, 1, true, true, 140}},
    {90, 90, "Mod:", Common, 0, 1000, 1, 0, 0, 304, 75, 170, 20, true, LayoutBack, {Box, 130, 1, true, true, 50}},
    {176, 176, "Type", Common, 0, 1, 0, 0, 0, 304, 50, 80, 20, true, LayoutBack, {Box, 40, 1, true, true, 50}},
    {95, 95, "Aux 1 Output Main/Sub", Common, 0, 1, 0, 0, 0, -397, 54, 34, 11, false, 0, {Switch, 0, 0, false, true, 0}},
    {186, 186, "Aux 1 Output Pre/Post", Common, 0, 1, 0, 0, 0, 436, 54, 34, 11, true, 0, {Switch, 0, 0, false, true, 0}},
    {108, 108, "Aux 2", Common, 0, 8100, 1, 0, 0, 578, 21, 170, 20, true, 1, {Box, 170, 1, false, false, 50}},
    {87, 87, "Send", Common, 0, 120, 0, 0, 0, 757, 16, 60, 80, true, LayoutBack, {Knob, 40, 1, true, true, 140}},
    {91, 91, "Mod:", Common, 0, 1000, 1, 0, 0, 577, 75, 170, 20, true, LayoutBack, {Box, 130, 1, true, true, 50}},
    {177, 177, "Type", Common, 0, 1, 0, 0, 0, 577, 50, 80, 20, true, LayoutBack, {Box, 40, 1, true, true, 0}},
    {107, 107, "Aux 2 Output Main/Sub", Common, 0, 1, 0, 0, 0, -671, 54, 34, 11, false, 1, {Switch, 0, 0, false, true, 0}},
    {187, 187, "Aux 2 Output Pre/Post", Common, 0, 1, 0, 0, 0, 710, 54, 34, 11, true, 1, {Switch, 0, 0, false, true, 0}},
};

constexpr EntryRow PitchBendAndOutput[] = {
    {37, 37, "Pitch Bend Range Up", Common, -123, 123, 1, 0, 112, 450, 48, 187, 17, true, 1, {NumberBox, 70, 1, true, true, 50}},
    {53, 53, "Pitch Bend Range Dn", Common, -123, 123, 1, 0, 112, 450, 70, 187, 17, true, 1, {NumberBox, 70, 1, true, true, 140}},
    {55, 55, "Out Gain", Common, -96, 24, 0, 0, 112, 318, 8, 60, 80, true, 1, {Knob, 40, 1, false, true, 140}},
    {57, 57, "Out Pan Mode", Common, 0, 1, 0, 0, 112, 450, 8, 80, 35, true, 1, {Box, 80, 0, false, true, 0}},
    {58, 58, "Out Pan", Common, -64, 64, 0, 0, 112, 380, 8, 60, 80, true, 1, {Knob, 40, 1, false, true, 140}},
};

// Placed as the layers' LFO 2.
constexpr EntryRow ProgramLfo[] = {
    {72, 72, "Min Rate", Common, -4, 184, 0, 0, 124, 70, 27, 70, 77, true, 2, {Knob, 70, 0, false, true, 0}},
    {73, 73, "Max Rate", Common, 0, 184, 0, 0, 124, 150, 27, 70, 77, true, 2, {Knob, 70, 0, false, true, 0}},
    {71, 71, "Rate Control", Common, 0, 998, 0, 0, 124, 237, 80, 202, 24, true, 0, {Box, 120, 1, false, true, 0}},
    {75, 75, "Shape", Common, 0, 59, 0, 0, 124, 237, 27, 202, 24, true, 0, {Box, 120, 1, false, true, 0}},
    {74, 74, "Phase", Common, 0, 3, 0, 0, 124, 237, 50, 202, 24, true, 0, {HSlider, 50, 1, true, true, 100}},
};

// Placed as the layers' ASR 2.
constexpr EntryRow ProgramAsr[] = {
    {61, 61, "Trigger", Common, 0, 998, 0, 0, 117, 776, 27, 110, 32, true, 2, {Box, 110, 0, true, true, 0}},
    {62, 62, "Mode", Common, 0, 2, 0, 0, 117, 896, 27, 72, 32, true, 2, {Box, 72, 0, true, true, 0}},
    {63, 63, "Delay", Common, 0, 249, 0, 0, 118, 566, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
    {64, 64, "Attack", Common, 0, 249, 0, 0, 118, 636, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
    {65, 65, "Release", Common, 0, 249, 0, 0, 118, 706, 27, 60, 80, true, 2, {Knob, 60, 0, false, true, 2}},
};

// Placed on the rows of the layers' functions 2 and 4.
constexpr EntryRow ProgramFunctions[] = {
    {68, 68, "", Common, 0, 998, 0, 0, 120, 270, 77, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {69, 69, "", Common, 0, 998, 0, 0, 120, 420, 77, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {67, 67, "", Common, 0, 69, 0, 0, 120, 570, 77, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {78, 78, "", Common, 0, 998, 0, 0, 120, 270, 153, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {79, 79, "", Common, 0, 998, 0, 0, 120, 420, 153, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
    {77, 77, "", Common, 0, 69, 0, 0, 120, 570, 153, 130, 18, true, 0, {Box, 130, 1, false, true, 0}},
};

} // namespace

void Switch_FXCom_ControlStype(int layout)
{
    const int group = layout == 1 ? 121 : 122;
    // The sends, their types and the modulation boxes sit on the glass
    // picture in the organ page's layout.
    const int layoutBack = layout == 1 ? 0 : 1;
    for (EntryRow row : ProgramFx) {
        row.group = group;
        if (row.backStyle == LayoutBack)
            row.backStyle = layoutBack;
        ConfigureEntry(New_ProgramModule::QVSCOM.at(std::size_t(row.index)), EntryOf(row));
    }
    New_ProgramModule::QVSCOM[86].KnobType = 1;
    New_ProgramModule::QVSCOM[87].KnobType = 1;
}

void Initialize_commonCOMM()
{
    ConfigureRows(New_ProgramModule::QVSCOM, PitchBendAndOutput);
    New_ProgramModule::QVSCOM[55].KnobType = 1;
    New_ProgramModule::QVSCOM[58].KnobType = 2;
}

void Initialize_commonLFO() { ConfigureRows(New_ProgramModule::QVSCOM, ProgramLfo); }

void Initialize_commonASR() { ConfigureRows(New_ProgramModule::QVSCOM, ProgramAsr); }

void Initialize_commonFUN() { ConfigureRows(New_ProgramModule::QVSCOM, ProgramFunctions); }

} // namespace LayerBoundsModule
