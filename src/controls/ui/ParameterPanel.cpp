/*
 * Hosts a list of parameter entries on one widget: it finds the entry under the pointer, passes
 * pointer events to it and draws the entry pictures into surface_. Each listed entry has a slot,
 * the common index into ids_, tables_, controls_ and faces_. A press stores its id in Cur_Cnt, and
 * drags and the release look the entry up from there. Drawing takes two paths: compose builds the
 * whole surface during a paint, while showNow replaces one picture and repaints that rectangle at
 * once, with showPending_ telling paintEvent not to compose again.
 */
#include "controls/ui/ParameterPanel.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/QvSVirPRGContFace.h"
#include "program/New_ProgramModule.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPointer>

namespace {

QRect place(const ParameterControlFace& entry) { return {entry.Left, entry.Top, entry.width, entry.Height}; }

} // namespace

ParameterPanel::ParameterPanel(std::vector<QvSVirPRGCont>& table, QWidget* parent)
    : CanvasControl(TakesDrags | TakesHovers, parent), table_(table)
{
}

ParameterPanel::~ParameterPanel() = default;

int ParameterPanel::eventChannel() const { return Declaration_Module::CUR_CHANNEL; }
int ParameterPanel::eventLayer() const { return Declaration_Module::CUR_LAYER; }

void ParameterPanel::SetList(const std::vector<int>& ids)
{
    std::vector<Hosted> list;
    list.reserve(ids.size());
    for (const int id : ids)
        list.push_back({&table_, id});
    SetHosted(list);
}

// Rebuilds the four parallel vectors, pushing to all of them or to none so that slots stay
// aligned. Faces handed out earlier by Entry are destroyed here. Cur_Cnt is kept, so a later drag
// looks its id up in the new list. No repaint is requested.
void ParameterPanel::SetHosted(const std::vector<Hosted>& list)
{
    ids_.clear();
    tables_.clear();
    controls_.clear();
    faces_.clear();
    for (const Hosted& h : list) {
        // A control of the panel's own wins over the table. Otherwise the id must lie inside the
        // table: with 10 entries, id 9 is taken and id 10 skipped.
        QvSVirPRGCont* control = h.own;
        if (!control && h.table && h.id >= 0 && h.id < int(h.table->size()))
            control = &(*h.table)[std::size_t(h.id)];
        if (!control)
            continue;
        ids_.push_back(h.id);
        tables_.push_back(h.own ? nullptr : h.table);
        controls_.push_back(control);
        faces_.push_back(std::make_unique<QvSVirPRGContFace>(*control));
    }
}

int ParameterPanel::layerAt(std::size_t slot) const
{
    return tables_[slot] ? pictureLayer(*tables_[slot]) : shownLayer();
}

int ParameterPanel::slotOf(int id) const
{
    // An id listed twice, say from two tables, resolves to its first slot; DrawAtOnce compares the
    // table as well.
    for (std::size_t slot = 0; slot < ids_.size(); ++slot)
        if (ids_[slot] == id)
            return int(slot);
    return -1;
}

ParameterControlFace* ParameterPanel::Entry(int id) const
{
    const int slot = slotOf(id);
    return slot < 0 ? nullptr : faces_[std::size_t(slot)].get();
}

QvSVirPRGCont* ParameterPanel::Control(int id) const
{
    const int slot = slotOf(id);
    return slot < 0 ? nullptr : controls_[std::size_t(slot)];
}

int ParameterPanel::FindControl(int x, int y) const
{
    for (std::size_t slot = 0; slot < faces_.size(); ++slot) {
        ParameterControlFace& e = *faces_[slot];
        // Reread comes before the test so that the hit uses the entry's present bounds and
        // visibility. With Left 10 and width 20, x from 11 to 29 hits, while 10 and 30 miss.
        e.Reread();
        if ((e.Visible || policy.hitsHidden) && e.Left < x && x < e.Left + e.width && e.Top < y && y < e.Top + e.Height)
            return ids_[slot];
    }
    return -1;
}

bool ParameterPanel::Event_MouseDown(int x, int y, bool contextual)
{
    return pressEntry(FindControl(x, y), x, y, contextual);
}

bool ParameterPanel::pressEntry(int id, int x, int y, bool contextual)
{
    // Set before any return, so a press on empty ground or a refused one also replaces the
    // previous target. At -1, Entry gives null and the drags and release that follow do nothing.
    Cur_Cnt = id < 0 ? -1 : id;
    ParameterControlFace* entry = Entry(id);
    if (!entry)
        return false;
    if (contextual) {
        entry->EH_RightClick(eventChannel(), shownLayer(), x, y);
        return false;
    }
    // A press may open a value menu whose choice reaches any window.
    const QPointer<ParameterPanel> alive(this);
    if (!entry->EH_MouseDown(eventChannel(), shownLayer(), x, y))
        return false;
    // If the panel was destroyed during the press, its entry and policy went with it, so no member
    // may be touched from here on.
    if (!alive)
        return true;
    // A switch shows its pressed face at once; an LED shows itself unchanged
    // until the release toggles it.
    if (policy.pressRedraw && (entry->CntType == ControlKind::Led || entry->CntType == ControlKind::SwitchButton))
        showNow(*entry, entry->ImageQ);
    return true;
}

void ParameterPanel::Event_MouseDrag(int x, int y)
{
    if (ParameterControlFace* entry = Entry(Cur_Cnt))
        entry->EH_MouseDrag(eventChannel(), eventLayer(), x, y);
}

void ParameterPanel::Event_MouseUp(int x, int y)
{
    if (ParameterControlFace* entry = Entry(Cur_Cnt))
        entry->EH_MouseUp(eventChannel(), eventLayer(), x, y);
}

bool ParameterPanel::Event_MouseWheel(int x, int y, int, int deltaY)
{
    ParameterControlFace* entry = Entry(FindControl(x, y));
    // The horizontal delta is ignored.
    return entry && entry->EH_MouseWheel(eventChannel(), eventLayer(), x, y, deltaY);
}

void ParameterPanel::Event_MouseMove(int x, int y)
{
    // The widget's own tool tip follows the entry under the pointer.
    if (const QString tip = ToolTipAt(x, y); tip != toolTip())
        setToolTip(tip);
    if (ParameterControlFace* entry = Entry(FindControl(x, y)))
        entry->EH_MouseMove(eventChannel(), eventLayer(), x, y);
    else
        New_ProgramModule::ACT_READY = false;
}

QString ParameterPanel::ToolTipAt(int x, int y) const
{
    const ParameterControlFace* entry = Entry(FindControl(x, y));
    return entry ? entry->ToolTip() : QString();
}

void ParameterPanel::Par_SetValue(int id)
{
    const int slot = slotOf(id);
    if (slot >= 0)
        drawSlot(std::size_t(slot), policy.paintsHidden);
}

void ParameterPanel::drawSlot(std::size_t slot, bool evenHidden)
{
    ParameterControlFace& entry = *faces_[slot];
    // The order matters: Reread settles visibility, then beforePicture may adjust the entry, and
    // only then is the picture taken.
    entry.Reread();
    if (!entry.Visible && !evenHidden)
        return;
    beforePicture(entry);
    showNow(entry, entry.ImageX(eventChannel(), layerAt(slot)));
}

void ParameterPanel::DrawAtOnce(std::vector<QvSVirPRGCont>& table, int id, bool evenHidden)
{
    if (id < 0 || id >= int(table.size()))
        return;
    QvSVirPRGCont& control = table[std::size_t(id)];
    // The listed entry when there is one, so its glass is the panel's.
    for (std::size_t slot = 0; slot < ids_.size(); ++slot) {
        if (ids_[slot] == id && tables_[slot] == &table) {
            drawSlot(slot, evenHidden);
            return;
        }
    }
    if (!control.Visible && !evenHidden)
        return;
    // An unlisted entry gets a temporary face and no beforePicture call. Its picture lasts on the
    // surface only until the next compose, which draws listed entries alone.
    QvSVirPRGContFace entry(control);
    showNow(entry, entry.ImageX(eventChannel(), pictureLayer(table)));
}

void ParameterPanel::SetVisibleAtOnce(std::vector<QvSVirPRGCont>& table, int id, bool visible)
{
    if (id < 0 || id >= int(table.size()))
        return;
    QvSVirPRGCont& control = table[std::size_t(id)];
    control.Visible = visible;
    if (visible)
        DrawAtOnce(table, id, true);
    else
        update(control.Left, control.Top, control.width, control.Height);
}

void ParameterPanel::Par_SetVisible(int id, bool visible)
{
    if (visible) {
        Par_SetValue(id);
        return;
    }
    // The control's own flag is not changed here: the host must have set it before calling.
    if (ParameterControlFace* entry = Entry(id)) {
        entry->Reread();
        update(place(*entry));
    }
}

void ParameterPanel::showNow(const ParameterControlFace& entry, const QPixmap& picture)
{
    // Hidden, or not yet composed at this size: the next paint draws it all.
    if (!isVisible() || surface_.size() != size()) {
        update(place(entry));
        return;
    }
    {
        // The painter must be gone before showNowArea, because repaint runs paintEvent immediately
        // and that reads surface_ or replaces it.
        QPainter p(&surface_);
        // The picture replaces what was shown there, transparent parts
        // included, so an earlier value never shows through.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(entry.Left, entry.Top, picture);
    }
    showNowArea(place(entry));
}

void ParameterPanel::showNowArea(const QRect& area)
{
    shownArea_ = area;
    // repaint paints before it returns, so the flag covers just this one paint; left set, it would
    // let later paints of the same area skip compose.
    showPending_ = true;
    repaint(area);
    showPending_ = false;
}

void ParameterPanel::clearAtOnce(const QRect& area)
{
    if (!isVisible() || surface_.size() != size()) {
        update(area);
        return;
    }
    {
        QPainter p(&surface_);
        // The clip keeps paintBackground, which may draw the whole panel, inside the area. Entries
        // still visible there are wiped too, until they are drawn again.
        p.setClipRect(area);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(area, Qt::transparent);
        // Back to blending, so that translucent parts of the background mix with the cleared
        // surface instead of replacing each other.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintBackground(p);
    }
    showNowArea(area);
}

void ParameterPanel::compose()
{
    // At least 1 by 1, since a painter cannot open on an empty image. For a panel of zero width or
    // height the surface therefore never matches size(), and showNow falls back to update.
    surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
    QPainter p(&surface_);
    paintBackground(p);
    for (std::size_t slot = 0; slot < faces_.size(); ++slot) {
        ParameterControlFace& entry = *faces_[slot];
        entry.Reread();
        if (!shows(entry))
            continue;
        beforePicture(entry);
        p.drawPixmap(entry.Left, entry.Top, entry.ImageX(eventChannel(), layerAt(slot)));
    }
}

void ParameterPanel::paintEvent(QPaintEvent* event)
{
    // A repaint at once also paints whatever was waiting to be painted (an
    // entry just hidden, a whole refresh asked for): only a paint of nothing
    // but the area just drawn may show the surface as it stands.
    if (!showPending_ || !event->region().subtracted(shownArea_).isEmpty())
        compose();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}
