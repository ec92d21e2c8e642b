#pragma once

#include <QColor>
#include <QImage>

class QPainter;
class QPixmap;

// Drawing steps that the drawn MIDI controller knob (QvSCCont) and the
// parameter controls share: the knob film-strip frame, the slider bodies,
// the LED, the two indicator columns beside a vertical slider and the shadow
// band over a drawbar. Each takes the numbers it needs, so the two controls
// keep their own layout rules.
namespace ControlDrawing {

// Film strips hold their frames side by side at this pitch.
inline constexpr int KnobFramePitch = 47;
inline constexpr int KnobFrameWidth = 46;

// Draws frame `frame` of a knob strip (frameHeight rows from the top of the
// strip) with its top-left corner at (x, y).
void DrawKnobFrame(QPainter& g, int x, int y, const QPixmap& strip, int frame, int frameHeight);

// A vertical slider body, 19 wide and zone high: filled with colour, the track
// tiled from row 20 to zone - 20, its caps at rows 15 and zone - 20, and the
// thumb with its top-left corner at (thumbX, thumbY), clipped by the body.
QImage VerticalSliderBody(int zone, const QColor& colour, int thumbX, int thumbY);
// The horizontal body, zone wide and 19 high, laid out the same way across.
QImage HorizontalSliderBody(int zone, const QColor& colour, int thumbX, int thumbY);
// Where a parameter slider's thumb starts in its body: the left edge on a
// horizontal slider, the top edge on a vertical one. The thumb's middle lies
// on the pixel the pointer reads as the value, so a press on the thumb takes
// it from where it stands; held (1 while the mouse holds it) shifts it one
// pixel on.
int ThumbStartH(int value, int min, int max, float range, int held);
int ThumbStartV(int value, int min, int max, float range, int held);

// The tick scale right of a vertical slider body of length zone whose top is
// at knTop: short ticks from x to x + 3, long ones to x + 6 at both ends and
// at a quarter and three quarters, the middle one orange.
void DrawSliderTicks(QPainter& g, int x, int knTop, int zone);

// The round white LED, lit or dark, at (x, y).
void DrawLed(QPainter& g, int x, int y, bool on);

// The scale of nine dots beside a vertical slider whose body of length zone
// sits at (knLeft, knTop): large dots at both ends and in the middle.
void DrawDotScale(QPainter& g, int knLeft, int knTop, int zone);
// The LED ladder beside a vertical slider: one lit step per 12 values,
// counting upwards; values 0 to 11 light one.
void DrawLedLadder(QPainter& g, int knLeft, int knTop, int value);

// A black band w x h whose opacity fades out towards its lower edge. grey is
// a mask level (0 opaque, 255 invisible) for the whole band; then, for i from
// 0 to steps, grey grows by increment (at most 255) and two rows from
// h - steps + i take it.
QImage ShadowBand(int w, int h, int grey, int steps, int increment);

} // namespace ControlDrawing
