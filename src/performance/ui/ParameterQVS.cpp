/*
 * Draws a knob and passes pointer events to the model, raising whatever value the model returns as
 * ValueChanged. Nothing is redrawn on that path: the picture changes when Set_Value stores the
 * value, rebuilds IMAGE_G through Paint_Knob and copies it to the surface. InitMe must run once
 * the control has its size and place, because the pictures are built from width(), height(), x()
 * and y(). The knob mode and wheel step are read from the preferences at each event, so a change
 * there takes effect at once.
 */
#include "performance/ui/ParameterQVS.h"

#include "controls/ControlPreferences.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The knob's texts: the caption and the value, white Arial of 11.
QFont knobTextFont() { return DrawingHelpers::PixelFont(11, false); }

// The fraction of a pixel is cut off, not rounded.
int knobTextWidth(const QString& text) { return int(QFontMetricsF(knobTextFont()).horizontalAdvance(text)); }

} // namespace

ParameterQVS::ParameterQVS(QWidget* parent) : CanvasControl(TakesDrags, parent) {}

void ParameterQVS::setValue(int v)
{
    mValue = v;
    Set_Value(v);
}

// The model's name is spelled out, since a plain call would come back to this function without
// end.
void ParameterQVS::SetMinMax(int min, int max) { ParameterQVSModel::SetMinMax(min, max); }

void ParameterQVS::Set_Value(int value)
{
    // StoreValue tells whether the value needs drawing; the pictures are left alone otherwise.
    if (!StoreValue(value) || !IsKnob())
        return;
    Paint_Knob();
    drawKnobPicture();
}

void ParameterQVS::InitMe(const QString& caption, int min, int max, int backStyle, QRgb backColour)
{
    nValue = NotDrawn;
    Min = min;
    Max = max;
    BACK_COLOR = QColor::fromRgb(backColour);
    BACK_STYLE = backStyle;
    if (IsKnob()) {
        // Centres the frame: a control 20 pixels wider than FrameSize gets 10 on each side.
        KnLeft = (width() - FrameSize) / 2;
        // Set before Set_Caption runs below, which uses KnTop as the height of the caption
        // picture.
        KnTop = CaptionHeight;
        // The size is at least 1 x 1, so the image is never null after this; Paint_Knob and
        // drawKnobPicture take a null image as the sign that InitMe has not run.
        IMAGE_G = QImage(QSize(width(), height() - KnTop).expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        fillBackground(IMAGE_G, x(), y());
    }
    Set_Caption(caption);
    SetMinMax(Min, Max);
}

void ParameterQVS::Put_Value(int value)
{
    if (const std::optional<int> v = PutValue(value))
        emit ValueChanged(*v);
}

void ParameterQVS::Increment(int step)
{
    if (const std::optional<int> v = ParameterQVSModel::Increment(step))
        emit ValueChanged(*v);
}

void ParameterQVS::Repaint()
{
    if (!IsKnob())
        return;
    emit DrawCaption(x(), y());
    drawKnobPicture();
}

// Measures and draws with the same font, so the place worked out fits the text. The place depends
// on width() and x() at the time of the call, so a knob moved or resized later needs its caption
// set again.
void ParameterQVS::Set_Caption(const QString& text)
{
    const QFont font = knobTextFont();
    const CaptionPlace place = PlaceCaption(knobTextWidth(text), width(), x());
    CapLeft = place.capLeft;
    IMAGE_CAP = QImage(QSize(place.pictureWidth, KnTop).expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    fillBackground(IMAGE_CAP, CapLeft, y() - KnTop);
    QPainter p(&IMAGE_CAP);
    p.setFont(font);
    p.setPen(QColor::fromRgb(0xFFFFFF));
    p.drawText(place.textX, CaptionBaseline, text);
}

void ParameterQVS::Paint_Knob()
{
    if (IMAGE_G.isNull())
        return; // not prepared by InitMe
    // Filling the background first erases the old frame and value text.
    fillBackground(IMAGE_G, x(), y() + KnTop);
    PlaceFrame(width());
    QPainter g(&IMAGE_G);
    ControlDrawing::DrawKnobFrame(g, KnLeft, 0, Pictures::Knob_RT9_46_Filmstrip(), KnobIndex, FrameSize);
    // GetCaption is tested because calling an empty std::function throws.
    const QString text = GetCaption ? GetCaption(mValue) : QString();
    if (text.isEmpty())
        return;
    g.setFont(knobTextFont());
    g.setPen(QColor::fromRgb(0xFFFFFF));
    g.drawText(ValueTextX(knobTextWidth(text), width()), ValueBaseline, text);
}

// Gives 0 also when the model finds no value for the point, so 0 alone does not tell the two
// apart.
int ParameterQVS::GetValueK(int x, int y) const { return ParameterQVSModel::GetValueK(x, y, width()).value_or(0); }

// A contextual press only raises Right_Click and never reaches the model's Press, so it starts no
// turn.
bool ParameterQVS::Event_MouseDown(int x, int y, bool contextual)
{
    if (contextual) {
        emit Right_Click();
        return false;
    }
    return Press(x, y, ControlPreferences::Pref_Control[ControlPreferences::KnobModePref]);
}

void ParameterQVS::Event_MouseDrag(int x, int y)
{
    const int mode = ControlPreferences::Pref_Control[ControlPreferences::KnobModePref];
    if (const std::optional<int> v = Drag(x, y, mode, width()))
        emit ValueChanged(*v);
}

void ParameterQVS::Event_MouseUp(int x, int y)
{
    if (Release(x, y, width()))
        emit Pop_Cnt();
}

// Only the sign of the turn counts: a delta of 15 and one of 120 both move the value by one
// preference step. A knob whose Index is negative ignores the wheel.
bool ParameterQVS::Event_MouseWheel(int deltaY)
{
    if (Index < 0)
        return false;
    const int step = ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref];
    if (deltaY < 0)
        Increment(-step);
    else if (deltaY > 0)
        Increment(step);
    return false;
}

void ParameterQVS::Event_Paint() { Repaint(); }

bool ParameterQVS::canvasPress(int x, int y, bool contextual) { return Event_MouseDown(x, y, contextual); }

void ParameterQVS::canvasDrag(int x, int y) { Event_MouseDrag(x, y); }

void ParameterQVS::canvasRelease(int x, int y) { Event_MouseUp(x, y); }

bool ParameterQVS::canvasWheel(int /*x*/, int /*y*/, int /*deltaX*/, int deltaY) { return Event_MouseWheel(deltaY); }

void ParameterQVS::paintEvent(QPaintEvent* /*event*/)
{
    // The flag tells drawingSurface that the drawing happens inside a paint event; it must be
    // cleared again before drawing from elsewhere.
    painting_ = true;
    Event_Paint();
    painting_ = false;
    QPainter(this).drawImage(0, 0, surface_);
}

// The texture is read from the picture's place in the window, so neighbouring pictures continue
// one another without a seam.
void ParameterQVS::fillBackground(QImage& picture, int windowX, int windowY) const
{
    // The colour goes first also under the texture, which may not reach as
    // far as a knob low in its window.
    picture.fill(BACK_COLOR);
    if (BACK_STYLE == 2)
        QPainter(&picture).drawPixmap(0, 0, Pictures::BlackBrushedAluminum(), windowX, windowY, picture.width(),
                                      picture.height());
}

void ParameterQVS::drawKnobPicture()
{
    if (IMAGE_G.isNull())
        return;
    QPainter(&drawingSurface(surface_, painting_)).drawImage(0, KnTop, IMAGE_G);
}
