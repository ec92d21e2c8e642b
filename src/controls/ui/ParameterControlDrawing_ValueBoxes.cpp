// The value boxes of the parameter controls, drawn by the rule each control's
// family registered with its values.
#include "controls/ui/ParameterControlDrawing.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"

#include <QFontMetrics>
#include <QPainter>

#include <optional>

namespace {

// The box and text positions divide by two and drop the fraction.
int half(double v) { return int(v / 2.0); }

} // namespace

void ParameterControlDrawing::valueBox(const QvSVirPRGCont& c, Face& f)
{
    // A family that registered no rule gets no value box. The rule also decides which kinds have
    // one and how the text is centred.
    const std::optional<QvSVirPRGCont::ValueBoxRule> rule = c.valueBoxRule();
    if (!rule)
        return;
    const QvSVirPRGCont::ValueBoxRule& rules = *rule;
    const int kind = c.CntType;
    const bool drawn = (kind == ControlKind::ValueBox && rules.plain) || (kind == ControlKind::Knob && rules.knob)
        || (kind == ControlKind::DragBox && rules.dragBox)
        || ((kind == ControlKind::HorizontalSlider || kind == ControlKind::VerticalSlider) && rules.sliders)
        || (kind == ControlKind::Drawbar && rules.drawbar);
    if (!drawn)
        return;

    const QString& text = c.ValueLabel;
    const bool plain = kind == ControlKind::ValueBox;
    const QFont font = DrawingHelpers::PixelFont(plain ? 11 : c.LayParCntFontSize, false);
    // Two widths are used below: w is measured from the font, while n, the UTF-8 byte count,
    // stands for 6 pixels per byte. A label of plain digits has one byte per character.
    const int w = QFontMetrics(font).horizontalAdvance(text);
    const int n = int(text.toUtf8().size());
    const int boxW = f.LabP.width();
    QPainter g(&f.ImageQ);
    g.setFont(font);
    g.setPen(QColor::fromRgb(plain ? c.LayParLabColor : c.LayParCntColor));
    auto drawText = [&](int x, int y) {
        if (!text.isEmpty())
            g.drawText(QPoint(x, y), text);
    };
    // The strip is cut from the metal picture at the control's own Left, so the pattern runs on
    // between neighbouring controls. Source mode replaces the old pixels, transparency included,
    // instead of blending with them; save and restore keep that mode away from the text drawn
    // afterwards.
    auto brushedStrip = [&]() {
        g.save();
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawPixmap(0, 63, Pictures::BlackBrushedAluminum(), c.Left, 63, c.width, 15);
        g.restore();
    };

    switch (kind) {
    case ControlKind::ValueBox:
        if (c.Align == 0) {
            g.drawImage(0, 14, f.LabP);
            if (rules.centredOnControl) {
                // With width 80, a box of 60 and text of 31, x0 is 10 and the text starts at
                // int(10 + 14.5) = 24.
                const int x0 = half(c.width - boxW);
                drawText(int(x0 + (boxW - w) / 2.0), 27);
            } else {
                drawText(half(boxW - w), 27);
            }
        } else if (c.Align == 1) {
            const int x1 = c.width - boxW;
            g.drawImage(x1, 0, f.LabP);
            if (rules.centredOnControl && c.xIndex < 2)
                g.setFont(DrawingHelpers::PixelFont(11, true));
            drawText(int(x1 + (boxW - w) / 2.0), 13);
        }
        break;
    case ControlKind::Knob:
        // The order of these tests is a priority: a family that wants metal gets it even on a
        // bevelled knob, and a bevel outranks BackStyle.
        if (rules.knobAlwaysMetal) {
            brushedStrip();
        } else if (c.HasBevel) {
            g.drawImage(half(c.width - boxW), 63, f.LabP);
        } else if (rules.knobBevelOnly) {
            // No multi table sets up an unframed knob: no background then.
        } else if (c.BackStyle == 2) {
            brushedStrip();
        } else {
            g.fillRect(0, 63, c.width, 16, QColor::fromRgb(0x141618));
        }
        // The unmeasured branch centres within ValueLabWidth and then adds Offset to reach the
        // label's place in the control: width 40 and three digits give half(22) = 11, plus Offset.
        if (rules.knobMeasured)
            drawText(half(c.width - w), 74);
        else
            drawText(half(c.ValueLabWidth - 6 * n) + c.Offset, 74);
        break;
    case ControlKind::HorizontalSlider:
        g.drawImage(c.CapLeft, c.KnTop + 2, f.LabP);
        drawText(int(c.CapLeft + (c.ValueLabWidth - 6 * n) / 2.0), c.KnTop + 13);
        break;
    case ControlKind::VerticalSlider:
    case ControlKind::Drawbar:
        // Without a bevel the background is a ready surface chosen by BackValue. An index outside
        // the list draws no background, but the text still appears.
        if (c.HasBevel) {
            g.drawImage(half(c.width - boxW), c.Height - 14, f.LabP);
        } else if (c.BackValue >= 0 && c.BackValue < int(Visual_Par_Module::ContrLabSurf.size())) {
            g.drawPixmap(0, c.Height - 14, Visual_Par_Module::ContrLabSurf[std::size_t(c.BackValue)]);
        }
        drawText(half(c.ValueLabWidth - 6 * n) + c.Offset, c.Height - 3);
        break;
    case ControlKind::DragBox:
        // The box begins at KnLeft, so the centred text is moved by the same amount to stay inside
        // it.
        g.drawImage(c.KnLeft, c.KnTop + 2, f.LabP);
        drawText(half(c.ValueLabWidth - w) + c.KnLeft, c.KnTop + 13);
        break;
    default:
        break;
    }
}
