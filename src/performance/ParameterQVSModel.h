#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The knob of the controller knobs window without its widget: the value and
// range it shows, the film-strip frame and places it draws them at, and how a
// press, a drag, a release and a wheel step change the value. The drawn
// control (ParameterQVS) is this state with a face; a plain test reaches every
// rule here without a window.
//
// The knob never stores a value the user asks for: a drag or wheel step
// answers the value to raise, and the host accepts it by handing it back to
// Set_Value, which draws it.
class ParameterQVSModel {
public:
    // `CntType` of a knob; no other kind draws or answers the mouse.
    static constexpr int KnobKind = 3;
    // The caption strip above the knob picture (`KnTop`).
    static constexpr int CaptionHeight = 16;
    // The value text's row, in control rows: presses from its top on turn
    // nothing, and a press and release on it ask for the value menu.
    static constexpr int ValueRowTop = 64;
    static constexpr int ValueRowEnd = 76;
    // Where the value text and the caption stand, and how big a frame is.
    static constexpr int ValueBaseline = 58;
    static constexpr int CaptionBaseline = 10;
    static constexpr int FrameSize = 46;
    static constexpr int FramePitch = 47;
    // `nValue` when nothing is drawn yet, so that any value draws.
    static constexpr int NotDrawn = -999;

    int mValue = 0;
    int Min = 0;
    int Max = 0;
    // Max - Min, set each time the knob picture is drawn: the circular drag
    // scales by it, so it reads 0 until the first drawing.
    float Range = 0.0f;
    int CntType = KnobKind;
    int KnobIndex = 0;
    int KnLeft = 0;
    int CapLeft = 0;
    int KnTop = CaptionHeight;
    int BackValue = 0;
    int nValue = NotDrawn;
    int DownB = 0;
    int sValue = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    // Carried for the host (the MIDI channel and controller a knob sends on);
    // the knob never reads them.
    int Channel = 0;
    int CCNumber = 0;
    // Kept for hosts that set them; the knob reads none of them.
    QString Caption;
    QString ValueLabel;
    int SliderZone = 0;
    int SliderSize = 0;
    int ValueLabWidth = 0;
    int KnobType = 0;
    std::uint32_t SliderColor = 0x141416;

    bool IsKnob() const { return CntType == KnobKind; }
    // A range with no span, or one turned round, has no value to move to.
    bool HasSpan() const { return Max > Min; }

    void SetMinMax(int min, int max)
    {
        Min = min;
        Max = max;
    }

    // Set_Value's bookkeeping: stores the value and says whether it must be
    // drawn (a value of Min or more that differs from the one last drawn),
    // counting it drawn when so.
    bool StoreValue(int value);
    // The frame and range the knob picture shows for mValue (`Range`,
    // `KnobIndex`, `KnLeft`), from the knob's width.
    void PlaceFrame(int width);

    // The value Put_Value raises: itself when within the range.
    std::optional<int> PutValue(int value) const;
    // A wheel step: the value moved by step when it stays within the range;
    // it becomes mValue. Nothing past either end: the step does not clamp.
    std::optional<int> Increment(int step);
    // Whether a press at (x, y) starts a drag in the knob mode of the
    // preferences (0 vertical, 1 circular); it records the press point.
    bool Press(int x, int y, int mode);
    // The value a drag to (x, y) raises, now mValue; none when the knob stays.
    std::optional<int> Drag(int x, int y, int mode, int width);
    // Whether a release at (x, y) asks for the value menu: the press and the
    // release both on the value row, inside the knob's columns.
    bool Release(int x, int y, int width);
    // The amount above Min (0 to Range) a circular drag reads at (x, y); none
    // at the knob's centre, which has no angle.
    std::optional<int> GetValueK(int x, int y, int width) const;

    // Where the caption picture goes: its width, the text's x in it and the
    // window x it starts at. A caption wider than the knob gets a picture one
    // pixel wider each side than the text, centred over the knob.
    struct CaptionPlace {
        int pictureWidth;
        int textX;
        int capLeft;
        bool operator==(const CaptionPlace&) const = default;
    };
    static CaptionPlace PlaceCaption(int textWidth, int width, int left);
    // The x of a value text textWidth wide, centred in the knob picture.
    static int ValueTextX(int textWidth, int width) { return (width - textWidth) / 2; }
};
