#include "app/ui/AboutWin.h"

AboutWin::AboutWin() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutWin"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void AboutWin::ShowShared()
{
    AboutWin& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}
