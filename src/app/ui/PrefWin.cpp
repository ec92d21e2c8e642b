#include "app/ui/PrefWin.h"

PrefWin::PrefWin() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PrefWin"));
    setWindowTitle(QStringLiteral("Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void PrefWin::ShowShared()
{
    PrefWin& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}
