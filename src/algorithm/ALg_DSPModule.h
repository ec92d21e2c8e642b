#pragma once

#include <QString>

// Value texts of the DSP blocks of a layer's algorithm.
namespace ALg_DSPModule {

// The display text of a value of parameter slot of algorithm block block:
// slots 4, 6 and 9 are control sources and show the source's name (empty for
// a number that names none); the other slots show the value in decimal.
QString Let_AlgMod_Label(int block, int slot, int value);

} // namespace ALg_DSPModule
