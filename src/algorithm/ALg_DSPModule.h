#pragma once

#include <QString>

// Value texts of the DSP blocks of a layer's algorithm.
namespace ALg_DSPModule {

// The display text of a value of parameter slot of algorithm block block:
// slots 4, 6 and 9 are control sources and show the source's name (empty for
// a number that names none); the other slots show the value in decimal.
QString Let_AlgMod_Label(int block, int slot, int value);

// Whether a control-source number is a MIDI controller the editor can send:
// 1 to 45, 64 to 95 and 100 (attack velocity, which the keyboard treats as
// a controller of its own).
bool isMIDIModControl(int source);
// The name of a control-source number, as a block's source selector shows it.
QString PEDModControl(int source);

} // namespace ALg_DSPModule
