#pragma once

#include <QString>

// Value texts of the DSP blocks of a layer's algorithm. A slot's raw value
// means different things under different functions (the same Coarse value is
// a frequency, a level or a shaper amount), so the text follows the unit
// codes the function catalogue keeps for the block's current function.
namespace ALg_DSPModule {

// The unit codes of one block's current function, as the catalogue keeps
// them. Codes compare without regard to letter case; an empty code matches
// none.
struct BlockUnits {
    QString coarseCaption;  // the caption of the Coarse parameter ("Wrap")
    QString coarseCode;     // slot 0
    QString fineCode;       // slot 1
    QString outputCode;     // slot 13: "Hz" or empty
    QString padCode;        // slot 10: "18" or "36"
    QString modulationCode; // slots 2, 3, 5, 7 and 8
};

// The text of a value of slot `slot` of a block described by `units`; empty
// when the value has no display form, which keeps it out of value lists.
// Slots 4, 6 and 9 name a control source; slots 11, 12, 14 and any other
// slot give the empty text here.
QString DSPValueText(const BlockUnits& units, int slot, int value);

// The units the catalogue now keeps for block `block` (0 to 3); none for a
// block outside.
BlockUnits UnitsOfBlock(int block);

// The display text of a value of parameter slot `slot` of algorithm block
// `block`, read against the block's current function at every call.
QString Let_AlgMod_Label(int block, int slot, int value);

// Whether parameter slot `slot` of a block picks a control source (slots 4,
// 6 and 9), whatever function the block holds.
bool isSourceSlot(int slot);

// Whether a control-source number is a MIDI controller the editor can send:
// 1 to 45, 64 to 95 and 100 (attack velocity, which the keyboard treats as
// a controller of its own).
bool isMIDIModControl(int source);
// The name of a control-source number, as a block's source selector shows it.
QString PEDModControl(int source);

// The scaled and piecewise forms, each of a raw signed value.
QString Fun_BP_Frq(int value);   // key name and frequency: "C4 262 Hz"
QString Fun_BPW(int value);      // bandwidth: "0.010 Oct"
QString Fun_BP_OctK(int value);  // bandwidth key tracking: "-0.200 Oct/k"
QString Fun_BP_OctV(int value);  // bandwidth depth: "-5.00 Oct"
QString Fun_DBKey(int value);    // level key tracking: "- 0.02 dB/key"
QString Fun_KStart(int value);   // key start: "C-1 UniP", "G#9 BiP"
QString Fun_LPN_KtCt(int value); // cutoff key tracking: "4 ct/key"
QString Fun_LPN_VtCt(int value); // cutoff depth: "- 450 ct"
QString Fun_ShapAmt(int value);  // shaper amount: "0.015"
QString Fun_ShapKt(int value);   // shaper key tracking: "- 0.012x/key"
QString Fun_ShapV(int value);    // shaper depth: "- 0.025"
QString Fun_Wrap_DB(int value);  // wrap level: "- 0.75 dB"

} // namespace ALg_DSPModule
