#pragma once

#include <QString>

#include <array>

// The arithmetic of the mixer's channel strip `MixComp`, with no widget in
// it: the thirteen value slots and their places, the knob frame and fader row
// of a value, the fader value of a pointer row, the value texts, the hit test
// and the lit segments of the gain ladder. The strip draws and answers the
// mouse with these; the panel and the mixer record lean on the same table.
namespace MixStrip {

inline constexpr int Slots = 13;
// The strip's own width, and the height its panel finally gives it.
inline constexpr int Width = 58;
inline constexpr int Height = 584;
// The knob faces: frames of 46 x 46 side by side at a pitch of 47.
inline constexpr int KnobFrames = 55;
inline constexpr int KnobSize = 46;
inline constexpr int KnobPitch = 47;
// The fader thumb's height (`THUMBSize`).
inline constexpr int ThumbSize = 41;
inline constexpr int ThumbWidth = 19;
// The gain ladder: eleven segments, 11 rows apart, the lowest 116 rows below
// the ladder's top and one column in.
inline constexpr int LadderSegments = 11;
inline constexpr int LadderPitch = 11;
inline constexpr int LadderBottom = 116;

// What a slot is on the strip. LEDs and switches toggle on a click, fields
// name an effects chain and report a click, hidden slots lie off the strip
// and only hold a value.
enum class Kind { Led, Field, Hidden, Knob, Fader, Switch };

// `CntType` of the knobs and the fader; every other slot has 0.
inline constexpr int KnobType = 3;
inline constexpr int FaderType = 4;

// `ParamType`: how a knob's or the fader's value reads.
enum ParamType { Plain = 0, Decibel = 1, Percent = 2 };

struct Slot {
    int id; // the program-common parameter shown (`Par_kIndex`)
    Kind kind;
    int left, top, width, height;
    int min, max;
    int cntType;
    int paramType;
};

// The slots in order. Sends show 0 to 100 % although the program keeps them
// up to 120: the strip holds what it shows to its own range.
inline constexpr std::array<Slot, Slots> Table{{
    {100, Kind::Led, 36, 4, 14, 10, 0, 1, 0, Plain},
    {84, Kind::Field, 2, 34, 54, 12, 0, 8100, 0, Plain},
    {83, Kind::Hidden, -1009, 51, 17, 11, 0, 1, 0, Plain},
    {96, Kind::Field, 2, 70, 54, 12, 0, 8100, 0, Plain},
    {86, Kind::Knob, 2, 88, 54, 44, 0, 100, KnobType, Percent},
    {95, Kind::Hidden, -1009, 163, 17, 11, 0, 1, 0, Plain},
    {186, Kind::Switch, 15, 163, 30, 11, 0, 1, 0, Plain},
    {108, Kind::Field, 2, 195, 54, 12, 0, 8100, 0, Plain},
    {87, Kind::Knob, 2, 213, 54, 44, 0, 100, KnobType, Percent},
    {107, Kind::Hidden, -991, 275, 17, 11, 0, 1, 0, Plain},
    {187, Kind::Switch, 15, 288, 30, 11, 0, 1, 0, Plain},
    {58, Kind::Knob, 2, 322, 54, 44, -64, 64, KnobType, Plain},
    {55, Kind::Fader, 18, 408, 19, 156, -96, 24, FaderType, Decibel},
}};

inline constexpr int FaderSlot = 12;
inline constexpr int PanSlot = 11;

// A value held to a slot's range: above the maximum it is the maximum, then
// below the minimum the minimum.
int Limit(int slot, int value);

// The knob frame of a value (`GetValueK`): about 54.7 times the value's
// fraction of the range, with frame 53 shown only at exactly 53 and
// everything past it frame 54.
int KnobFrame(int range, int min, int value);

// Value units per pixel of fader travel (`SliderRange`), in single precision
// as the strip keeps it.
float SliderRange(int min, int max, int height);

// The thumb's offset below the fader's top for a value (`MoveSlider`).
int ThumbOffset(int max, float sliderRange, int value);

// The fader value a pointer row proposes (`GetValueV`), not yet limited.
int FaderValueAt(int max, int top, float sliderRange, int y);

// The value text of a knob or the fader (`SetCaption`).
QString ValueText(int paramType, int value);

// The slot whose element holds the point, all four edges excluded
// (`FindControl`); -1 when none does.
int FindControl(int x, int y);

// How many ladder segments a gain lights: none below -90, then one more for
// every 12 dB.
int LitSegments(int gain);

// The shown name of effects chain number `number` in the object store; empty
// for a chain never loaded or a number the store has no chain for.
QString ChainName(int number);

} // namespace MixStrip
