#pragma once

#include "algorithm/AlgControl.h"
#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>

#include <array>
#include <map>

namespace Alg_Fun_Module {

// A DSP block's function code as the editor knows it: retired codes and the
// codes of functions the keyboard no longer offers become the code of a
// current function (60 where none replaces them); every other code comes
// back as it is.
int AlgFU(int functionCode);

// The DSP functions that block `block` (0 to 3) of the current layer's
// algorithm can hold, each tagged with its function code. Empty until the
// editor knows the keyboard's function catalogue.
QList<Menu_Module::MenuItem> BlockFunctionItems(int block);

// Offers at the screen point "NONE", a separator and the functions block
// `block` can hold. A block that can hold none shows no menu.
void PopMenuAlgFun(int block, int x, int y);

// The texts of each block's (0 to 3) current function: entry 0 the caption
// of its main parameter, empty for a block without a function; entry 1 that
// parameter's unit code.
inline std::array<std::array<QString, 3>, 4> DSPType{};
// Each block's unit codes of its Fine parameter (entry 0), of its Output
// parameter (entry 1, "Hz" or empty) and of its Pad (entry 2, "18" or "36").
inline std::array<std::array<QString, 3>, 4> DSPCnt{};
// Each block's unit code (entry 0) shared by its key tracking, velocity
// tracking and depth parameters.
inline std::array<std::array<QString, 3>, 4> DSPMod{};
// The slots (0 to 15) each block's current function uses.
inline std::array<std::array<bool, 16>, 4> DSPCntOn{};

// The range of a parameter slot a DSP function uses.
struct SlotRange {
    int min = 0;
    int max = 0;
};
// What the editor knows of the DSP functions, by function code: the
// parameter slots each one uses, with their ranges. A function it does not
// know uses none. Empty until the editor holds the keyboard's catalogue.
inline std::map<int, std::map<int, SlotRange>> FunctionSlots;

// One routine per block, each given its block's number (0 to 3) and a slot
// (0 to 10 or 13): marks in DSPCntOn whether the block's current function (its
// function code in the current layer's block table) uses the slot, and gives
// the layer entry of a slot in use the function's range for it. The three
// control-source slots 4, 6 and 9 are always in use and keep their range.
void Let_AlgModMinMax0(int block, int slot);
void Let_AlgModMinMax1(int block, int slot);
void Let_AlgModMinMax2(int block, int slot);
void Let_AlgModMinMax3(int block, int slot);

} // namespace Alg_Fun_Module
