/*
 * Sets up parameter controls, holds their values and turns edits into actions for handlers that
 * all controls share. Bounds and identity come first and InitApear last, because the layout it
 * runs works from the caption, width and height already stored. An edit puts the new value in
 * mValue, then CEXE_ValueChanged or CEXE_ValueChanging records it in stored_ and passes an action
 * to the family, whose route and the action's kind select the handler. Painter is shared as well
 * and may be null: layout and values still work, but nothing is drawn.
 */
#include "controls/QvSVirPRGCont.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/ControlInput.h"
#include "controls/ParameterControlPainter.h"

#include <map>

ParameterControlPainter::~ParameterControlPainter() = default;

ParameterControlPainter* QvSVirPRGCont::Painter = nullptr;

namespace {

// The value-label colour of the colour scheme (the drawn controls' label
// colour), kept here as a number so that the set-up needs no window system.
constexpr std::uint32_t SchemeLabelColor = 0xFFD8B0;
constexpr std::uint32_t ValueTextColor = 0xE8E8E8;
constexpr std::uint32_t CaptionColor = 0xCBCBCB;

// Built on the first call, so a family can register its handlers during the static initialisation
// of another source file without depending on the order.
std::map<std::pair<QvSVirPRGCont::HandlerKind, int>, QvSVirPRGCont::Handler>& handlers()
{
    static std::map<std::pair<QvSVirPRGCont::HandlerKind, int>, QvSVirPRGCont::Handler> table;
    return table;
}

// Counts UTF-8 bytes, not characters: a precomposed accented Latin letter counts as two, and
// familyLayout then takes the caption to be that much wider.
int byteLength(const QString& text) { return int(text.toUtf8().size()); }

} // namespace

// --- Set-up -------------------------------------------------------------------

void QvSVirPRGCont::InitBounds(int left, int top, int w, int h, bool visible, int backStyle)
{
    Left = left;
    Top = top;
    width = w;
    Height = h;
    Visible = visible;
    BackStyle = backStyle;
    if (Painter)
        Painter->InitBounds(*this);
    ScaleWN = 1.0f;
}

void QvSVirPRGCont::InitParams(int index, const QString& text, int domainType, int min, int max, int domain,
                               int /*spare*/, int paramType, int param, int group, int wpx)
{
    xIndex = index;
    caption = text;
    DomainType = domainType;
    Min = min;
    Max = max;
    Domain = domain;
    ParamType = paramType;
    Param = param;
    Group = group;
    WPX = wpx;
    // Only the paint marker is reset. mValue keeps its old content, so a control reused for
    // another parameter holds the former value until SetValue or an edit replaces it.
    nValue = -999;
}

void QvSVirPRGCont::SetCont(int index, const QString& text, int min, int max, int domainType, int group, int nrpnS,
                            int nrpnI, int nrpnP, int param)
{
    xIndex = index;
    caption = text;
    Min = min;
    Max = max;
    DomainType = domainType;
    Group = group;
    NRPN_s = nrpnS;
    NRPN_i = nrpnI;
    NRPN_p = nrpnP;
    Param = param;
    nValue = -999;
}

void QvSVirPRGCont::Setup(int index, int domainType, int group, int min, int max, const QString& text)
{
    xIndex = index;
    DomainType = domainType;
    Group = group;
    Min = min;
    Max = max;
    caption = text;
    nValue = -999;
}

void QvSVirPRGCont::InitApear(int cntType, int valueLabWidth, int align, bool hasBevel, bool hasCaption,
                              int sliderSize)
{
    CntType = cntType;
    ValueLabWidth = valueLabWidth;
    Align = align;
    HasBevel = hasBevel;
    HasCaption = hasCaption;
    SliderSize = sliderSize;
    // The look must be stored by now, since the layouts read CntType, Align, HasBevel and the
    // sizes. Without a face the positions stay as they were, and the caption still goes to the
    // painter.
    if (const Layout layout = familyFace())
        (this->*layout)();
    SetCaption(caption);
}

void QvSVirPRGCont::InitPRG() { familyLayout(false); }
void QvSVirPRGCont::InitCOM() { familyLayout(false); }
void QvSVirPRGCont::InitSTP() { familyLayout(false); }
void QvSVirPRGCont::InitMST() { familyLayout(true); }

void QvSVirPRGCont::familyLayout(bool master)
{
    LayParCntColor = ValueTextColor;
    LayParLabColor = SchemeLabelColor;
    LayParCaptionColor = CaptionColor;
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    const int len = byteLength(caption);
    switch (CntType) {
    case ControlKind::ValueBox:
        // A value box always has its bevelled background, 18 high.
        DrawBevel(ValueLabWidth, 18);
        // Width 100 and a caption of 8 bytes give int(100 - 44) / 2 = 28. A caption estimated
        // wider than the control gets a negative left.
        CapLeft = int(width - 5.5 * len) / 2;
        break;
    case ControlKind::Led:
        SetMinMax(Min, Max);
        if (Align == 0) {
            KnTop = 15;
            // Both positions share one centre: width 60 puts it at 39.5, so KnLeft is 30, and a
            // caption of 4 bytes gets CapLeft int(39.5 - 11) = 28.
            KnLeft = int((width + 19) / 2.0 - 9.5);
            CapLeft = int((width + 19) / 2.0 - (int(5.5 * len) / 2));
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = width - 19;
        }
        break;
    case ControlKind::Knob:
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        KnLeft = (width - 50) / 2;
        CapLeft = (width - 5 * len) / 2;
        break;
    case ControlKind::HorizontalSlider:
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        else if (Painter)
            Painter->LabelSurface(*this, BackValue);
        // The track ends at the right edge, and CapLeft leaves ValueLabWidth plus 4 pixels before
        // it: width 200, SliderSize 100 and ValueLabWidth 30 give KnLeft 100 and CapLeft 66.
        KnLeft = width - SliderSize;
        CapLeft = KnLeft - ValueLabWidth - 4;
        if (Align == 0)
            KnTop = 13;
        else if (Align == 1)
            KnTop = 0;
        break;
    case ControlKind::VerticalSlider:
    case ControlKind::Drawbar:
        // The travel depends on KnTop, so the range is set again once KnTop is.
        if (!master)
            SetMinMax(Min, Max);
        KnTop = 14;
        KnLeft = (width - 19) / 2;
        SetMinMax(Min, Max);
        CapLeft = (width - 5 * len) / 2;
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        break;
    case ControlKind::DragBox:
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        else if (Painter)
            Painter->BlackLabel(*this);
        KnLeft = 0;
        CapLeft = int(width - 5.5 * len) / 2;
        // Any other Align keeps the KnLeft of 0 set above and whatever KnTop held before.
        if (Align == 0) {
            KnLeft = 0;
            KnTop = 13;
        } else if (Align == 1) {
            KnLeft = width - ValueLabWidth;
            KnTop = 0;
        }
        break;
    default:
        break;
    }
}

void QvSVirPRGCont::SetCaption(const QString& text)
{
    caption = text;
    if (Painter)
        Painter->SetCaption(*this);
}

void QvSVirPRGCont::DrawBevel(int w, int h)
{
    if (Painter)
        Painter->DrawBevel(*this, w, h);
}

// --- Value --------------------------------------------------------------------

void QvSVirPRGCont::SetMinMax(int first, int last)
{
    Min = first;
    Max = last;
    // Each half is rounded down by itself: width 101 and ValueLabWidth 40 give 50 - 20 = 30.
    Offset = width / 2 - ValueLabWidth / 2;
    switch (CntType) {
    case ControlKind::Led:
        // An LED has two states whatever range was passed in, which is also the range ToggleValue
        // accepts. Range is left as it was.
        Min = 0;
        Max = 1;
        return;
    case ControlKind::Knob:
        Range = float(last - first);
        return;
    case ControlKind::VerticalSlider:
    case ControlKind::Drawbar:
        // KnTop must be final here: Height 150 and KnTop 14 leave a zone of 120.
        SliderZone = Height - KnTop - 16;
        break;
    case ControlKind::HorizontalSlider:
        SliderZone = SliderSize;
        break;
    default:
        return;
    }
    // 43 pixels of the track are the thumb and its margins; a track no longer
    // than that has no travel, and Range 0 tells the drags so.
    const int travel = SliderZone - 43;
    // A zone of 120 has a travel of 77, so 0..127 gives about 1.65 units per pixel. Dividing as
    // double keeps the fraction that integer division would drop.
    Range = travel > 0 ? float(double(last - first) / travel) : 0.0f;
}

void QvSVirPRGCont::SetValue(int channel, int layer, int value)
{
    // Set first, because the family's setter takes the value from mValue. Nothing is checked
    // against the range or dispatched, so loading a value does not come back as an edit.
    mValue = value;
    SetFamilyValue(channel, layer);
}

bool QvSVirPRGCont::PutValue(int channel, int index, int value)
{
    // One entry serves every channel and layer: the value is weighed against
    // the range of the one it goes to, not of the one drawn last.
    takeDependentRange(channel, index);
    // A refused value leaves mValue alone, but Min and Max keep any change the line above made to
    // them.
    if (value < Min || value > Max)
        return false;
    mValue = value;
    // A choice opens no drag and ends in no release, so nothing else would
    // send it: the keyboard would keep the old value while the editor shows
    // the new one.
    if (heldBack() && !DeferSend) {
        CEXE_ValueChanging(channel, index, xIndex, value);
        return true;
    }
    CEXE_ValueChanged(channel, index, xIndex, value);
    // A held-back control gets here only with DeferSend installed. The dispatch above carried send
    // false, so the control is now handed over for the later send.
    if (heldBack())
        DeferSend(*this);
    return true;
}

// Both conditions count: with BlockDragSend set in a family that does not hold back, valueChanged
// sends the change anyway.
bool QvSVirPRGCont::heldBack() const { return BlockDragSend && familyHoldsBack(); }

// DeferSend receives only the control, so mValue must already hold the value to send; channel and
// layer matter only when it is sent at once.
void QvSVirPRGCont::sendHeldBack(int channel, int layer)
{
    if (DeferSend)
        DeferSend(*this);
    else
        CEXE_ValueChanging(channel, layer, xIndex, mValue);
}

void QvSVirPRGCont::Increment(int channel, int layer, int step)
{
    const int next = ControlInput::SteppedValue(mValue, step, Min, Max);
    if (next < Min || next > Max || next == mValue)
        return;
    const int before = mValue;
    // Stored before familyStep, whose rules expect the stepped value in mValue; before gives them
    // the value it replaced.
    mValue = next;
    familyStep(channel, layer, step, before);
}

QString QvSVirPRGCont::FindLabel(int value) const
{
    return familyText(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, value).value_or(QString());
}

bool QvSVirPRGCont::FindNext(int channel, int layer, int /*spare*/, int step)
{
    // The search runs on a copy, so a failed one leaves mValue untouched. With texts only for 3
    // and 6 in a range 0..10, a step of 1 from 3 passes over 4 and 5 and dispatches 6.
    int candidate = mValue;
    for (int tries = 0; tries <= Max; ++tries) {
        candidate += step;
        // The search never leaves the range: past an end there is nothing to
        // send.
        if (candidate < Min || candidate > Max)
            return false;
        if (!FindLabel(candidate).isEmpty()) {
            mValue = candidate;
            CEXE_ValueChanged(channel, layer, xIndex, candidate);
            return true;
        }
    }
    return false;
}

bool QvSVirPRGCont::ToggleValue(int channel, int layer)
{
    if (Min != 0 || Max != 1)
        return false;
    // Anything other than Min goes to Min, so a stray 5 becomes 0 rather than 1.
    mValue = mValue == Min ? Max : Min;
    CEXE_ValueChanged(channel, layer, xIndex, mValue);
    return true;
}

// --- Dispatch -----------------------------------------------------------------

void QvSVirPRGCont::dispatch(HandlerKind kind, int route, const ParameterAction& action)
{
    // The table can hold an empty function, and calling one would throw std::bad_function_call,
    // hence the second test.
    auto it = handlers().find({kind, route});
    if (it != handlers().end() && it->second)
        it->second(*this, action);
}

void QvSVirPRGCont::valueChanged(int channel, int layer, int id, int value, bool send)
{
    // Recorded before the handler runs, so a handler that asks StoredValue for this channel and
    // layer gets the new value. The key needs no id because each control has its own map.
    stored_[{channel, layer}] = value;
    // Only a family that holds its sending back hands a change on unsent.
    toFamily(HandlerKind::ValueChanged, {channel, layer, id, value, 0, 0, 0, send || !familyHoldsBack()});
}

void QvSVirPRGCont::CEXE_ValueChanged(int channel, int layer, int id, int value)
{
    valueChanged(channel, layer, id, value, !BlockDragSend);
}

void QvSVirPRGCont::CEXE_ValueChanging(int channel, int layer, int id, int value)
{
    valueChanged(channel, layer, id, value, true);
}

void QvSVirPRGCont::CEXE_Show_Menu(int channel, int layer, int id, int value, int x, int y)
{
    toFamily(HandlerKind::ShowMenu, {channel, layer, id, value, 0, x, y, true});
}

void QvSVirPRGCont::Show_Menu(int channel, int layer, int x, int y)
{
    const QSize label = Painter ? Painter->LabelSize(*this) : QSize(0, 0);
    // With width 120, a label of 40 by 14 and a click at (10, 5), the menu gets x = 120 - 10 - 40
    // = 70 and y = 14 - 5 = 9. Without a painter the label counts as 0 by 0.
    CEXE_Show_Menu(channel, layer, xIndex, mValue, width - x - label.width(), label.height() - y);
}

void QvSVirPRGCont::CEXE_MouseUp(int channel, int layer, int id, int value)
{
    toFamily(HandlerKind::MouseUp, {channel, layer, id, value, 0, 0, 0, true});
}

// The value is not passed on: the action carries 0, and a handler that needs the value must read
// mValue from the control.
void QvSVirPRGCont::CEXE_RightClick(int channel, int layer, int id, int /*value*/)
{
    PROPERT();
    toFamily(HandlerKind::RightClick, {channel, layer, id, 0, 0, 0, 0, true});
}

int QvSVirPRGCont::StoredValue(int channel, int index, int fallback) const
{
    auto it = stored_.find({channel, index});
    return it == stored_.end() ? fallback : it->second;
}

void QvSVirPRGCont::setHandler(HandlerKind kind, int route, Handler handler)
{
    // Replaces what was registered under the same pair. An empty handler stays as an entry, which
    // dispatch and handled both treat as none.
    handlers()[{kind, route}] = std::move(handler);
}

bool QvSVirPRGCont::handled(HandlerKind kind, int route)
{
    const auto it = handlers().find({kind, route});
    return it != handlers().end() && it->second;
}

void QvSVirPRGCont::setChangeHandler(int route, Handler handler)
{
    setHandler(HandlerKind::ValueChanged, route, std::move(handler));
}

// Group serves as a route code beside the family codes in one table, so a group number used this
// way must differ from every family code that has handlers of its own.
std::optional<int> QvSVirPRGCont::ChangesAndMenusToGroup(const QvSVirPRGCont& control, HandlerKind kind,
                                                         ParameterAction& /*action*/)
{
    return kind == HandlerKind::ValueChanged || kind == HandlerKind::ShowMenu ? control.Group : control.DomainType;
}

QvSVirPRGCont::Route QvSVirPRGCont::MenuOfEntryToGroup(int id)
{
    // The id is captured by value because the returned function outlives this call. For id 12, a
    // menu request with action.id 12 goes to Group, while one for 13, or a value change on 12,
    // goes to DomainType.
    return [id](const QvSVirPRGCont& control, HandlerKind kind, ParameterAction& action) -> std::optional<int> {
        return kind == HandlerKind::ShowMenu && action.id == id ? control.Group : control.DomainType;
    };
}
