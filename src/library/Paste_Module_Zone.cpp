#include "library/Paste_Module_Zone.h"

#include "main/Program_Banks_Module.h"

namespace Paste_Module_Zone {

int Paste_Zone_Fun_One(int target, int, const QByteArray& block)
{
    constexpr int ShortestZone = 50;
    auto& multi = Program_Banks_Module::NQ4SET;
    if (!multi || block.size() < ShortestZone)
        return 0;
    // The zone goes where it is sent: the removal job pastes each zone into
    // the one before it, whichever zone the editor shows.
    if (multi->Set_Zone(target, block))
        multi->Send_Edit_SetupZone(target, 1);
    return 0;
}

} // namespace Paste_Module_Zone
