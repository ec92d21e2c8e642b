#pragma once

#include "program/ProgramEditViews.h"

// The change handlers of the program parameter tables: every edit of a
// program-common, layer or organ-mode control ends here, is stored, applied
// to the channel's edited program, sent and shown in the open windows. They
// run for every intermediate value of a drag and for the final one. A channel
// outside 0..15, a layer outside 0..32 or an id outside its store changes
// nothing.
namespace New_ProgramModule {

// A layer parameter changed. A new algorithm (300) is applied and sent, then
// the stored algorithm, the layer and the layer's algorithm in the edit
// buffer are asked for; an alternative input (301) equal to the current
// layer is stored only.
void LAYR_ValueChanged(int channel, int layer, int id, int value);
// An algorithm-block parameter of a layer changed.
void LAYR_ValueChangedM(int channel, int layer, int block, int parameter, int value);
// An organ-mode parameter changed; send false stores it without sending.
// The organ parameters the program's virtual parameter table carries take
// the virtual-parameter road (DW6L_ValueChanged_VPT) and are always sent.
void DW6L_ValueChanged(int channel, int id, int value, bool send);
// A program-common parameter changed: stored, a send type (176, 177) clears
// its send level (86, 87) in the store, applied and sent
// (ProgComm_Module::COM_Parameter), then the views of its group refreshed.
void PCMN_ValueChanged(int channel, int id, int value);

// The refreshes after a change, each only of the windows that are open.
// PCMN_Update acts by the common entry's group; the Globals entries (groups
// 100 and 101) also switch the program-global panels and read the edited
// channel's common block back once the run of edits has gone out
// (ClockWin::Arm_A_COM), unless a GlobalsRequestHold is held.
void PCMN_Update(int channel, int id);

// Held by an edit of many channels at once that reads every channel back
// itself when it is done (the mixer's load): its Globals changes ask for no
// common block of their own, so the keyboard is asked once per channel, not
// once per change.
inline int GlobalsRequestHolds = 0;
class GlobalsRequestHold {
public:
    GlobalsRequestHold() { ++GlobalsRequestHolds; }
    ~GlobalsRequestHold() { --GlobalsRequestHolds; }
    GlobalsRequestHold(const GlobalsRequestHold&) = delete;
    GlobalsRequestHold& operator=(const GlobalsRequestHold&) = delete;
};
// Organ "Mode" (7) and "Steps" (8) ask for the organ block again; "Steps"
// ranges the nine drawbar controls 0..8 or 0..127 first.
void DW6L_Update(int channel, int id);
// Layer 0 entries of the groups the organ page shows.
void LAYR_Update_DW6(int channel, int layer, int id);
// The current layer's entry on the layer window, whatever the channel.
void LAYR_Update_STD(int channel, int layer, int id);

// Right clicks, and the end of a drag on common and organ controls, change
// nothing.
void PCMN_RightClick(int channel, int id);
void LAYR_RightClick(int channel, int layer, int id);
void DW6L_RightClick(int channel, int id);
void PCMN_Par_MouseUp(int channel, int id, int value);
void DW6L_Par_MouseUp(int channel, int id, int value);

// An organ parameter carried by the program's virtual parameter table (9
// key click, 12 leakage, 43..46 percussion, 68..70 speed and vibrato/chorus,
// 72..80 drawbars): stores the value, puts it converted on its entry of the
// table of the edited channel, which sends the virtual-parameter message,
// has the edited program write and send it as an organ value (not the
// drawbars), refreshes the organ page and returns true. Any other id is
// stored only and gives false.
bool DW6L_ValueChanged_VPT(int channel, int id, int value);

// The Globals flag of the current channel's program, set when its common
// block is unpacked: right after an edit of Globals it still tells the
// program as it was until the block asked for again arrives.
bool CurrentGlobals();
// The Globals switch (common 100) of the current channel's program on the
// layer window and on the organ window, when that window is open; each
// window runs it itself when it shows a layer.
void PRGGLB_SET_L();
void PRGGLB_SET_K();
// The look both switches give: "GLB FUN 2"/"GLB FUN 4" in the global colour
// with Globals on, "FUNCTION 2"/"FUNCTION 4" in the title colour with it off.
GlobalsLook GlobalsLookOf(bool global, bool organPage);

// Installs the change, right-click and mouse-up handlers of the program
// common (701), organ (707) and layer (709, algorithm-block group 379)
// families and the virtual-parameter (799) change handler.
void InstallChangeHandlers();

} // namespace New_ProgramModule
