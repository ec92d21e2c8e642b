/*
 * Runs the design surface on which kit controls are added, dragged, copied, deleted, loaded and
 * saved. The member widgets carry the live settings, and Panel.CntCount says how many of them,
 * counted from index 0, are placed. Code that replaces a member's settings calls Init afterwards,
 * because the member's layout is derived from them. Before a load or save collectIntoPanel writes
 * the members into Panel, and after a successful load showPanel writes Panel back to the members.
 */
#include "template_kit/ui/TKitCon.h"

#include "program/GEN_StrLayer_Module.h"
#include "template_kit/ui/ParameterKIT.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int KitSurfaceWidth = 1016;
constexpr int KitSurfaceHeight = 300;
// The value menu's places run 0 to 1000; a wider range offers its first 1001 values.
constexpr int KitValueMenuEntries = 1001;

bool KitShiftAndAlt(Qt::KeyboardModifiers held)
{
    // Both keys are required, but other modifiers may be held as well.
    return (held & Qt::ShiftModifier) && (held & Qt::AltModifier);
}

} // namespace

TKitCon::TKitCon(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
    Event_Open();
}

// Defined here, where ParameterKIT is a complete type: the header only declares it, and CopyKit
// must be able to delete one.
TKitCon::~TKitCon() = default;

void TKitCon::Layout()
{
    setGeometry(0, 0, KitSurfaceWidth, KitSurfaceHeight);
    setFocusPolicy(Qt::ClickFocus);
}

void TKitCon::CreateControls()
{
    if (members_.empty())
        MakeNew();
}

// The index is captured by value in the connections, which works because members are never removed
// or reordered. The surface is the Qt parent and so owns the widget.
void TKitCon::MakeNew()
{
    auto* kit = new ParameterKIT(this);
    kit->setObjectName(QStringLiteral("ParK"));
    kit->Index = int(members_.size());
    applyDefaults(*kit);
    const int k = kit->Index;
    connect(kit, &ParameterKIT::Right_Click, this, [this, k] { ParK_Right_Click(k); });
    connect(kit, &ParameterKIT::ShowMenu, this, [this, k] { ParK_ShowMenu(k); });
    connect(kit, &ParameterKIT::MouseIn, this, [this, k] { ParK_MouseIn(k); });
    members_.push_back(kit);
    if (int(Panel.ParK.size()) < int(members_.size()))
        Panel.ParK.resize(members_.size());
}

// The black colours are only placeholders until Init sets the real ones, so a new member needs
// Init before it is used.
void TKitCon::applyDefaults(ParameterKIT& kit)
{
    kit.setGeometry(0, 0, 59, 100);
    kit.setFocusPolicy(Qt::StrongFocus);
    kit.HasBevel = true;
    kit.ValueLabWidth = 100;
    kit.SliderSize = 100;
    kit.Settings.Caption.clear();
    kit.mValue = 0;
    kit.nValue = 0;
    kit.Align = 0;
    kit.BackValue = 0;
    kit.LayParLabColor = kit.LayParCntColor = kit.LayParCaptionColor = Qt::black;
    kit.Moving = false;
    kit.InFocus = false;
    kit.show();
}

// Creates members up to k on demand, so k must not be negative. The reference is to the widget,
// not to a slot in the vector, and stays valid when the set grows.
ParameterKIT& TKitCon::member(int k)
{
    while (int(members_.size()) <= k)
        MakeNew();
    return *members_[std::size_t(k)];
}

void TKitCon::resetToUntitled(ParameterKIT& kit)
{
    kit.Settings.Min = 0;
    kit.Settings.Max = 100;
    kit.Settings.CntType = int(KitKind::Knob);
    kit.Settings.Caption = "Untitled";
    kit.Settings.PCount = 0;
    kit.Init();
}

void TKitCon::Event_Open()
{
    resetToUntitled(member(0));
    GEN_StrLayer_Module::LoadKLYRLabels();
    Panel.CntCount = 1;
}

bool TKitCon::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    hide();
    return true;
}

// --- Adding, deleting, copying ----------------------------------------------

void TKitCon::AddControl(bool)
{
    const int k = Panel.CntCount;
    ParameterKIT& kit = member(k);
    // The member may be a spare that still holds a deleted control's settings, hence the reset.
    resetToUntitled(kit);
    // Cells go by index, so control 12 lands at (200, 100).
    kit.move(GridCell(k));
    kit.show();
    // The count is raised first because the height and the emitted index both use it: the third
    // control gives 200 + 10 * 3 = 230 and ShowMe(2).
    Panel.CntCount = k + 1;
    // Each control makes the surface taller; the window scrolls it.
    resize(width(), 200 + 10 * Panel.CntCount);
    emit ShowMe(Panel.CntCount - 1);
}

// The last remaining control cannot be deleted. With four controls and k = 1, member 2 is carried
// into 1 and 3 into 2, then member 3 is hidden as a spare. The loop must run upwards, so that each
// member is read before it is overwritten.
void TKitCon::DelControl(int k)
{
    if (Panel.CntCount <= 1 || k < 0 || k >= Panel.CntCount)
        return;
    // Later controls' settings move one index down, each into the rectangle
    // of the control before it.
    for (int i = k; i <= Panel.CntCount - 2; ++i) {
        ParameterKIT& kit = member(i);
        kit.hide();
        CarbonOne(member(i + 1), kit);
        kit.Init();
        kit.show();
    }
    member(Panel.CntCount - 1).hide();
    --Panel.CntCount;
}

void TKitCon::CarbonOne(const ParameterKIT& source, ParameterKIT& target)
{
    CarryControlSettings(source.Settings, target.Settings);
}

void TKitCon::CopyControl(int k)
{
    if (k < 0 || k >= int(members_.size()))
        return;
    // The holder has no parent and is never shown; each copy replaces the one before.
    CopyKit = std::make_unique<ParameterKIT>();
    CarbonOne(member(k), *CopyKit);
}

void TKitCon::PasteControl()
{
    if (!CopyKit)
        return;
    AddControl(false);
    ParameterKIT& kit = member(Panel.CntCount - 1);
    // AddControl has just made the member an "Untitled" knob in the next grid cell. The copied
    // settings replace that, and Init must follow to lay out the new type and caption.
    CarbonOne(*CopyKit, kit);
    kit.Init();
    kit.Repaint();
}

void TKitCon::SetControl(int k)
{
    ParameterKIT& kit = member(k);
    kit.setGeometry(QRect(GridCell(k), QSize(100, 100)));
    kit.show();
}

void TKitCon::NewProject()
{
    // Reads the old count, so CntCount may only be set to 1 after this loop.
    for (int i = 1; i < Panel.CntCount; ++i)
        member(i).hide();
    ParameterKIT& first = member(0);
    first.hide();
    resetToUntitled(first);
    first.show();
    Panel.CntCount = 1;
}

// --- Moving -------------------------------------------------------------------

bool TKitCon::Event_MouseDown(int x, int y, bool shiftAndAlt)
{
    if (!shiftAndAlt)
        return false;
    for (int k = 0; k < Panel.CntCount; ++k) {
        ParameterKIT& kit = member(k);
        const QRect at = kit.geometry();
        // Border pixels do not count; the lowest index wins where members overlap.
        if (x > at.left() && x < at.left() + at.width() && y > at.top() && y < at.top() + at.height()) {
            Cur_TK = k;
            // Keeps the grabbed point under the pointer: a press at (130, 40) on a member at (100,
            // 0) stores 30 and 40, and a drag to (250, 60) moves the member to (220, 20).
            Cur_X = x - at.left();
            Cur_Y = y - at.top();
            MovePark = true;
            kit.Moving = true;
            kit.Repaint();
            return true;
        }
    }
    return false;
}

void TKitCon::Event_MouseDrag(int x, int y)
{
    if (!MovePark)
        return;
    ParameterKIT& kit = member(Cur_TK);
    kit.move(x - Cur_X, y - Cur_Y);
    kit.Repaint();
}

void TKitCon::Event_MouseUp(int x, int y)
{
    if (!MovePark)
        return;
    MovePark = false;
    ParameterKIT& kit = member(Cur_TK);
    const int left = x - Cur_X;
    const int top = y - Cur_Y;
    // Only the release holds the member to the left and top edges; during the drag it may go
    // beyond them. A release at x = 20 with Cur_X 30 gives -10, which becomes 0.
    kit.move(left < 1 ? 0 : left, top < 1 ? 0 : top);
    kit.Moving = false;
    kit.Repaint();
}

void TKitCon::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // An ignored press is passed on by Qt to the parent widget.
    if (Event_MouseDown(at.x(), at.y(), KitShiftAndAlt(event->modifiers())))
        event->accept();
    else
        event->ignore();
}

void TKitCon::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseDrag(at.x(), at.y());
}

void TKitCon::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

// --- The members' requests ----------------------------------------------------

void TKitCon::ParK_Right_Click(int k)
{
    const QRect at = member(k).geometry();
    const QPoint screen = mapToGlobal(QPoint(at.left() + 100, at.top()));
    // The case numbers are places in this list, so both must change together.
    switch (KitPopMenu({QStringLiteral("Copy "), QStringLiteral("Delete")}, screen.x(), screen.y())) {
    case 0: CopyControl(k); break;
    case 1: DelControl(k); break;
    default: break;
    }
}

void TKitCon::ParK_ShowMenu(int k)
{
    ParameterKIT& kit = member(k);
    const int low = kit.Min();
    // A range of 0 to 100 gives 101 entries; a Max below Min gives none, and no menu opens.
    const int count = std::min(kit.Max() - low + 1, KitValueMenuEntries);
    if (count < 1)
        return;
    QStringList entries;
    entries.reserve(count);
    // The entry of v reads v + 1.
    for (int v = low; v < low + count; ++v)
        entries << QString::number(v + 1);
    const QPoint screen = mapToGlobal(kit.geometry().topLeft());
    const int chosen = KitPopMenu(entries, screen.x(), screen.y());
    // The result is a place in the menu, not a value: with a Min of 10, place 3 reads "14" and
    // sets 13. A negative result changes nothing.
    if (chosen >= 0)
        kit.ValueChanged(low + chosen);
}

void TKitCon::ParK_MouseIn(int k) { emit ShowMe(k); }

// --- Template files -------------------------------------------------------------

void TKitCon::collectIntoPanel()
{
    // Only ever grows the list, and the loop below writes the spares into it too.
    Panel.ParK.resize(std::max(Panel.ParK.size(), members_.size()));
    for (std::size_t k = 0; k < members_.size(); ++k)
        Panel.ParK[k] = members_[k]->Placed();
}

void TKitCon::showPanel()
{
    for (int k = 0; k < int(Panel.ParK.size()); ++k) {
        ParameterKIT& kit = member(k);
        if (k >= Panel.CntCount) {
            kit.hide();
            continue;
        }
        // Taken after member(k), which may create widgets and touch Panel.ParK.
        const KitControl& control = Panel.ParK[std::size_t(k)];
        kit.hide();
        kit.Settings = control;
        // Settings and geometry must both be in place before Init, which reads the caption and the
        // width.
        kit.setGeometry(control.Left, control.Top, control.Width, control.Height);
        kit.Init();
        kit.show();
    }
}

bool TKitCon::Kit_Load_As()
{
    collectIntoPanel();
    // A failed load returns before any widget is touched.
    if (!Files.Kit_Load_As())
        return false;
    showPanel();
    return true;
}

bool TKitCon::Kit_Save_As()
{
    collectIntoPanel();
    return Files.Kit_Save_As();
}
