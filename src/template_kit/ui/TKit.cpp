#include "template_kit/ui/TKit.h"

#include "controls/ui/Global_Module_Widgets.h"
#include "template_kit/ui/MenuBarKit.h"
#include "template_kit/ui/TKitCon.h"
#include "template_kit/ui/TKitProp.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int KitWindowSurfaceHeight = 355;
// Each step of the scroll bar lifts the surface this many pixels.
constexpr int KitScrollPixels = 10;

} // namespace

TKit::TKit()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("TKit"));
    setWindowTitle(QStringLiteral("Template Design Kit"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(DesignWidth, DesignHeight);
    // The bar comes before the controls.
    bindMenuBar(MenuBarKit::shared());
    // Smaller than it opens, the window scrolls: the surface keeps the room
    // its placed controls have at the window's own size.
    bindScrolling();
    CreateControls();
    AddMenuHandlers();
}

void TKit::CreateControls()
{
    ScrollB = new QScrollBar(Qt::Vertical, this);
    ScrollB->setObjectName(QStringLiteral("ScrollB"));
    ScrollB->setGeometry(-47, 74, 16, KitWindowSurfaceHeight);
    ScrollB->setRange(0, 100);
    ScrollB->setSingleStep(1);
    ScrollB->setPageStep(20);
    ScrollB->setTracking(true);
    ScrollB->setFocusPolicy(Qt::StrongFocus);
    connect(ScrollB, &QScrollBar::valueChanged, this, &TKit::ScrollB_ValueChanged);

    KitC = new TKitCon(this);
    KitC->setObjectName(QStringLiteral("KitC"));
    KitC->setGeometry(0, 0, DesignWidth, KitWindowSurfaceHeight);
    KitC->MovePark = false;

    TKitP = new TKitProp(*KitC, this);
    TKitP->setObjectName(QStringLiteral("TKitP"));
    TKitP->setGeometry(0, DesignHeight - PanelHeight, DesignWidth, PanelHeight);
    connect(KitC, &TKitCon::ShowMe, TKitP, &TKitProp::ShowMe);
    connect(TKitP, &TKitProp::Hidden, this, &TKit::PanelHidden);
}

void TKit::AddMenuHandlers()
{
    const auto bound = [this](bool (TKit::*handler)()) -> NamedMenuBar::Handler {
        return [target = QPointer<TKit>(this), handler] { return target && (target->*handler)(); };
    };
    MenuBarKit::shared().Bind(this, {
        {"FileLoadproject", bound(&TKit::_FileLoadproject_Action)},
        {"FileSaveProject", bound(&TKit::_FileSaveProject_Action)},
        {"EditAddControl", bound(&TKit::_EditAddControl_Action)},
        {"FileNewProject", bound(&TKit::_FileNewProject_Action)},
        {"FileQuit", bound(&TKit::_FileQuit_Action)},
        {"EditPaste", bound(&TKit::_EditPaste_Action)},
        {"ViewHidePanel", bound(&TKit::_ViewHidePanel_Action)},
    });
    // The bar outlives a window: a new one starts with its panel shown.
    nameViewItem();
}

void TKit::nameViewItem()
{
    if (QAction* item = MenuItem("ViewHidePanel"))
        item->setText(panelShown_ ? QStringLiteral("Hide Property Panel") : QStringLiteral("Show Property Panel"));
}

void TKit::showMe() { openedInstance().showInFront(); }

QAction* TKit::MenuItem(const char* name) { return MenuBarKit::shared().Item(QLatin1String(name)); }

void TKit::Event_Open()
{
    emit KitC->ShowMe(0);
    ResizeMe();
}

void TKit::ResizeMe()
{
    // The content area: the window less its own menu bar where that sits
    // above the children.
    const int height = content().height();
    const int surfaceHeight = panelShown_ ? height - PanelHeight : height;
    // A window lower than the panel leaves no room for the surface, and the
    // panel keeps to the top rather than rising above it.
    const int surface = std::max(0, surfaceHeight);
    KitC->setGeometry(KitC->x(), 0, KitC->width(), surface);
    TKitP->setGeometry(TKitP->x(), surface, content().width(), PanelHeight);
}

void TKit::ScrollB_ValueChanged() { KitC->move(KitC->x(), -KitScrollPixels * ScrollB->value()); }

bool TKit::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    hide();
    return true;
}

bool TKit::_FileLoadproject_Action()
{
    // The panel shows the loaded binding at once: the control it showed
    // before, when the template still has one of that number, else the first.
    if (KitC->Kit_Load_As())
        TKitP->ShowMe(TKitP->PIndex < KitC->Panel.CntCount ? TKitP->PIndex : 0);
    return true;
}

bool TKit::_FileSaveProject_Action()
{
    KitC->Kit_Save_As();
    return true;
}

bool TKit::_EditAddControl_Action()
{
    KitC->AddControl(true);
    return true;
}

bool TKit::_FileNewProject_Action()
{
    KitC->NewProject();
    return true;
}

bool TKit::_FileQuit_Action()
{
    close();
    return true;
}

bool TKit::_EditPaste_Action()
{
    KitC->PasteControl();
    return true;
}

bool TKit::_ViewHidePanel_Action()
{
    panelShown_ = !panelShown_;
    TKitP->setVisible(panelShown_);
    nameViewItem();
    ResizeMe();
    return true;
}

void TKit::PanelHidden()
{
    panelShown_ = false;
    nameViewItem();
}

void TKit::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(QCoreApplication::closingDown()))
        event->ignore();
    else
        event->accept();
}

void TKit::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, content().width(), content().height());
}

void TKit::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    if (KitC)
        ResizeMe();
}
