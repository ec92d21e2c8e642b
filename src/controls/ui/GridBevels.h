#pragma once

#include <array>

class QPainter;

// The bevelled cell faces the drawn grids paint: both start from 21 lines
// shaded from the base colour + 32 down to - 28, then the raised face adds a
// light top and left edge and a dark bottom and right one, the pressed face a
// flat fill with the light and dark edges swapped. Every shade is kept inside
// 0..255, so a base near black or white still gives a valid colour.
namespace GridBevels {

// base holds red, green and blue. The list grid's raised face leaves its left
// edge to the shading; the parameter grid's has a dark one.
void Raised(QPainter& g, const std::array<int, 3>& base, int left, int top, int width, int height,
            bool darkLeftEdge);
void Pressed(QPainter& g, const std::array<int, 3>& base, int left, int top, int width, int height);

} // namespace GridBevels
