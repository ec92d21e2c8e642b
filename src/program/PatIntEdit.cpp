#include "program/PatIntEdit.h"

#include "app/Declaration_Module.h"
#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"

namespace PatIntEdit {

void Choose(int table)
{
    constexpr int IntonationMap = 400;
    auto& entries = New_ProgramModule::QVSCOM;
    if (Chooser.Last.family != ParameterFamily::ProgramCommon || IntonationMap >= int(entries.size()))
        return;
    entries[IntonationMap].PutValue(Declaration_Module::CUR_CHANNEL, 0, table);
}

} // namespace PatIntEdit
