/*
 * Builds the multi's EQ and compressor window and keeps its bar and two panels in step with the
 * edited multi. The constructor creates the controls, then binds the window and both panels to
 * their SetupView hooks. Activation asks for the effects block, unless nodump holds that back
 * once, and makes this the current form. UpdateSTPEQ redraws the entries and places the panels by
 * the mode entry.
 */
#include "multi/ui/SetupEQCOMP.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "device/DumpReq_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/WindowKeys.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupGroups.h"
#include "multi/SetupEQTimer.h"
#include "multi/SetupView.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ui/CMN_STPeqBarCon.h"
#include "multi/ui/CMN_STPeqCon.h"
#include "program/New_ProgramModule.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int OrderId = 2282;
constexpr int BypassId = 2283;
constexpr int ModeId = 2284;

Button_Class* button(QWidget* window, const QString& name, const QString& caption, const QRect& place, QRgb text,
                     int fontSize)
{
    // The window becomes the button's Qt parent and deletes it with itself.
    auto* b = new Button_Class(window);
    b->setObjectName(name);
    b->setGeometry(place);
    b->TextColor = QColor::fromRgb(text);
    b->FontSize = fontSize;
    b->RC = b->GC = b->BC = 35;
    b->setCaption(caption);
    return b;
}

} // namespace

SetupEQCOMP::SetupEQCOMP()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("SetupEQCOMP"));
    setWindowTitle(QStringLiteral("Setup EQ and Compressor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(901, 447);
    setFocusPolicy(Qt::StrongFocus);

    ExitC = button(this, QStringLiteral("ExitC"), QStringLiteral("OK"), {793, 409, 52, 18}, 0xEFEFEF, 11);
    // Clicking OK leaves the focus on the window, whose keyPressEvent handles the keys.
    ExitC->setFocusPolicy(Qt::NoFocus);
    connect(ExitC, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC, 5); });
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);

    // Borrowed from SetupEQTimer, not created by this window.
    TimerEQ = SetupEQTimer::TimerEQ.timer();

    // Laid out hidden: nothing shows it.
    Button_Class* functions
        = button(this, QStringLiteral("Butt"), QStringLiteral("Functions"), {17, 3, 65, 18}, 0xDDDDDD, 10);
    functions->setVisible(false);
    connect(functions, &Button_Class::Click, this, [this] { Butt_Click(0); });
    Butt[0] = functions;

    CMN_STPeq = new CMN_STPeqCon(this);
    CMN_STPcomp = new CMN_STPcompCon(this);
    CMN_STPeqBar = new CMN_STPeqBarCon(this);

    bindOpenFlag(Declaration_Module::SetupEQCOMP_Win);
    bindMenuBar();
    bindView(SetupView::EQComp, {.UpdateSTPEQ = [this] { UpdateSTPEQ(); }});
    // The two panels register no visibility hook: they are moved as a whole, and only entries of
    // the bar are shown or hidden one by one.
    ViewBindings::bindPanelView(
        *CMN_STPeq, SetupView::CMN_STPeq,
        {.Par_SetValueS = [this](int id) { CMN_STPeq->Par_SetValueS(id); }, .Par_SetVisibleS = nullptr});
    ViewBindings::bindPanelView(
        *CMN_STPcomp, SetupView::CMN_STPcomp,
        {.Par_SetValueS = [this](int id) { CMN_STPcomp->Par_SetValueS(id); }, .Par_SetVisibleS = nullptr});
    Event_Open();
}

SetupEQCOMP::~SetupEQCOMP() = default;

void SetupEQCOMP::showMe()
{
    SetupEQCOMP& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

// Replaces the title that the constructor set earlier.
void SetupEQCOMP::Event_Open() { setWindowTitle(QStringLiteral("Multi EQ and Compressor")); }

bool SetupEQCOMP::event(QEvent* event)
{
    // Caught here so that every activation, including the one showMe causes, runs Event_Activate;
    // the base class still gets the event afterwards.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

void SetupEQCOMP::Event_Activate()
{
    if (nodump)
        nodump = false;
    else
        DumpReq_Module::ASK_SETUP_FX(0);
    // Done whether or not a dump was requested, so the editor's current form and the keyboard
    // focus follow the active window.
    New_ProgramModule::Cur_Form = this;
    setFocus();
}

void SetupEQCOMP::keyPressEvent(QKeyEvent* event)
{
    // Only a key that the shared window key handler does not take reaches the base class.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void SetupEQCOMP::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, width(), height());
}

void SetupEQCOMP::UpdateSTPEQ()
{
    // The ids go up in twos, which makes 14 EQ entries from 2191 to 2217.
    for (int id = 2191; id <= 2217; id += 2)
        CMN_STPeq->Par_SetValueS(id);
    Par_SetValueS(ModeId);
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    // Without an edited multi the window behaves as in mode 0, with the panels out of view.
    const bool own = multi && multi->r_MULTI_PAR_VALUE(SetupGroup::EQCompBar, 0, ModeId) != 0;
    // Order and bypass get their visibility before they are drawn, so the drawing below meets the
    // state that fits the mode.
    CMN_STPeqBar->Par_SetVisibleS(OrderId, own);
    CMN_STPeqBar->Par_SetVisibleS(BypassId, own);
    CMN_STPeqBar->Par_SetValueS(OrderId);
    CMN_STPeqBar->Par_SetValueS(BypassId);
    // Both panels share one x position, 6 or -906, and keep their own y.
    const int left = own ? PanelsIn : PanelsOut;
    CMN_STPeq->move(left, CMN_STPeq->y());
    CMN_STPcomp->move(left, CMN_STPcomp->y());
    CMN_STPeq->Par_SetValueS(2189);
    for (const int id : {2231, 2233, 2235, 2239, 2237})
        CMN_STPcomp->Par_SetValueS(id);
    // Another 20 compressor entries, again with odd ids only.
    for (int id = 2241; id <= 2279; id += 2)
        CMN_STPcomp->Par_SetValueS(id);
}

void SetupEQCOMP::Par_SetValueS(int id)
{
    // The bar lies at the window's origin, so its place is the window's: it
    // draws the entry where the window would.
    CMN_STPeqBar->DrawAtOnce(New_SetupModule::MLT_MEQ, id, true);
}

void SetupEQCOMP::Par_SetVisibleS(int id, bool visible) { CMN_STPeqBar->Par_SetVisibleS(id, visible); }

void SetupEQCOMP::Butt_Click(int index)
{
    // Butt holds one button, so any other index is ignored.
    if (index != 0)
        return;
    const QWidget* button = Butt[0];
    // The menu opens at the button's lower-left corner.
    const QPoint corner = button->mapTo(this, QPoint(0, button->height()));
    // For the button at 17, 3 with height 18 the corner is 17, 21 inside the window; the window's
    // own position is added to it.
    Setup_Menu_Module::PopUpEQ(Setup_Menu_Module::EQKindMulti, x() + corner.x(), y() + corner.y());
}

void SetupEQCOMP::TimerEQ_Action() { SetupEQTimer::TimerEQ_Action(); }
