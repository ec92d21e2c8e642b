/*
 * Shared base of the organ editor's panels: it resolves ids to tables, builds the background
 * picture and decides when a changed value goes to the timed send. A derived panel hosts its ids
 * first, then punches Pic, and calls addGlass once Pic holds what the backdrops should show.
 * Pointer handling is left to ParameterPanel or the control's own entry; the overrides here only
 * add the hand-over of held-back controls afterwards.
 */
#include "organ/ui/OrganPanel.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "organ/DW6SlowSend.h"
#include "program/KB_BoundsModule.h"
#include "program/New_ProgramModule.h"

#include <QPainter>

#include <algorithm>

OrganPanel::OrganPanel(IdLists lists, QWidget* parent)
    : ParameterPanel(New_ProgramModule::QVSDW6, parent), lists_(std::move(lists))
{
    setFocusPolicy(Qt::NoFocus);
    // Painting and hit-testing walk every hosted control, shown or not; only
    // a one-control redraw of an organ control skips a hidden one.
    policy.paintsHidden = true;
    policy.hitsHidden = true;
    // From now on a value chosen from a held-back control's menu waits for
    // the timer like a drag.
    DW6SlowSend::Shared();
}

bool OrganPanel::listed(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The lists are tried in the order organ, layer, common, so a number must stand in only one of a
// panel's lists: if it stood in two, the later table could not be reached.
std::vector<QvSVirPRGCont>* OrganPanel::TableOf(int id) const
{
    if (listed(lists_.organ, id))
        return &New_ProgramModule::QVSDW6;
    if (listed(lists_.layer, id))
        return &New_ProgramModule::QVSLAY;
    if (listed(lists_.common, id))
        return &New_ProgramModule::QVSCOM;
    return nullptr;
}

QvSVirPRGCont* OrganPanel::ControlOf(int id) const
{
    std::vector<QvSVirPRGCont>* table = TableOf(id);
    return table && id >= 0 && id < int(table->size()) ? &(*table)[std::size_t(id)] : nullptr;
}

void OrganPanel::host(const std::vector<int>& order)
{
    hostSending(order);
    // The flags can only be set after hosting, because CntP names the controls now hosted.
    for (const int id : CntP())
        Control(id)->BlockDragSend = true;
}

void OrganPanel::hostSending(const std::vector<int>& order)
{
    std::vector<Hosted> list;
    // An id in none of the lists is dropped here, so CntP may be shorter than order.
    for (const int id : order)
        if (std::vector<QvSVirPRGCont>* table = TableOf(id))
            list.push_back({table, id});
    SetHosted(list);
}

void OrganPanel::Event_Close()
{
    for (const int id : CntP())
        if (TableOf(id) != &New_ProgramModule::QVSDW6)
            Control(id)->BlockDragSend = false;
}

void OrganPanel::placeAt(std::size_t rect)
{
    using namespace KB_BoundsModule;
    setGeometry(KBC_L[rect], KBC_T[rect], KBC_W[rect], KBC_H[rect]);
}

void OrganPanel::setCaption(const QString& text, int left, int top, int size)
{
    Caption = text;
    CapLeft = left;
    CapTop = top;
    Textsize = size;
}

void OrganPanel::punchCaptioned(int width, int height)
{
    // This replaces Pic as a whole. Anything drawn on it before is lost, so further captions and
    // lines come after this call.
    Pic = Graphics_Module::GroupSkinImage(width, height);
    if (!Caption.isEmpty())
        drawOnPic(Caption, {CapLeft, CapTop}, Textsize, true, Global_Module::GetGrpCaptionColor().rgb());
}

void OrganPanel::drawOnPic(const QString& text, QPoint at, int size, bool bold, QRgb colour)
{
    drawOnPic(text, at, DrawingHelpers::PixelFont(size, bold), colour);
}

void OrganPanel::drawOnPic(const QString& text, QPoint at, const QFont& font, QRgb colour)
{
    QPainter p(&Pic);
    p.setFont(font);
    p.setPen(QColor::fromRgb(colour));
    p.drawText(at, text);
}

void OrganPanel::addGlass(bool onlyVisible)
{
    // The copy is a snapshot: drawing on Pic later changes the panel's background but not the
    // backdrops.
    glass_ = Pic;
    glassed_.clear();
    for (const auto& entry : entries()) {
        // Reread comes before the test so that Visible is judged on the entry's refreshed state.
        entry->Reread();
        if (onlyVisible && !entry->Visible)
            continue;
        entry->SetParamGlass(glass_);
        glassed_.push_back(entry.get());
    }
}

void OrganPanel::beforePicture(ParameterControlFace& entry)
{
    // Entries that addGlass passed over are left alone here too. A control hidden at that time
    // gets no backdrop from this panel, even if shown later, until addGlass runs again.
    if (std::find(glassed_.begin(), glassed_.end(), &entry) != glassed_.end())
        entry.SetParamGlass(glass_);
}

void OrganPanel::paintBackground(QPainter& p) { p.drawImage(picOrigin, Pic); }

int OrganPanel::shownLayer() const { return Declaration_Module::CUR_LAYER; }

int OrganPanel::pictureLayer(const std::vector<QvSVirPRGCont>& table) const
{
    // Organ and program-common values belong to the program as a whole.
    return &table == &New_ProgramModule::QVSLAY ? Declaration_Module::CUR_LAYER : 0;
}

void OrganPanel::Par_SetValueK(int id)
{
    if (listed(lists_.organ, id))
        DrawAtOnce(New_ProgramModule::QVSDW6, id, false);
}

void OrganPanel::Par_SetValueC(int id)
{
    if (listed(lists_.common, id))
        DrawAtOnce(New_ProgramModule::QVSCOM, id, true);
}

void OrganPanel::Par_SetValueL(int id)
{
    if (listed(lists_.layer, id))
        DrawAtOnce(New_ProgramModule::QVSLAY, id, true);
}

void OrganPanel::Event_MouseDrag(int x, int y)
{
    QvSVirPRGCont* control = Control(Cur_Cnt);
    if (!control)
        return;
    // Only a drag step that moves the value is handed on: 64 staying 64 sends nothing, 64 becoming
    // 65 does.
    const int before = control->mValue;
    ParameterPanel::Event_MouseDrag(x, y);
    if (control->heldBack() && control->mValue != before)
        SlowParChange(*control);
}

void OrganPanel::Event_MouseUp(int x, int y)
{
    // The control is looked up before the base class handles the release, so the hand-over below
    // does not depend on what Cur_Cnt is afterwards.
    QvSVirPRGCont* control = Control(Cur_Cnt);
    if (!control)
        return;
    ParameterPanel::Event_MouseUp(x, y);
    if (control->heldBack())
        SlowParChange(*control);
}

bool OrganPanel::Event_MouseWheel(int x, int y, int, int deltaY)
{
    const int id = FindControl(x, y);
    ParameterControlFace* entry = Entry(id);
    if (!entry)
        return takesWheelOverBackground;
    QvSVirPRGCont& control = *Control(id);
    const bool answer = entry->EH_MouseWheel(eventChannel(), eventLayer(), x, y, deltaY);
    // Unlike a drag step, a wheel step is handed on without comparing values, so one at the end of
    // the range is too.
    if (control.heldBack())
        SlowParChange(control);
    return answer;
}

void OrganPanel::SlowParChange(QvSVirPRGCont& control) { DW6SlowSend::Shared().SlowParChange(control); }
