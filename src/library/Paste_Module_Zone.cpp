#include "library/Paste_Module_Zone.h"

#include "main/Program_Banks_Module.h"

namespace Paste_Module_Zone {

void Move_Zone(int target, const QByteArray& block)
{
    constexpr int ShortestZone = 50;
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi || block.size() < ShortestZone)
        return;
    // The zone goes where it is sent: the removal job pastes each zone into
    // the one before it, whichever zone the editor shows.
    if (multi->Set_Zone(target, block))
        multi->Send_Edit_SetupZone(target, 1);
}

int Paste_Zone_Fun_One(int target, int, const QByteArray& block)
{
    Move_Zone(target, block);
    return 0;
}

void Apply_Multi_Base(int count)
{
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi)
        return;
    multi->write_ZONE_COUNT(count);
    multi->Calculate_Offsets();
    multi->Send_Edit_SetupBase();
}

} // namespace Paste_Module_Zone
