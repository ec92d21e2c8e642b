#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Controllers.h"
#include "multi/SetupBlocks.h"

#include <span>

namespace {

using SetupBlocks::Block;
using SetupBlocks::Field;
using namespace New_SetupModule;

constexpr EntryLook switchBox(int valueWidth, int align = 1)
{
    return {ControlKind::ValueBox, valueWidth, align, false, true, 0};
}
constexpr EntryLook switchDrag(int valueWidth, int align, int sliderSize)
{
    return {ControlKind::DragBox, valueWidth, align, true, true, sliderSize};
}
constexpr EntryLook ChordDrag = switchDrag(40, 0, 140);

// The chord set: eight keys and their velocity. It lies over the controller
// set and starts hidden; a row shows one set or the other by its "Mode".
// The parameter number is not the field number: the keys are fields 10 to
// 17 but parameters 21 to 28, the velocity field 18 but parameter 20.
#define RT9_CHORD(left, velocityLeft, dy)                                                                              \
    Field(10, "Key 1", -1, 127, 21, 1000, left + 0, dy, 40, 32, false, ChordDrag),                                     \
        Field(11, "Key 2", -1, 127, 22, 1000, left + 50, dy, 40, 32, false, ChordDrag),                                \
        Field(12, "Key 3", -1, 127, 23, 1000, left + 100, dy, 40, 32, false, ChordDrag),                               \
        Field(13, "Key 4", -1, 127, 24, 1000, left + 150, dy, 40, 32, false, ChordDrag),                               \
        Field(14, "Key 5", -1, 127, 25, 1000, left + 200, dy, 40, 32, false, ChordDrag),                               \
        Field(15, "Key 6", -1, 127, 26, 1000, left + 250, dy, 40, 32, false, ChordDrag),                               \
        Field(16, "Key 7", -1, 127, 27, 1000, left + 300, dy, 40, 32, false, ChordDrag),                               \
        Field(17, "Key 8", -1, 127, 28, 1000, left + 350, dy, 40, 32, false, ChordDrag),                               \
        Field(18, "Velocity", 0, 127, 20, 302, velocityLeft, dy, 50, 32, false, ChordDrag)

// What a switch sends in controller mode, the same on every page: ON over
// OFF value, entry over exit state.
#define RT9_SWITCH_VALUES                                                                                              \
    Field(2, "ON Value", -1, 127, 2, 37, 498, 0, 112, 20, true, switchDrag(50, 1, 140)),                                     \
        Field(3, "OFF Value", -1, 127, 3, 37, 498, 24, 112, 20, true, switchDrag(50, 1, 140)),                               \
        Field(4, "Entry State", -1, 1, 4, 26, 622, 0, 132, 20, true, switchBox(60)),                                         \
        Field(5, "Exit State", -1, 1, 5, 26, 622, 24, 132, 20, true, switchBox(60))

// A switch or switch pedal: "Mode" over "Type", then the controller set
// (destination, ON over OFF value, entry over exit state) or the chord set.
constexpr SetupRow SwitchFields[] = {
    Field(0, "Destination", -1, 181, 0, 188, 283, 0, 200, 20, true, switchBox(130)),
    RT9_SWITCH_VALUES,
    Field(6, "Type", 0, 1, 6, 25, 133, 24, 130, 20, true, switchBox(88)),
    Field(SwitchModeField, "Mode", -1, 1, 17, 67, 133, 0, 130, 20, true, switchBox(88)),
    RT9_CHORD(360, 286, 12),
};

// A key switch: a switch with a note of its own ("Key") and "Do", between
// "Mode" and the sets, on a layout of its own.
constexpr SetupRow KeyFields[] = {
    Field(0, "Destination", -1, 181, 0, 188, 349, 5, 130, 32, true, switchBox(130, 0)),
    RT9_SWITCH_VALUES,
    Field(6, "Type", 0, 1, 6, 25, 93, 24, 120, 20, true, switchBox(88)),
    Field(SwitchModeField, "Mode", -1, 1, 17, 67, 93, 0, 120, 20, true, switchBox(88)),
    Field(8, "Key", -1, 127, 19, 1000, 239, 25, 90, 20, true, switchDrag(60, 1, 0)),
    Field(9, "Do", 0, 1, 18, 303, 239, 0, 90, 20, true, switchBox(60)),
    RT9_CHORD(420, 346, 12),
};
#undef RT9_CHORD
#undef RT9_SWITCH_VALUES

// The switches page from the top: "Variation Sw.", "Arp Switch", an empty
// row, "Zone 1" to "Zone 4". Switches 12 to 16 have entries that no page
// shows.
constexpr int PlacedSwitches = 6;
constexpr Block SwitchBlocks[] = {{4, 4},   {3, 54},  {8, 154}, {9, 204}, {10, 254}, {11, 304},
                              {12, 0},  {13, 0},  {14, 0},  {15, 0},  {16, 0}};
// "Pedal SW 1a", "Pedal SW 1b", "Pedal SW 2a", "Pedal SW 2b": the second row
// is switch 17, out of number order.
constexpr Block PedalSWBlocks[] = {{5, 54}, {17, 104}, {6, 154}, {7, 204}};
// "Key 1" to "Key 12": switches 18 to 29, 50 pixels apart from 4.
constexpr Block KeyBlocks[] = {{18, 4},   {19, 54},  {20, 104}, {21, 154}, {22, 204}, {23, 254},
                          {24, 304}, {25, 354}, {26, 404}, {27, 454}, {28, 504}, {29, 554}};

constexpr auto SwitchRows = SetupBlocks::Rows(SwitchFields, SwitchBlocks, SwitchStride, SetupGroup::Switches, SwitchSegment);
constexpr auto PedalSWRows = SetupBlocks::Rows(SwitchFields, PedalSWBlocks, SwitchStride, SetupGroup::PedalSwitches, SwitchSegment);
constexpr auto KeyRows = SetupBlocks::Rows(KeyFields, KeyBlocks, SwitchStride, SetupGroup::Keys, SwitchSegment);

// Every id of each block, field numbers 0 to 18, is made a blank entry first.
void createBlocks(std::span<const Block> blocks)
{
    for (const Block& b : blocks)
        SetupRows::Create(MLT_SW, SwitchStride * b.instance, SwitchStride * b.instance + 18, SetupRows::SwitchTableSize);
}

} // namespace

namespace New_SetupModule {

void Initialize_QVSSTP_ini_PedalSW()
{
    createBlocks(PedalSWBlocks);
    SetupRows::SetUpAddressed(MLT_SW, PedalSWRows);
}

void Initialize_QVSSTP_ini_KeySW()
{
    createBlocks(KeyBlocks);
    SetupRows::SetUpAddressed(MLT_SW, KeyRows);
}

void Initialize_QVSSTP_ini_Switches_RT9()
{
    createBlocks(SwitchBlocks);
    SetupRows::SetUpAddressed(MLT_SW, SwitchRows);
}

void Initialize_QVSSTP_IF_Switches_RT9()
{
    SetupRows::Place(MLT_SW, std::span(SwitchRows).first(PlacedSwitches * std::size(SwitchFields)));
}

void Initialize_QVSSTP_IF_PedalSW()
{
    SetupRows::Place(MLT_SW, PedalSWRows);
}

void Initialize_QVSSTP_IF_KeySW()
{
    SetupRows::Place(MLT_SW, KeyRows);
}

} // namespace New_SetupModule
