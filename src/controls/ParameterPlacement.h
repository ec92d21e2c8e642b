#pragma once

#include <optional>

// Where the multi pages' parameter control and the generic parameter control
// put their parts when they open, from the control's size alone: the left
// edge of the knob, strip, LED or drag box (KnLeft), its top (KnTop) and the
// caption's left edge (CapLeft). Caption widths are estimated at 5.5 pixels
// a byte, a knob's or vertical slider's at 5, as the controls have always
// laid them out.
namespace ParameterPlacement {

// The looks, numbered as the controls' CntType.
enum Look { MenuBox = 0, Led = 1, HorizontalSlider = 2, Knob = 3, VerticalSlider = 4, DragBox = 5, CaptionAlone = 6 };

struct Frame {
    int width = 0;
    // 0 caption on top, 1 caption at the left of the first line.
    int align = 0;
    int valueLabWidth = 0;
    // The horizontal strip's length.
    int sliderSize = 0;
    int captionBytes = 0;
    // The LED picture's width.
    int ledWidth = 0;
};

// What a look places; a position it leaves unset keeps what the control had.
struct Placement {
    std::optional<int> knLeft;
    std::optional<int> knTop;
    std::optional<int> capLeft;
};

inline int CentredCaption(int width, int bytes) { return int(width - 5.5 * bytes) / 2; }
inline int CentredNarrowCaption(int width, int bytes) { return (width - 5 * bytes) / 2; }

inline Placement Place(int look, const Frame& f)
{
    Placement p;
    switch (look) {
    case CaptionAlone:
    case MenuBox:
        p.capLeft = CentredCaption(f.width, f.captionBytes);
        break;
    case Led:
        // The LED's left edge sits at the middle, the caption centred over it.
        if (f.align == 0) {
            p.knTop = 15;
            p.knLeft = int((f.width + f.ledWidth) / 2.0 - f.ledWidth / 2.0);
            p.capLeft = int((f.width + f.ledWidth) / 2.0 - int(5.5 * f.captionBytes) / 2);
        } else if (f.align == 1) {
            p.knTop = 4;
            p.knLeft = f.width - f.ledWidth;
        }
        break;
    case Knob:
        p.knLeft = (f.width - 50) / 2;
        p.capLeft = CentredNarrowCaption(f.width, f.captionBytes);
        break;
    case HorizontalSlider:
        // The value box stands left of the strip, the caption in it.
        p.knLeft = f.width - f.sliderSize;
        p.capLeft = *p.knLeft - f.valueLabWidth - 4;
        if (f.align == 0)
            p.knTop = 13;
        else if (f.align == 1)
            p.knTop = 0;
        break;
    case VerticalSlider:
        p.knTop = 14;
        p.knLeft = (f.width - 19) / 2;
        p.capLeft = CentredNarrowCaption(f.width, f.captionBytes);
        break;
    case DragBox:
        p.capLeft = CentredCaption(f.width, f.captionBytes);
        p.knLeft = f.align == 1 ? f.width - f.valueLabWidth : 0;
        if (f.align == 0)
            p.knTop = 13;
        else if (f.align == 1)
            p.knTop = 0;
        break;
    default:
        break;
    }
    return p;
}

} // namespace ParameterPlacement
