#pragma once

// The one list of the parameter families, kept where the editor is put
// together: start-up registers every family with the parameter engine through
// it before it builds any table, and so do the tests that set up parameter
// controls of their own. It names every editor folder that has a family, so
// it stands above them all, and it is a header alone, so that the tests that
// link only the core use the same list; it includes no widget header.
#include "arpeggiator/ArpValues.h"
#include "effects/EffectValues.h"
#include "master/MasterValues.h"
#include "multi/MultiValues.h"
#include "organ/OrganValues.h"
#include "program/CommonValues.h"
#include "program/LayerValues.h"

namespace ParameterFamilies {

// Registers what each family registers from its own folder: its value side,
// its face and its routes.
inline void InstallAll()
{
    New_ProgramModule::InstallCommonValues();
    New_ProgramModule::InstallLayerValues();
    DW6_Module::InstallOrganValues();
    New_MasterModule::InstallMasterValues();
    New_SetupModule::InstallMultiValues();
    New_FXModule::InstallEffectValues();
    Arp_Module::InstallArpeggiatorValues();
}

} // namespace ParameterFamilies
