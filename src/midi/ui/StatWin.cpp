/*
 * Shows a short status text in a frameless strip at the centre of the primary screen. Install
 * hands ShowStatus to Key_Piano_Module, and each text restarts a one-second timer whose timeout
 * closes the window. Closing also deletes it, so ShowStatus asks instance() for the strip each
 * time and keeps no pointer.
 */
#include "midi/ui/StatWin.h"

#include "device/NRPN_Module.h"
#include "main/ui/WindowKeys.h"
#include "performance/Key_Piano_Module.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

StatWin::StatWin()
{
    setObjectName(QStringLiteral("StatWin"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 20);
    setFixedSize(275, 20);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(51, 51, 51));
    setPalette(look);

    Stat = new QLabel(QStringLiteral("Label:"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(15, 1, 240, 20);
    QFont font = Stat->font();
    font.setPointSize(12);
    font.setBold(true);
    Stat->setFont(font);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setStyleSheet(QStringLiteral("color: rgb(0, 255, 255);"));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    Timer1.setInterval(1000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &QWidget::close);
    Timer1.start();
}

void StatWin::Install()
{
    // The address of this variable names the hook's owner, as ShowStatus is static and belongs to
    // no window. Static storage keeps the address valid.
    static const int owner = 0;
    Key_Piano_Module::StatusStrip.install(&owner, {&StatWin::ShowStatus});
}

void StatWin::ShowStatus(const QString& text)
{
    StatWin& strip = instance();
    strip.Stat->setText(text);
    // The second starts again with each text: one that follows after 0.6 s keeps the strip up
    // until 1.6 s.
    strip.Timer1.stop();
    strip.Timer1.start();
    strip.show();
    strip.raise();
    strip.activateWindow();
}

bool StatWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        setFocus(Qt::ActiveWindowFocusReason);
        // The next parameter message repeats its whole address.
        NRPN_Module::NRPN_1 = 0;
    }
    return ViewWindow<QWidget>::event(event);
}

void StatWin::keyPressEvent(QKeyEvent* event)
{
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        QWidget::keyPressEvent(event);
}
