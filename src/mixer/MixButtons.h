#pragma once

#include <QString>

#include <functional>

// The arithmetic behind the mixer's small drawn controls (the channel program
// button, the category caption and the tool button), kept apart from the
// widgets so that the name fitting and the hit regions are tested without a
// window. Positions count characters from 1, as the name's bytes do.
namespace MixButtons {

// The width of a text in the font that will draw it, in pixels with its
// fraction. The widgets measure with their own font; tests give widths of
// their own.
using TextWidth = std::function<double(const QString&)>;

// A program name on the button's two lines.
struct NameLines {
    QString top;
    QString bottom;
    friend bool operator==(const NameLines&, const NameLines&) = default;
};

// The button's own split: a name that fits 50 pixels stays whole; otherwise
// it breaks after its first blank (or after the second one when the first
// word is short and the two words still fit 52 pixels), and a name without
// blanks breaks before its first capital from the third character on. A
// blank that ends the top line stays on it. Widths are taken in whole
// pixels.
NameLines FilterText(const QString& name, const TextWidth& width);

// The alternative split the button keeps beside FilterText: a name of at
// most 9 characters stays whole, blanks are looked for in `trimmed` (the
// button's trimmed name) while the cuts are made in `name`, and a name
// without blanks is cut at a capital only when it is wider than 52 pixels.
NameLines FilterText1(const QString& name, const QString& trimmed, const TextWidth& width);

// Where the released button draws a bottom line: narrower than 52 pixels,
// measured to the fraction, it stands whole on baseline 38; wider, on
// baseline 39, shortened with an ellipsis to 50 pixels.
struct BottomLine {
    int baseline;
    bool shortened;
    friend bool operator==(const BottomLine&, const BottomLine&) = default;
};
constexpr BottomLine BottomLinePlacement(double width)
{
    return width < 52.0 ? BottomLine{38, false} : BottomLine{39, true};
}
// The width a shortened bottom line, or a whole top line, is kept within.
constexpr int kLineWidth = 50;

// The edit corner's face stands at the button's top right, 15 by 16 pixels;
// a press there asks for the program editor, anywhere else for the program
// chooser.
constexpr int kEditCornerWidth = 15;
constexpr bool OnEditCorner(int x, int y, int width) { return x > width - 16 && y < 16; }

// A release counts only strictly inside the control: its edges raise
// nothing.
constexpr bool ReleasedInside(int x, int y, int width, int height)
{
    return x > 0 && x < width && y > 0 && y < height;
}

// The left edge of a caption centred on a control `width` wide, the fraction
// dropped; a caption wider than the control starts left of it.
int CaptionLeft(int width, double captionWidth);

// The tool button reports a release's y counted from its bottom edge, so a
// release inside gives a number from -(height - 1) to -1.
constexpr int ReleaseRow(int y, int height) { return y - height; }

} // namespace MixButtons
