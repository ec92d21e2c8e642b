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

void KeepOnScreen(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QRect kept = KeptInside(frame, screen->availableGeometry());
    if (kept.topLeft() != frame.topLeft())
        window->move(window->pos() + (kept.topLeft() - frame.topLeft()));
}

bool PlaceOnScreen(QWidget* window)
{
    // A window its code placed stays where that code put it.
    if (!window || window->testAttribute(Qt::WA_Moved))
        return false;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    QRect placed = frame;
    // A dialog over its parent keeps the place the toolkit gives it there.
    if (!(qobject_cast<QDialog*>(window) && window->parentWidget()))
        placed.moveCenter(area.center());
    placed = KeptInside(placed, area);
    window->move(window->pos() + (placed.topLeft() - frame.topLeft()));
    return true;
}

} // namespace Miscellaneous
