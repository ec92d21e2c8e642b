#include "multi/New_SetupModule.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/SetupRows.h"

namespace {

constexpr int Z = SetupGroup::Zone;

// Kinds of look: value box opening the value list, LED, knob, vertical
// slider, value field dragged sideways.
using EntryRowCodes::Box;
using EntryRowCodes::Knob;
using EntryRowCodes::Led;
using EntryRowCodes::NumberBox;
using EntryRowCodes::VSlider;
using SetupRows::at;

// The zone's common settings: whether it plays, its channel, destination and
// program, key and velocity range, transpose, level, pan, bend ranges and
// velocity response. The key and velocity range, the program and the two
// entries the page does not show are placed hidden: the page edits the
// ranges through its drawn range controls and the program through its
// program display.
// clang-format off
constexpr SetupRow ZoneRows[] = {
    {2, "Active", 1, 2, Z, 0, 0, 0, 5, at(223, 8, 50, 32, true, 0, Led, 40, 0, false, 0)},
    {3, "Channel", 1, 16, Z, 0, 0, 1, 2, at(15, 54, 98, 24, true, 0, Box, 40, 1, false, 0)},
    {4, "Destination", 0, 7, Z, 0, 0, 2, 6, at(15, 78, 190, 24, true, 0, Box, 112, 1, false, 0)},
    {5, "Bend Range Up ST", -1, 127, Z, 0, 0, 3, 17, at(573, 126, 160, 22, true, 1, NumberBox, 50, 1, true, 140)},
    {11, "MIDI Bank", 0, 2048, Z, 0, 0, 8, 0, at(15, 126, 103, 24, true, 0, NumberBox, 50, 1, true, 140)},
    {12, "MIDI Program", 0, 127, Z, 0, 0, 9, 4, at(15, 150, 103, 24, true, 0, NumberBox, 30, 1, true, 140)},
    {13, "Entry Prog Chg", 0, 1, Z, 0, 0, 10, 9, at(143, 150, 112, 17, true, 0, Led, 30, 1, false, 0)},
    {14, "Bank Mode", 0, 4, Z, 0, 0, 11, 7, at(143, 126, 133, 24, true, 0, Box, 65, 1, true, 140)},
    {17, "Key Zone Low", 0, 127, Z, 0, 0, 15, 1000, at(420, -27, 58, 24, false, 0, NumberBox, 70, 1, true, 140)},
    {18, "Key Zone High", 0, 127, Z, 0, 0, 16, 1000, at(764, -27, 58, 24, false, 0, NumberBox, 70, 1, true, 140)},
    {19, "Note Map", 0, 12, Z, 0, 0, 17, 11, at(418, 62, 128, 22, true, 0, Box, 70, 1, false, 0)},
    {21, "Transpose", -128, 127, Z, 0, 0, 18, 10, at(418, 38, 128, 22, true, 0, NumberBox, 60, 1, true, 140)},
    {22, "Arp Off/On", 0, 1, Z, 0, 0, 19, 9, at(-573, 172, 97, 17, false, 0, Led, 30, 1, false, 0)},
    {26, "Volume", -1, 127, Z, 0, 0, 23, 16, at(283, 9, 55, 180, true, 0, VSlider, 40, 0, true, 120)},
    {28, "Pan", -1, 127, Z, 0, 0, 25, 16, at(343, 112, 60, 78, true, 2, Knob, 40, 1, true, 140)},
    {31, "Vel Scale", -300, 300, Z, 1, 0, 0, 12, at(573, 88, 100, 22, true, 0, NumberBox, 45, 1, true, 140)},
    {33, "Offset", -128, 127, Z, 1, 0, 1, 0, at(680, 88, 80, 22, true, 0, NumberBox, 38, 1, true, 140)},
    {34, "Velocity Low", 0, 127, Z, 1, 0, 2, 0, at(938, 9, 58, 24, false, 0, NumberBox, 70, 1, true, 140)},
    {35, "Velocity High", 0, 127, Z, 1, 0, 3, 0, at(938, 141, 58, 24, false, 0, NumberBox, 70, 1, true, 140)},
    {36, "Vel Curve", 1, 9, Z, 1, 0, 4, 14, at(573, 62, 187, 22, true, 0, Box, 110, 1, false, 0)},
    {37, "Mode", 0, 1, Z, 1, 0, 5, 83, at(573, 38, 135, 22, true, 0, Box, 80, 1, false, 0)},
    {38, "", 0, 127, Z, 1, 0, 6, 0, at(720, 38, 40, 22, true, 0, NumberBox, 38, 1, true, 140)},
    {40, "Input Channel.", 0, 34, Z, 0, 0, 36, 167, at(-150, 102, 190, 22, false, 0, Box, 112, 1, false, 0)},
    {93, "Program Assign", 1, 2048, Z, 0, 0, 14, 1, at(128, -36, 189, 24, false, 0, Box, 220, 1, true, 140)},
    {95, "Bend Range Dn ST", -1, 127, Z, 0, 0, 34, 17, at(573, 150, 160, 22, true, 1, NumberBox, 50, 1, true, 140)},
};
// Two blank entries the page places hidden; they stay without identity.
constexpr SetupRow PlacedBlanks[] = {
    {27, "", 0, 0, 0, 0, 0, 0, 0, at(-343, 9, 55, 180, false, 0, VSlider, 40, 0, true, 120)},
    {29, "", 0, 0, 0, 0, 0, 0, 0, at(-474, 112, 60, 78, false, 0, Knob, 40, 1, true, 140)},
};
// clang-format on

} // namespace

namespace New_SetupModule {

void Initialize_QVSSTP_ini_Zone()
{
    SetupRows::Create(MLT_ZONE, 2, 95);
    SetupRows::SetUpAddressed(MLT_ZONE, ZoneRows);
}

void Initialize_QVSSTP_IF_Zone()
{
    SetupRows::Place(MLT_ZONE, ZoneRows);
    SetupRows::Place(MLT_ZONE, PlacedBlanks);
    // The LED's look takes the range to 0..1; "Active" counts 1 and 2.
    QvSVirPRGCont& active = MLT_ZONE.at(ZoneActiveId);
    active.Min = 1;
    active.Max = 2;
}

} // namespace New_SetupModule

void New_SetupModule::AssignZoneProgram(int zone, int program)
{
    if (MLT_ZONE.size() <= std::size_t(ProgramAssignId))
        return;
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    const int zoneCount = multi ? multi->read_ZONE_COUNT() : 0;
    if (zone >= 0 && zone < zoneCount)
        MLT_ZONE[ProgramAssignId].PutValue(0, zone, program);
}
