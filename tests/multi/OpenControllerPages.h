#pragma once

#include "multi/New_SetupModule_Controllers.h"

// Places the entries of every controller, switch, switch-pedal and key page,
// as the pages do when they open.
inline void OpenControllerPages()
{
    New_SetupModule::Initialize_QVSSTP_IF_Wheels();
    New_SetupModule::Initialize_QVSSTP_IF_Pressure();
    New_SetupModule::Initialize_QVSSTP_IF_PedalCC();
    New_SetupModule::Initialize_QVSSTP_IF_sliders_RT9();
    New_SetupModule::Initialize_QVSSTP_IF_Switches_RT9();
    New_SetupModule::Initialize_QVSSTP_IF_PedalSW();
    New_SetupModule::Initialize_QVSSTP_IF_KeySW();
}
