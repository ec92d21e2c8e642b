#include "program/New_ProgramModule_Changes.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "organ/DW6_Module.h"
#include "program/New_ProgramModule.h"

#include <optional>

// The organ parameters an organ-mode program carries a second time in its
// virtual parameter table are edited through that table: the keyboard takes
// them as virtual-parameter messages.
namespace New_ProgramModule {

namespace {

constexpr int FirstVirtualControl = 200;
constexpr int LastVirtualControl = 300;

bool isDrawbar(int id) { return id >= 72 && id <= 80; }

bool isCarried(int id)
{
    return id == 9 || id == 12 || (id >= 43 && id <= 46) || (id >= 68 && id <= 70) || isDrawbar(id);
}

// The value an edit puts on the entry; empty for a drawbar whose "Steps" is
// neither nine steps (1) nor continuous (0).
std::optional<int> entryValue(int channel, int id, int value)
{
    if (isDrawbar(id)) {
        const int steps = PRG_DW6[std::size_t(channel)][8];
        if (steps == 1)
            return Drawbar_8_Value_Set(value);
        if (steps == 0)
            return value;
        return std::nullopt;
    }
    if (id == 12)
        return value;
    if (id == 70)
        return DW6_Module::VibChorSelect_set(value);
    return value != 0 ? 127 : 0;
}

} // namespace

bool DW6L_ValueChanged_VPT(int channel, int id, int value)
{
    if (!ValidChannel(channel) || !ValidId(PRG_DW6[0], id))
        return false;
    PRG_DW6[std::size_t(channel)][std::size_t(id)] = value;
    if (!isCarried(id))
        return false;
    // The edited channel's table: another channel's program may carry the
    // parameter on another entry.
    const int control = FirstVirtualControl + DW6_Module::VP_DW6_Map(id, channel);
    if (const std::optional<int> w = entryValue(channel, id, value);
        w && control >= FirstVirtualControl && control <= LastVirtualControl && control < int(QVSCOM.size()))
        QVSCOM[std::size_t(control)].PutValue(channel, 0, *w);
    if (!isDrawbar(id)) {
        if (NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel))
            program->UpDateDW6(id, value, true);
    }
    DW6L_Update(channel, id);
    return true;
}

} // namespace New_ProgramModule
