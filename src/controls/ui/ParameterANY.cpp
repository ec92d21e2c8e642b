/*
 * Supplies the steps in which the generic control departs from ParameterSTP and passes the rest on
 * to it. Increment stores the stepped value and emits it without drawing, while Repaint, ValueLab
 * and PaintSlidV do the drawing. The vertical slider and its level meter are painted together from
 * the same mValue.
 */
#include "controls/ui/ParameterANY.h"

#include "controls/LedMeter.h"
#include "controls/ParameterSTPMath.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include <QPainter>

namespace {

// The first two members of a control set show a beside-the-caption menu
// value in bold, as does a control outside any set (index -1).
constexpr int FirstPlainMember = 2;

// Works as a range test, so it relies on the looks having consecutive numbers from ValueBox to
// DragBox.
bool knownLook(int kind) { return kind >= ParameterLAY::ValueBox && kind <= ParameterLAY::DragBox; }

} // namespace

ParameterANY::ParameterANY(QWidget* parent) : ParameterSTP(parent) {}

QString ParameterANY::valueText(int v) const
{
    const QString text = GetCaption ? GetCaption() : QString();
    return text.isEmpty() ? QString::number(v) : text;
}

void ParameterANY::Increment(int step)
{
    // Every look steps, an unknown one too (it still takes the wheel).
    if (const std::optional<int> v = ParameterSTPMath::Stepped(mValue, step, Min, Max)) {
        // Stored before the signal, so a slot that reads mValue already finds the new value.
        mValue = *v;
        emit ValueChanged(mValue);
    }
}

void ParameterANY::PopCnt(int /*left*/, int /*top*/, QWidget* /*window*/) {}

void ParameterANY::Repaint()
{
    if (knownLook(CntType))
        ParameterSTP::Repaint();
}

void ParameterANY::ValueLab(const QString& text)
{
    if (CntType != ValueBox || Align != 1) {
        ParameterSTP::ValueLab(text);
        return;
    }
    ValueLabel = text;
    // Flush right: a control 100 wide with a label 40 wide puts the box at x = 60 and the text at
    // 65.
    const int left = width() - LabP.width();
    drawLabel(&LabP, QPoint(left, 0), DrawingHelpers::PixelFont(11, Index < FirstPlainMember), LayParLabColor,
              QPoint(left + 5, 13), text);
}

void ParameterANY::PaintSlidV()
{
    if (SliderZone <= 0)
        return;
    // Worked out afresh at each paint; when there is no range, 0 is passed on.
    const std::optional<float> range = ParameterSTPMath::SliderRange(Min, Max, SliderZone);
    const int thumbY = ControlDrawing::ThumbStartV(mValue, Min, Max, range.value_or(0.0f), DownB);
    QImage strip(19, SliderZone, QImage::Format_ARGB32_Premultiplied);
    strip.fill(SliderColor);
    {
        QPainter s(&strip);
        s.drawPixmap(0, 0, Pictures::Suv_Area());
        s.drawPixmap(1 + DownB, thumbY, Pictures::slidVPX());
    }
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, strip);
        Draw_LedIndicator(g, KnLeft + 24, KnTop + 12, mValue);
    }
    touched();
}

void ParameterANY::Draw_LedIndicator(QPainter& g, int x, int y, int v) const
{
    g.drawPixmap(x, y, Pictures::led_indicator());
    const int lit = LedMeter::LitSegments(v);
    for (int i = 0; i < lit; ++i)
        g.drawPixmap(x + LedMeter::SegmentLeft, LedMeter::SegmentTop(y, i), Pictures::led_indic_on());
}
