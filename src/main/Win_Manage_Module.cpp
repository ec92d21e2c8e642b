/*
 * Switches the editor between keyboard modes and closes the editor windows that belong to the mode
 * being left. A table pairs window names with tests of open flags kept in several modules; the
 * clean-up walks it and asks the application view to close what is open. The mode switch runs that
 * clean-up first, then stores the new mode, sets the note filter and Edit menu, and finally sends
 * the device messages. The views are reached through hook slots, so this code handles no widgets
 * itself.
 */
#include "main/Win_Manage_Module.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/Arp_Module.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "multi/New_SetupModule.h"

namespace Win_Manage_Module {

const std::array<EditorWindow, 33>& EditorWindows()
{
    using namespace Declaration_Module;
    // Built on the first call and shared afterwards. The tests capture nothing, so they convert to
    // plain function pointers and read the flags at call time. The array size must match the rows:
    // a missing row would leave a null isOpen, which CleanUp would call.
    static const std::array<EditorWindow, 33> windows{{
        {"SetupWin", [] { return Setup_Win > 0; }},
        {"SetupEQCOMP", [] { return SetupEQCOMP_Win > 0; }},
        {"SetupSel", [] { return SetupSel_Win > 0; }},
        {"AlgBank", [] { return ALGBank_Win > 0; }},
        {"PatIntEdit", [] { return PatIntEdit_win > 0; }},
        {"PatVelEdit", [] { return PatVelEdit_win > 0; }},
        {"PatShiftEdit", [] { return PatShiftEdit_win > 0; }},
        {"ArpSelect", [] { return ArpSelect_win; }},
        {"ArpLib", [] { return Arp_Module::ArpLib_on; }},
        {"FXWin", [] { return FXWin_Win > 0; }},
        {"FXMore", [] { return FXMore_Win > 0; }},
        {"FXMODWin", [] { return FXMODWin_Win > 0; }},
        {"FXSelect", [] { return FXSelect_Win > 0; }},
        {"FXSelectPstID", [] { return FXSelectPstID_Win > 0; }},
        {"WinCopyFXBox", [] { return WinCopyFXBox_Win > 0; }},
        {"AlgWin", [] { return ALG_Win > 0; }},
        {"WinCopyZone", [] { return WinCopyZone_Win > 0; }},
        {"PrgCOMM", [] { return PrgCOMM_Win > 0; }},
        {"KeyZones", [] { return KeyZones_Win > 0; }},
        {"DW6Win", [] { return DW6Win_win; }},
        {"VelZones", [] { return VelZones_Win > 0; }},
        {"LAYR", [] { return LAYR_Win > 0; }},
        {"LayMix", [] { return LayMix_Win > 0; }},
        {"LFAVORG", [] { return LFAVORG_Win > 0; }},
        {"WhatPlay", [] { return WhatPlay_Win > 0; }},
        {"LRMAKE", [] { return LRMake_Win > 0; }},
        {"LRARR", [] { return LRARR_Win > 0; }},
        {"ProgProp", [] { return ProgProp_Win > 0; }},
        {"WinCopyLayer", [] { return WinCopyLayer_Win > 0; }},
        {"KeyMSel", [] { return KeyMSel_win > 0; }},
        {"ArpEdit", [] { return ArpEdit_ON; }},
        {"MultiFX", [] { return New_SetupModule::MultiFX_ON; }},
        {"SlidWin", [] { return Slid_Win > 0; }},
    }};
    return windows;
}

void CleanUp()
{
    // Each flag is read when its turn comes: closing one window may close or
    // open another.
    for (const EditorWindow& window : EditorWindows()) {
        if (window.isOpen())
            AppView::Slot.run(&AppView::Hooks::CloseWindow, QString::fromLatin1(window.name));
    }
}

void AskToSaveSetup() {}

void Change_Mode(int mode)
{
    // Runs before NQ4_Mode changes, so whatever closing a window triggers still sees the old mode.
    CleanUp();
    NQ4_Mode = mode;
    // Cleared for every mode, then raised to 3 for multi; modes 0 and 2 therefore leave it at 0.
    NQ4_MIDI_Module::Accept_Note = 0;
    if (mode == MultiMode) {
        KMAINView::Slot.run(&KMAINView::Hooks::HideChannelSelector);
        // Received notes light the main window's zone strip.
        NQ4_MIDI_Module::Accept_Note = 3;
    } else if (mode == ProgramMode && SetupHasChanged) {
        AskToSaveSetup();
    }
    // Needs the new NQ4_Mode in place, because the main window's Edit texts depend on it.
    AppView::Slot.run(&AppView::Hooks::FRM_FunctionSet, EditMenuCode::MainWindow);
    // Song mode only resets the address cache, so the next parameter message
    // of any kind carries its whole address.
    Master_Module::COM_Mode(NQ4_Mode);
    if (NQ4_Mode == ProgramMode) {
        Master_Module::COM_GetChannel();
        // What the channel plays now is the keyboard's to say.
        NQ4_Program_Setup_Module::NextVolPan = NQ4_Program_Setup_Module::VolPanAnswers::ProgramMode;
    }
    // Sent in every mode, and after NextVolPan is set, so in program mode the marker is ready
    // before an answer arrives.
    DumpReq_Module::ASK_MASTER_VOLP();
}

} // namespace Win_Manage_Module
