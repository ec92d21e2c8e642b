#pragma once

#include "algorithm/AlgControl.h"
#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace Alg_Fun_Module {

// A DSP block's function code as the editor knows it: retired codes and the
// codes of functions the keyboard no longer offers become the code of a
// current function (60 where none replaces them); every other code comes
// back as it is.
int AlgFU(int functionCode);

// The DSP functions the block beginning at position `block` can hold under
// the current algorithm, in rising number, each tagged with its number: every
// number 1 to 127 with a caption other than "NONE", the retired numbers left
// out. Asking rewrites the block's rows of the catalogue.
QList<Menu_Module::MenuItem> BlockFunctionItems(int block);

// Offers at the screen point "NONE" (clearing the function), a separator and
// the functions block `block` can hold, and applies the choice to the current
// layer: stored, sent, shown, then the layer and its algorithm are asked for
// again. A block that can hold none shows no menu.
void PopMenuAlgFun(int block, int x, int y);

// One new value of a block of a layer: slot 0 to 10 or 13, or the function
// (slot 14). Stores it in the block store, sends it to the keyboard unless
// controls are being filled (GONOT), and refreshes the diagram (a function)
// or the open layer window (a slot) when the layer is the current one.
void LAY_Mod_Parameter(int position, int slot, int channel, int layer, int value);

// What the catalogue last wrote for each block position (0 to 3); every
// lookup rewrites the rows of the positions its block covers, so they
// describe the function looked up last, not necessarily the one the block
// holds. Unit codes and kinds are compared without regard to letter case.
// DSPType: 0 the caption of the position's main parameter (its label on the
// layer page), 1 the unit code of slot 0, 2 unused.
inline std::array<std::array<QString, 3>, 4> DSPType{};
// DSPCnt: 0 the kind of slot 1 ("Tune", "Fine", "KStart"), 1 the kind of
// slot 13 ("Hz"), 2 the pad kind of slot 10 ("18": steps of 6 dB, "36":
// steps of 12 dB, empty: no pad), 3 unused.
inline std::array<std::array<QString, 4>, 4> DSPCnt{};
// DSPMod: 0 the unit code shared by slots 2, 3, 5, 7 and 8; 1 and 2 unused.
inline std::array<std::array<QString, 3>, 4> DSPMod{};
// The slots (0 to 15) of each position in use under its current function;
// written only by the Let_AlgModMinMax routines (and cleared by the layer
// page for a position without a caption).
inline std::array<std::array<bool, 16>, 4> DSPCntOn{};

// The seven function lists, one per block width and (inputs, outputs) of
// the block: each turns a function number into its name and fills the cells
// of the positions box to box + width - 1. A number the list does not know
// gives "NONE" and only the pad kind "18" at box.
QString ALGFUN0_100(int box, int fun);
QString ALGFUN0_110(int box, int fun);
QString ALGFUN0_200(int box, int fun);
QString ALGFUN0_201(int box, int fun);
QString ALGFUN0_211(int box, int fun);
QString ALGFUN0_300(int box, int fun);
QString ALGFUN0_400(int box, int fun);
// Whether fun is a retired number that a list still answers to (AlgFU maps
// it onto the current number); the function pop-up never offers these.
bool IsAlternativeNumber(int fun);

// The width selections for a block of width 1 to 4 beginning at position
// box of the current algorithm (AlgCnt): empty the block's rows, then let the
// list for the block's (NoIns, NoOuts) answer. A pair without a list gives
// "NONE" with the pad kind "18" at box; entries other than 0 and 1 give "".
// The caller keeps box + width - 1 within 3.
QString ALGFUN0_1(int box, int fun);
QString ALGFUN0_2(int box, int fun);
QString ALGFUN0_3(int box, int fun);
QString ALGFUN0_4(int box, int fun);
// The selection above for a block of the given width; "" for another width.
QString WidthSelection(int width, int box, int fun);
// The caption of the block beginning at position under the current block
// pattern for function fun, filling the block's rows; "" where no block
// begins (and then no cell changes).
QString ALGTSETCAPTION(int position, int fun);
// The pad fix-up after a "NONE" caption.
void ALGTSETPAD(int position, int fun);

// The range a slot of a position takes from the position's cells, if the
// current cells put the slot in use. position selects the codes known only
// at some positions ("ct50", "50co", "Nss"). The control-source slots 4, 6
// and 9 have no range here.
struct SlotRange {
    int min = 0;
    int max = 0;
    bool operator==(const SlotRange&) const = default;
};
std::optional<SlotRange> SlotRangeOf(int position, int slot);

// One routine per block, each given its block's number (0 to 3) and a slot
// (0 to 10 or 13): marks in DSPCntOn whether the position's cells put the
// slot in use, and gives the slot's layer entry (400 + 100 x position + slot)
// the range the cells give it. The three control-source slots 4, 6 and 9 are
// always in use and keep their range; a slot not in use keeps the range it
// had.
void Let_AlgModMinMax0(int block, int slot);
void Let_AlgModMinMax1(int block, int slot);
void Let_AlgModMinMax2(int block, int slot);
void Let_AlgModMinMax3(int block, int slot);

} // namespace Alg_Fun_Module
