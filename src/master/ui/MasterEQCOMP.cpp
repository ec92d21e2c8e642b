/*
 * Puts the EQ bar, the EQ and the compressor panels into one window and refreshes them from
 * outside through a single Update hook. Activation only sends a request and returns; the drawing
 * happens later, when the hook calls UpdateMe, which walks the entries panel by panel. The buttons
 * carry no state of their own: they close the window, send the store request or open the pop-up
 * menu.
 */
#include "master/ui/MasterEQCOMP.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "main/ui/WindowKeys.h"
#include "master/MasterEQTimer.h"
#include "master/MasterView.h"
#include "master/New_MasterModule.h"
#include "master/ui/MasterButtons.h"
#include "master/ui/MasterDrawnPanels.h"
#include "master/ui/PresetsCon.h"
#include "model/MasterClass.h"
#include "multi/Setup_Menu_Module.h"
#include "program/New_ProgramModule.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor EQCompWindowBackground(13, 23, 30);

// The EQ bar's entries: the order of EQ and compressor, and their bypass.
constexpr int OrderId = 282;
constexpr int BypassId = 283;

} // namespace

MasterEQCOMP::MasterEQCOMP()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("MasterEQCOMP"));
    setWindowTitle(QStringLiteral("Master  EQ and Compressor"));
    // Closing destroys the window and its child panels, so a pointer to any of them must not be
    // kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(901, 447);
    setFocusPolicy(Qt::StrongFocus);

    CMN_MSTeqBar = new CMN_MSTeqBarCon(this);
    ExitC = MakeMasterButton(this, QStringLiteral("ExitC"), QStringLiteral("OK"), {793, 409, 52, 18}, 5);
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);
    // Borrowed, not created: the window is not its parent, so closing leaves the timer and a
    // pending send alone.
    TimerEQ = MasterEQTimer::TimerEQ();
    CMN_MSTeq = new CMN_MSTeqCon(this);
    CMN_MSTcomp = new CMN_MSTcompCon(this);
    ExitSav = MakeMasterButton(this, QStringLiteral("ExitSav"), QStringLiteral("Write"), {793, 379, 52, 18}, 94);
    connect(ExitSav, &Button_Class::Click, this, &MasterEQCOMP::ExitSav_Click);

    // Laid out hidden, as the multi's window lays out its own: nothing shows
    // them.
    Butt[0] = MakeMasterButton(this, QStringLiteral("Butt"), QStringLiteral("Functions"), {17, 3, 65, 18}, 5);
    Butt[0]->setVisible(false);
    connect(Butt[0], &Button_Class::Click, this, [this] { Butt_Click(0); });
    // The callback reads Presets when it runs, not here, so it does not matter that the member is
    // still null while the call is being evaluated.
    Presets = MakeMasterEQPresets(this, [this] { Presets->hide(); });
    // The left edge goes to x 901, just past the window's right border.
    Presets->move(width(), 0);
    Presets->setVisible(false);

    bindOpenFlag(Declaration_Module::MasterEQCOMP_Win);
    // UpdateMe goes through all three panel pointers, so the hook is bound only after the panels
    // exist.
    bindView(MasterView::MasterEQCOMP, {.Update = [this] { UpdateMe(); }});
}

MasterEQCOMP::~MasterEQCOMP() = default;

void MasterEQCOMP::ShowMe()
{
    MasterEQCOMP& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

bool MasterEQCOMP::event(QEvent* event)
{
    // The activation is acted on first and still handed to the base class, which needs to see
    // every event.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QWidget>::event(event);
}

void MasterEQCOMP::Event_Activate()
{
    DumpReq_Module::ASK_MASTER_FX();
    New_ProgramModule::Cur_Form = this;
    setFocus();
}

void MasterEQCOMP::keyPressEvent(QKeyEvent* event)
{
    // The shared key handler has first refusal; a key it does not take goes on to the default
    // handling.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

void MasterEQCOMP::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), EQCompWindowBackground);
}

void MasterEQCOMP::UpdateMe()
{
    // Steps over 14 positions, 191, 193 and so on to 217, translated by EQCompId as the EQ panel's
    // own layout is. An untranslated position could name a global setting instead of an EQ field.
    for (int position = 191; position <= 217; position += 2)
        CMN_MSTeq->Par_SetValueM(MasterClass::EQCompId(position));
    CMN_MSTeq->Par_SetValueM(189);
    Par_SetValueM(OrderId);
    Par_SetValueM(BypassId);
    for (const int id : {231, 233, 235, 239, 237})
        CMN_MSTcomp->Par_SetValueM(id);
    for (int id = 241; id <= 279; id += 2)
        CMN_MSTcomp->Par_SetValueM(id);
}

void MasterEQCOMP::Par_SetValueM(int id)
{
    // The bar lies at the window's origin, so its place is the window's.
    CMN_MSTeqBar->DrawAtOnce(New_MasterModule::MSTPAR, id, true);
}

void MasterEQCOMP::Butt_Click(int index)
{
    // Butt has a single element, so any other index is ignored.
    if (index != 0)
        return;
    const QWidget* button = Butt[0];
    // The menu opens at the button's lower-left corner.
    Setup_Menu_Module::PopUpEQ(Setup_Menu_Module::EQKindMaster, x() + button->x(),
                               y() + button->y() + button->height());
}

void MasterEQCOMP::ExitSav_Click() { DumpReq_Module::WRITE_MASTER(); }
