/*
 * Runs a row of like controls on one canvas, one per column. FindIndex turns an x into a position,
 * and CUR keeps the one last pressed or wheeled for the drag, release and keys that follow. User
 * changes go into mValue and out through ValueChanged, while nValue holds what SetValue last
 * showed. The holder's answering SetValue therefore still finds a difference and repaints.
 * Initialize has to run after the set-up fields are filled, because it derives the placement and
 * value box from them.
 */
#include "controls/ui/ParControlRow.h"

#include "app/MacModule.h"
#include "controls/ControlInput.h"
#include "controls/ControlPreferences.h"
#include "controls/KnobAngle.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

using ControlPreferences::KnobModePref;
using ControlPreferences::WheelStepPref;
using ControlPreferences::CircularKnob;
// In a knob drag, a mode that is neither this one nor CircularKnob changes nothing.
constexpr int LinearKnob = 0;
// 43 pixels of a slider track are the thumb and its margins.
constexpr int ThumbAndMargins = 43;

using DrawingHelpers::ByteLength;

QSize ledSize() { return Visual_Par_Module::LedRd[0].size(); }

} // namespace

ParControlRow::ParControlRow(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    // -999 stands for nothing shown yet, so the first ordinary value from Min up is painted even
    // when it is 0.
    nValue.fill(-999);
    // Hovering reports the position under the mouse to the holder.
    setMouseTracking(true);
    // Keys step the position last pressed or wheeled; the row draws no focus.
    setFocusPolicy(Qt::ClickFocus);
}

// --- Set-up ---------------------------------------------------------------------

void ParControlRow::SetMinMax(int low, int high)
{
    Min = low;
    Max = high;
    // Centres the value label in its column: CWidth 52 and ValueLabWidth 50 give 26 - 25 = 1.
    Offset = CWidth / 2 - ValueLabWidth / 2;
    switch (CntType) {
    case Led:
        // An LED has the range 0..1 whatever the caller passed.
        Min = 0;
        Max = 1;
        break;
    case Knob:
        // For a knob Range is the whole span, for a vertical slider the value per pixel.
        // Subtracting as doubles keeps far-apart ends from overflowing an int.
        Range = float(double(Max) - double(Min));
        break;
    case VerticalSlider: {
        // With a height of 200 and KnTop 16 the zone is 168 and the travel 125, so a range of
        // 0..127 gives about 1.016 per pixel.
        SliderZone = height() - KnTop - 16;
        const int travel = SliderZone - ThumbAndMargins;
        // A track no longer than the thumb has no travel to share out.
        Range = travel != 0 ? float((double(Max) - double(Min)) / double(travel)) : 0.0f;
        break;
    }
    default:
        break;
    }
}

void ParControlRow::DrawBevel(int w, int h)
{
    LabP = Visual_Par_Module::DrawBevelGlobal(w, h).toImage();
}

void ParControlRow::makeValueBox()
{
    if (HasBevel) {
        DrawBevel(ValueLabWidth, 14);
        return;
    }
    // Cleared first, so that a null LabP after the signal shows that no holder supplied a box. The
    // holder has to answer during the emit for this to work.
    LabP = QImage();
    emit MakeEraser(ValueLabWidth, 14);
    // A holder that makes no eraser still gets a box of the asked size, so
    // the value texts have somewhere to go.
    if (LabP.isNull() && ValueLabWidth > 0) {
        LabP = QImage(ValueLabWidth, 14, QImage::Format_ARGB32);
        LabP.fill(Qt::black);
    }
}

void ParControlRow::SetUpAuxSends(int columns, int top)
{
    CntType = Knob;
    Caption = QStringLiteral("Send");
    Min = -1;
    Max = top;
    // This is the last index, not a count: 8 columns give 7, and loops run up to and including it.
    NumbOfControls = columns - 1;
    CWidth = 52;
    Cwspace = 59;
    ValueLabWidth = 50;
    HasBevel = false;
    ParamType = 3;
    // A circular drag subtracts this from y before it works out the angle.
    ifAux = 13;
    HadTop = true;
    HasBottom = true;
}

void ParControlRow::Initialize()
{
    LayParCntColor = QColor::fromRgb(0xE8E8E8);
    LayParLabColor = QColor::fromRgb(0xBBF3FD);
    LayParCaptionColor = QColor::fromRgb(0xCBCBCB);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // Forgets what was shown, so the next SetValue of each position paints again. IsPosition ends
    // the loop if NumbOfControls runs past the valid positions.
    for (int i = 0; i <= NumbOfControls && IsPosition(i); ++i)
        nValue[at(i)] = -999;
    const int length = ByteLength(Caption);
    // Centres the caption by an assumed width per byte, 5.5 or 5 pixels. For CWidth 52 and 4 bytes
    // the narrow form gives 30 / 2 = 15 and the wide one 32 / 2 = 16.
    const int narrowCaption = int(double(CWidth) - 5.5 * length) / 2;
    const int wideCaption = (CWidth - 5 * length) / 2;
    switch (CntType) {
    case ValueBox:
        DrawBevel(ValueLabWidth, 18);
        if (!LabP.isNull()) {
            QPainter g(&LabP);
            g.drawPixmap(LabP.width() - 14, 5, Pictures::SmallArr());
        }
        CapLeft = narrowCaption;
        break;
    case Led:
        SetMinMax(Min, Max);
        break;
    case Knob:
        SetMinMax(Min, Max);
        makeValueBox();
        // Centres a 50 pixel wide knob, which in a 52 pixel column starts at 1.
        KnLeft = (CWidth - 50) / 2;
        CapLeft = wideCaption;
        break;
    case VerticalSlider:
        SetMinMax(Min, Max);
        KnTop = 16;
        KnLeft = (CWidth - 19) / 2;
        // KnTop has just been set, and SliderZone and Range are measured from it, so they are
        // worked out again here.
        SetMinMax(Min, Max);
        CapLeft = wideCaption;
        makeValueBox();
        break;
    case DragBox:
        makeValueBox();
        KnLeft = 0;
        CapLeft = narrowCaption;
        // With Align 0 the field lies below the caption, with 1 at the right end of the column;
        // the press test uses the same KnLeft and KnTop.
        if (Align == 0) {
            KnLeft = 0;
            KnTop = 13;
        } else if (Align == 1) {
            KnLeft = CWidth - ValueLabWidth;
            KnTop = 0;
        }
        break;
    case ChainCaption:
        CapLeft = wideCaption;
        break;
    default:
        break;
    }
}

// --- Values ---------------------------------------------------------------------

void ParControlRow::SetValue(int i, int v)
{
    if (!IsPosition(i))
        return;
    // Kept even when the value is below Min or already shown; in those cases only the painting is
    // skipped.
    mValue[at(i)] = v;
    if (v < Min || nValue[at(i)] == v)
        return;
    nValue[at(i)] = v;
    switch (CntType) {
    case Led: PaintLed(i); break;
    case Knob: PaintKnob(i); break;
    case HorizontalSlider: PaintSlidH(i); break;
    case VerticalSlider: PaintSlidV(i); break;
    default: break;
    }
    const QString text = ValueText(i, v);
    // A null text means no label at all, while an empty one that is not null still goes to
    // ValueLab.
    if (!text.isNull())
        ValueLab(i, text);
}

void ParControlRow::PutValue(int i, int v)
{
    // Out of range values are refused, not clamped. Nothing is stored here, so the row changes
    // only when the holder calls SetValue.
    if (v < Min || v > Max)
        return;
    emit ValueChanged(i, v);
}

void ParControlRow::Increment(int i, int step)
{
    if (!IsPosition(i))
        return;
    // The upper limit is the position's own StepTop. With a value of 98, a top of 100 and a step
    // of 5, the 103 is refused and 98 stays.
    const int v = mValue[at(i)] + step;
    // Refused whole: a step never lands on the nearest end instead.
    if (v < Min || v > StepTop(i) || v == mValue[at(i)])
        return;
    // Stored before the signal, so quick steps add up even if the holder has not answered yet. A
    // Silent row stores the step without reporting it.
    mValue[at(i)] = v;
    if (CntType != Silent)
        emit ValueChanged(i, v);
}

void ParControlRow::store(int v)
{
    // CUR must be a shown position, which the drag has checked. nValue is left alone so that the
    // answering SetValue repaints.
    mValue[at(CUR)] = v;
    emit ValueChanged(CUR, v);
}

// --- Pointer and keys ------------------------------------------------------------

int ParControlRow::GetValueK(int i, int x, int y) const
{
    // A position whose dBtAt is 1 spreads 0..100 over the knob's turn in place of the row's Range.
    const float span = dBtAt(i) == 1 ? 100.0f : Range;
    // The centre has no angle and counts as offset 0 here, whereas the drag leaves the value alone
    // in that case.
    return KnobAngle::Offset(x, y, CWidth, span).value_or(0);
}

int ParControlRow::GetValueV(int offset) const { return ControlInput::SliderValueV(offset, Max, Range); }

bool ParControlRow::Event_MouseDown(int x, int y, bool contextual)
{
    // CUR changes even when the press hits no shown position; drag, release and keys test it again
    // and then do nothing.
    CUR = FindIndex(x);
    if (!shown(CUR))
        return false;
    const int cx = x - column(CUR);
    switch (CntType) {
    case ValueBox: {
        // Align 0 opens the menu below the caption, Align 1 on the box at the row's right end, and
        // other alignments anywhere.
        const bool onMenu = Align == 0 ? y > 13 : Align == 1 ? x >= width() - LabP.width() : true;
        if (onMenu) {
            emit ShowMenu();
            SetMenus();
        }
        return false;
    }
    case Led:
        if (cx < KnLeft || y < KnTop || y > KnTop + ledSize().height())
            return false;
        {
            QPainter g(&canvas());
            // Only the pressed picture is drawn now; the value changes on release, if that is
            // still on the LED.
            g.drawPixmap(column(CUR) + 19, KnTop, Visual_Par_Module::LedRd[2]);
        }
        touched();
        return true;
    case Knob:
    case ChainCaption: {
        if (onCaptionStrip(y)) {
            // A press on the caption strip never moves the value.
            ClickFX = true;
            return true;
        }
        const int mode = Win_Manage_Module::Pref_Control[KnobModePref];
        if (!ControlInput::KnobPressTakes(mode, mValue[at(CUR)], y, BackValue[at(CUR)], sValue))
            return false;
        // Only the linear mode measures from the press point; the circular one reads the angle
        // from where the pointer is.
        if (mode == LinearKnob) {
            Cur_X = x;
            Cur_Y = y;
        }
        return true;
    }
    case VerticalSlider:
        if (y < KnTop || y > KnTop + SliderZone)
            return false;
        if (contextual) {
            // Above the thumb steps up, below it steps down.
            const int thumb = Range != 0.0f ? int((double(Max) - mValue[at(CUR)]) / double(Range) + 1) : 1;
            // With Max 100, value 50 and Range 2 the thumb is at 26, so for KnTop 16 the border is
            // 62.5: a press at y = 62 steps up and one at 63 steps down.
            Increment(CUR, y < KnTop + thumb + 20.5 ? 1 : -1);
            return false;
        }
        PaintSlidV(CUR);
        DownB = 1;
        return true;
    case DragBox:
        if ((Align == 0 && y > KnTop) || (Align == 1 && cx > KnLeft)) {
            // The value and x at the press are the fixed start of the whole drag.
            BackValue[at(CUR)] = mValue[at(CUR)];
            KnobIndex = x;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void ParControlRow::Event_MouseDrag(int x, int y)
{
    if (!shown(CUR))
        return;
    const std::size_t c = at(CUR);
    switch (CntType) {
    case Knob: {
        if (ClickFX)
            return;
        const int mode = Win_Manage_Module::Pref_Control[KnobModePref];
        const bool percent = dBtAt(CUR) == 1;
        if (mode == CircularKnob) {
            const float span = percent ? 100.0f : Range;
            // The angle is taken inside the control's own column, so x is counted from the
            // column's left edge.
            const std::optional<int> offset = KnobAngle::Offset(x - column(CUR), y - ifAux, CWidth, span);
            if (!offset)
                return; // the centre has no angle: the knob stays
            const int top = percent ? 100 : Max;
            const int bottom = percent ? 0 : Min;
            // std::clamp requires a low end no greater than the high one, and std::min keeps to
            // that even when Min lies above Max.
            const int v = std::clamp(*offset + Min, std::min(bottom, top), top);
            if (!KnobAngle::CircularMoves(v, nValue[c], bottom, top))
                return;
            store(v);
        } else if (mode == LinearKnob) {
            int v = KnobAngle::VerticalValue(BackValue[c], x - Cur_X, y - Cur_Y, KnobAngle::VerticalStepPixels(Max));
            if (percent) {
                if (v > Max)
                    v = 100;
                if (v < Min)
                    v = 0;
            } else {
                v = std::clamp(v, std::min(Min, Max), Max);
            }
            // The value must differ from both the shown and the stored one, so moves that give the
            // same value report it once even before the holder has answered.
            if (v != nValue[c] && v != mValue[c])
                store(v);
        }
        return;
    }
    case VerticalSlider: {
        const int v = std::clamp(GetValueV(y - KnTop), std::min(Min, Max), Max);
        if (v != nValue[c])
            store(v);
        return;
    }
    case DragBox: {
        // One value per pixel from the press.
        const long long moved = (long long)BackValue[c] + (x - KnobIndex);
        const int v = int(std::clamp<long long>(moved, std::min(Min, Max), Max));
        if (v != nValue[c])
            store(v);
        return;
    }
    default:
        return;
    }
}

void ParControlRow::Event_MouseUp(int x, int y)
{
    // The press state is cleared before the early return, so a release without a shown position
    // cannot leave ClickFX set for the next drag.
    DownB = 0;
    const bool fromStrip = ClickFX;
    ClickFX = false;
    if (!shown(CUR))
        return;
    switch (CntType) {
    case Knob:
    case ChainCaption:
        // A caption click counts only when both the press and the release lie on the strip.
        if (fromStrip && onCaptionStrip(y))
            emit Click_FX(CUR);
        return;
    case Led:
        // A release off the LED puts back the picture of the unchanged value. On it the value
        // flips: 0 steps up to 1, and 1 steps down to 0.
        if (x - column(CUR) < KnLeft || y < KnTop || y > KnTop + ledSize().height())
            PaintLed(CUR);
        else
            Increment(CUR, mValue[at(CUR)] < 1 ? 1 : -1);
        return;
    case HorizontalSlider:
        PaintSlidH(CUR);
        return;
    case VerticalSlider:
        // DownB is 0 again by now, so this paints the thumb released.
        PaintSlidV(CUR);
        return;
    default:
        return;
    }
}

void ParControlRow::Event_MouseMove(int x, int /*y*/)
{
    // Kept out of CUR, so that hovering does not change which position the keys step.
    const int i = FindIndex(x);
    if (!shown(i))
        return;
    IndexShown = i;
    emit Pop_Cnt(i);
}

bool ParControlRow::Event_MouseWheel(int x, int /*y*/, int /*deltaX*/, int deltaY)
{
    CUR = FindIndex(x);
    if (!shown(CUR))
        return false;
    // Only the direction of deltaY matters; the size of the step comes from the preference.
    const int s = Win_Manage_Module::Pref_Control[WheelStepPref];
    if (deltaY < 0)
        Increment(CUR, -s);
    else if (deltaY > 0)
        Increment(CUR, s);
    return false;
}

bool ParControlRow::Event_KeyDown(const QString& key)
{
    // This is a range test on the kind numbers, so the order of the CntType constants decides
    // which kinds take the arrow keys.
    if (CntType < Led || CntType > VerticalSlider || !shown(CUR) || key.isEmpty())
        return false;
    // Left and up lower the value, right and down raise it.
    switch (key.at(0).unicode()) {
    case 28:
    case 30: Increment(CUR, -1); break;
    case 29:
    case 31: Increment(CUR, 1); break;
    default: break;
    }
    return false;
}

bool ParControlRow::canvasPress(int x, int y, bool contextual) { return Event_MouseDown(x, y, contextual); }

void ParControlRow::canvasDrag(int x, int y) { Event_MouseDrag(x, y); }

void ParControlRow::canvasRelease(int x, int y) { Event_MouseUp(x, y); }

bool ParControlRow::canvasWheel(int x, int y, int deltaX, int deltaY) { return Event_MouseWheel(x, y, deltaX, deltaY); }

void ParControlRow::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves with no button down; those are hovering, and the rest go
    // to the base class.
    if (event->buttons() == Qt::NoButton) {
        const QPoint p = event->position().toPoint();
        Event_MouseMove(p.x(), p.y());
        event->accept();
        return;
    }
    CanvasControl::mouseMoveEvent(event);
}

void ParControlRow::keyPressEvent(QKeyEvent* event)
{
    QString key;
    // Qt gives arrow keys no text, so the codes 28 to 31 that Event_KeyDown reads are put in here.
    switch (event->key()) {
    case Qt::Key_Left: key = QString(QChar(28)); break;
    case Qt::Key_Right: key = QString(QChar(29)); break;
    case Qt::Key_Up: key = QString(QChar(30)); break;
    case Qt::Key_Down: key = QString(QChar(31)); break;
    default: key = event->text(); break;
    }
    // Event_KeyDown above returns false on every path, so a key that stepped the value is also
    // passed to the base class.
    if (!Event_KeyDown(key))
        CanvasControl::keyPressEvent(event);
}
