#include "multi/ui/MultiPageFrame.h"

#include "app/Declaration_Module.h"
#include "app/ui/ViewWindow.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "multi/New_SetupModule_Controllers.h"
#include "model/MultiClass.h"

#include <QPainter>
#include <QPointer>


namespace {

const QColor GridColour(0x4A, 0x4E, 0x60);
constexpr int GridLeft = 2;
constexpr int GridRight = 840;

} // namespace

MultiPageFrame::MultiPageFrame(MultiPageLayout layout, QWidget* parent)
    : ParameterPanel(ControllerPages::Table(layout.page), parent), layout_(std::move(layout))
{
    setObjectName(QStringLiteral("Frame"));
    Event_Open();
}

void MultiPageFrame::Event_Open()
{
    // Without the tables (before start-up built them) the page lists nothing.
    if (layout_.place && !ControllerPages::Table(layout_.page).empty())
        layout_.place();
    Initilize();
}

void MultiPageFrame::Initilize() { SetList(layout_.ids); }

int MultiPageFrame::shownLayer() const { return Declaration_Module::CUR_Zone; }

QvSVirPRGCont* MultiPageFrame::tableEntry(int id) const
{
    std::vector<QvSVirPRGCont>& table = ControllerPages::Table(layout_.page);
    return id >= 0 && id < int(table.size()) ? &table[std::size_t(id)] : nullptr;
}

const QvSVirPRGCont* MultiPageFrame::modeEntry(int base) const
{
    const bool switches = ControllerPages::IsSwitchPage(layout_.page);
    return tableEntry(base + (switches ? New_SetupModule::SwitchModeField : New_SetupModule::ControllerModeField));
}

int MultiPageFrame::modeOf(int base) const
{
    const QvSVirPRGCont* mode = modeEntry(base);
    return mode ? mode->mValue : 0;
}

void MultiPageFrame::UpdateCOC()
{
    for (const int id : CntP())
        Par_SetValueS(id);
}

void MultiPageFrame::Par_SetValueS(int id)
{
    if (ControllerPages::IsModeId(layout_.page, id)) {
        // Drawing the mode refreshes its value from the edited multi.
        Par_SetValue(id);
        Set_Mode(ControllerPages::RowBase(layout_.page, id));
    }
    Par_SetValue(id);
}

QRect MultiPageFrame::Band(int base, int height) const
{
    const QvSVirPRGCont* mode = modeEntry(base);
    if (!mode)
        return {};
    const int rise = ControllerPages::IsSwitchPage(layout_.page) ? SwitchBandRise : BandRise;
    return {mode->Left + mode->width, mode->Top - rise, BandWidth, height};
}

void MultiPageFrame::Set_Mode(int base)
{
    const int mode = modeOf(base);
    // A value the "Mode" menu does not offer leaves the row as it stands.
    if (mode < -1 || mode > 1)
        return;
    ControllerPages::ApplyMode(layout_.page, base, mode);
    // Fields that go, go at once with their headings, leaving the lines,
    // label and "Mode"; fields that come are drawn by the next paint. A
    // chord row does both: its controller fields go, its keys come.
    const bool fields = mode == 0;
    const bool chord = mode == 1 && ControllerPages::IsSwitchPage(layout_.page);
    if (!fields) {
        const QRect band = Band(base, HiddenBandHeight);
        clearAtOnce(band);
        // A key switch's "Key" and "Do" stand inside the band and stay:
        // they are drawn again over the fill rather than left blank.
        for (const int id : CntP()) {
            const QvSVirPRGCont* e = tableEntry(id);
            if (e && e->Visible && band.intersects({e->Left, e->Top, e->width, e->Height}))
                Par_SetValue(id);
        }
    }
    if (fields || chord)
        update(Band(base, ShownBandHeight));
}

bool MultiPageFrame::Event_MouseDown(int x, int y, bool contextual)
{
    const QPointer<MultiPageFrame> alive(this);
    const bool taken = ParameterPanel::Event_MouseDown(x, y, contextual);
    if (taken || !alive || !ControllerPages::IsModeId(layout_.page, Cur_Cnt))
        return taken;
    // The mode menu has closed, chosen from or not: what the keyboard holds
    // for the zone comes back and lays the page out.
    if (const MultiClass* multi = Program_Banks_Module::NQ4SET.get())
        multi->Request_Current_Zone();
    return false;
}

bool MultiPageFrame::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    if (ControllerPages::IsModeId(layout_.page, FindControl(x, y)))
        return true;
    return ParameterPanel::Event_MouseWheel(x, y, deltaX, deltaY);
}

void MultiPageFrame::paintBackground(QPainter& p)
{
    Global_Module::PaintBackground_EDIT_rect(p, 0, 0, width(), height());
    p.setPen(GridColour);
    for (const int y : layout_.gridLines)
        p.drawLine(GridLeft, y, GridRight, y);
    for (const MultiPageLayout::Label& label : layout_.rowLabels)
        p.drawPixmap(label.left, label.top, Graphics_Module::DrawMltLabelLg(label.text, label.width));
    paintKnobNames(p);
    if (layout_.rowBases.empty())
        return;
    const int firstBase = layout_.rowBases.front();
    for (const int base : layout_.rowBases) {
        const QvSVirPRGCont* anchor = tableEntry(base);
        if (!anchor)
            continue;
        const int top = anchor->Top - HeadingRise;
        const bool fields = modeOf(base) == 0;
        for (const MultiPageLayout::Heading& h : layout_.headings) {
            if (h.field != New_SetupModule::ControllerModeField && !fields)
                continue;
            if (const QvSVirPRGCont* column = tableEntry(firstBase + h.field))
                p.drawPixmap(column->Left + h.offset, top, Graphics_Module::DrawMltLabelSm(h.text, h.width));
        }
    }
}

void MultiPageFrame::paintKnobNames(QPainter& p) const
{
    for (const MultiPageLayout::Label& name : layout_.knobNames)
        p.drawPixmap(name.left, name.top, Graphics_Module::DrawMltLabelKnobRT9(name.text, name.width));
}

MultiPageCon::MultiPageCon(MultiPageLayout layout, ViewSlot<SetupView::PageHooks>& hooks, QWidget* parent)
    : SetupPage(parent), hooks_(hooks)
{
    Frame = new MultiPageFrame(std::move(layout), this);
    ViewBindings::bindPanelView(
        *this, hooks_,
        {.Par_SetValueS = [this](int id) { Frame->Par_SetValueS(id); },
         .Par_SetVisibleS = [this](int id, bool visible) { Frame->Par_SetVisible(id, visible); }});
}

MultiPageCon::~MultiPageCon() { hooks_.remove(this); }

void MultiPageCon::RestoreMe()
{
    for (const int base : Frame->Layout().rowBases)
        Frame->Set_Mode(base);
    SetupPage::RestoreMe();
}

void MultiPageCon::resizeEvent(QResizeEvent* event)
{
    SetupPage::resizeEvent(event);
    Frame->setGeometry(rect());
}
