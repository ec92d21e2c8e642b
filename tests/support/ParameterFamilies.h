#pragma once

#include "arpeggiator/ArpValues.h"
#include "effects/EffectValues.h"
#include "master/MasterValues.h"
#include "multi/MultiValues.h"
#include "organ/OrganValues.h"
#include "program/CommonValues.h"
#include "program/LayerValues.h"

// Registers the value side of every parameter family with the parameter
// engine, as a started editor has it, for tests that set up parameter
// controls of their own without building the families' tables.
inline void InstallParameterFamilies()
{
    New_ProgramModule::InstallCommonValues();
    New_ProgramModule::InstallLayerValues();
    DW6_Module::InstallOrganValues();
    New_MasterModule::InstallMasterValues();
    New_SetupModule::InstallMultiValues();
    New_FXModule::InstallEffectValues();
    Arp_Module::InstallArpeggiatorValues();
}
