#include "library/ui/Prg_LIB.h"

Prg_LIB::Prg_LIB()
    : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Prg_LIB"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Program Librarian"));
    resize(600, 465);
}

void Prg_LIB::Show_Me()
{
    show();
    raise();
    activateWindow();
}
