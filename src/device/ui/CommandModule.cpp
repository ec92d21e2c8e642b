#include "device/ui/CommandModule.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/App.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/LEDClass.h"
#include "device/ClockWin.h"
#include "device/DataReq_Module.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/Master_Module.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "effects/FXWindows.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "multi/ui/SetupWin.h"
#include "organ/ui/DW6Win.h"
#include "program/Layer_Module.h"
#include "program/ProgramChoosers.h"
#include "program/ui/LAYR.h"
#include "program/ui/PrgCOMM.h"

namespace CommandModule {

namespace {

// FX chain chooser modes and the chain slots they edit.
constexpr int ModeAux1 = 501;
constexpr int ModeAux2 = 502;
constexpr int ModeProgramInsert = 503;
constexpr int ModeLayerInsert = 504;
constexpr int SlotAux1 = 32;
constexpr int SlotAux2 = 33;
constexpr int SlotProgramInsert = 35;

bool organMode(int channel)
{
    return channel >= 0 && channel < int(Declaration_Module::DW6_MODE.size())
        && Declaration_Module::DW6_MODE[std::size_t(channel)];
}

// The open layer window follows the layer switched to: title, switcher range
// and value, solo and mute lamps. False when the channel has no edited
// program to take the layer count from.
bool refreshLayerWindow(LAYR& window)
{
    using namespace Declaration_Module;
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(CUR_CHANNEL);
    if (!program)
        return false;
    window.setWindowTitle(QStringLiteral("Layer ") + QString::number(CUR_LAYER + 1));
    // Focus only: an activation would ask for the layer a second time.
    window.setFocus();
    window.SwLayer->SetMinMax(0, program->ProgramLayerNo - 1);
    window.SwLayer->SetValue(CUR_LAYER);
    const bool known = CUR_LAYER >= 0 && CUR_LAYER < Layer_Module::FlaggedLayers;
    const auto channel = std::size_t(CUR_CHANNEL);
    const auto layer = std::size_t(known ? CUR_LAYER : 0);
    window.SoloL->SetValue(known && Layer_Module::SoloL_ON[channel][layer]);
    window.MuteL->SetValue(known && Layer_Module::MuteL_ON[channel][layer]);
    window.ShowLayerZone();
    return true;
}

} // namespace

void Edit_Program(int channel, bool show)
{
    using namespace Declaration_Module;
    if (channel != CUR_CHANNEL)
        Select_ProgramChannel(channel);
    if (!Loaded_PN) {
        Select_Program(CUR_CHANNEL, 1, false);
        Loaded_PN = true;
    }
    // As the channel's program was last shown: Bring_Program below may
    // change it.
    const bool organ = organMode(CUR_CHANNEL);
    if (organ)
        CUR_LAYER = 0;
    if (show) {
        if (organ)
            DW6Win::showMe();
        else
            PrgCOMM::showMe();
    }
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program)
        return;
    program->Bring_Program(channel);
    if (show) {
        // What the program held showed; the keyboard's answer to the
        // window's request tells whether the kind still holds.
        EditorOnTrial = {CUR_CHANNEL, organ};
        return;
    }
    App::FRM_FunctionSet(organ ? EditMenuCode::OrganEditor : EditMenuCode::ProgramCommon);
    if (organ)
        DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    else
        Request_PRG_COM(channel);
    // No parameter uses page 0: the next parameter message carries its whole
    // address.
    NRPN_Module::NRPN_1 = 0;
}

void InstallProgramEditor()
{
    static const char opener = 0;
    ProgramEditor.Slot.install(&opener, {[](const EditorRequest& request) { Edit_Program(request.channel, true); }});
}

void Edit_Layer(int channel, int layer, bool show)
{
    using namespace Declaration_Module;
    // An organ-mode program has no layers to edit.
    if (organMode(CUR_CHANNEL)) {
        if (LAYR_Win == 1) {
            if (LAYR* window = LAYR::existing())
                window->hide();
        }
        return;
    }
    if (ALG_Win == 1)
        return;
    if (channel != CUR_CHANNEL)
        Select_ProgramChannel(channel);
    // A layer the program has: the editor may have been left on a layer of
    // a program with more layers.
    CUR_LAYER = Layer_Module::LayerOfProgram(CUR_CHANNEL, layer);
    if (show) {
        LAYR::showMe();
        return;
    }
    if (LAYR_Win > 0) {
        if (LAYR* window = LAYR::existing(); window && !refreshLayerWindow(*window))
            return;
    }
    NRPN_Module::NRPN_1 = 0;
    App::FRM_FunctionSet(EditMenuCode::LayerEditor);
    // The first switch of a series is asked for at once; the rest only arm
    // the timer, which asks for the last one.
    ClockWin& clock = ClockWin::instance();
    if (clock.A_CPL_ON) {
        clock.Arm_A_CPL(CUR_CHANNEL, CUR_LAYER);
        return;
    }
    clock.A_CPL_ON = true;
    DumpReq_Module::ASK_PROGRAM_LAYER(0, CUR_CHANNEL, CUR_LAYER);
    DumpReq_Module::ASK_ALG(0, CUR_CHANNEL, CUR_LAYER);
}

void Edit_Zone(int zone)
{
    using namespace Declaration_Module;
    // The status of the zone being left would be offered to the zone status
    // control, whose range (1 to 2) refuses every value offered; nothing
    // carries a solo or mute state over to the new zone, so nothing is done.
    CUR_Zone = zone;
    if (Setup_Win == 1) {
        if (SetupWin* window = SetupWin::existing())
            window->Select_Zone(zone);
    }
    ClockWin& clock = ClockWin::instance();
    if (clock.A_CSZ_ON) {
        clock.Arm_A_CSZ(CUR_Zone);
        return;
    }
    clock.A_CSZ_ON = true;
    DumpReq_Module::ASK_SETUP_ZONE(0, CUR_Zone);
}

void Edit_Setup(bool show)
{
    if (show) {
        SetupWin::showMe();
        return;
    }
    NRPN_Module::NRPN_1 = 0;
    DumpReq_Module::ASK_SETUP_BASE(0);
    DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone);
    App::FRM_FunctionSet(EditMenuCode::MultiEditor);
}

void Select_Program(int channel, int number, bool organ, bool spoken)
{
    using namespace Declaration_Module;
    if (number < 0)
        return;
    // Where the store's copy of the number is not the keyboard's own (never
    // read, the factory set, a bank file opened), the channel is named, and
    // its program said, by what the keyboard then plays.
    const bool known = NQ4_Program_Setup_Module::Knows_What_Plays(number);
    Master_Module::COM_ChangeProgram(channel, number, spoken && known);
    Loaded_PN = true;
    const ObjProgramClass* stored = NQ4OBJ ? NQ4OBJ->Program.find(number) : nullptr;
    if (!stored)
        return;
    stored->Bring_Program_Obj(CUR_CHANNEL, number);
    if (!known)
        NQ4_Program_Setup_Module::Ask_Edited_Program(CUR_CHANNEL, spoken);
    if (organ)
        DumpReq_Module::ASK_PROGRAM_DW6(0, CUR_CHANNEL);
    else
        DumpReq_Module::ASK_SUMMARY_PROGRAM(number, 0);
}

void Select_Setup(int number)
{
    FIFOClass::Selecting_Multi(number);
    Master_Module::COM_ChangeSetup(number);
    DumpReq_Module::ASK_SETUP_BASE(number);
    DumpReq_Module::ASK_SUMMARY_SETUP(number);
}

void Edit_FXChains(int mode, int chain)
{
    switch (mode) {
    case ModeLayerInsert: ObjectModule::Cur_Chain = chain; break;
    case ModeProgramInsert: ObjectModule::Cur_Chain = SlotProgramInsert; break;
    case ModeAux1: ObjectModule::Cur_Chain = SlotAux1; break;
    case ModeAux2: ObjectModule::Cur_Chain = SlotAux2; break;
    default: break;
    }
    FXSelect::View.run(&FXSelect::Hooks::SetAside);
    Master_Module::COM_FXBOXenter(ObjectModule::Cur_Chain);
    FXWindows::ShowFXEdit(mode, chain);
    FXSelect::View.run(&FXSelect::Hooks::GiveBack);
}

} // namespace CommandModule
