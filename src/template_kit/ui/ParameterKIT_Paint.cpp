/*
 * Lays out and paints one kit control in the form its kind calls for: panel, LED, knob, slider or
 * box. Init turns the widget's width, caption length and Align into stored positions (CapLeft,
 * KnLeft, KnTop) and prepares the label pixmap LabP where the kind uses one. Repaint clears the
 * canvas and redraws caption, picture and value label from those stored numbers, and paintEvent
 * then copies the finished image to the widget. Painting does not refresh the stored positions, so
 * Init has to run again after a change of kind, width, caption or Align.
 */
#include "template_kit/ui/ParameterKIT.h"

#include "app/MacModule.h"
#include "controls/KnobAngle.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"

#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace {

bool isKitKind(int code, KitKind kind) { return code == int(kind); }

const QColor KitKnobBand(21, 21, 21);
const QColor KitTick(224, 224, 224);
const QColor KitCentreTick(255, 167, 79);
const QColor KitFocus(128, 0, 255);

} // namespace

// Caption widths are estimated at 5 or 5.5 pixels per byte rather than measured with the font. A
// knob 100 pixels wide captioned "Untitled" gets KnLeft (100 - 50) / 2 = 25 and CapLeft (100 - 5 *
// 8) / 2 = 30. The widget must have its final width before the call.
void ParameterKIT::Init()
{
    LayParCntColor = QColor(232, 232, 232);
    LayParLabColor = QColor(187, 243, 253);
    LayParCaptionColor = QColor(203, 203, 203);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    nValue = -999;
    const int code = kind();
    const int len = int(Settings.Caption.size());
    const int w = width();
    if (isKitKind(code, KitKind::Panel)) {
        DrawBevel(ValueLabWidth, 18);
        // The arrow goes on top of the bevel, so this must follow DrawBevel, which replaces LabP.
        QPainter painter(&LabP);
        painter.drawPixmap(LabP.width() - 14, 5, Pictures::SmallArr());
        CapLeft = int(std::trunc(w - 5.5 * len)) / 2;
    } else if (isKitKind(code, KitKind::Led)) {
        SetMinMax(Min(), Max());
        const int led = Visual_Par_Module::LedRd[0].width();
        if (Align == 0) {
            KnTop = 15;
            // The led terms cancel, so the picture's left edge sits at half the width: 59 pixels
            // give 29. The caption is centred on the middle of the picture, half a picture further
            // right.
            KnLeft = int(std::trunc((w + led) / 2.0 - led / 2.0));
            CapLeft = int(std::trunc((w + led) / 2.0 - int(std::trunc(5.5 * len)) / 2));
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = w - led;
        }
    } else if (isKitKind(code, KitKind::Knob)) {
        SetMinMax(Min(), Max());
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        KnLeft = (w - 50) / 2;
        CapLeft = (w - 5 * len) / 2;
    } else if (isKitKind(code, KitKind::SliderH)) {
        SetMinMax(Min(), Max());
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = QPixmap(ValueLabWidth, 14);
            LabP.fill(Qt::transparent);
            QPainter painter(&LabP);
            // The clamp keeps the index within 0 to 10, so a BackValue of 12 takes entry 10.
            painter.drawPixmap(0, 0, Visual_Par_Module::ContrLabSurf[std::size_t(std::clamp(BackValue, 0, 10))]);
        }
        KnLeft = w - SliderSize;
        // For this kind CapLeft is also the left edge of the value label. With a width of 300 and
        // SliderSize and ValueLabWidth both 100, the slider starts at 200 and the label at 96,
        // which leaves a gap of 4 pixels.
        CapLeft = KnLeft - ValueLabWidth - 4;
        KnTop = Align == 0 ? 13 : 0;
    } else if (isKitKind(code, KitKind::SliderV)) {
        KnTop = 14;
        KnLeft = (w - 19) / 2;
        SetMinMax(Min(), Max());
        CapLeft = (w - 5 * len) / 2;
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
    } else if (isKitKind(code, KitKind::Box)) {
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = QPixmap(ValueLabWidth, 14);
            LabP.fill(Qt::black);
        }
        CapLeft = int(std::trunc(w - 5.5 * len)) / 2;
        KnLeft = Align == 0 ? 0 : w - ValueLabWidth;
        KnTop = Align == 0 ? 13 : 0;
    }
}

void ParameterKIT::paintEvent(QPaintEvent*)
{
    painting_ = true;
    Repaint();
    // Repaint wipes the whole canvas, so the focus frame has to be drawn again after it.
    if (InFocus)
        FocusSet();
    painting_ = false;
    QPainter(this).drawImage(0, 0, surface_);
}

void ParameterKIT::Repaint()
{
    canvas().fill(Qt::transparent);
    SetCaption(Settings.Caption);
    // A kind without a case here leaves the canvas blank, since SetCaption draws nothing for it
    // either.
    switch (KitKind(kind())) {
    case KitKind::Panel: ValueLab(ValueLabel); break;
    case KitKind::Led: PaintLed(); break;
    case KitKind::Knob: PaintKnob(); ValueLab(ValueLabel); break;
    case KitKind::SliderH: PaintSlidH(); ValueLab(ValueLabel); break;
    case KitKind::SliderV: PaintSlidV(); ValueLab(ValueLabel); break;
    case KitKind::Box: ValueLab(ValueLabel); break;
    }
}

// CapLeft is not recalculated here, so a caption of another length is centred only after the next
// Init. For a panel, LED or box, an Align other than 0 or 1 shows no caption; the knob and the
// vertical slider ignore Align.
void ParameterKIT::SetCaption(const QByteArray& text)
{
    Settings.Caption = text;
    const int code = kind();
    QPoint at(CapLeft, 8);
    if (isKitKind(code, KitKind::Panel) || isKitKind(code, KitKind::Led) || isKitKind(code, KitKind::Box)) {
        if (Align == 1)
            at = QPoint(0, 13);
        else if (Align != 0)
            return;
    } else if (isKitKind(code, KitKind::SliderH)) {
        at = Align == 1 ? QPoint(0, 13) : QPoint(CapLeft + 5, 8);
    } else if (!isKitKind(code, KitKind::Knob) && !isKitKind(code, KitKind::SliderV)) {
        return;
    }
    QPainter painter(&canvas());
    painter.setFont(DrawingHelpers::PixelFont(11, false));
    painter.setPen(LayParCaptionColor);
    painter.drawText(at, QString::fromLatin1(text));
}

void ParameterKIT::ValueLab(const QString& text)
{
    ValueLabel = text;
    const int code = kind();
    // An LED keeps the text in ValueLabel but shows none.
    if (isKitKind(code, KitKind::Led))
        return;
    const int w = width();
    const int h = height();
    // Centres the text at an assumed 6 pixels per byte: "50" in a label 100 wide gives (100 - 12)
    // / 2 = 44. A text wider than the label can give a negative offset and so start left of it.
    const int t = int(std::trunc((ValueLabWidth - 6 * DrawingHelpers::ByteLength(text)) / 2.0));
    QPainter painter(&canvas());
    painter.setFont(DrawingHelpers::PixelFont(LayParCntFontSize, false));
    painter.setPen(LayParCntColor);
    if (isKitKind(code, KitKind::Panel)) {
        painter.setPen(LayParLabColor);
        if (Align == 0) {
            painter.drawPixmap(0, 14, LabP);
            painter.setFont(DrawingHelpers::PixelFont(11, false));
            painter.drawText(5, 27, text);
        } else {
            // The first two members of a set name the panel's rows: bold.
            painter.setFont(DrawingHelpers::PixelFont(11, Index >= 0 && Index < 2));
            painter.drawPixmap(w - LabP.width(), 0, LabP);
            painter.drawText(w - LabP.width() + 5, 13, text);
        }
    } else if (isKitKind(code, KitKind::Knob)) {
        painter.fillRect(2, 63, w - 4, 15, KitKnobBand);
        painter.drawText(Offset + t, 74, text);
    } else if (isKitKind(code, KitKind::SliderH)) {
        painter.drawPixmap(CapLeft, KnTop + 2, LabP);
        painter.drawText(int(std::trunc(CapLeft + (ValueLabWidth - 6 * DrawingHelpers::ByteLength(text)) / 2.0)), KnTop + 13, text);
    } else if (isKitKind(code, KitKind::SliderV)) {
        if (HasBevel)
            painter.drawPixmap(int(std::trunc((w - LabP.width()) / 2.0)), h - 14, LabP);
        else
            painter.drawPixmap(0, h - 14, Visual_Par_Module::ContrLabSurf[std::size_t(std::clamp(BackValue, 0, 10))]);
        painter.drawText(Offset + t, h - 3, text);
    } else if (isKitKind(code, KitKind::Box)) {
        painter.drawPixmap(KnLeft, KnTop + 2, LabP);
        painter.drawText(KnLeft + t, KnTop + 13, text);
    }
}

void ParameterKIT::PaintKnob()
{
    // Set before the type check, so KnobIndex follows the value even when KnobType has no strip to
    // draw.
    KnobIndex = KnobAngle::Frame(mValue, Min(), Max());
    if (KnobType < 0 || KnobType > 2)
        return;
    const QPixmap& strip = KnobType == 2 ? Pictures::Knob_RT9_46_Filmstrip_pan() : Pictures::Knob_RT9_46_Filmstrip();
    QPainter painter(&canvas());
    // The new frame replaces the old one rather than blending over it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    ControlDrawing::DrawKnobFrame(painter, KnLeft, 14, strip, KnobIndex, 46);
}

// Turns a distance in value units into pixels, with Range as the units per pixel: 50 with Range 2
// and DownB 0 gives 26. A Range of 0 returns the starting offset instead of dividing by zero.
int ParameterKIT::ThumbOffset(int fromEnd) const
{
    if (Range == 0)
        return 1 + DownB;
    return int(std::trunc(fromEnd / Range + 1 + DownB));
}

void ParameterKIT::PaintSlidH()
{
    if (SliderZone <= 0)
        return;
    // The distance is taken from Min, so the thumb moves right as the value rises.
    QPainter(&canvas())
        .drawImage(KnLeft, KnTop,
                   ControlDrawing::HorizontalSliderBody(SliderZone, SliderColor, ThumbOffset(mValue - Min()), DownB + 1));
}

void ParameterKIT::PaintSlidV()
{
    if (SliderZone <= 0)
        return;
    QPainter painter(&canvas());
    // The distance is taken from Max, so the highest value puts the thumb at the top. The last two
    // arguments swap places against the horizontal slider because the thumb travels along y.
    painter.drawImage(KnLeft, KnTop,
                      ControlDrawing::VerticalSliderBody(SliderZone, SliderColor, DownB + 1, ThumbOffset(Max() - mValue)));
    for (const ScaleTick& tick : ScaleTicks()) {
        painter.setPen(tick.centre ? KitCentreTick : KitTick);
        painter.drawLine(KnLeft + 19, tick.y, KnLeft + (tick.longTick ? 25 : 22), tick.y);
    }
}

// With KnTop 14 and SliderZone 100, y0 is 37 and the step 3.75, so the centre tick lies at 37 + 30
// = 67. Positions 4, 8 and 12 are listed twice, short and then long. PaintSlidV draws in list
// order, so the centre tick must come after its short copy for its own colour to end on top.
std::vector<ParameterKIT::ScaleTick> ParameterKIT::ScaleTicks() const
{
    std::vector<ScaleTick> ticks;
    const int y0 = int(std::trunc(KnTop + 20.5 + 3));
    const float step = float(SliderZone - 40) / 16.0f;
    const auto at = [&](int i) { return int(std::trunc(y0 + i * double(step))); };
    for (int i = 1; i <= 14; ++i)
        ticks.push_back({at(i), false, false});
    for (int i : {0, 4, 12, 15})
        ticks.push_back({at(i), true, false});
    ticks.push_back({at(8), true, true});
    return ticks;
}

// A held LED shows entry 2 whatever its value; otherwise any value but zero counts as lit.
void ParameterKIT::PaintLed() { drawLedPicture(ledHeld_ ? 2 : mValue != 0 ? 1 : 0); }

// Source mode overwrites the pixels, transparent ones included, so nothing of an earlier picture
// shows through. The entry is not range-checked here.
void ParameterKIT::drawLedPicture(int entry)
{
    QPainter painter(&canvas());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(KnLeft, KnTop, Visual_Par_Module::LedRd[std::size_t(entry)]);
}

void ParameterKIT::DrawBevel(int w, int h)
{
    // The value label's bevel is the one every drawn control's label has.
    LabP = Visual_Par_Module::DrawBevelGlobal(w, h);
}

void ParameterKIT::FocusSet()
{
    InFocus = true;
    const int w = width();
    const int h = height();
    QPainter painter(&canvas());
    painter.setPen(KitFocus);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(0, h - 1, w, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h);
}

// The frame is part of the canvas pixels, so only a redraw removes it. The flag must be cleared as
// well, or the next paintEvent would draw the frame again.
void ParameterKIT::FocusOut()
{
    InFocus = false;
    Repaint();
}
