#include "model/MultiClass.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "device/NRPN_Module_MultiMaster.h"
#include "model/EQCompFields.h"
#include "model/MultiZones.h"
#include "multi/SetupEQTimer.h"

#include <algorithm>
#include <iterator>

namespace {

// One parameter: how its field is read and written, the zone (or item)
// passed through; a writer of nullptr stores nothing.
using Reader = int (*)(const MultiClass&, int zone);
using Writer = void (*)(MultiClass&, int zone, int value);
struct Entry {
    int id;
    Reader read;
    Writer write;
};

// The tables' lines: a field by zone (or FX channel), a field of the whole
// multi, and their read-only forms.
#define RT9_ZONE(id, name)                                                                                             \
    {id, [](const MultiClass& m, int z) { return m.read_##name(z); },                                                 \
     [](MultiClass& m, int z, int v) { m.write_##name(z, v); }}
#define RT9_WHOLE(id, name)                                                                                            \
    {id, [](const MultiClass& m, int) { return m.read_##name(); }, [](MultiClass& m, int, int v) { m.write_##name(v); }}
#define RT9_ZONE_RO(id, name) {id, [](const MultiClass& m, int z) { return m.read_##name(z); }, nullptr}
#define RT9_WHOLE_RO(id, name) {id, [](const MultiClass& m, int) { return m.read_##name(); }, nullptr}

// clang-format off
const Entry BaseFamily[] = {
    RT9_WHOLE(1016, BASE_Mutes),
    RT9_WHOLE(1022, BASE_AUX_FX_Channel),
    RT9_WHOLE(1024, BASE_DW6_Channel),
    RT9_WHOLE(1025, TEMPO_BPM),
    RT9_WHOLE(1026, TEMPO_ClockSource),
    RT9_WHOLE(1027, TEMPO_Fract),
};

const Entry ZoneCommonFamily[] = {
    RT9_ZONE(2, ZONE_Common_Status),
    RT9_ZONE(3, ZONE_Common_Channel),
    RT9_ZONE(4, ZONE_Common_Destination),
    RT9_ZONE(5, ZONE_Common_Bend_Range_Up_ST),
    RT9_ZONE(11, ZONE_Common_MIDI_Bank),
    RT9_ZONE(12, ZONE_Common_MIDI_Program),
    RT9_ZONE(13, ZONE_Common_Entry_Prog_Chg),
    RT9_ZONE(14, ZONE_Common_Bank_Mode),
    RT9_ZONE(17, ZONE_Common_Key_Zone_Low),
    RT9_ZONE(18, ZONE_Common_Key_Zone_High),
    RT9_ZONE(19, ZONE_Common_Note_Map),
    RT9_ZONE(21, ZONE_Common_Transpose),
    RT9_ZONE(22, ZONE_Common_Arp_OffOn),
    RT9_ZONE(26, ZONE_Common_Volume),
    RT9_ZONE(28, ZONE_Common_Pan),
    RT9_ZONE(31, ZONE_Common_Vel_Scale),
    RT9_ZONE(33, ZONE_Common_Vel_Offset),
    RT9_ZONE(34, ZONE_Common_Velocity_Low),
    RT9_ZONE(35, ZONE_Common_Velocity_High),
    RT9_ZONE(36, ZONE_Common_Vel_Curve),
    RT9_ZONE(37, ZONE_Common_Mode),
    RT9_ZONE(38, ZONE_Common_ModeFixed),
    RT9_ZONE(95, ZONE_Common_Bend_Range_Dn_ST),
};

const Entry RiffFamily[] = {
    RT9_ZONE(250, RIFF_RiffStartMS),
    RT9_ZONE(251, RIFF_RiffStartLS),
    RT9_ZONE(252, RIFF_RiffStartFraction),
    RT9_ZONE(253, RIFF_RiffStopMS),
    RT9_ZONE(254, RIFF_RiffStopLS),
    RT9_ZONE(255, RIFF_RiffStopFraction),
    RT9_ZONE(257, RIFF_Active),
    RT9_ZONE(260, RIFF_Song),
    RT9_ZONE(262, RIFF_Loop),
    RT9_ZONE(263, RIFF_RecChannel),
    RT9_ZONE(264, RIFF_Transpose),
    RT9_ZONE(265, RIFF_RootNote),
    RT9_ZONE(266, RIFF_TriggerLow),
    RT9_ZONE(267, RIFF_TriggerHigh),
    RT9_ZONE(268, RIFF_ReleaseLow),
    RT9_ZONE(269, RIFF_ReleaseHigh),
    RT9_ZONE(270, RIFF_CondRel),
    RT9_ZONE(271, RIFF_Local),
    RT9_ZONE(272, RIFF_SyncZone),
    RT9_ZONE(273, RIFF_SyncType),
    RT9_ZONE(274, RIFF_RelSyncZone),
    RT9_ZONE(275, RIFF_RelSyncType),
    RT9_ZONE(276, RIFF_Tempo),
    RT9_ZONE(277, RIFF_TempoFractional),
    RT9_ZONE(278, RIFF_SrcTrack),
    RT9_ZONE(281, RIFF_Start_1),
    RT9_ZONE(282, RIFF_Start_2),
    RT9_ZONE(285, RIFF_Stop_1),
    RT9_ZONE(286, RIFF_Stop_2),
    RT9_ZONE(288, RIFF_Velocity),
    RT9_ZONE(290, RIFF_Duration),
    RT9_ZONE(291, RIFF_TickOffset),
    RT9_ZONE(292, RIFF_TempoBPM),
};

const Entry ArpFamily[] = {
    RT9_ZONE_RO(1, ZONE_Arp_Beats),
    RT9_ZONE_RO(2, ZONE_Arp_Duration),
    RT9_ZONE_RO(3, ZONE_Arp_DurationMode),
    RT9_ZONE_RO(4, ZONE_Arp_DurationPattern),
    RT9_ZONE_RO(5, ZONE_Arp_KeyRangeH),
    RT9_ZONE_RO(6, ZONE_Arp_KeyRangeL),
    RT9_ZONE_RO(7, ZONE_Arp_Latch),
    RT9_ZONE_RO(8, ZONE_Arp_LimitOption),
    RT9_ZONE_RO(9, ZONE_Arp_Mode),
    RT9_ZONE_RO(10, ZONE_Arp_NumberSteps),
    RT9_ZONE_RO(11, ZONE_Arp_PlayOrder),
    RT9_ZONE_RO(12, ZONE_Arp_ShiftAmt),
    RT9_ZONE_RO(13, ZONE_Arp_ShiftLimit),
    RT9_ZONE_RO(14, ZONE_Arp_ShiftMode),
    RT9_ZONE_RO(15, ZONE_Arp_ShiftPattern),
    RT9_ZONE_RO(16, ZONE_Arp_State),
    RT9_WHOLE_RO(17, TEMPO_BPM),
    RT9_WHOLE_RO(18, TEMPO_Fract),
    RT9_ZONE_RO(19, ZONE_Arp_Velocity),
    RT9_ZONE_RO(20, ZONE_Arp_VelocityFixed),
    RT9_ZONE_RO(21, ZONE_Arp_VelocityPattern),
    RT9_ZONE_RO(23, ZONE_Arp_SyncType),
    RT9_WHOLE_RO(24, TEMPO_ClockSource),
};

// The overrides, by id; here the zone argument is unused.
const Entry OverrideFields[] = {
    RT9_WHOLE(3162, FX_Override_1_Chain),
    RT9_WHOLE(3164, FX_Override_2_Chain),
    RT9_WHOLE(3167, FX_Override_1_Yes),
    RT9_WHOLE(3169, FX_Override_2_Yes),
    RT9_WHOLE(3171, FX_Override_1_Output),
    RT9_WHOLE(3173, FX_Override_2_Output),
    RT9_WHOLE(3174, FX_Override_1_Mod),
    RT9_WHOLE(3175, FX_Override_2_Mod),
};

// Per FX channel, by the range's first id; here the "zone" is the channel.
const Entry FXChannelRanges[] = {
    RT9_ZONE(3000, FX_Allocation),
    RT9_ZONE(3100, FX_AUX_1_Rt),
    RT9_ZONE(3200, FX_AUX_2_Rt),
    RT9_ZONE(3300, FX_AUX_1_Lev),
    RT9_ZONE(3400, FX_AUX_2_Lev),
};
constexpr int FXChannels = 16;

// Controller and switch items by field code; here the "zone" is packed with
// the item by the caller.
using ItemReader = int (*)(const MultiClass&, int zone, int item);
using ItemWriter = void (*)(MultiClass&, int zone, int item, int value);
struct ItemEntry {
    int code;
    ItemReader read;
    ItemWriter write;
};
#define RT9_ITEM(code, name)                                                                                           \
    {code, [](const MultiClass& m, int z, int i) { return m.read_##name(z, i); },                                     \
     [](MultiClass& m, int z, int i, int v) { m.write_##name(z, i, v); }}
#define RT9_KEY(k)                                                                                                     \
    {10 + k, [](const MultiClass& m, int z, int i) { return m.read_ZONE_Switch_Key(z, i, k); },                       \
     [](MultiClass& m, int z, int i, int v) { m.write_ZONE_Switch_Key(z, i, k, v); }}

const ItemEntry ControlCodes[] = {
    RT9_ITEM(0, ZONE_Control_Destination),
    RT9_ITEM(2, ZONE_Control_Scale),
    RT9_ITEM(3, ZONE_Control_Offset),
    RT9_ITEM(4, ZONE_Control_EntryPos),
    RT9_ITEM(5, ZONE_Control_ExitValue),
    RT9_ITEM(6, ZONE_Control_Curve),
    RT9_ITEM(7, ZONE_Control_Mode),
};
const ItemEntry SwitchCodes[] = {
    RT9_ITEM(0, ZONE_Switch_Destination),
    RT9_ITEM(2, ZONE_Switch_ONValue),
    RT9_ITEM(3, ZONE_Switch_OFFValue),
    RT9_ITEM(4, ZONE_Switch_EntryState),
    RT9_ITEM(5, ZONE_Switch_ExitState),
    RT9_ITEM(6, ZONE_Switch_Type),
    RT9_ITEM(7, ZONE_Switch_Mode),
    RT9_KEY(0),
    RT9_KEY(1),
    RT9_KEY(2),
    RT9_KEY(3),
    RT9_KEY(4),
    RT9_KEY(5),
    RT9_KEY(6),
    RT9_KEY(7),
    RT9_ITEM(18, ZONE_Switch_Velocity),
    RT9_ITEM(19, ZONE_Switch_Trigger),
};
// clang-format on
#undef RT9_ZONE
#undef RT9_WHOLE
#undef RT9_ZONE_RO
#undef RT9_WHOLE_RO
#undef RT9_ITEM
#undef RT9_KEY

template <typename T, std::size_t N> const T* find(const T (&table)[N], int key)
{
    const auto it = std::find_if(std::begin(table), std::end(table), [key](const T& e) {
        if constexpr (requires { e.code; })
            return e.code == key;
        else
            return e.id == key;
    });
    return it == std::end(table) ? nullptr : it;
}

// An FX channel field: the range's entry and the channel.
const Entry* fxChannelField(int id, int& channel)
{
    for (const Entry& range : FXChannelRanges) {
        if (id >= range.id && id < range.id + FXChannels) {
            channel = id - range.id;
            return &range;
        }
    }
    return nullptr;
}

enum class Family { Base, ZoneCommon, Control, Switch, Riff, FX, Arp, None };

Family familyOf(int group)
{
    switch (group) {
    case 3:
    case 4:
        return Family::Base;
    case 43:
        return Family::ZoneCommon;
    case 7:
    case 37:
    case 70:
    case 441:
        return Family::Control;
    case 39:
    case 41:
    case 111:
        return Family::Switch;
    case 35:
        return Family::Riff;
    case 13:
    case 15:
    case 17:
    case 19:
    case 21:
    case 23:
    case 25:
    case 46:
        return Family::FX;
    case 470:
        return Family::Arp;
    default:
        return Family::None;
    }
}

// Whether the id names a field of a zone in the family's writable table.
bool zoneField(Family family, int id)
{
    switch (family) {
    case Family::ZoneCommon:
        return find(ZoneCommonFamily, id) != nullptr;
    case Family::Control:
        return id >= 0 && find(ControlCodes, id % 10) != nullptr;
    case Family::Switch:
        return id >= 0 && find(SwitchCodes, id % 100) != nullptr;
    case Family::Riff:
        return find(RiffFamily, id) != nullptr;
    default:
        return false;
    }
}

int readIn(const MultiClass& m, Family family, int zone, int id)
{
    int channel = 0;
    switch (family) {
    case Family::Base:
        if (const Entry* e = find(BaseFamily, id))
            return e->read(m, 0);
        return 0;
    case Family::ZoneCommon:
        if (const Entry* e = find(ZoneCommonFamily, id))
            return e->read(m, zone);
        return 0;
    case Family::Control:
        if (const ItemEntry* e = find(ControlCodes, id % 10); e && id >= 0)
            return e->read(m, zone, id / 10);
        return 0;
    case Family::Switch:
        if (const ItemEntry* e = find(SwitchCodes, id % 100); e && id >= 0)
            return e->read(m, zone, id / 100);
        return 0;
    case Family::Riff:
        if (const Entry* e = find(RiffFamily, id))
            return e->read(m, zone);
        return 0;
    case Family::FX:
        if (const Entry* e = fxChannelField(id, channel))
            return e->read(m, channel);
        if (const Entry* e = find(OverrideFields, id))
            return e->read(m, 0);
        return 0;
    case Family::Arp:
    case Family::None:
        break;
    }
    if (const Entry* e = find(OverrideFields, id))
        return e->read(m, 0);
    if (family == Family::Arp)
        if (const Entry* e = find(ArpFamily, id))
            return e->read(m, zone);
    return 0;
}

void writeIn(MultiClass& m, Family family, int zone, int id, int value)
{
    int channel = 0;
    const auto run = [&](const Entry* e, int at) {
        if (e && e->write)
            e->write(m, at, value);
    };
    switch (family) {
    case Family::Base:
        run(find(BaseFamily, id), 0);
        break;
    case Family::ZoneCommon:
        run(find(ZoneCommonFamily, id), zone);
        break;
    case Family::Control:
        if (const ItemEntry* e = find(ControlCodes, id % 10); e && id >= 0)
            e->write(m, zone, id / 10, value);
        break;
    case Family::Switch:
        if (const ItemEntry* e = find(SwitchCodes, id % 100); e && id >= 0)
            e->write(m, zone, id / 100, value);
        break;
    case Family::Riff:
        run(find(RiffFamily, id), zone);
        break;
    case Family::FX:
        if (const Entry* e = fxChannelField(id, channel))
            run(e, channel);
        break;
    case Family::Arp:
    case Family::None:
        // Arpeggiator edits and groups outside the table store nothing here.
        break;
    }
    if (family != Family::Arp)
        run(find(OverrideFields, id), 0);
}

// The multi EQ and compressor: compressor, EQ and the master-or-multi row,
// by their ids, which are their effects-section positions plus 2000.
bool eqCompGroup(int group) { return group == 5 || group == 9 || group == 11; }
constexpr int EQCompIdOffset = 2000;
// The old layout's effects section, where they lie.
constexpr int OldFXAt = 50;

// A key switch's note ("Key") and "Do": fields the keyboard keeps for a key
// switch but the zone's bytes have no place for. The other switch pages
// have no such fields.
bool keySwitchField(int group, int id)
{
    constexpr int KeySwitches = 111, KeyCode = 8, DoCode = 9;
    return group == KeySwitches && id >= 0 && (id % 100 == KeyCode || id % 100 == DoCode);
}

} // namespace

// Each access walks the image afresh, so a value is never read from or stored
// at the positions of an image that has since changed shape.
int MultiClass::r_MULTI_PAR_VALUE(int group, int zone, int id) const
{
    if (eqCompGroup(group))
        return HoldsEQComp(id - EQCompIdOffset) ? EQCompFields::Read(DATA, OldFXAt, id - EQCompIdOffset) : 0;
    MultiClass walked;
    walked.DATA = DATA;
    walked.Calculate_Offsets();
    if (keySwitchField(group, id)) {
        // A zone the image no longer holds keeps nothing.
        if (zone < 0 || zone >= int(walked.ZoneTable.size()))
            return 0;
        const auto kept = KeySwitchValues.find({zone, id});
        return kept == KeySwitchValues.end() ? 0 : kept->second;
    }
    return readIn(walked, familyOf(group), zone, id);
}

bool MultiClass::w_MULTI_PAR_VALUE(int group, int zone, int id, int value)
{
    if (eqCompGroup(group)) {
        if (HoldsEQComp(id - EQCompIdOffset))
            EQCompFields::Write(DATA, OldFXAt, id - EQCompIdOffset, value);
        return true;
    }
    Calculate_Offsets();
    if (keySwitchField(group, id)) {
        if (zone < 0 || zone >= int(ZoneTable.size()))
            return false;
        KeySwitchValues[{zone, id}] = value;
        return true;
    }
    const Family family = familyOf(group);
    if (zoneField(family, id) && (zone < 0 || zone >= int(ZoneTable.size())))
        return false;
    writeIn(*this, family, zone, id, value);
    return true;
}

int MultiClass::r_MULTI_PAR_VALUE_Zone_Common(int zone, int id) const { return r_MULTI_PAR_VALUE(43, zone, id); }

bool MultiClass::w_MULTI_PAR_VALUE_Zone_Common(int zone, int id, int value)
{
    return w_MULTI_PAR_VALUE(43, zone, id, value);
}

void MultiClass::Upd_Zone(int zone, int id, int value, int segment, int instance, int parameter) const
{
    NRPN_Module::Send_NRPN_Setup_Zone(0, zone, id, value, segment, instance, parameter);
}

void MultiClass::UpdFX(int number, int value) const
{
    struct Range {
        int first, last, parameter;
    };
    // Two numbers per FX channel.
    constexpr Range Pairs[] = {{34, 64, 2}, {66, 96, 3}, {98, 128, 4}, {130, 160, 5}};
    constexpr int Overrides[] = {162, 164, 167, 169, 171, 173, 174, 175};
    if (number >= 2 && number <= 17) {
        NRPN_Module::Send_NRPN_SetFX(1, number - 2, 0, value);
        return;
    }
    for (const Range& r : Pairs) {
        if (number >= r.first && number <= r.last) {
            NRPN_Module::Send_NRPN_SetFX(1, (number - r.first) / 2, r.parameter, value);
            return;
        }
    }
    if (HoldsEQComp(number)) {
        // No message reaches these: the whole block goes a moment later, so
        // a drag over a knob sends one block rather than one per step.
        SetupEQTimer::TimerEQ.fireOnce();
        return;
    }
    const auto* o = std::find(std::begin(Overrides), std::end(Overrides), number);
    // A number with no address here (the multi EQ and compressor's among
    // them) sends nothing: the address all others fall to is the AUX 1
    // override chain's, which the keyboard would take as an edit of it.
    if (o != std::end(Overrides))
        NRPN_Module::Send_NRPN_SetFX(0, 0, int(o - std::begin(Overrides)), value);
}

bool MultiClass::HoldsEQComp(int position) const
{
    // The new layout's section keeps other fields at these places (its AUX
    // overrides among them) and its EQ somewhere not known.
    return EQCompFields::Holds(position) && !MultiZones::NewLayout(DATA);
}

void MultiClass::SendCommand(int number, int value) const
{
    constexpr int TempoBPM = 1025, TempoHundredths = 1027;
    if (number == TempoBPM || number == TempoHundredths) {
        NRPN_Module::Send_NRPN_Any(0, 5, 0, 5, 0, number == TempoBPM ? 24 : 25, value);
        return;
    }
    int segment = 0, instance = 0, parameter = 0;
    if (number >= 3 && number <= 13 && number % 4 != 2) {
        segment = 1;
        instance = (number - 3) / 4;
        parameter = (number - 3) % 4;
    } else if (number == 15) {
        parameter = 2;
    } else if (number >= 16 && number <= 21) {
        parameter = number - 13;
    } else if (number == 22) {
        parameter = 9;
    } else if (number == 24) {
        parameter = 10;
    }
    NRPN_Module::Send_NRPN_SetB(segment, instance, parameter, value);
}

void MultiClass::Request_Current_Zone() const { DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone); }
