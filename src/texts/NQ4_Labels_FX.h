#pragma once

#include <QString>

// Equaliser and compressor parameters of the multi, shown as their physical
// value: times, frequencies, ratios and band widths.
namespace NQ4_Labels_Module {

// Compressor attack and smoothing, milliseconds with one decimal.
QString SCE_228ms(int value);
// Compressor release, whole milliseconds up to 3000.
QString SCE_3000ms(int value);
// EQ band and crossover frequency, whole hertz up to 25088.
QString SCE_25088_Frq(int value);
// Compressor ratio ("4.9:1"), "INF" at the top.
QString SCE_EQRatio(int value);
// EQ band width, three decimals and no unit.
QString SCE_EQWidth(int value);

} // namespace NQ4_Labels_Module
