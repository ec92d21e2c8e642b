#include "model/NQ4Class.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "multi/ZoneArrayCont.h"

NQ4Class::NQ4Class()
{
    const auto reserve = [](auto& array, int last) { array.entries_.reserve(std::size_t(last) + 1); };
    reserve(Program, LastEntry);
    reserve(Multi, LastEntry);
    reserve(Sample, LastEntry);
    reserve(KeyMap, LastLongEntry);
    reserve(FXXChain, LastLongEntry);
    reserve(Patt_Vel, LastEntry);
    reserve(Patt_Shift, LastEntry);
    reserve(Patt_Int, LastEntry);
    reserve(Song, LastEntry);
    reserve(Alg, LastEntry);
    reserve(FX_Box, LastEntry);
    reserve(Arp_Obj, LastEntry);

    for (int i = 0; i <= LastEntry; ++i) {
        Program.entries_.emplace_back();
        Multi.entries_.emplace_back();
        Sample.entries_.emplace_back();
        KeyMap.entries_.emplace_back();
        FXXChain.entries_.emplace_back();
        Patt_Vel.entries_.emplace_back();
        Patt_Shift.entries_.emplace_back();
        Patt_Int.entries_.emplace_back();
        Song.entries_.emplace_back();
        Alg.entries_.emplace_back();
        FX_Box.entries_.emplace_back();
        Arp_Obj.entries_.emplace_back();
    }
    // Effects chains and key maps go on; the last entry made above is made
    // afresh.
    FXXChain.entries_.pop_back();
    KeyMap.entries_.pop_back();
    for (int i = LastEntry; i <= LastLongEntry; ++i) {
        FXXChain.entries_.emplace_back();
        KeyMap.entries_.emplace_back();
    }
    KeyMap[0].CopyFrom(QByteArray(DefaultKeyMap));
}

void ObjMultiClass::SetV_SetupSum() const
{
    ZoneArrayCont::ZoneArr().ShowZones(FUN_Zone_Count(), [this](int zone) { return ZoneSumValues(zone); });
}

void ObjMultiClass::Bring_Multi_Obj() const
{
    if (IsEmpty() || !Program_Banks_Module::NQ4SET)
        return;
    Program_Banks_Module::NQ4SET->OBJ_Set_Multi_Data(DATA);
}

int ObjMultiClass::FUN_Zone_Count() const { return MultiZones::ZoneCount(DATA); }

void ObjMultiClass::Version_Multi()
{
    Version_Mj = DATA.size() > 23 ? quint8(DATA[23]) : 0;
    Version_Mn = DATA.size() > 24 ? quint8(DATA[24]) : 0;
    Ob_New = MultiZones::NewLayout(DATA);
}

int ObjMultiClass::Offset_ZoneNo()
{
    if (Version_Mj == 0)
        Version_Multi();
    return Ob_New ? 67 : 49;
}

int ObjMultiClass::Offset_Zone_One()
{
    Version_Multi();
    return Ob_New ? 462 : 369;
}

void ObjMultiClass::Calculate_Offsets()
{
    Version_Multi();
    if (DATA.size() >= 100)
        ZoneTable = MultiZones::Walk(DATA, MultiZones::Rules::StoredMulti);
}

QList<int> ObjMultiClass::Get_ObjDep_Setup() const
{
    constexpr int FollowedZones = 16;
    const QList<MultiZones::Zone> zones = MultiZones::Walk(DATA, MultiZones::Rules::StoredMulti);
    QList<int> programs;
    for (qsizetype z = 0; z < zones.size() && z < FollowedZones; ++z)
        programs.append(MultiZones::ZoneProgram(DATA, zones[z]));
    return programs;
}

QList<int> ObjMultiClass::ZoneSumValues(int zone) const
{
    return MultiZones::SummaryValues(DATA, zone, MultiZones::Rules::StoredMulti);
}

QByteArray ObjMultiClass::GET_ZONE(int zone) const
{
    const QList<MultiZones::Zone> zones = MultiZones::Walk(DATA, MultiZones::Rules::StoredMulti);
    if (zone < 0 || zone >= zones.size())
        return {};
    return DATA.mid(zones[zone].offset, zones[zone].length);
}
