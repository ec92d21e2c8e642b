#include "main/ui/KMAIN.h"

#include "app/ui/App.h"
#include "controls/Global_Module.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

KMAIN::KMAIN()
{
    setObjectName(QStringLiteral("KMAIN"));
    resize(1000, 640);
    auto* centre = new QLabel(this);
    centre->setObjectName(QStringLiteral("BankCnt"));
    centre->setAlignment(Qt::AlignCenter);
    centre->setText(QStringLiteral("RT9 Editor"));
    centre->setStyleSheet(QStringLiteral("background-color: rgb(50, 52, 56); color: rgb(220, 220, 220);"
                                         "font-size: 28px;"));
    setCentralWidget(centre);
    statusBar()->showMessage(QStringLiteral(" "));
}

void KMAIN::showMe()
{
    KMAIN& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

void KMAIN::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
    QMainWindow::showEvent(event);
}

void KMAIN::Event_Open()
{
    setWindowTitle(QStringLiteral("RT9 Editor"));
    if (QMenuBar* bar = App::menuBar())
        setMenuBar(bar);
    // The connection check: the keyboard answers the identity request with
    // its model.
    MIDI_Module::POLL();
}

bool KMAIN::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        App::FRM_FunctionSet(1);
    return QMainWindow::event(event);
}

bool KMAIN::handleCommand(const QString& name)
{
    if (name != QLatin1String("ViewFullScreen"))
        return false;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    return true;
}

void KMAIN::closeEvent(QCloseEvent* event)
{
    if (!Global_Module::Force_Quit && Win_Manage_Module::Pref_StartUp[2] == 0) {
        if (Dialogs::ask(QLatin1String(ExitQuestion), Dialogs::Buttons::YesNo) != Dialogs::Yes) {
            event->ignore();
            return;
        }
    }
    event->accept();
    QApplication::quit();
}

void KMAIN::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        return;
    }
    QMainWindow::keyPressEvent(event);
}
