#include "library/ui/Prg_LIB.h"

#include "library/Lib_Prg_Module.h"

Prg_LIB::Prg_LIB()
    : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Prg_LIB"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Program Librarian"));
    resize(600, 465);
    // The saved library comes in on the first opening of the run.
    Lib_Prg_Module::Load_Default_Library();
}

void Prg_LIB::Show_Me()
{
    show();
    raise();
    activateWindow();
}
