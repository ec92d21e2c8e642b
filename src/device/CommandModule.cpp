#include "device/CommandModule.h"

#include "app/Declaration_Module.h"
#include "device/DataReq_Module.h"
#include "device/DumpReq_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "organ/DW6WinView.h"
#include "program/PrgCOMMView.h"

namespace CommandModule {

void Select_ProgramChannel(int channel)
{
    NQ4_Program_Setup_Module::Select_Prg_Channel(channel);
    DataReq_Module::GDT_PROGRAM_COMM(0, channel);
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

bool EditorOnTrialOpen(int channel)
{
    if (EditorOnTrial.channel != channel)
        return false;
    return EditorOnTrial.organ ? DW6WinView::Slot.installed() : PrgCOMMView::Slot.installed();
}

void EndEditorTrial(int channel, bool editorWasOpen, bool organ)
{
    if (EditorOnTrial.channel != channel)
        return;
    const bool guessed = EditorOnTrial.organ;
    EditorOnTrial = {};
    if (editorWasOpen && organ != guessed && channel == Declaration_Module::CUR_CHANNEL)
        ProgramEditor.open({channel});
}

} // namespace CommandModule
