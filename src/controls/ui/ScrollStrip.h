#pragma once

class QPainter;

// The scroll strip that the drawn lists keep at their right edge: 17 columns
// shaded from (53, 53, 62) down to (5, 5, 14), a rounded outline in
// (56, 58, 65) and the thumb picture.
namespace ScrollStrip {

// The strip starts this far from the control's right edge.
constexpr int FromRight = 18;
constexpr int Width = 17;

int ThumbHeight();
// The strip from top to bottom at column left, with the thumb's top left
// corner at (thumbLeft, thumbTop).
void Draw(QPainter& p, int left, int top, int bottom, int thumbLeft, int thumbTop);

} // namespace ScrollStrip
