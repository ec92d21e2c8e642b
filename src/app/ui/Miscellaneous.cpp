#include "app/Miscellaneous.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Miscellaneous {

void CenterWithSize(QWidget* window)
{
    if (!window)
        return;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int left = (available.width() - window->width()) / 2;
    const int top = (available.height() - window->height()) / 2;
    window->show();
    window->move(available.left() + AssertSize(left, 0, available.width()),
                 available.top() + AssertSize(top, 0, available.height()));
}

namespace {

QScreen* screenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Moves the window so that its frame stands where `frame` is.
void moveFrameTo(QWidget& window, const QRect& frame)
{
    const QPoint shift = frame.topLeft() - window.frameGeometry().topLeft();
    if (!shift.isNull())
        window.move(window.pos() + shift);
}

} // namespace

void KeepOnScreen(QWidget* window)
{
    if (QScreen* screen = window ? screenOf(*window) : nullptr)
        moveFrameTo(*window, KeptInside(window->frameGeometry(), screen->availableGeometry()));
}

bool PlaceOnScreen(QWidget* window)
{
    // A window its code placed stays where that code put it.
    if (!window || window->testAttribute(Qt::WA_Moved))
        return false;
    QScreen* screen = screenOf(*window);
    if (!screen)
        return false;
    // A dialog over its parent keeps the place the toolkit gives it there.
    if (!(qobject_cast<QDialog*>(window) && window->parentWidget())) {
        QRect centred = window->frameGeometry();
        centred.moveCenter(screen->availableGeometry().center());
        moveFrameTo(*window, centred);
    }
    KeepOnScreen(window);
    return true;
}

} // namespace Miscellaneous
