/*
 * Lays out a parameter control by its CntType, draws its caption and value text, and turns presses
 * and wheel steps into ValueChanged reports. Init must run before the drawing and press methods,
 * since they rely on the positions and the LabP picture it prepares. A press on a value box leads
 * through SetMenus to PutValue, which reports the choice without storing it. The wheel goes
 * through Increment, which stores the new value before reporting it.
 */
#include "controls/ui/JustCont.h"

#include "app/Declaration_Module.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"

#include <QCursor>
#include <QPainter>

namespace {

// Counts UTF-8 bytes, not characters: "é" counts as two, so accented text is placed as if it were
// wider.
int byteLength(const QString& text) { return int(text.toUtf8().size()); }

// The value-label background of the given number; none outside the set.
const QPixmap* labelBackground(int number)
{
    // The sign is tested first because a negative number cast to size_t would turn into a huge
    // index.
    if (number < 0 || std::size_t(number) >= Visual_Par_Module::ContrLabSurf.size())
        return nullptr;
    return &Visual_Par_Module::ContrLabSurf[std::size_t(number)];
}

} // namespace

JustCont::JustCont(QWidget* parent) : ParameterLAY(parent)
{
    // The caption is always drawn; an LED answers on its picture.
    variant_.captionOnRequest = false;
    variant_.ledPressOnPicture = true;
    setFocusPolicy(Qt::NoFocus);
}

// Layers and zones are stored from 0 but shown from 1, so value 0 reads "Layer 1". An unknown
// CommandType gives an empty text.
QString JustCont::valueText(int v) const
{
    switch (CommandType) {
    case Number: return QString::number(v);
    case Layers: return QStringLiteral("Layer ") + QString::number(v + 1);
    case Zones: return QStringLiteral("Zone ") + QString::number(v + 1);
    default: return QString();
    }
}

void JustCont::Init()
{
    initLook();
    const int w = width();
    // Width 100 and 6 bytes give 100 - 33 = 67, halved as an integer to 33. A caption wider than
    // the control gets a negative left edge.
    const int len = byteLength(caption);
    // A caption centred at about 5.5 pixels a byte.
    const int centred = int(double(w) - 5.5 * len) / 2;
    switch (CntType) {
    case ValueBox:
        makeMenuLabel();
        CapLeft = centred;
        break;
    case Led: {
        SetMinMax(Min, Max);
        const int led = Visual_Par_Module::LedRd[0].width();
        // The LED's left edge lands on the middle of the control, and the caption is centred on
        // the LED. With w = 60, led = 20 and 4 bytes, KnLeft is 30 and CapLeft is 40 - 11 = 29.
        if (Align == 0) {
            KnTop = 15;
            KnLeft = int((double(w) + led) / 2.0 - led / 2.0);
            CapLeft = int((double(w) + led) / 2.0 - double(int(5.5 * len) / 2));
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = w - led;
        }
        break;
    }
    case Knob:
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        KnLeft = (w - 50) / 2;
        CapLeft = (w - 5 * len) / 2;
        break;
    case HorizontalSlider:
        SetMinMax(Min, Max);
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            // A width of zero makes a null image, which cannot be painted on. A new QImage holds
            // undefined pixels, so it is cleared before the background goes in.
            LabP = QImage(std::max(0, ValueLabWidth), 14, QImage::Format_ARGB32);
            if (!LabP.isNull()) {
                LabP.fill(Qt::transparent);
                if (const QPixmap* back = labelBackground(BackValue)) {
                    QPainter g(&LabP);
                    g.drawPixmap(0, 0, *back);
                }
            }
        }
        // CapLeft builds on KnLeft, so the order matters: w = 200, SliderSize = 100 and
        // ValueLabWidth = 30 give 100, then 66.
        KnLeft = w - SliderSize;
        CapLeft = KnLeft - ValueLabWidth - 4;
        KnTop = Align == 0 ? 13 : Align == 1 ? 0 : KnTop;
        break;
    case VerticalSlider:
        KnTop = 14;
        KnLeft = (w - 19) / 2;
        SetMinMax(Min, Max); // the track's length follows from KnTop
        CapLeft = (w - 5 * len) / 2;
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        break;
    case DragBox:
        makeDragBoxLabel();
        CapLeft = centred;
        KnLeft = 0;
        if (Align == 0) {
            KnTop = 13;
        } else if (Align == 1) {
            KnLeft = w - ValueLabWidth;
            KnTop = 0;
        }
        break;
    default:
        break;
    }
}

void JustCont::PutValue(int v)
{
    // The holder answers with SetValue, which shows the choice.
    if (v >= Min && v <= Max)
        emit ValueChanged(v);
}

// A step past a bound is dropped, not clamped: at 4 with Max 5, a step of 3 leaves 4. Handlers of
// ValueChanged already find the new value in mValue.
void JustCont::Increment(int step)
{
    const int n = mValue + step;
    if (n < Min || n > Max || n == mValue)
        return;
    mValue = n;
    emit ValueChanged(n);
}

void JustCont::SetCaption(const QString& text)
{
    // The text is kept even when the alignment draws nothing. CapLeft still fits the caption Init
    // measured, so a text of another length is not recentred here.
    caption = text;
    QPoint at;
    switch (CntType) {
    case ValueBox:
    case Led:
    case DragBox:
    case HorizontalSlider:
        if (Align == 0)
            at = QPoint(CntType == HorizontalSlider ? CapLeft + 5 : CapLeft, 8);
        else if (Align == 1)
            at = QPoint(0, 13);
        else
            return;
        break;
    case Knob:
    case VerticalSlider: at = QPoint(CapLeft, 8); break;
    default: return;
    }
    drawCaptionAt(at, text);
}

void JustCont::ValueLab(const QString& text)
{
    ValueLabel = text;
    const int b = byteLength(text);
    const QFont font = DrawingHelpers::PixelFont(LayParCntFontSize, false);
    switch (CntType) {
    case ValueBox:
        if (Align == 0) {
            drawLabel(&LabP, QPoint(0, 14), DrawingHelpers::PixelFont(11, false), LayParLabColor, QPoint(5, 27),
                      text);
        } else if (Align == 1) {
            // The first two choosers of a set show their label in bold.
            const int e = width() - LabP.width();
            drawLabel(&LabP, QPoint(e, 0), DrawingHelpers::PixelFont(11, Index < 2), LayParLabColor,
                      QPoint(e + 5, 13), text);
        }
        return;
    case HorizontalSlider:
        // The text is centred at 6 pixels a byte: CapLeft 66, ValueLabWidth 30 and two bytes give
        // 66 + 9 = 75.
        drawLabel(&LabP, QPoint(CapLeft, KnTop + 2), font, LayParCntColor,
                  QPoint(int(CapLeft + (ValueLabWidth - 6.0 * b) / 2.0), KnTop + 13), text);
        return;
    case VerticalSlider: {
        const QPoint baseline((ValueLabWidth - 6 * b) / 2 + Offset, height() - 3);
        if (HasBevel) {
            drawLabel(&LabP, QPoint((width() - LabP.width()) / 2, height() - 14), font, LayParCntColor, baseline,
                      text);
            return;
        }
        // The background number may have no picture, in which case a null pointer is passed. The
        // local image has to outlive the drawLabel call that points to it.
        const QPixmap* back = labelBackground(BackValue);
        const QImage picture = back ? back->toImage() : QImage();
        drawLabel(back ? &picture : nullptr, QPoint(0, height() - 14), font, LayParCntColor, baseline, text);
        return;
    }
    default:
        ParameterLAY::ValueLab(text);
        return;
    }
}

void JustCont::SetMenus(int dx, int dy)
{
    int count = 0;
    if (CommandType == Layers) {
        const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
        // No edited program counts as zero layers.
        count = program ? program->ProgramLayerNo : 0;
    } else if (CommandType == Zones) {
        count = Program_Banks_Module::NQ4SET ? Program_Banks_Module::NQ4SET->read_ZONE_COUNT() : 0;
    } else {
        return;
    }
    // The offsets cancel the press position within the control. A press at (12, 20) on a label 14
    // high passes (-12, 8), which puts the list at the control's (0, 28).
    const QPoint at = QCursor::pos() + QPoint(dx, dy);
    const int choice = CommandType == Layers ? Program_Banks_Module::PopProgramLayers(count, at.x(), at.y())
                                             : Program_Banks_Module::PopSetupZones(count, at.x(), at.y());
    // A negative result reports nothing; PutValue still drops a choice outside Min..Max.
    if (choice >= 0)
        PutValue(choice);
}

bool JustCont::Event_MouseDown(int x, int y, bool contextual)
{
    if (contextual) {
        emit Right_Click();
        return false;
    }
    switch (CntType) {
    case ValueBox:
        Cur_X = x;
        Cur_Y = y;
        // Presses on the caption side of the value label are ignored.
        if ((Align == 0 && y < 14) || (Align == 1 && x < width() - LabP.width()))
            return false;
        // The handler is optional, and calling an empty std::function throws, so it is tested
        // first.
        if (ShowMenuHandler && ShowMenuHandler())
            return false;
        // The list opens under the value label's lower-left corner.
        if (Align == 0)
            SetMenus(-x, LabP.height() + 14 - y);
        else if (Align == 1)
            SetMenus(width() - LabP.width() - x, LabP.height() - y);
        return false;
    case Knob:
        Cur_X = x;
        Cur_Y = y;
        return pressKnob(y);
    case DragBox:
        Cur_X = x;
        Cur_Y = y;
        if (!((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)))
            return false;
        // For a drag box, BackValue holds the value at the press and KnobIndex the press x; the
        // sliders use BackValue as a background number instead.
        BackValue = mValue;
        KnobIndex = x;
        return true;
    default:
        return ParameterLAY::Event_MouseDown(x, y, false);
    }
}

bool JustCont::Event_MouseWheel(int /*x*/, int /*y*/, int deltaY)
{
    // Only the sign of deltaY counts, so a fast turn still moves one preference step per event.
    const int e = Win_Manage_Module::Pref_Control[0];
    if (deltaY < 0)
        Increment(-e);
    else if (deltaY > 0)
        Increment(e);
    return false;
}
