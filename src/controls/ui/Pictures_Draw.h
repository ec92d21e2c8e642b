#pragma once

#include <QGradient>
#include <QImage>
#include <QPixmap>

#include <cstdint>

class QPainter;

// The drawing behind Pictures: each function paints one picture of the set
// (or one family of them) at the size Pictures asks for. Kept apart from the
// accessors so the art can grow without touching the lookup.
namespace PicturesDraw {

// A small deterministic noise source, so every run draws the same pictures.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    // Uniform in 0..1.
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xFFFFFF) / double(0xFFFFFF);
    }
    // Uniform in -1..1.
    double signedNext() { return next() * 2.0 - 1.0; }

private:
    std::uint32_t state_;
};

// A transparent 32-bit picture to paint on.
QImage Blank(int width, int height);

// A one-pixel edge round a width x height picture: the top and left lines in
// one colour, then the bottom and right ones over them in the other. Light
// over dark reads raised, dark over light sunken.
void Bevel(QPainter& p, int width, int height, const QColor& topLeft, const QColor& bottomRight);

// Textures and panels.
QPixmap BrushedMetal(int width, int height);
QPixmap GlassMask(int width, int height);
QPixmap ValueLabelBack(int width, int height);
QPixmap LcdGlass(int width, int height);
QPixmap LcdZone(int width, int height);
QPixmap LcdFrame(int width, int height);

// LEDs of the parameter pages: 0 off, 1 on, 2 held down.
enum class LedColour { Red, Yellow, Green, Blue, RedAlt, YellowAlt, Orange, Plain };
QPixmap Led(LedColour colour, int state, int width, int height);
// An LED of the pattern step grid, lit or dark: an LED one pixel narrower and
// lower than the picture, at its top left, so that cells laid side by side
// keep a one-pixel gap between their LEDs.
QPixmap StepLed(LedColour colour, bool lit, int width, int height);
QPixmap RoundWhiteLed(bool on, int width, int height);
QPixmap LedColumn(int width, int height);
QPixmap LedColumnSegment(int width, int height);

// Knobs: 55 frames side by side at a 47-pixel pitch.
QPixmap KnobStrip(bool pan, int frames, int frameSize, int pitch);
// The parameter knob's backing stamp and its soft drop shadow.
QPixmap KnobStamp(int width, int height);
QPixmap KnobShadow(int width, int height);

// Organ drawbars: a stalk with step marks and a coloured handle at its lower
// end.
enum class DrawbarColour { Brown, White, Black };
QPixmap Drawbar(DrawbarColour colour, int width, int height);
// The drawbars' housing: a sunken tray between two bezels. The middle piece
// is the same in every column, so it can be stretched across any width; the
// right piece closes the tray and carries on as an end plate to its own
// right edge.
enum class HousingPiece { Left, Middle, Right };
QPixmap DrawbarHousing(HousingPiece piece, int width, int height);

// Slider thumbs and track pieces.
QPixmap TinyThumb(int width, int height);
enum class TrackPiece { Start, Middle, End };
QPixmap EnvelopeTrack(Qt::Orientation orientation, TrackPiece piece, int width, int height);
QPixmap FaderTrack(Qt::Orientation orientation, TrackPiece piece, int width, int height);
QPixmap FaderThumb(Qt::Orientation orientation, int width, int height);
// A whole vertical fader groove on a clear ground: the track pieces' groove
// from row 15 to row height - 15, centred across.
QPixmap SliderArea(int width, int height);

// A face filled with a gradient from top to bottom inside a one-pixel bevel:
// `light` along the top and left edges, `dark` along the bottom and right.
void BevelledFace(QPainter& p, int width, int height, const QGradientStops& stops, const QColor& light,
                  const QColor& dark);

// Effects routing buttons: the route's name, raised or sunken.
QPixmap RouteButton(const char* name, bool pressed, int width, int height);

// Push button faces: the rubber look's left cap, centre piece and right cap
// (grey, or blue for the second set), and the RT9 look's face, whose last 20
// columns are its right end.
enum class ButtonPiece { LeftCap, Centre, RightCap };
QPixmap RubberButton(bool blue, bool pressed, ButtonPiece piece, int width, int height);
QPixmap RT9Button(bool pressed, int width, int height);

// Scroll bar arrows (pointing up, down, left, right) and thumbs.
QPixmap ScrollArrow(Qt::ArrowType direction, int width, int height);
QPixmap ScrollThumb(Qt::Orientation orientation, int width, int height);
QPixmap GridThumb(int width, int height);
// The small arrow of a value box that opens a list.
QPixmap SmallArrow(int width, int height);
// A step's orange arrow button, pointing up or down, at rest or pressed; both
// looks cover the same pixels, so either replaces the other whole.
QPixmap StepArrow(bool up, bool pressed, int width, int height);

// The mixer channel strip's plate (flat in every column, so patches of it
// serve as backgrounds anywhere on it) and its dark effects-chain field.
QPixmap ChannelPlate(int width, int height);
QPixmap ChainField(int width, int height);

// The 128-key keyboard strip, unlit or lit.
QPixmap KeyStrip(bool lit, int width, int height);

// Category pictures: frames of frameHeight stacked downwards.
enum class Category { Unassigned, Piano, EPiano, Clav, Organ, Strings, Brass, Voices, Synth, Guitar, Perc, Multi };
QPixmap CategoryStrip(Category category, int frames, int width, int frameHeight);

// The mixer's channel program button: its face, and the edit corner drawn at
// the face's top right; the category caption's plate.
QPixmap ChannelProgramFace(int width, int height);
QPixmap EditCornerFace(int width, int height);
QPixmap CategoryPlate(int width, int height);

// The piano window: a key of the drawn keyboard by pitch class (0 = C),
// up or held down, white keys pure white where their black neighbours lie;
// the wheels' slot and thumb.
QPixmap PianoKey(int pitchClass, bool down, int width, int height);
QPixmap WheelSlot(int width, int height);
QPixmap WheelThumb(int width, int height);

} // namespace PicturesDraw
