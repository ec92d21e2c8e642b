/*
 * Runs the install functions of the parameter families one after another; a new family joins by
 * including its header and adding its call here.
 */
#include "app/ParameterFamilies.h"

#include "arpeggiator/ArpValues.h"
#include "effects/EffectValues.h"
#include "master/MasterValues.h"
#include "multi/MultiValues.h"
#include "organ/OrganValues.h"
#include "program/CommonValues.h"
#include "program/LayerValues.h"

namespace ParameterFamilies {

// Returns nothing, so callers get no word of a failure; a table built before the last call returns
// could lack the later families.
void InstallAll()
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
