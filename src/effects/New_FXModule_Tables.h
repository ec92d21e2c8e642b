#pragma once

#include "controls/QvSVirPRGCont.h"
#include "texts/ModulationCell.h"

#include <array>
#include <optional>
#include <vector>

// The effect editor's parameter tables and their change path: the box
// parameters of the chain's sixteen boxes (family 705), and the modulation
// rows with the chain's LFO, ASR and FUNCTION settings (family 703).
namespace New_FXModule {

inline constexpr int Boxes = 16;
inline constexpr int BoxParameters = 71;
inline constexpr int ModRows = 30;
// The five columns of a modulation row, by their entry offset: box (+0),
// parameter (+30), adjust (+60), source (+90), depth (+120).
inline constexpr int ModColumns = ModulationCell::Columns;
// The modulation window's groups: the FUNCTION settings, the LFO and ASR
// settings and the modulation rows.
inline constexpr int FunctionGroup = 3;
inline constexpr int LfoAsrGroup = 5;
inline constexpr int RowGroup = 7;

// Box b's parameter controls, indexes 0 to 70.
inline std::array<std::vector<QvSVirPRGCont>, Boxes> QVSFXR;
// The modulation rows: row r's column c is entry r + 30c.
inline std::vector<QvSVirPRGCont> QVSFXM;
// The LFO, ASR and FUNCTION controls under their parameter ids.
inline std::vector<QvSVirPRGCont> QVSFXF;

// The parameter ids of the chain's LFO and ASR controls: each id is the
// setting's offset in the chain block.
inline constexpr std::array<int, 10> LfoIds{4, 5, 6, 7, 8, 12, 13, 14, 15, 16};
inline constexpr std::array<int, 10> AsrIds{20, 21, 22, 23, 25, 28, 29, 30, 31, 33};
// The FUNCTION controls: function f (0 to 3) has its operation, input a
// and input b under the layer's own ids for them (120 + f, 112 + f, 116 + f),
// so that they show the layer's function and source texts.
inline constexpr int FunctionCount = 4;
int FunctionId(int function, int field);

// Builds the three tables (every control before any window shows one) and
// installs the change, menu, release and right-click handlers of families
// 703 and 705.
void Initialize_QVSFX();

// The chain-block offset a family-703 control writes: a row's column at
// 50 + 10r + 2c, an LFO or ASR setting at its id, FUNCTION f's field k at
// 35 + 4f + k. None for any other control.
std::optional<int> ChainOffset(const QvSVirPRGCont& control);

// An edited value. Family 703: stored in QVS_FXM or QVS_FXF, written into
// the edited chain at the control's offset and sent (a row's box as the box
// index + 1, 0 for none), then the whole chain is asked for again. Family
// 705: stored in QVS_FXR and in the box's block, and the box is sent to the
// edit slot; while the control is dragged the send waits for a short timer,
// so a drag sends the box once it rests rather than at every step.
void FX_ValueChanged(QvSVirPRGCont& control, int slot, int box, int id, int value);
// The value pop-up: a row's source opens the modulation source menu, its box
// the chain's box list and its parameter the list of its box's parameters;
// any other control its value list. The menus open where the pointer is,
// shifted by dx and dy (to the clicked value's lower left). A choice is put
// into the control; nothing chosen (999) changes nothing.
void FX_ShowMenu(QvSVirPRGCont& control, int slot, int box, int id, int dx, int dy);
// Release and right click of a family-703 control: nothing.
void FX_Par_MouseUp(int channel, int layer, int id, int value);
void FX_RightClick(int channel, int layer, int id);

// A row's target parameter changed: its adjust (A) or depth (D) control
// takes the new parameter's range and its lowest value, which is stored and
// written into the edited chain. Nothing for a row without a box.
void MOD_ChangeParamA(int row);
void MOD_ChangeParamD(int row);

// Sends the box a drag left waiting, at once; nothing when none waits.
void SendPendingBox();
// Whether a box send waits for its timer.
bool BoxSendPending();

} // namespace New_FXModule
