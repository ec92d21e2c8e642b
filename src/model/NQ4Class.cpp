#include "model/NQ4Class.h"

#include "main/Program_Banks_Module.h"
#include "model/MultiZones.h"

NQ4Class::NQ4Class()
    : Program(2049)
    , Multi(5121)
    , Song(5121)
    , Alg(5121)
    , FXChain(8121)
    , Patt_Int(5121)
    , Patt_Shift(5121)
    , Patt_Vel(5121)
    , KeyMap(8121)
    , Sample(5121)
    , Arp_Obj(5121)
    , FX_Box(5121)
{
}

void ObjSongClass::SendMe(int number) const
{
    if (DATA.size() < 101)
        return;
    if (QueueForSending)
        QueueForSending(*this, number);
}

void ObjMultiClass::SetV_SetupSum() const
{
    if (ShowInZoneStrip)
        ShowInZoneStrip(*this);
}

void ObjMultiClass::Bring_Multi_Obj() const
{
    if (IsEmpty() || !Program_Banks_Module::NQ4SET)
        return;
    Program_Banks_Module::NQ4SET->OBJ_Set_Multi_Data(DATA);
}

int ObjMultiClass::FUN_Zone_Count() const { return MultiZones::ZoneCount(DATA); }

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
