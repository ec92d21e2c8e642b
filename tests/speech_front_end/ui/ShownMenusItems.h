#pragma once

#include "speech_front_end/ui/MenuBarAppQIV.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

// The captions of the front end's Menus items a user sees now, in menu order.
inline QStringList ShownMenusItems()
{
    QStringList shown;
    for (QAction* item : MenuBarAppQIV::shared().Item(QStringLiteral("MenusMenu"))->menu()->actions())
        if (item->isVisible())
            shown << item->text();
    return shown;
}
