#include "device/CommandModule.h"

#include "device/DataReq_Module.h"
#include "device/DumpReq_Module.h"
#include "main/NQ4_Program_Setup_Module.h"

namespace CommandModule {

void Select_ProgramChannel(int channel)
{
    NQ4_Program_Setup_Module::Select_Prg_Channel(channel);
    DataReq_Module::GDT_PROGRAM_COMM(0, channel);
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

} // namespace CommandModule
