#include "multi/New_SetupModule.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "multi/Setup_Menu_Module.h"

namespace {

void makeTable(std::vector<QvSVirPRGCont>& table)
{
    table.assign(5301, QvSVirPRGCont());
    for (int id = 0; id <= 5300; ++id) {
        table[id].xIndex = id;
        table[id].DomainType = ParameterFamily::Multi;
        // An entry the table gives no range of its own takes 0 to 127.
        table[id].Max = 127;
    }
}

constexpr int ZoneGroup = ParameterFamily::ZoneGroup;

// The zone page's entries: what each is called, its range, the segment,
// instance and parameter number of its zone parameter message, and its
// value-text format.
struct ZoneRow {
    int id;
    const char* caption;
    int min, max;
    int segment, instance, parameter;
    int format;
};

// The zone's program, and the bank and number in bank the keyboard addresses
// it by; the key and velocity range.
constexpr ZoneRow ZoneRows[] = {
    {New_SetupModule::MidiBankId, "MIDI Bank", 0, 2048, 0, 0, 8, 0},
    {New_SetupModule::MidiProgramId, "MIDI Program", 0, 127, 0, 0, 9, 4},
    {New_SetupModule::KeyZoneLowId, "Key Zone Low", 0, 127, 0, 0, 15, 1000},
    {New_SetupModule::KeyZoneHighId, "Key Zone High", 0, 127, 0, 0, 16, 1000},
    {New_SetupModule::VelocityLowId, "Velocity Low", 0, 127, 1, 0, 2, 0},
    {New_SetupModule::VelocityHighId, "Velocity High", 0, 127, 1, 0, 3, 0},
    {New_SetupModule::ProgramAssignId, "Program Assign", 1, 2048, 0, 0, 14, 1},
};

// The zone's program field in the edited multi: a signed 16-bit big-endian
// value. A zone the image does not hold is left alone.
void storeZoneProgram(MultiClass& multi, int zone, int program)
{
    const QList<MultiZones::Zone> zones = MultiZones::Walk(multi.DATA, MultiZones::Rules::EditBuffer);
    if (zone < 0 || zone >= zones.size())
        return;
    const int at = zones[zone].program;
    if (at < 0 || at + 1 >= multi.DATA.size())
        return;
    multi.DATA[at] = char((program >> 8) & 0xFF);
    multi.DATA[at + 1] = char(program & 0xFF);
}

} // namespace

namespace New_SetupModule {

void STP_ValueChanged(QvSVirPRGCont& control, int zone, int id, int value)
{
    if (Declaration_Module::GONOT || control.Group != ZoneGroup)
        return;
    if (id == ProgramAssignId)
        control.ValueLabel = Setup_Menu_Module::SelectPrgForSetup(zone, value);
    MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi)
        return;
    // A value the edited multi cannot hold does not go to the keyboard
    // either: the two would no longer agree.
    if (!multi->w_MULTI_PAR_VALUE(ZoneGroup, zone, id, value))
        return;
    if (id == ProgramAssignId)
        storeZoneProgram(*multi, zone, value);
    multi->Upd_Zone(zone, id, value, control.NRPN_s, control.NRPN_i, control.NRPN_p);
    Win_Manage_Module::SetupHasChanged = true;
}

void Initialize_QVSSTP()
{
    makeTable(MLT_ZONE);
    for (const ZoneRow& row : ZoneRows)
        MLT_ZONE[row.id].SetCont(row.id, QLatin1String(row.caption), row.min, row.max, ParameterFamily::Multi, ZoneGroup,
                                 row.segment, row.instance, row.parameter, row.format);

    makeTable(MLT_RIFF);
    const int multi = ParameterFamily::Multi;
    MLT_RIFF[260].Setup(260, multi, 35, 1, 2560, QStringLiteral("Song"));
    MLT_RIFF[265].Setup(265, multi, 35, 0, 127, QStringLiteral("Root Note"));
    MLT_RIFF[266].Setup(266, multi, 35, 0, 127, QStringLiteral("Trigger Low"));
    MLT_RIFF[267].Setup(267, multi, 35, 0, 127, QStringLiteral("Trigger High"));
    MLT_RIFF[268].Setup(268, multi, 35, 0, 127, QStringLiteral("Release Low"));
    MLT_RIFF[269].Setup(269, multi, 35, 0, 127, QStringLiteral("Release High"));

    QvSVirPRGCont::setChangeHandler(multi, [](QvSVirPRGCont& control, const QvSVirPRGCont::ParameterAction& action) {
        STP_ValueChanged(control, action.index, action.id, action.value);
    });
}

} // namespace New_SetupModule
