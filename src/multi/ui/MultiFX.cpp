/*
 * Runs the multi effects window and the three functions through which other code drives it.
 * ShowAndRefresh creates the window if needed, whereas Refresh and Close act only on one that
 * already exists.
 */
#include "multi/ui/MultiFX.h"
#include "multi/ui/MultiFXWindow.h"

#include "controls/ui/Global_Module_Widgets.h"
#include "main/ui/WindowKeys.h"
#include "multi/New_SetupModule.h"
#include "multi/ui/Multi_FXCon.h"

#include <QKeyEvent>
#include <QPainter>

MultiFX::MultiFX() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("MultiFX"));
    setWindowTitle(QStringLiteral("Multi FX"));
    // Closing destroys the window, so a pointer to it must not be kept; the functions below ask
    // for it anew on each call.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(952, 518);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    Global_Module::SetEditorWindowBackground(*this);
    bindOpenFlag(New_SetupModule::MultiFX_ON);
    bindMenuBar();
    bindScrolling();

    // The window is the page's parent, so Qt deletes the page along with it.
    Multi_AFX = new Multi_FXCon(this);
    Multi_AFX->setGeometry(0, 0, 952, 454);
}

MultiFX& MultiFX::showMe()
{
    MultiFX& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

void MultiFX::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, content().width(), content().height());
}

void MultiFX::keyPressEvent(QKeyEvent* event)
{
    // The base class sees a key only when the shared key handling has not taken it.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

namespace MultiFXWindow {

void ShowAndRefresh() { MultiFX::showMe().Multi_AFX->UpdateAFX(); }

void Refresh()
{
    if (MultiFX* window = MultiFX::existing())
        window->Multi_AFX->UpdateAFX();
}

void Close()
{
    if (MultiFX* window = MultiFX::existing())
        window->close();
}

} // namespace MultiFXWindow
