#include "program/New_ProgramModule.h"

#include "controls/ParameterFamily.h"
#include "organ/OrganValues.h"
#include "program/KB_BoundsModule.h"
#include "program/New_ProgramModule_Limits.h"

namespace New_ProgramModule {

namespace {

constexpr int LastOrganId = 100;
constexpr int FirstDrawbar = 72;

} // namespace

QvSVirPRGCont* OrganEntry(int id)
{
    return id >= 0 && id <= LastOrganId && id < int(QVSDW6.size()) ? &QVSDW6[std::size_t(id)] : nullptr;
}

void Initialize_QVSDW6()
{
    DW6_Module::InstallOrganValues();
    // Every slot starts empty; a created control carries its id and family
    // and the standard knob face, which no definer changes.
    QVSDW6.assign(301, QvSVirPRGCont());
    for (int id = 0; id <= LastOrganId; ++id) {
        QVSDW6[std::size_t(id)].xIndex = id;
        QVSDW6[std::size_t(id)].DomainType = ParameterFamily::OrganMode;
        QVSDW6[std::size_t(id)].KnobType = 1;
    }

    KB_BoundsModule::Initialize_kb_EQ();
    KB_BoundsModule::Initialize_kb_DrawBars();
    KB_BoundsModule::Initialize_kb_Misc();
    KB_BoundsModule::Initialize_kb_Perc();

    for (int& limit : PRG_DW6_MAX_8)
        limit = QVSDW6[FirstDrawbar].Max;
}

} // namespace New_ProgramModule
