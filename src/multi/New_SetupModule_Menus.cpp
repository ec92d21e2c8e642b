// The value pop-up of multi controls: a value list, the destination or
// control-source menu, a chooser window, or a switch stepped on. The choice
// goes back into the control, so it is stored and sent as any other edit.
#include "multi/New_SetupModule.h"

#include "app/Declaration_Module.h"
#include "app/SongSelectView.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/Setup_Module.h"
#include "program/Layer_Module_Menus.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/ProgramChoosers.h"

namespace {

using namespace SetupGroup;
using New_SetupModule::Aux1OverrideChainId;
using New_SetupModule::Aux2OverrideChainId;
using Layer_Module::NothingChosen;

constexpr int DestinationFormat = 188;
constexpr int ControlSourceFormat = 14;

int current(int group, int id)
{
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    // The readers of these groups take the zone from the id or need none.
    return multi ? multi->r_MULTI_PAR_VALUE(group, 0, id) : 0;
}

int flipped(int value) { return value == 0 ? 1 : 0; }

void put(QvSVirPRGCont& control, int zone, int value)
{
    if (value != NothingChosen)
        control.PutValue(0, zone, value);
}

void overrideMenu(QvSVirPRGCont& control, int group, int id, QPoint at)
{
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    switch (id) {
    case 3167:
    case 3169:
        put(control, 0, flipped(current(group, id)));
        break;
    case Aux1OverrideChainId:
    case Aux2OverrideChainId:
        // Nothing is put now: the chain taken in the chooser comes back into
        // this entry (FX_Module::SelectChain).
        if (multi) {
            const bool first = id == Aux1OverrideChainId;
            FXSelect::ShowMe(first ? FXSelect::MultiAux1Override : FXSelect::MultiAux2Override, 0, 0,
                             first ? multi->read_FX_Override_1_Chain() : multi->read_FX_Override_2_Chain());
        }
        break;
    case 3174:
    case 3175:
        put(control, 0,
            Layer_Module::PopMenuLayerPar(Declaration_Module::CUR_LAYER, ControlSourceFormat, control.Min, control.Max,
                                          at.x(), at.y()));
        break;
    default:
        break;
    }
}

// The EQ and compressor switches: "SC Input" and "ComPrsChar" step through
// three settings, the others flip.
void eqCompSwitch(QvSVirPRGCont& control, int group, int zone, int id)
{
    const int value = current(group, id);
    switch (id) {
    case 2233:
    case 2239:
        put(control, zone, value == 0 ? 1 : value == 1 ? 2 : 0);
        break;
    case 2189:
    case 2231:
    case 2235:
    case 2282:
    case 2283:
    case 2284:
        put(control, zone, flipped(value));
        break;
    default:
        break;
    }
}

int valueList(const QvSVirPRGCont& control, QPoint at)
{
    return Setup_Module::PopMenuSetupPar(control.Param, control.Min, control.Max, at.x(), at.y());
}

} // namespace

namespace New_SetupModule {

void STP_ShowMenu(QvSVirPRGCont& control, int zone, int id, int dx, int dy)
{
    const int group = control.Group;
    const QPoint at = New_ProgramModule::MenuPlace(dx, dy);
    switch (group) {
    case Aux1Override:
    case Aux2Override:
        overrideMenu(control, group, id, at);
        break;
    case FXAllocation:
        put(control, 0, flipped(current(group, id)));
        break;
    case Compressor:
    case EQ:
    case EQCompBar:
        eqCompSwitch(control, group, zone, id);
        break;
    case Base:
    case Tempo:
        if (control.Min == 0 && control.Max == 1)
            put(control, 0, flipped(current(group, id)));
        else
            put(control, 0, valueList(control, at));
        break;
    case Wheels:
    case Sliders:
    case Switches:
    case PedalSwitches:
    case Pressure:
    case Keys:
    case PedalCC:
        put(control, zone,
            control.Param == DestinationFormat ? Setup_Module::PopMenuMultiDest(at.x(), at.y()) : valueList(control, at));
        break;
    case Zone: {
        if (id == ProgramAssignId)
            break;
        const int value = valueList(control, at);
        if (value == NothingChosen || value < control.Min || value > control.Max)
            break;
        control.PutValue(0, zone, value);
        // The zone page sends its choice once more, to a zone the edited
        // multi holds like the first time.
        MultiClass* multi = Program_Banks_Module::NQ4SET.get();
        if (!multi)
            break;
        multi->Calculate_Offsets();
        if (zone >= 0 && zone < int(multi->ZoneTable.size()))
            multi->Upd_Zone(zone, id, value, control.NRPN_s, control.NRPN_i, control.NRPN_p);
        break;
    }
    case Riff:
        if (id == 260)
            SongSelectView::ShowMe(QStringLiteral("SSSR"), 0, zone, 0, 0);
        else
            put(control, zone, valueList(control, at));
        break;
    default:
        break;
    }
}

} // namespace New_SetupModule
