/*
 * Routes a table picked in the intonation chooser to the parameter it was opened for. The family
 * stored with the last request decides the target, so a pick follows the most recent ShowMe.
 */
#include "program/PatIntEdit.h"

#include "app/Declaration_Module.h"
#include "controls/ParameterFamily.h"
#include "master/New_MasterModule.h"
#include "program/New_ProgramModule.h"

namespace PatIntEdit {

void Choose(int table)
{
    constexpr int IntonationMap = 400;
    switch (Chooser.Last.family) {
    case ParameterFamily::ProgramCommon: {
        auto& entries = New_ProgramModule::QVSCOM;
        // A table too short to hold entry 400 drops the pick.
        if (IntonationMap < int(entries.size()))
            entries[IntonationMap].PutValue(Declaration_Module::CUR_CHANNEL, 0, table);
        break;
    }
    case ParameterFamily::Master:
        // The keyboard's global intonation.
        if (QvSVirPRGCont* entry = New_MasterModule::Entry(New_MasterModule::IntonationId))
            entry->PutValue(0, 0, table);
        break;
    default:
        break;
    }
}

} // namespace PatIntEdit
