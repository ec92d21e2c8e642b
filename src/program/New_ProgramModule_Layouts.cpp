#include "program/New_ProgramModule_Layouts.h"

#include "controls/ParameterFamily.h"
#include "program/KB_BoundsModule.h"
#include "program/LayerBoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/TableEntry.h"

#include <initializer_list>

namespace New_ProgramModule {

namespace {

// The groups of the entries both layouts share; only the group changes with
// the layout, the definitions stay as their definers left them.
struct SharedGroups {
    int programEffects, globalLfo, globalFunctions, globalAsrMode, globalAsrTimes;
    int functions, asrModes, asr1Times, asr2Times, lfo1, lfo2;
};

constexpr SharedGroups StandardGroups{122, 124, 120, 117, 118, 351, 317, 319, 321, 359, 362};
constexpr SharedGroups OrganGroups{121, 123, 119, 115, 116, 349, 311, 313, 315, 357, 361};

void setGroup(std::vector<QvSVirPRGCont>& table, std::initializer_list<int> ids, int group)
{
    for (int id : ids)
        table.at(std::size_t(id)).Group = group;
}

void setGroupRange(std::vector<QvSVirPRGCont>& table, int first, int last, int group)
{
    for (int id = first; id <= last; ++id)
        table.at(std::size_t(id)).Group = group;
}

void applyGroups(const SharedGroups& g)
{
    setGroup(QVSCOM, {83, 84, 86, 87, 90, 91, 95, 96, 107, 108, 176, 177, 186, 187}, g.programEffects);
    setGroupRange(QVSCOM, 71, 75, g.globalLfo);
    setGroup(QVSCOM, {67, 68, 69, 77, 78, 79}, g.globalFunctions);
    setGroup(QVSCOM, {61, 62}, g.globalAsrMode);
    setGroupRange(QVSCOM, 63, 65, g.globalAsrTimes);

    setGroupRange(QVSLAY, 112, 123, g.functions);
    setGroup(QVSLAY, {86, 87, 91, 92}, g.asrModes);
    setGroupRange(QVSLAY, 88, 90, g.asr1Times);
    setGroupRange(QVSLAY, 93, 95, g.asr2Times);
    setGroupRange(QVSLAY, 96, 100, g.lfo1);
    setGroupRange(QVSLAY, 101, 105, g.lfo2);
}

// A program can be applied before start-up has built the tables (a test, or
// a reception set up without them): there is nothing to switch then, and the
// table builds put the standard layout in force.
bool tablesBuilt()
{
    return !QVSCOM.empty() && !QVSLAY.empty() && !QVSDW6.empty();
}

} // namespace

TableEntry StandardGlobalsEntry()
{
    // An edit shows or hides the program-global panels of the layer page and
    // asks the keyboard for the program-common block again.
    return MakeEntry(ParameterFamily::ProgramCommon, 100, QStringLiteral("Globals"), 0, 1, 1, 0, 100, 30, 3, 70, 17,
                     true, 1, {ControlKind::Led, 120, 1, false, true, 0});
}

void Initialize_QVSLAY_STD()
{
    if (Initialize_QVSLAY_STD_OK || !tablesBuilt())
        return;
    Initialize_QVSLAY_STD_OK = true;
    Initialize_QVSLAY_DW6_OK = false;

    // The definers re-run whole: besides what the organ layout changed they
    // define their other entries afresh with the same values.
    LayerBoundsModule::Initialize_commonCOMM();
    LayerBoundsModule::Initialize_LayerKeymap();
    LayerBoundsModule::Initialize_LayerLayer();
    LayerBoundsModule::Initialize_LayerOUT();
    LayerBoundsModule::Initialize_LayerDSP();
    ConfigureEntry(QVSCOM.at(100), StandardGlobalsEntry());
    applyGroups(StandardGroups);
}

void Initialize_QVSLAY_DW6()
{
    if (Initialize_QVSLAY_DW6_OK || !tablesBuilt())
        return;
    Initialize_QVSLAY_DW6_OK = true;
    Initialize_QVSLAY_STD_OK = false;

    KB_BoundsModule::Initialize_kb_Output();
    KB_BoundsModule::Initialize_kb_ToneWheel();
    KB_BoundsModule::Initialize_kb_DSP();
    applyGroups(OrganGroups);
}

} // namespace New_ProgramModule
