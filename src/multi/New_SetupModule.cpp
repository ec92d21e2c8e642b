#include "multi/New_SetupModule.h"

#include "device/DumpReq_Module.h"
#include "device/NRPN_Module_MultiMaster.h"
#include "effects/New_FXModule_Tables.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/EditFollowers.h"
#include "multi/MultiValues.h"
#include "multi/Setup_Menu_Module.h"

namespace {

using namespace SetupGroup;

bool isZoneLevel(int group)
{
    switch (group) {
    case Wheels:
    case Riff:
    case Sliders:
    case Switches:
    case PedalSwitches:
    case Zone:
    case Pressure:
    case Keys:
    case PedalCC:
        return true;
    default:
        return false;
    }
}

// Sends a zone value with the address of the entry of that id.
void sendZone(const MultiClass& multi, const QvSVirPRGCont& entry, int zone, int id, int value)
{
    multi.Upd_Zone(zone, id, value, entry.NRPN_s, entry.NRPN_i, entry.NRPN_p);
}

const QvSVirPRGCont& riffEntry(int id) { return New_SetupModule::MLT_RIFF.at(std::size_t(id)); }

// The riff tempo field holds a tempo source below 20, else a fixed tempo in
// hundredths of a beat per minute.
constexpr int LowestRiffTempo = 20;
constexpr int RiffTempoBPMMode = 1;
constexpr int DefaultTempo = 12000;

int riffTempoHundredths(const MultiClass& multi, int zone)
{
    const int field = multi.r_MULTI_PAR_VALUE(Riff, zone, New_SetupModule::RiffTempoId);
    return field >= LowestRiffTempo ? field % 100 : 0;
}

void storeRiffTempo(MultiClass& multi, int zone, int field)
{
    multi.w_MULTI_PAR_VALUE(Riff, zone, New_SetupModule::RiffTempoId, field);
}

// Returns false when the edit ends here (a riff start or stop part, which
// neither refreshes the zone nor marks the multi changed).
bool riffEdit(MultiClass& multi, const QvSVirPRGCont& control, int zone, int id, int value)
{
    using namespace New_SetupModule;
    if (id >= RiffStartBarId && id <= RiffStopFractionId) {
        Change_Riff_Part(zone, id, value);
        return false;
    }
    switch (id) {
    case RiffTempoId:
        // "BPM" starts the riff at the default tempo; the field keeps the
        // tempo itself, as a mode value of 1 means nothing to the keyboard.
        if (value == RiffTempoBPMMode) {
            storeRiffTempo(multi, zone, DefaultTempo);
            sendZone(multi, control, zone, id, DefaultTempo);
            sendZone(multi, riffEntry(RiffTempoFractionId), zone, RiffTempoFractionId, 0);
        } else if (value >= -2 && value <= 0) {
            storeRiffTempo(multi, zone, value);
            sendZone(multi, control, zone, id, value);
        }
        break;
    case RiffTempoBpmId: {
        const int field = value * 100 + riffTempoHundredths(multi, zone);
        storeRiffTempo(multi, zone, field);
        sendZone(multi, riffEntry(RiffTempoId), zone, RiffTempoId, field);
        break;
    }
    case RiffTempoFractionId: {
        // The hundredths belong to a fixed tempo only; a tempo source keeps
        // its own value.
        const int field = multi.r_MULTI_PAR_VALUE(Riff, zone, RiffTempoId);
        if (field >= LowestRiffTempo)
            storeRiffTempo(multi, zone, field / 100 * 100 + value);
        sendZone(multi, control, zone, id, value);
        break;
    }
    default:
        multi.w_MULTI_PAR_VALUE(Riff, zone, id, value);
        sendZone(multi, control, zone, id, value);
        break;
    }
    return true;
}

void zoneEdit(MultiClass& multi, QvSVirPRGCont& control, int zone, int id, int value)
{
    using namespace New_SetupModule;
    if (id == ProgramAssignId) {
        // The bank and the number in bank are stored and sent first, each
        // through this handler.
        control.ValueLabel = Setup_Menu_Module::SelectPrgForSetup(zone, value);
        multi.write_ZONE_Common_Program(zone, value);
        sendZone(multi, control, zone, id, value);
        EditFollowers::NavigationTree.run(&EditFollowers::Hooks::ZoneProgramAssigned, zone, value);
        return;
    }
    multi.w_MULTI_PAR_VALUE(Zone, zone, id, value);
    switch (id) {
    case ZoneChannelId:
        sendZone(multi, control, zone, id, value);
        multi.write_ZONE_Common_Channel(zone, value);
        break;
    case ZoneActiveId:
        sendZone(multi, control, zone, id, value);
        DumpReq_Module::ASK_SETUP_ZONE(0, zone);
        break;
    case MidiProgramId:
        // The keyboard counts programs in a bank from 0; 0 here is "none".
        sendZone(multi, control, zone, id, value == 0 ? 255 : value - 1);
        break;
    default:
        sendZone(multi, control, zone, id, value);
        break;
    }
}

// A zone's aux send level or output: stored by FX channel, sent with the
// message numbers of MultiClass::UpdFX (two per FX channel).
void auxEdit(MultiClass& multi, int group, int id, int value)
{
    struct Send {
        int group, first, number;
        void (MultiClass::*write)(int channel, int value);
    };
    constexpr Send Sends[] = {{Aux1Level, 3300, 34, &MultiClass::write_FX_AUX_1_Lev},
                              {Aux2Level, 3400, 66, &MultiClass::write_FX_AUX_2_Lev},
                              {Aux1Route, 3100, 98, &MultiClass::write_FX_AUX_1_Rt},
                              {Aux2Route, 3200, 130, &MultiClass::write_FX_AUX_2_Rt}};
    for (const Send& s : Sends) {
        if (s.group != group)
            continue;
        const int channel = id - s.first;
        (multi.*s.write)(channel, value);
        multi.UpdFX(s.number + 2 * channel, value);
    }
}

void tempoEdit(MultiClass& multi, int id, int value)
{
    constexpr int TempoId = 1025, ClockSourceId = 1026, LowestTempo = 30, DefaultBPM = 120;
    multi.w_MULTI_PAR_VALUE(Tempo, 0, id, value);
    if (id == ClockSourceId) {
        if (value != 0) {
            multi.SendCommand(TempoId, 0);
            return;
        }
        int tempo = multi.r_MULTI_PAR_VALUE(Tempo, 0, TempoId);
        if (tempo == 0)
            tempo = DefaultBPM;
        tempo = std::max(tempo, LowestTempo);
        multi.w_MULTI_PAR_VALUE(Tempo, 0, TempoId, tempo);
        multi.SendCommand(TempoId, tempo);
        return;
    }
    multi.SendCommand(id, value);
}

} // namespace

namespace New_SetupModule {

void STP_ValueChanged(QvSVirPRGCont& control, int zone, int id, int value)
{
    MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi)
        return;
    const int group = control.Group;
    if (isZoneLevel(group)) {
        // A zone the edited multi does not hold is not sent either: the
        // keyboard and the editor would no longer agree.
        multi->Calculate_Offsets();
        if (zone < 0 || zone >= int(multi->ZoneTable.size()))
            return;
    }
    switch (group) {
    case Aux1Level:
    case Aux2Level:
    case Aux1Route:
    case Aux2Route:
        auxEdit(*multi, group, id, value);
        STP_Update(control, zone, id);
        break;
    case Aux1Override:
    case Aux1OverrideOutput:
    case Aux2Override:
    case Aux2OverrideOutput:
        multi->w_MULTI_PAR_VALUE(group, zone, id, value);
        multi->UpdFX(id - 3000, value);
        STP_Update(control, zone, id);
        break;
    case FXOutput:
        NRPN_Module::Send_NRPN_SetFX(1, id - 3700, 6, value);
        break;
    case FXAllocation:
        // The keyboard decides the allocation: it is sent first and read
        // back whole from the keyboard's effects block.
        multi->UpdFX(id - 2998, value);
        multi->w_MULTI_PAR_VALUE(group, zone, id, value);
        STP_Update(control, zone, id);
        DumpReq_Module::ASK_SETUP_FX(0);
        break;
    case Compressor:
    case EQ:
    case EQCompBar:
        // The effects block has no parameter message for these: the edit
        // goes into the block, and the block to the keyboard a moment later.
        multi->w_MULTI_PAR_VALUE(group, zone, id, value);
        multi->UpdFX(id - 2000, value);
        STP_Update(control, zone, id);
        break;
    case Base:
        multi->w_MULTI_PAR_VALUE(group, 0, id, value);
        multi->SendCommand(id - 1000, value);
        STP_Update(control, 0, id);
        break;
    case Tempo:
        tempoEdit(*multi, id, value);
        STP_Update(control, 0, id);
        break;
    case Wheels:
    case Pressure:
    case Sliders:
    case PedalCC:
    case PedalSwitches:
    case Switches:
    case Keys:
        multi->w_MULTI_PAR_VALUE(group, zone, id, value);
        sendZone(*multi, control, zone, id, value);
        STP_UpdateZones(control, zone, id);
        break;
    case Zone:
        zoneEdit(*multi, control, zone, id, value);
        STP_UpdateZones(control, zone, id);
        break;
    case Riff:
        if (!riffEdit(*multi, control, zone, id, value))
            return;
        STP_UpdateZones(control, zone, id);
        break;
    default:
        break;
    }
    Win_Manage_Module::SetupHasChanged = true;
}

void STP_Par_MouseUp(QvSVirPRGCont&, int, int, int) {}
void STP_RightClick(QvSVirPRGCont&, int, int) {}
void FinishMakeNRPNS() {}

void Initialize_QVSSTP()
{
    InstallMultiValues();
    Initialize_QVSST_ini_IF_Common();
    Initialize_QVSST_effect();
    New_FXModule::Initialize_QVSFX();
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

    using Kind = QvSVirPRGCont::HandlerKind;
    const int multi = ParameterFamily::Multi;
    QvSVirPRGCont::setChangeHandler(multi, [](QvSVirPRGCont& control, const QvSVirPRGCont::ParameterAction& action) {
        STP_ValueChanged(control, action.index, action.id, action.value);
    });
    QvSVirPRGCont::setHandler(Kind::ShowMenu, multi,
                              [](QvSVirPRGCont& control, const QvSVirPRGCont::ParameterAction& action) {
                                  STP_ShowMenu(control, action.index, action.id, action.x, action.y);
                              });
    QvSVirPRGCont::setHandler(Kind::MouseUp, multi,
                              [](QvSVirPRGCont& control, const QvSVirPRGCont::ParameterAction& action) {
                                  STP_Par_MouseUp(control, action.index, action.id, action.value);
                              });
    QvSVirPRGCont::setHandler(Kind::RightClick, multi,
                              [](QvSVirPRGCont& control, const QvSVirPRGCont::ParameterAction& action) {
                                  STP_RightClick(control, action.index, action.id);
                              });
}

} // namespace New_SetupModule
