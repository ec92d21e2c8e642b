#include "controls/ui/ParameterLAYM.h"

#include "algorithm/ALg_DSPModule.h"
#include "app/MacModule.h"
#include "controls/ControlInput.h"
#include "controls/KnobAngle.h"
#include "controls/ui/CntCnt.h"
#include "controls/ui/PanelParameterControls.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/Layer_Module.h"

#include <QPainter>
#include <QShowEvent>

#include <cmath>

namespace {

constexpr int WheelStepPref = 0;
constexpr int KnobModePref = 2;
constexpr int VerticalKnob = 0;
constexpr int CircularKnob = 1;
// The knob picture ends above row 64; the value text sits below it.
constexpr int KnobPictureBottom = 63;
// A vertical slider's value area is its bottom 14 pixels.
constexpr int BottomBoxHeight = 14;
// 43 pixels of a slider track are the thumb and its margins.
constexpr int ThumbAndMargins = 43;
// The algorithm number is applied by its own window, not by stepping.
constexpr int AlgorithmEntry = 300;

struct LayoutEntry {
    int first;
    int last;
    int kind;
    bool bevel;
    int width;
};

// How each layer parameter is laid out on the mixer: its kind, whether its
// value shows on a bevel, and the width of its value box.
constexpr LayoutEntry kLayouts[] = {
    {0, 1, 0, false, 170},   {2, 2, 5, true, 60},      {3, 3, 5, true, 80},      {4, 4, 5, true, 70},
    {5, 5, 0, false, 120},   {6, 6, 1, false, 120},    {7, 7, 5, true, 60},      {8, 9, 0, false, 120},
    {10, 12, 0, false, 60},  {13, 13, 0, false, 70},   {14, 14, 0, false, 120},  {15, 16, 3, true, 60},
    {17, 17, 0, false, 120}, {18, 18, 0, false, 80},   {19, 20, 3, true, 35},    {21, 27, 1, false, 120},
    {28, 40, 3, true, 55},   {41, 42, 0, true, 65},    {43, 43, 0, true, 50},    {44, 57, 3, true, 55},
    {58, 58, 0, true, 65},   {59, 59, 0, true, 50},    {60, 73, 3, true, 55},    {74, 74, 0, true, 65},
    {75, 75, 0, true, 50},   {76, 76, 3, true, 50},    {79, 80, 3, true, 40},    {83, 85, 0, false, 100},
    {86, 86, 0, true, 110},  {87, 87, 0, true, 72},    {88, 90, 3, true, 55},    {91, 91, 0, true, 110},
    {92, 92, 0, true, 72},   {93, 95, 3, true, 55},    {96, 97, 3, true, 60},    {98, 99, 0, false, 120},
    {100, 100, 3, true, 50}, {101, 102, 3, true, 60},  {103, 104, 0, false, 120}, {105, 105, 3, true, 50},
    {106, 107, 0, true, 40}, {112, 119, 0, false, 130}, {120, 123, 0, false, 120}, {124, 135, 3, true, 80},
    {136, 139, 0, false, 120}, {140, 143, 3, true, 80}, {144, 144, 5, true, 55},  {210, 210, 5, true, 90},
    {211, 211, 5, true, 50}, {212, 212, 0, false, 100}, {213, 213, 5, true, 55},  {214, 214, 0, false, 100},
    {215, 216, 5, true, 50}, {217, 217, 0, false, 100}, {218, 219, 5, true, 50},  {220, 220, 5, true, 90},
    {221, 221, 5, true, 50}, {222, 222, 0, false, 100}, {223, 223, 5, true, 55},  {224, 224, 0, false, 100},
    {225, 226, 5, true, 50}, {227, 227, 0, false, 100}, {228, 228, 5, true, 55},  {277, 277, 0, false, 150},
    {278, 279, 3, true, 40}, {280, 280, 0, false, 150}, {281, 281, 0, false, 100}, {282, 283, 0, true, 130},
    {290, 291, 0, true, 40}, {292, 293, 0, true, 60},  {300, 300, 0, true, 60},  {301, 301, 0, false, 80},
    {320, 320, 0, false, 100}, {323, 323, 3, true, 40}, {325, 325, 0, false, 80}, {326, 326, 3, true, 40},
};

QSize ledSize() { return Visual_Par_Module::LedRd[0].size(); }

} // namespace

ParameterLAYM::ParameterLAYM(QWidget* parent) : CanvasControl(TakesDrags, parent) {}

// --- Value ----------------------------------------------------------------------

void ParameterLAYM::setValue(int v)
{
    mValue = v;
    SetValue(v);
}

void ParameterLAYM::setValueQ(int v)
{
    mValue = v;
    SetValue(v);
    emit ValueChanged(mValue);
}

void ParameterLAYM::SetMinMax(int low, int high)
{
    Min = low;
    Max = high;
    Offset = width() / 2 - ValueLabWidth / 2;
    switch (CntType) {
    case Led:
        Min = 0;
        Max = 1;
        break;
    case Knob:
        Range = float(double(Max) - double(Min));
        break;
    case VerticalSlider:
    case HorizontalSlider: {
        SliderZone = CntType == VerticalSlider ? height() - KnTop - 16 : SliderSize;
        const int travel = SliderZone - ThumbAndMargins;
        // A body no longer than the thumb has no travel to share out.
        Range = travel != 0 ? float((double(Max) - double(Min)) / double(travel)) : 0.0f;
        break;
    }
    default:
        break;
    }
}

void ParameterLAYM::Init()
{
    LayParCntColor = QColor::fromRgb(0xE8E8E8);
    LayParLabColor = QColor::fromRgb(0xBBF3FD);
    LayParCaptionColor = QColor::fromRgb(0xCBCBCB);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    nValue = -999;
    switch (CntType) {
    case ValueBox: {
        DrawBevel(ValueLabWidth, 18);
        if (!LabP.isNull()) {
            QPainter g(&LabP);
            g.drawPixmap(LabP.width() - 14, 5, Pictures::SmallArr());
        }
        break;
    }
    case Led: {
        SetMinMax(Min, Max);
        const int w = ledSize().width();
        if (Align == 0) {
            KnTop = 15;
            KnLeft = int((double(width()) + w) / 2.0 - w / 2.0);
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = width() - w;
        }
        break;
    }
    case Knob:
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        KnLeft = (width() - 50) / 2;
        break;
    case DragBox:
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = QImage(std::max(0, ValueLabWidth), 14, QImage::Format_ARGB32);
            if (!LabP.isNull())
                LabP.fill(Qt::black);
        }
        KnLeft = 0;
        if (Align == 0) {
            KnLeft = (width() - ValueLabWidth) / 2;
            KnTop = 0;
        } else if (Align == 1) {
            KnLeft = width() - ValueLabWidth;
            KnTop = 0;
        }
        break;
    default:
        break;
    }
}

void ParameterLAYM::SetParLayControl()
{
    for (const LayoutEntry& e : kLayouts) {
        if (ParamType < e.first || ParamType > e.last)
            continue;
        CntType = e.kind;
        HasBevel = e.bevel;
        ValueLabWidth = e.width;
        // A control laid out from the table is never a slider.
        if (CntType == HorizontalSlider || CntType == VerticalSlider)
            CntType = Knob;
        return;
    }
}

void ParameterLAYM::PrepareMix(int channel, int lastLayer)
{
    SetParLayControl();
    if (ParamType >= 0 && ParamType <= GEN_StrLayer_Module::CatalogueLast)
        SetMinMax(GEN_StrLayer_Module::LR_Min[std::size_t(ParamType)],
                  GEN_StrLayer_Module::LR_Max[std::size_t(ParamType)]);
    Init();
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program || ParamType < 0 || ParamType > GEN_StrLayer_Module::CatalogueLast)
        return;
    const int last = std::min(lastLayer, int(lmValue.size()) - 1);
    for (int layer = 0; layer <= last && layer < int(program->LAY_X.size()); ++layer)
        lmValue[std::size_t(layer)] = program->LAY_X[std::size_t(layer)].DAT_L[std::size_t(ParamType)];
}

QString ParameterLAYM::valueText(int v) const
{
    switch (Domain) {
    case 0:
    case 100:
        return Layer_Module::Let_Layer_LabelX(Index, ParamType, v);
    case 5:
        return ALg_DSPModule::Let_AlgMod_Label(MixP, ParamType, v);
    case 99:
        if (v < 0 || v > GEN_StrLayer_Module::CatalogueLast)
            return QString(QLatin1String(""));
        return GEN_StrLayer_Module::LR_Label[std::size_t(v)].isNull()
            ? QString(QLatin1String(""))
            : GEN_StrLayer_Module::LR_Label[std::size_t(v)];
    case -1:
        return QString::number(v);
    default:
        return QString();
    }
}

void ParameterLAYM::SetValue(int v)
{
    mValue = v;
    if (v < Min || v == nValue)
        return;
    nValue = v;
    switch (CntType) {
    case Led: PaintLed(); break;
    case Knob: PaintKnob(); break;
    case HorizontalSlider: PaintSlidH(); break;
    case VerticalSlider: PaintSlidV(); break;
    default: break;
    }
    const QString text = valueText(mValue);
    if (!text.isNull())
        ValueLab(text);
}

void ParameterLAYM::PutValue(int v)
{
    if (v < Min || v > Max)
        return;
    mValue = v;
    emit ValueChanged(v);
}

void ParameterLAYM::Increment(int step)
{
    const int v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return;
    const int before = mValue;
    mValue = v;
    if (Domain == 0) {
        if (ParamType == AlgorithmEntry)
            return; // stored; its own window applies it
        if (ControlInput::IsControlSourceEntry(ParamType)) {
            // Numbers that name no source are stepped over in the step's
            // direction; past an end of the range the step is refused.
            const int source = ControlInput::SkipSourceGap(v, step);
            if (source < Min || source > Max) {
                mValue = before;
                return;
            }
            mValue = source;
        }
    }
    emit ValueChanged(mValue);
}

void ParameterLAYM::Increase(int direction)
{
    if (Domain == 99) {
        const int step = direction > 0 ? 1 : direction < 0 ? -1 : 0;
        if (step == 0)
            return;
        const int f = mValue + step;
        if (f < 0 || f > GEN_StrLayer_Module::CatalogueLast)
            return;
        const int found = catalogueSearch(f, step);
        if (found >= 0)
            PutValue(found);
        return;
    }
    if (ParamType == -1)
        return;
    const int s = Win_Manage_Module::Pref_Control[WheelStepPref];
    if (direction < 0)
        Increment(-s);
    else if (direction > 0)
        Increment(s);
}

int ParameterLAYM::catalogueSearch(int from, int step) const
{
    int f = from;
    // One full pass over the catalogue at most: a catalogue without a named
    // entry in reach must not hold the wheel for ever.
    for (int tries = 0; tries <= GEN_StrLayer_Module::CatalogueLast; ++tries) {
        if (!GEN_StrLayer_Module::LR_Label[std::size_t(f)].isEmpty())
            return f;
        f += step;
        if (f < 0)
            return -1;
        if (f > GEN_StrLayer_Module::CatalogueLast)
            f = 2; // the two key-map entries are not revisited
    }
    return -1;
}

bool ParameterLAYM::layerSearch(int from, int step, int& found) const
{
    int f = from;
    const long long span = (long long)Max - Min + 1;
    for (long long tries = 0; tries < span; ++tries) {
        if (!valueText(f).isEmpty()) {
            found = f;
            return true;
        }
        f += step;
        if (f < Min)
            return false;
        if (f > Max)
            f = Min;
    }
    return false;
}

// --- Groups ---------------------------------------------------------------------

void ParameterLAYM::SetGroups()
{
    for (int i = 0; i < GroupLayers; ++i)
        HSMem[std::size_t(i)] = lmValue[std::size_t(i)];
    HSMemX = mValue;
}

void ParameterLAYM::GroupChange()
{
    QList<int> values(GroupLayers);
    const int move = mValue - HSMemX;
    for (int i = 0; i < GroupLayers; ++i)
        values[i] = clamped(HSMem[std::size_t(i)] + move);
    emit GroupChanged(values);
}

void ParameterLAYM::PopCnt(int left, int top, QWidget* form)
{
    if (CntType == Led)
        return;
    const bool sized = CntType == ValueBox || (CntType >= HorizontalSlider && CntType <= DragBox);
    const int w = sized ? ValueLabWidth + 40 : 0;
    CntCnt& pop = CntCnt::instance();
    pop.setGeometry(left + x() + w - ValueLabWidth, top + y(), w, pop.height());
    pop.Combo->PLMP = nullptr;
    pop.Combo->PLMIX = this;
    pop.ShowMe(QStringLiteral("LMX"), ParamType, form);
}

// --- Pointer --------------------------------------------------------------------

int ParameterLAYM::GetValueK(int x, int y) const
{
    // The centre has no angle; it reads as the lowest value.
    return KnobAngle::Offset(x, y, width(), Range).value_or(0);
}

int ParameterLAYM::GetValueV(int offset) const { return ControlInput::SliderValueV(offset, Max, Range); }

int ParameterLAYM::GetValueH(int offset) const { return ControlInput::SliderValueH(offset, Min, Range); }

int ParameterLAYM::clamped(int v) const
{
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    return v;
}

void ParameterLAYM::dispatch(int v)
{
    mValue = v;
    emit ValueChanged(v);
}

bool ParameterLAYM::insideLed(int x, int y) const
{
    const QSize led = ledSize();
    return x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height();
}

void ParameterLAYM::Event_Open()
{
    opened_ = true;
    nValue = -999;
    SetParLayControl();
    Init();
}

bool ParameterLAYM::Event_MouseDown(int x, int y, bool contextual)
{
    if (contextual) {
        emit Right_Click();
        return false;
    }
    Cur_X = x;
    Cur_Y = y;
    switch (CntType) {
    case ValueBox:
        if (Align != 1 || x >= width() - LabP.width()) {
            emit ShowMenu();
            SetMenus();
        }
        return false;
    case Led:
        if (!insideLed(x, y))
            return false;
        {
            QPainter g(&canvas());
            g.drawPixmap(KnLeft, KnTop, Visual_Par_Module::LedRd[2]);
        }
        touched();
        return true;
    case DragBox:
        if (Align != 0 && Align != 1)
            return false;
        if (!ControlInput::DragBoxTakes(x, y, KnLeft, KnTop, LabP.width(), Align))
            return false;
        BackValue = mValue;
        KnobIndex = x;
        return true;
    case Knob: {
        if (x < KnLeft || x > KnLeft + 50)
            return false;
        const int mode = Win_Manage_Module::Pref_Control[KnobModePref];
        if (mode == VerticalKnob) {
            BackValue = mValue;
            sValue = y;
            return true;
        }
        return mode == CircularKnob;
    }
    case HorizontalSlider:
        if (x < KnLeft || y < KnTop)
            return false;
        PaintSlidH();
        DownB = 1;
        return true;
    case VerticalSlider:
        if (y < KnTop)
            return false;
        if (y <= KnTop + SliderZone) {
            PaintSlidV();
            DownB = 1;
        }
        return true;
    default:
        return false;
    }
}

void ParameterLAYM::Event_MouseDrag(int x, int y)
{
    switch (CntType) {
    case Knob: {
        if (Cur_Y > KnobPictureBottom)
            return;
        const int mode = Win_Manage_Module::Pref_Control[KnobModePref];
        if (mode == VerticalKnob) {
            // The thresholds test Max, not the span.
            const float d = Max < 15 ? 15.0f : Max < 60 ? 2.0f : 1.0f;
            const int v = clamped(BackValue - int(float(y - Cur_Y) / d) + int(float(x - Cur_X) / d));
            if (v != nValue && v != mValue)
                dispatch(v);
        } else if (mode == CircularKnob) {
            const std::optional<int> offset = KnobAngle::Offset(x, y, width(), Range);
            if (!offset)
                return; // the centre has no angle: the knob stays
            const int v = clamped(Min + *offset);
            const double middle = (double(Max) + double(Min)) / 2.0;
            // Keeps the knob from jumping across the dead zone between its ends.
            if (v == nValue || (nValue == Max && v < middle) || (nValue == Min && v > middle))
                return;
            dispatch(v);
        }
        return;
    }
    case HorizontalSlider: {
        if (SliderZone - ThumbAndMargins <= 0)
            return;
        const int v = clamped(GetValueH(x - KnLeft));
        if (v != nValue)
            dispatch(v);
        return;
    }
    case VerticalSlider: {
        if (Cur_Y > height() - BottomBoxHeight || SliderZone - ThumbAndMargins <= 0)
            return;
        const int v = clamped(GetValueV(y - KnTop));
        if (v != nValue)
            dispatch(v);
        return;
    }
    case DragBox: {
        if (x == Cur_X && y == Cur_Y)
            return;
        // Once moved, the release is no click, even back at the press point.
        Cur_X = 10000;
        Cur_Y = 10000;
        const int v = clamped(BackValue + (x - KnobIndex));
        if (v != nValue)
            dispatch(v);
        return;
    }
    default:
        return;
    }
}

void ParameterLAYM::Event_MouseUp(int x, int y)
{
    DownB = 0;
    switch (CntType) {
    case Knob:
        if (Cur_Y > KnobPictureBottom && y > 63 && y < 76 && x > 0 && x < width())
            emit Pop_Cnt();
        return;
    case DragBox:
        if (x == Cur_X && y == Cur_Y)
            emit Pop_Cnt();
        else
            emit Mouse_UP(mValue);
        return;
    case Led:
        if (insideLed(x, y))
            Increment(mValue < 1 ? 1 : -1);
        else
            PaintLed();
        return;
    case HorizontalSlider:
        PaintSlidH();
        return;
    case VerticalSlider:
        if (Cur_Y > height() - BottomBoxHeight && y < height() && x > 0 && x < width())
            emit Pop_Cnt();
        PaintSlidV();
        return;
    default:
        return;
    }
}

bool ParameterLAYM::Event_MouseWheel(int /*x*/, int /*y*/, int deltaY)
{
    const int s = Win_Manage_Module::Pref_Control[WheelStepPref];
    const int d = deltaY < 0 ? -s : deltaY > 0 ? s : 0;
    if (d == 0)
        return false;
    if (Domain == 99) {
        const int f = mValue + d;
        if (f < 0 || f > GEN_StrLayer_Module::CatalogueLast)
            return false;
        const int found = catalogueSearch(f, d);
        if (found >= 0)
            PutValue(found);
        return false;
    }
    if (Domain == 0) {
        const int f = mValue + d;
        if (f < Min || f > Max)
            return false;
        int found = 0;
        if (layerSearch(f, d, found))
            PutValue(found);
        return false;
    }
    if (ParamType != -1)
        Increment(d);
    return false;
}

bool ParameterLAYM::canvasPress(int x, int y, bool contextual) { return Event_MouseDown(x, y, contextual); }

void ParameterLAYM::canvasDrag(int x, int y) { Event_MouseDrag(x, y); }

void ParameterLAYM::canvasRelease(int x, int y) { Event_MouseUp(x, y); }

bool ParameterLAYM::canvasWheel(int x, int y, int /*deltaX*/, int deltaY) { return Event_MouseWheel(x, y, deltaY); }

void ParameterLAYM::showEvent(QShowEvent* event)
{
    if (!opened_)
        Event_Open();
    CanvasControl::showEvent(event);
}
