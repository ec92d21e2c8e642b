#include "controls/ui/PanelParameterControls.h"

#include "app/MacModule.h"
#include "controls/ParameterSTPMath.h"
#include "controls/ui/CntCnt.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"
#include "multi/Setup_Module.h"

#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

namespace {

namespace M = ParameterSTPMath;

constexpr int WheelStepPref = 0;
constexpr int KnobModePref = 2;
constexpr int CircularKnob = 1;
constexpr int RelativeKnob = 0;
// The knob's value label lies between rows 63 and 76, under the frame.
constexpr int KnobLabelTop = 63;
constexpr int KnobLabelBottom = 76;
constexpr int KnobFrameTop = 14;
// A vertical slider's value label is its bottom 14 pixels.
constexpr int LabelHeight = 14;

int byteLength(const QString& text) { return int(text.toUtf8().size()); }

// Captions and the centred labels are laid out at 5.5 pixels a byte.
int centredLeft(int width, const QString& text) { return int(width - 5.5 * byteLength(text)) / 2; }

QSize ledSize() { return Visual_Par_Module::LedRd[0].size(); }

} // namespace

// The pop-up's width: the value box plus 40 for a value box, slider, knob or
// drag box, 0 for any other kind; it stands 40 pixels right of the control.
bool PanelParameterControl::placePopUp(int left, int top) const
{
    if (CntType == 1)
        return false;
    const bool sized = CntType == 0 || (CntType >= 2 && CntType <= 5);
    const int w = sized ? ValueLabWidth + 40 : 0;
    CntCnt& pop = CntCnt::instance();
    pop.setGeometry(left + x() + w - ValueLabWidth, top + y(), w, pop.height());
    return true;
}

ParameterSTP::ParameterSTP(QWidget* parent) : PanelParameterControl(TakesDrags, parent) {}

// --- Value ----------------------------------------------------------------------

void ParameterSTP::setValueQ(int v)
{
    SetValue(v);
    emit ValueChanged(mValue);
}

void ParameterSTP::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    Offset = width() / 2 - ValueLabWidth / 2;
    switch (CntType) {
    case Led:
        Min = 0;
        Max = 1;
        break;
    case Knob:
        Range = Max > Min ? float(double(Max) - double(Min)) : 0.0f;
        break;
    case VerticalSlider:
    case HorizontalSlider:
        SliderZone = CntType == VerticalSlider ? height() - KnTop - 16 : SliderSize;
        Range = M::SliderRange(Min, Max, SliderZone).value_or(0.0f);
        break;
    default:
        break;
    }
}

void ParameterSTP::SetValue(int v)
{
    mValue = v;
    if (v < Min || v == nValue)
        return;
    nValue = v;
    switch (CntType) {
    case Led:
        PaintLed();
        ValueLabel = mValue > 0 ? QStringLiteral("ON") : QStringLiteral("OFF");
        return;
    case Knob: PaintKnob(); break;
    case HorizontalSlider: PaintSlidH(); break;
    case VerticalSlider: PaintSlidV(); break;
    case CaptionOnly: return;
    default: break;
    }
    ValueLab(Setup_Module::Let_Setup_Label(Param, mValue));
}

void ParameterSTP::PutValue(int value)
{
    if (value < Min || value > Max)
        return;
    emit ValueChanged(value);
}

void ParameterSTP::Increment(int step)
{
    const std::optional<int> v = M::Stepped(mValue, step, Min, Max);
    if (!v)
        return;
    mValue = *v;
    if (CntType != -1 && CntType != CaptionOnly)
        emit ValueChanged(mValue);
}

void ParameterSTP::PopCnt(int left, int top, QWidget* window)
{
    if (!placePopUp(left, top))
        return;
    CntCnt& pop = CntCnt::instance();
    pop.Combo->PSTP = this;
    pop.ShowMe(QStringLiteral("STP"), Index, window);
}

int ParameterSTP::GetValueH(int x) const { return M::ValueH(x, Min, Range); }

int ParameterSTP::GetValueV(int y) const { return M::ValueV(y, Max, Range); }

int ParameterSTP::GetValueK(int x, int y) const { return M::KnobAmount(x, y, width(), Range).value_or(0); }

// --- Open -----------------------------------------------------------------------

void ParameterSTP::Event_Open()
{
    opened_ = true;
    LayParCntColor = QColor(232, 232, 232);
    LayParLabColor = QColor(187, 243, 253);
    LayParCaptionColor = QColor(203, 203, 203);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    nValue = -999;
    const int w = ledSize().width();
    switch (CntType) {
    case CaptionOnly:
        CapLeft = centredLeft(width(), Caption);
        break;
    case ValueBox:
        DrawBevel(ValueLabWidth, 18);
        if (!LabP.isNull()) {
            QPainter g(&LabP);
            g.drawPixmap(LabP.width() - 14, 5, Pictures::SmallArr());
        }
        CapLeft = centredLeft(width(), Caption);
        break;
    case Led:
        SetMinMax(Min, Max);
        if (Align == 0) {
            KnTop = 15;
            KnLeft = int((width() + w) / 2.0 - w / 2.0);
            CapLeft = int((width() + w) / 2.0 - int(5.5 * byteLength(Caption)) / 2);
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = width() - w;
        }
        break;
    case Knob:
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        KnLeft = (width() - 50) / 2;
        CapLeft = (width() - 5 * byteLength(Caption)) / 2;
        break;
    case HorizontalSlider:
        SetMinMax(Min, Max);
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = QImage(std::max(1, ValueLabWidth), 14, QImage::Format_ARGB32_Premultiplied);
            LabP.fill(Qt::transparent);
            QPainter g(&LabP);
            g.drawPixmap(0, 0, Visual_Par_Module::ContrLabSurf[std::size_t(std::clamp(BackValue, 0, 10))]);
        }
        KnLeft = width() - SliderSize;
        CapLeft = KnLeft - ValueLabWidth - 4;
        if (Align == 0)
            KnTop = 13;
        else if (Align == 1)
            KnTop = 0;
        break;
    case VerticalSlider:
        SetMinMax(Min, Max);
        KnTop = 14;
        KnLeft = (width() - 19) / 2;
        SetMinMax(Min, Max);
        CapLeft = (width() - 5 * byteLength(Caption)) / 2;
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        break;
    case ValueField:
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = QImage(std::max(1, ValueLabWidth), 14, QImage::Format_ARGB32_Premultiplied);
            LabP.fill(Qt::black);
        }
        KnLeft = 0;
        CapLeft = centredLeft(width(), Caption);
        if (Align == 0) {
            KnLeft = 0;
            KnTop = 13;
        } else if (Align == 1) {
            KnLeft = width() - ValueLabWidth;
            KnTop = 0;
        }
        break;
    default:
        break;
    }
}

void ParameterSTP::showEvent(QShowEvent* event)
{
    if (!opened_)
        Event_Open();
    CanvasControl::showEvent(event);
}

// --- Pointer --------------------------------------------------------------------

bool ParameterSTP::insideLed(int x, int y) const
{
    const QSize led = ledSize();
    return x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height();
}

void ParameterSTP::report(int v)
{
    if (v == nValue)
        return;
    mValue = v;
    emit ValueChanged(v);
}

bool ParameterSTP::Event_MouseDown(int x, int y, bool contextual)
{
    if (contextual) {
        emit Right_Click();
        return false;
    }
    Cur_X = x;
    Cur_Y = y;
    switch (CntType) {
    case ValueBox:
        if ((Align == 0 && y < 14) || (Align == 1 && x < width() - LabP.width()))
            return false;
        emit ShowMenu();
        SetMenus();
        return false;
    case Led: {
        if (!insideLed(x, y))
            return false;
        {
            QPainter g(&canvas());
            g.drawPixmap(KnLeft, KnTop, Visual_Par_Module::LedRd[2]);
        }
        touched();
        return true;
    }
    case ValueField:
        if (!((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)))
            return false;
        BackValue = mValue;
        KnobIndex = x;
        return true;
    case Knob:
        return ControlInput::KnobPressTakes(Win_Manage_Module::Pref_Control[KnobModePref], mValue, y, BackValue,
                                            sValue);
    case HorizontalSlider:
        if (x < KnLeft || y < KnTop)
            return false;
        PaintSlidH();
        DownB = 1;
        return true;
    case VerticalSlider:
        switch (M::VerticalPressAt(y, KnTop, SliderZone)) {
        case M::VerticalPress::Above:
            return false;
        case M::VerticalPress::Label:
            return true; // taken so that its release can open the pop-up
        case M::VerticalPress::Track:
            PaintSlidV();
            DownB = 1;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void ParameterSTP::Event_MouseDrag(int x, int y)
{
    switch (CntType) {
    case HorizontalSlider:
        if (hasTravel())
            report(M::Limited(GetValueH(x - KnLeft), Min, Max));
        return;
    case VerticalSlider:
        if (Cur_Y <= height() - LabelHeight && hasTravel())
            report(M::Limited(GetValueV(y - KnTop), Min, Max));
        return;
    case ValueField:
        if (x == Cur_X && y == Cur_Y)
            return;
        // Once moved, the release is no click, even back at the press point.
        Cur_X = 10000;
        Cur_Y = 10000;
        report(M::FieldValue(BackValue, x - KnobIndex, Min, Max));
        return;
    case Knob: {
        if (Cur_Y > KnobLabelTop || !hasTravel())
            return;
        const int mode = Win_Manage_Module::Pref_Control[KnobModePref];
        if (mode == CircularKnob) {
            const std::optional<int> amount = M::KnobAmount(x, y, width(), Range);
            if (!amount)
                return; // the pivot has no angle: the knob stays
            const int v = M::Limited(Min + *amount, Min, Max);
            if (!M::CrossesDeadZone(v, nValue, Min, Max))
                report(v);
        } else if (mode == RelativeKnob) {
            const int v = M::Limited(M::RelativeKnobValue(BackValue, x - Cur_X, y - Cur_Y, Max), Min, Max);
            if (v != mValue)
                report(v);
        }
        return;
    }
    default:
        return;
    }
}

void ParameterSTP::Event_MouseUp(int x, int y)
{
    DownB = 0;
    switch (CntType) {
    case Knob:
        if (Cur_Y > KnobLabelTop && y > KnobLabelTop && y < KnobLabelBottom && x > 0 && x < width())
            emit Pop_Cnt();
        return;
    case ValueField:
        if (x == Cur_X && y == Cur_Y)
            emit Pop_Cnt();
        return;
    case Led:
        if (insideLed(x, y))
            Increment(M::LedToggleStep(mValue));
        else
            PaintLed();
        return;
    case HorizontalSlider:
        PaintSlidH();
        return;
    case VerticalSlider:
        if (Cur_Y > height() - LabelHeight && y < height() && x > 0 && x < width())
            emit Pop_Cnt();
        PaintSlidV();
        return;
    default:
        return;
    }
}

bool ParameterSTP::Event_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int deltaY)
{
    if (Index == -1)
        return false;
    const int s = Win_Manage_Module::Pref_Control[WheelStepPref];
    if (deltaY < 0)
        Increment(-s);
    else if (deltaY > 0)
        Increment(s);
    return false;
}

// --- Drawing --------------------------------------------------------------------

QImage& ParameterSTP::canvas()
{
    drawAtOrigin(surface_, nullptr);
    return surface_;
}

void ParameterSTP::touched()
{
    if (!inPaint_)
        update();
}

void ParameterSTP::Event_Paint() { Repaint(); }

void ParameterSTP::paintEvent(QPaintEvent* /*event*/)
{
    inPaint_ = true;
    Event_Paint();
    inPaint_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void ParameterSTP::Repaint()
{
    if (CntType == CaptionOnly)
        return;
    SetCaption(Caption);
    switch (CntType) {
    case ValueBox:
    case ValueField: ValueLab(ValueLabel); break;
    case Led: PaintLed(); break;
    case Knob:
        PaintKnob();
        ValueLab(ValueLabel);
        break;
    case HorizontalSlider:
        PaintSlidH();
        ValueLab(ValueLabel);
        break;
    case VerticalSlider:
        PaintSlidV();
        ValueLab(ValueLabel);
        break;
    default: break;
    }
}

void ParameterSTP::SetCaption(const QString& text)
{
    Caption = text;
    QPoint at;
    switch (CntType) {
    case ValueBox:
    case Led:
    case ValueField:
    case CaptionOnly:
    case HorizontalSlider:
        if (Align == 0)
            at = QPoint(CntType == HorizontalSlider ? CapLeft + 5 : CapLeft, 8);
        else if (Align == 1)
            at = QPoint(0, 13);
        else
            return;
        break;
    case Knob:
    case VerticalSlider:
        at = QPoint(CapLeft, 8);
        break;
    default:
        return;
    }
    {
        QPainter g(&canvas());
        g.setFont(DrawingHelpers::PixelFont(11, false));
        g.setPen(LayParCaptionColor);
        g.drawText(at, text);
    }
    touched();
}

void ParameterSTP::ValueLab(const QString& text)
{
    ValueLabel = text;
    const int shift = M::TextShift(ValueLabWidth, byteLength(text));
    switch (CntType) {
    case ValueBox:
        if (Align == 0)
            drawLabel(&LabP, QPoint(0, 14), 11, LayParLabColor, QPoint(5, 27), text);
        else if (Align == 1)
            drawLabel(&LabP, QPoint(width() - LabP.width(), 0), 11, LayParLabColor,
                      QPoint(width() - LabP.width() + 5, 13), text);
        return;
    case Knob:
        drawLabel(HasBevel ? &LabP : nullptr, QPoint(int((width() - LabP.width()) / 2.0), KnobLabelTop),
                  LayParCntFontSize, LayParCntColor, QPoint(shift + Offset, 74), text);
        return;
    case HorizontalSlider:
        drawLabel(&LabP, QPoint(CapLeft, KnTop + 2), LayParCntFontSize, LayParCntColor,
                  QPoint(int(CapLeft + (ValueLabWidth - 6.0 * byteLength(text)) / 2.0), KnTop + 13), text);
        return;
    case VerticalSlider: {
        QImage back;
        if (!HasBevel)
            back = Visual_Par_Module::ContrLabSurf[std::size_t(std::clamp(BackValue, 0, 10))].toImage();
        const QImage& picture = HasBevel ? LabP : back;
        const int left = HasBevel ? int((width() - LabP.width()) / 2.0) : 0;
        drawLabel(&picture, QPoint(left, height() - LabelHeight), LayParCntFontSize, LayParCntColor,
                  QPoint(shift + Offset, height() - 3), text);
        return;
    }
    case ValueField:
        drawLabel(&LabP, QPoint(KnLeft, KnTop + 2), LayParCntFontSize, LayParCntColor,
                  QPoint(shift + KnLeft, KnTop + 13), text);
        return;
    default:
        return;
    }
}

void ParameterSTP::drawLabel(const QImage* picture, QPoint at, int fontSize, const QColor& colour, QPoint baseline,
                             const QString& text)
{
    {
        QPainter g(&canvas());
        if (picture && !picture->isNull())
            g.drawImage(at, *picture);
        g.setFont(DrawingHelpers::PixelFont(fontSize, false));
        g.setPen(colour);
        g.drawText(baseline, text);
    }
    touched();
}

void ParameterSTP::PaintLed()
{
    {
        QPainter g(&canvas());
        g.drawPixmap(KnLeft, KnTop, Visual_Par_Module::LedRd[std::size_t(M::LedPicture(mValue))]);
    }
    touched();
}

void ParameterSTP::PaintKnob()
{
    KnobIndex = M::KnobFrame(mValue, Min, Max);
    if (KnobType > 2)
        return;
    const QPixmap& strip = KnobType == 2 ? Pictures::Knob_RT9_46_Filmstrip_pan() : Pictures::Knob_RT9_46_Filmstrip();
    {
        QPainter g(&canvas());
        ControlDrawing::DrawKnobFrame(g, KnLeft, KnobFrameTop, strip, KnobIndex, ControlDrawing::KnobFrameWidth);
    }
    touched();
}

void ParameterSTP::PaintSlidH()
{
    if (SliderZone <= 0)
        return;
    // Without travel the thumb rests at the start.
    const int thumbX = hasTravel() ? M::ThumbH(mValue, Min, Range, DownB) : 1 + DownB;
    const QImage body = ControlDrawing::HorizontalSliderBody(SliderZone, SliderColor, thumbX, 1 + DownB);
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, body);
    }
    touched();
}

void ParameterSTP::PaintSlidV()
{
    if (SliderZone <= 0)
        return;
    const int thumbY = hasTravel() ? M::ThumbV(mValue, Max, Range, DownB) : 1 + DownB;
    const QImage body = ControlDrawing::VerticalSliderBody(SliderZone, SliderColor, 1 + DownB, thumbY);
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, body);
        ControlDrawing::DrawSliderTicks(g, KnLeft + 19, KnTop, SliderZone);
    }
    touched();
}

void ParameterSTP::DrawBevel(int width, int height)
{
    LabP = Visual_Par_Module::DrawBevelGlobal(width, height).toImage().convertToFormat(QImage::Format_ARGB32);
}
