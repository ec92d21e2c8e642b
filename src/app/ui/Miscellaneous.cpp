#include "app/Miscellaneous.h"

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

} // namespace Miscellaneous
