#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

namespace {

constexpr int ZoneGroup = ParameterFamily::ZoneGroup;

// The zone's program, and the bank and number in bank the keyboard addresses
// it by; the key and velocity range.
constexpr SetupRow ZoneRows[] = {
    {New_SetupModule::MidiBankId, "MIDI Bank", 0, 2048, ZoneGroup, 0, 0, 8, 0},
    {New_SetupModule::MidiProgramId, "MIDI Program", 0, 127, ZoneGroup, 0, 0, 9, 4},
    {New_SetupModule::KeyZoneLowId, "Key Zone Low", 0, 127, ZoneGroup, 0, 0, 15, 1000},
    {New_SetupModule::KeyZoneHighId, "Key Zone High", 0, 127, ZoneGroup, 0, 0, 16, 1000},
    {New_SetupModule::VelocityLowId, "Velocity Low", 0, 127, ZoneGroup, 1, 0, 2, 0},
    {New_SetupModule::VelocityHighId, "Velocity High", 0, 127, ZoneGroup, 1, 0, 3, 0},
    {New_SetupModule::ProgramAssignId, "Program Assign", 1, 2048, ZoneGroup, 0, 0, 14, 1},
};

} // namespace

namespace New_SetupModule {

void Initialize_QVSSTP_ini_Zone()
{
    SetupRows::Create(MLT_ZONE, 2, 95);
    SetupRows::SetUpAddressed(MLT_ZONE, ZoneRows);
}

} // namespace New_SetupModule
