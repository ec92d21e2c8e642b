/*
 * Carries one edit of a program parameter from its control to the value store, on to the sending
 * code and then to the page that displays it. InstallChangeHandlers ties each control family to
 * its entry function, so edits reach this code only after it has run. The common, layer and organ
 * paths check their indices first, and the refresh comes last. That order matters because a
 * refresh may read the store: the organ one takes the drawbar range from the value just written.
 * The common refresh picks its page by the Group of the control's table entry, not by the id
 * itself.
 */
#include "program/New_ProgramModule_Changes.h"

#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4ProgClass.h"
#include "model/SendTypeIds.h"
#include "program/VP_Module.h"
#include "device/ProtocolNumbers.h"
#include "program/Layer_Module_Change.h"
#include "program/New_ProgramModule.h"
#include "program/ProgComm_Module.h"

namespace New_ProgramModule {

namespace {

// The groups of the entries each window shows.
constexpr int GlobalsGroup = 100;
constexpr int OrganGlobalsGroup = 101;
constexpr int PercussionGroup = 253;

// An id outside the table, or an empty table, gives group 0. None of the groups tested below is 0,
// so such an id picks no page by group.
int groupOf(const std::vector<QvSVirPRGCont>& table, int id)
{
    return id >= 0 && id < int(table.size()) ? table[std::size_t(id)].Group : 0;
}

void commonRefresh(int id) { CommonPageView::Slot.run(&CommonPageView::Hooks::Par_SetValueC, id); }

void organRefreshC(int id) { OrganPageView::Slot.run(&OrganPageView::Hooks::Par_SetValueC, id); }

} // namespace

void LAYR_ValueChanged(int channel, int layer, int id, int value)
{
    using namespace Declaration_Module;
    if (!ValidChannel(channel) || !ValidLayer(layer) || !ValidId(PRG_LAY[0][0], id))
        return;
    PRG_LAY[std::size_t(channel)][std::size_t(layer)][std::size_t(id)] = value;
    // The plain assignment above stores the number and nothing else, so the limits that depend on
    // Timbre Shift have to be renewed by hand here.
    if (id == 7)
        TimbreShiftLimits(channel, layer, value);
    if (id == 300) {
        // A new algorithm changes the layer's block parameters: the stored
        // algorithm, the layer and its algorithm come back from the keyboard.
        Layer_Module::LAY_Parameter(channel, layer, 300, value);
        // Without a FIFO the stored algorithm is not requested, but the layer and its algorithm
        // are still asked for below. The requests follow LAY_Parameter so that the edit is handed
        // on before anything is read back.
        if (NQ4_MIDI_Declarations_Module::FIFO)
            NQ4_MIDI_Declarations_Module::FIFO->RequestOne(RecKind::OneAlgorithm, value);
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
        DumpReq_Module::ASK_ALG(0, channel, layer);
        LAYR_Update_STD(channel, layer, 300);
        // Leaving here keeps the algorithm from being handed to LAY_Parameter a second time. It
        // also means that id 300 refreshes the layer window even when the channel is in organ
        // mode.
        return;
    }
    // A layer cannot take its own output as its alternative input.
    if (id == 301 && value == CUR_LAYER)
        return;
    Layer_Module::LAY_Parameter(channel, layer, id, value);
    // The channel's mode decides which page can be showing the entry: the organ page in organ
    // mode, the layer window otherwise.
    if (DW6_MODE[std::size_t(channel)])
        LAYR_Update_DW6(channel, layer, id);
    else
        LAYR_Update_STD(channel, layer, id);
}

void LAYR_ValueChangedM(int channel, int layer, int block, int parameter, int value)
{
    Alg_Fun_Module::LAY_Mod_Parameter(block, parameter, channel, layer, value);
}

void DW6L_ValueChanged(int channel, int id, int value, bool send)
{
    if (!ValidChannel(channel) || !ValidId(PRG_DW6[0], id))
        return;
    // A true result means the value has already been stored, sent and shown, so going on would
    // send it twice. On false the steps below do that work.
    if (DW6L_ValueChanged_VPT(channel, id, value))
        return;
    PRG_DW6[std::size_t(channel)][std::size_t(id)] = value;
    // A channel without an edited program still keeps the value and refreshes the page; just the
    // sending is left out.
    if (NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel))
        program->UpDateDW6(id, value, send);
    DW6L_Update(channel, id);
}

void PCMN_ValueChanged(int channel, int id, int value)
{
    if (!ValidChannel(channel) || !ValidId(PRG_COM[0], id))
        return;
    if (id == SendTypeIds::Aux1 || id == SendTypeIds::Aux2) {
        // Each send's top and wording follow its own type, as a received
        // program's do; the keyboard takes the level back to 0.
        PRG_COM_SET(channel, id, value);
        // The level's id is the type's id less a fixed distance: type 176 clears level 86 and type
        // 177 clears level 87. The type is set first because it settles the level's top. Only the
        // type is passed to COM_Parameter below.
        PRG_COM_SET(channel, id - SendTypeIds::LevelOffset, 0);
    } else {
        PRG_COM[std::size_t(channel)][std::size_t(id)] = value;
    }
    ProgComm_Module::COM_Parameter(channel, id, value);
    PCMN_Update(channel, id);
}

void PCMN_Update(int channel, int id)
{
    // "Globals" changes what the keyboard's common block holds: the edited
    // channel's block is read back once the run of edits it belongs to has
    // gone out (ClockWin::Arm_A_COM says why not at once).
    switch (groupOf(QVSCOM, id)) {
    case GlobalsGroup:
        PRGGLB_SET_L();
        // The hold is a counter, so nested holds work: the request is armed again only after the
        // last one has been released. The page is refreshed either way.
        if (GlobalsRequestHolds == 0)
            ClockWin::instance().Arm_A_COM(channel);
        commonRefresh(id);
        break;
    case OrganGlobalsGroup:
        PRGGLB_SET_K();
        if (GlobalsRequestHolds == 0)
            ClockWin::instance().Arm_A_COM(channel);
        organRefreshC(id);
        break;
    case 102:
    case 104:
    case 110:
    case 112:
    case 122:
    case 200:
        commonRefresh(id);
        break;
    // The controller assignment entries 41 to 52 are built with group 114, so an edit of one of
    // them is shown through this case.
    case 114:
        SlidersView::Slot.run(&SlidersView::Hooks::Par_SetValueC, id);
        break;
    case 111:
    case 113:
    case 115:
    case 116:
    case 119:
    case 121:
    case 123:
        organRefreshC(id);
        break;
    case 117:
    case 118:
    case 120:
    case 124:
        LayerPageView::Slot.run(&LayerPageView::Hooks::Par_SetValueC, id);
        break;
    // Other groups refresh nothing here. The virtual parameter rows, for instance, have group 125
    // and are edited through their own handler.
    default:
        break;
    }
}

void DW6L_Update(int channel, int id)
{
    // Percussion entries have their own hook and leave before the Mode and Steps tests.
    if (groupOf(QVSDW6, id) == PercussionGroup) {
        OrganPageView::Slot.run(&OrganPageView::Hooks::Percus_SetValueK, id);
        return;
    }
    if (id == 7) {
        DumpReq_Module::ASK_PROGRAM_DW6(0, channel);
    } else if (id == 8) {
        // Steps is read back from the store, so the new value must be there before this call. With
        // 1 the drawbars 72 to 80 range from 0 to 8, with 0 from 0 to 127; any other value leaves
        // their ranges alone. The block is requested after the ranges are set, so the drawbar
        // values that arrive meet the new limits.
        const int steps = PRG_DW6[std::size_t(channel)][8];
        if (steps == 1 || steps == 0) {
            for (int drawbar = 72; drawbar <= 80 && drawbar < int(QVSDW6.size()); ++drawbar)
                QVSDW6[std::size_t(drawbar)].SetMinMax(0, steps == 1 ? 8 : 127);
        }
        DumpReq_Module::ASK_PROGRAM_DW6(0, channel);
    }
    OrganPageView::Slot.run(&OrganPageView::Hooks::Par_SetValueK, id);
}

void LAYR_Update_DW6(int /*channel*/, int layer, int id)
{
    // The organ page shows layer 0 alone, so edits of other layers end here.
    if (layer != 0 || !OrganPageView::Slot.installed())
        return;
    switch (groupOf(QVSLAY, id)) {
    case 113:
    case 251:
    case 252:
    case 254:
    case 311:
    case 313:
    case 315:
    case 349:
    case 357:
    case 361:
        OrganPageView::Slot.run(&OrganPageView::Hooks::Par_SetValueL, id);
        break;
    default:
        break;
    }
}

void LAYR_Update_STD(int /*channel*/, int layer, int id)
{
    if (layer == Declaration_Module::CUR_LAYER)
        LayerPageView::Slot.run(&LayerPageView::Hooks::Par_SetValueL, id);
}

void PCMN_RightClick(int, int) {}
void LAYR_RightClick(int, int, int) {}
void DW6L_RightClick(int, int) {}
void PCMN_Par_MouseUp(int, int, int) {}
void DW6L_Par_MouseUp(int, int, int) {}

// Each handler unpacks the action into plain arguments. Only the organ family passes on the
// action's send flag.
void InstallChangeHandlers()
{
    using Kind = QvSVirPRGCont::HandlerKind;
    using Action = QvSVirPRGCont::ParameterAction;
    QvSVirPRGCont::setHandler(Kind::ValueChanged, ParameterFamily::ProgramCommon,
                              [](QvSVirPRGCont&, const Action& a) { PCMN_ValueChanged(a.channel, a.id, a.value); });
    QvSVirPRGCont::setHandler(Kind::ValueChanged, ParameterFamily::Layer, [](QvSVirPRGCont&, const Action& a) {
        LAYR_ValueChanged(a.channel, a.index, a.id, a.value);
    });
    // For this family the action's id is the parameter's number within the block, and the block
    // comes separately.
    QvSVirPRGCont::setHandler(Kind::ValueChanged, ParameterFamily::AlgorithmModulationGroup,
                              [](QvSVirPRGCont&, const Action& a) {
                                  LAYR_ValueChangedM(a.channel, a.index, a.block, a.id, a.value);
                              });
    QvSVirPRGCont::setHandler(Kind::ValueChanged, ParameterFamily::OrganMode, [](QvSVirPRGCont&, const Action& a) {
        DW6L_ValueChanged(a.channel, a.id, a.value, a.send);
    });
    QvSVirPRGCont::setHandler(Kind::ValueChanged, ParameterFamily::VirtualParameter,
                              [](QvSVirPRGCont& control, const Action& a) {
                                  // The channel is tested here because it indexes INFOVP directly,
                                  // with no entry function in between to check it. The row is
                                  // named by the control's xIndex, which Initialize_QVSCOM sets to
                                  // the table id.
                                  if (ValidChannel(a.channel))
                                      VP_Module::INFOVP[std::size_t(a.channel)].Send_NRPN_VPT(
                                          a.channel, control.xIndex, a.value, 1);
                              });

    QvSVirPRGCont::setHandler(Kind::RightClick, ParameterFamily::ProgramCommon,
                              [](QvSVirPRGCont&, const Action& a) { PCMN_RightClick(a.channel, a.id); });
    QvSVirPRGCont::setHandler(Kind::RightClick, ParameterFamily::Layer,
                              [](QvSVirPRGCont&, const Action& a) { LAYR_RightClick(a.channel, a.index, a.id); });
    QvSVirPRGCont::setHandler(Kind::RightClick, ParameterFamily::OrganMode,
                              [](QvSVirPRGCont&, const Action& a) { DW6L_RightClick(a.channel, a.id); });
    QvSVirPRGCont::setHandler(Kind::MouseUp, ParameterFamily::ProgramCommon, [](QvSVirPRGCont&, const Action& a) {
        PCMN_Par_MouseUp(a.channel, a.id, a.value);
    });
    QvSVirPRGCont::setHandler(Kind::MouseUp, ParameterFamily::OrganMode, [](QvSVirPRGCont&, const Action& a) {
        DW6L_Par_MouseUp(a.channel, a.id, a.value);
    });
}

} // namespace New_ProgramModule
