#include "main/ui/EditorCleanUp.h"

#include "app/ui/App.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/KMAIN.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace EditorCleanUp {

namespace {

// Every editor window carries its own name as its object name, so one search
// over the top-level windows finds it, whichever subsystem built it.
void closeByName(const QString& name)
{
    QList<QPointer<QWidget>> matches;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            matches << window;
    }
    for (const QPointer<QWidget>& window : matches) {
        if (window)
            window->close();
    }
}

void hideChannelSelector()
{
    // The selector's own hide, not a bare hide: while it is shown it keeps the
    // category and program view panels disabled, and program mode must find
    // them usable again.
    if (BankCont* browser = KMAIN::Browser(); browser && browser->SETCHANNEL)
        browser->SETCHANNEL->HideMe();
}

} // namespace

void Install()
{
    Win_Manage_Module::closeEditorWindow = &closeByName;
    Win_Manage_Module::hideChannelSelector = &hideChannelSelector;
    Win_Manage_Module::functionSet = &App::FRM_FunctionSet;
}

} // namespace EditorCleanUp
