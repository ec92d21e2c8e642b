#include "multi/New_SetupModule.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "multi/Setup_Menu_Module.h"

namespace {

constexpr int ZoneGroup = ParameterFamily::ZoneGroup;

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
    Initialize_QVSST_ini_IF_Common();
    Initialize_QVSST_effect();
    // The effect editor's own tables are built here once that editor exists.
    Initialize_QVSST_meq();
    Initialize_QVSSTP_ini_Zone();
    Initialize_QVSSTP_ini_Wheels();
    Initialize_QVSSTP_ini_Pressure();
    Initialize_QVSSTP_ini_PedalCC();
    Initialize_QVSSTP_ini_Sliders_RT9();
    Initialize_QVSSTP_ini_PedalSW();
    Initialize_QVSSTP_ini_KeySW();
    Initialize_QVSSTP_ini_Switches_RT9();
    Initialize_QVSSTP_ini_Riff();

    const int multi = ParameterFamily::Multi;
    QvSVirPRGCont::setChangeHandler(multi, [](QvSVirPRGCont& control, const QvSVirPRGCont::ParameterAction& action) {
        STP_ValueChanged(control, action.index, action.id, action.value);
    });
}

} // namespace New_SetupModule
