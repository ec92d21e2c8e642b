// A click on a master value box: what it flips, which menu or chooser it
// opens. A choice always goes back into the entry, so it is stored and sent
// by the change path like any edit.
#include "master/New_MasterModule.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/SetupSelView.h"
#include "app/SongSelectView.h"
#include "master/NQ4_MIDI_MODE_Module.h"
#include "model/MasterClass.h"
#include "platform/Dialogs.h"
#include "program/Layer_Module_Menus.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/PatIntEdit.h"
#include "program/ProgramChoosers.h"

namespace New_MasterModule {

namespace {

using namespace MasterGroup;
using Layer_Module::NothingChosen;

constexpr int ControlSourceKind = 14;
constexpr int IntonationChooserMode = 14;

int stored(int id)
{
    const MasterClass* master = Declaration_Module::NQ4MASTER.get();
    return master ? master->read_Master(id) : 0;
}

void put(QvSVirPRGCont& control, int value)
{
    if (value != NothingChosen)
        control.PutValue(0, 0, value);
}

void valueMenu(QvSVirPRGCont& control, QPoint at)
{
    put(control, NQ4_MIDI_MODE_Module::PopUPMidModes(control.Param, control.Min, control.Max, at.x(), at.y()));
}

// A two-state entry flips at once; any other opens its value menu.
void toggleFirst(QvSVirPRGCont& control, QPoint at)
{
    if (!control.ToggleValue(0, 0))
        valueMenu(control, at);
}

void sysExId(QvSVirPRGCont& control, QPoint at)
{
    if (!WarnB) {
        Dialogs::message(QStringLiteral("Changing this setting may cause a loss of communication with the RT9"));
        WarnB = true;
        return;
    }
    valueMenu(control, at);
}

void auxChain(QvSVirPRGCont& control, int id, QPoint at)
{
    switch (id) {
    case Aux1OverrideId:
    case Aux2OverrideId:
        put(control, stored(id) != 0 ? 0 : 1);
        break;
    case Aux1ChainId:
    case Aux2ChainId:
        // The chain taken in the chooser comes back into this entry
        // (FX_Module::SelectChain).
        FXSelect::ShowMe(id == Aux1ChainId ? FXSelect::MasterAux1Override : FXSelect::MasterAux2Override, 0, 0,
                         stored(id));
        break;
    case Aux1ModOverrideId:
    case Aux2ModOverrideId:
        put(control, Layer_Module::PopMenuLayerPar(Declaration_Module::CUR_LAYER, ControlSourceKind, control.Min,
                                                   control.Max, at.x(), at.y()));
        break;
    default:
        break;
    }
}

// The EQ and compressor switches step from the stored value: "SC Input" and
// the compressor characteristic through three settings, the others flip.
int nextSwitchValue(int id, int value)
{
    switch (id) {
    case 233:
    case 239:
        return value == 0 ? 1 : value == 1 ? 2 : 0;
    case 189:
    case 231:
    case 235:
    case 282:
    case 283:
    case 284:
        return value == 0 ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace

void MST_ShowMenu(QvSVirPRGCont& control, int id, int dx, int dy)
{
    // The choosers put the number they are given back into the entry.
    if (id == DefaultSequenceId) {
        SongSelectView::ShowMe(QStringLiteral("MSTS"), 0, 0, 0, 0);
        return;
    }
    if (id == MasterMultiId) {
        SetupSelView::ShowMe(QStringLiteral("M"));
        return;
    }
    const QPoint at = New_ProgramModule::MenuPlace(dx, dy);
    switch (control.Group) {
    case Settings:
        toggleFirst(control, at);
        break;
    case SettingLists:
        if (id == IntonationId)
            PatIntEdit::ShowMe(IntonationChooserMode, ParameterFamily::Master);
        else if (id == RotaryId)
            toggleFirst(control, at);
        else
            valueMenu(control, at);
        break;
    case MainSettings:
        if (id == SysExId)
            sysExId(control, at);
        else if (id == MultiChangeId)
            toggleFirst(control, at);
        else if (id != TempoBeatsId && id != TempoHundredthsId)
            valueMenu(control, at);
        break;
    case ClockAndLevel:
        if (id == OutClockId)
            put(control, stored(id) == control.Min ? control.Max : control.Min);
        break;
    case FXAllocation:
        put(control, stored(id) != 0 ? 0 : 1);
        break;
    case Aux1Chain:
    case Aux2Chain:
        auxChain(control, id, at);
        break;
    case Compressor:
    case EQ:
    case EQBar: {
        const int next = nextSwitchValue(id, stored(id));
        control.PutValue(0, 0, next);
        // The switch reaches the effects block a second time, directly.
        if (MasterClass* master = Declaration_Module::NQ4MASTER.get())
            master->UpdFX(MasterClass::EQCompPosition(id), next);
        break;
    }
    default:
        // The per-channel sends and points and the chain outputs have no menu.
        break;
    }
}

} // namespace New_MasterModule
