#include "multi/New_SetupModule_Controllers.h"

#include "multi/New_SetupModule.h"
#include "multi/SetupBlocks.h"

namespace {

using SetupBlocks::Block;
using SetupBlocks::Field;
using namespace New_SetupModule;

// The pages draw their own column headers, so no entry shows its caption;
// "Mode" is still how the pages know a row's mode entry.
constexpr EntryLook ControllerBoxLook{ControlKind::ValueBox, 0, 1, false, false, 0};
constexpr EntryLook controllerBox(int valueWidth)
{
    EntryLook look = ControllerBoxLook;
    look.valueLabWidth = valueWidth;
    return look;
}
constexpr EntryLook ControllerDrag{ControlKind::DragBox, 50, 1, true, false, 140};

// The seven settings of one controller, in the order they are set up and
// placed. The parameter number is not the field number: Entry is field 4
// but parameter 5, Mode field 7 but parameter 14.
constexpr SetupRow ControllerFields[] = {
    Field(0, "Destination", -1, 181, 0, 188, 204, 0, 130, 22, true, controllerBox(130)),
    Field(2, "Scale", -300, 300, 1, 19, 356, 0, 50, 22, true, ControllerDrag),
    Field(3, "Offset", -128, 127, 2, 0, 430, 0, 50, 22, true, ControllerDrag),
    Field(4, "Entry", -1, 127, 5, 37, 640, 0, 50, 22, true, ControllerDrag),
    Field(5, "Exit", -1, 127, 6, 37, 720, 0, 50, 22, true, ControllerDrag),
    Field(6, "Curve", 1, 3, 7, 14, 500, 0, 100, 22, true, controllerBox(100)),
    Field(ControllerModeField, "Mode", -1, 0, 14, 67, 104, 0, 80, 22, true, controllerBox(80)),
};

// "Pitch Up", "Pitch Down", "Mod Wheel".
constexpr Block WheelBlocks[] = {{0, 72}, {1, 122}, {2, 172}};
constexpr Block PressureBlocks[] = {{3, 72}};
// The page lists the first pedal only; the second is built and placed a row
// lower all the same, so that a page that lists it finds it ready.
constexpr Block PedalCCBlocks[] = {{8, 72}, {9, 122}};
// The knobs in page order ("Knob 1" to "Knob 12"), which is not controller
// order: the keyboard's filter, envelope and effect knobs were numbered
// apart from the four zone knobs.
constexpr Block KnobBlocks[] = {{4, 22},   {5, 72},   {6, 122},  {7, 172},  {14, 222}, {19, 272},
                           {20, 322}, {21, 372}, {15, 422}, {16, 472}, {17, 522}, {18, 572}};

constexpr auto WheelRows = SetupBlocks::Rows(ControllerFields, WheelBlocks, ControllerStride, SetupGroup::Wheels, ControllerSegment);
constexpr auto PressureRows = SetupBlocks::Rows(ControllerFields, PressureBlocks, ControllerStride, SetupGroup::Pressure, ControllerSegment);
constexpr auto PedalCCRows = SetupBlocks::Rows(ControllerFields, PedalCCBlocks, ControllerStride, SetupGroup::PedalCC, ControllerSegment);
constexpr auto KnobRows = SetupBlocks::Rows(ControllerFields, KnobBlocks, ControllerStride, SetupGroup::Sliders, ControllerSegment);

} // namespace

namespace New_SetupModule {

void Initialize_QVSSTP_ini_Wheels()
{
    SetupRows::Create(MLT_CNT, 0, 27);
    SetupRows::SetUpAddressed(MLT_CNT, WheelRows);
}

void Initialize_QVSSTP_ini_Pressure()
{
    SetupRows::Create(MLT_CNT, 30, 37);
    SetupRows::SetUpAddressed(MLT_CNT, PressureRows);
}

void Initialize_QVSSTP_ini_PedalCC()
{
    SetupRows::Create(MLT_CNT, 80, 97);
    SetupRows::SetUpAddressed(MLT_CNT, PedalCCRows);
}

void Initialize_QVSSTP_ini_Sliders_RT9()
{
    SetupRows::Create(MLT_CNT, 40, 77);
    SetupRows::Create(MLT_CNT, 140, 147);
    SetupRows::Create(MLT_CNT, 190, 217);
    SetupRows::Create(MLT_CNT, 150, 187);
    SetupRows::SetUpAddressed(MLT_CNT, KnobRows);
}

void Initialize_QVSSTP_IF_Wheels()
{
    SetupRows::Place(MLT_CNT, WheelRows);
}

void Initialize_QVSSTP_IF_Pressure()
{
    SetupRows::Place(MLT_CNT, PressureRows);
}

void Initialize_QVSSTP_IF_PedalCC()
{
    SetupRows::Place(MLT_CNT, PedalCCRows);
}

void Initialize_QVSSTP_IF_sliders_RT9()
{
    SetupRows::Place(MLT_CNT, KnobRows);
}

} // namespace New_SetupModule
