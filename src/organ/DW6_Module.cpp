/*
 * Translates between organ parameter ids and virtual parameter entries, and between selector
 * positions and controller values.
 */
#include "organ/DW6_Module.h"

#include "app/Declaration_Module.h"
#include "program/VP_Module.h"

namespace DW6_Module {

int VP_DW6_Map(int id) { return VP_DW6_Map(id, Declaration_Module::CUR_CHANNEL); }

// Both indexes are checked before use, so a bad channel or id gives -1, which callers must test
// before using the result as an index.
int VP_DW6_Map(int id, int channel)
{
    if (channel < 0 || channel > 15)
        return -1;
    const auto& map = VP_Module::INFOVP[std::size_t(channel)].DW6_Control;
    if (id < 0 || std::size_t(id) >= map.size())
        return -1;
    return map[std::size_t(id)];
}

int VibChorSelect_set(int position)
{
    static constexpr int Values[] = {25, 50, 75, 100, 127};
    return position >= 1 && position <= 5 ? Values[position - 1] : 0;
}

// Each value from VibChorSelect_set falls inside its own band, so positions survive the round
// trip: 3 gives 75, which reads back as 3.
int VibChorSelect_get(int value)
{
    if (value >= 22 && value <= 42)
        return 1;
    if (value >= 43 && value <= 63)
        return 2;
    if (value >= 64 && value <= 84)
        return 3;
    if (value >= 85 && value <= 105)
        return 4;
    if (value >= 106 && value <= 127)
        return 5;
    return 0;
}

} // namespace DW6_Module
