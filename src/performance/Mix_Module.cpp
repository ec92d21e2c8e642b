#include "performance/Mix_Module.h"

#include "device/DumpReq_Module.h"

namespace Mix_Module {

void Start_Request_Mixer()
{
    Mix_Rec_ON = true;
    Request_Mixer(0);
}

void Request_Mixer(int channel)
{
    if (!Mix_Rec_ON)
        return;
    if (channel >= 0 && channel <= 15)
        DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    if (channel > 14)
        Mix_Rec_ON = false;
}

} // namespace Mix_Module
