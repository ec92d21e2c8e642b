#pragma once

#include <QImage>

#include <utility>

// The 128-key keyboard picture (269 x 18) with a key range lit: the dark
// strip uOct127drk everywhere, the bright strip uOct127 over the columns of
// the keys low..high. The key range controls, the layer strip and the zone
// strips all draw their keyboards with it, so every keyboard of the editor
// lights the same columns for the same keys.
namespace KeyRangePicture {

inline constexpr int Width = 269;
inline constexpr int Height = 18;

// First column of a key (0..127) on the strip.
int Left(int key);
// One past the last column of a key: key 127 ends at 267.
int End(int key);

// The columns [first, end) lit for the range low..high; {0, 0} when nothing
// is lit (low above high, or a key outside 0..127).
std::pair<int, int> LitColumns(int low, int high);

// The picture of the keys low..high lit.
QImage Make(int keyL, int keyR);

} // namespace KeyRangePicture
