#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// The names of a menu bar's command items in the order they stand, through
// every menu and submenu: each item that is neither a separator nor a menu
// title. A test that triggers every item of a bar compares its own rows with
// these, so that an item added later cannot go without a row.
inline void appendCommands(const QList<QAction*>& actions, QStringList& names)
{
    for (const QAction* action : actions) {
        if (action->menu())
            appendCommands(action->menu()->actions(), names);
        else if (!action->isSeparator())
            names << action->objectName();
    }
}

inline QStringList barCommands(const QMenuBar& bar)
{
    QStringList names;
    appendCommands(bar.actions(), names);
    return names;
}

// Chooses the command item of that name on a bar as a user does, through
// the item itself (not the handler bound under its name): false when the bar
// holds no such command.
inline bool chooseItem(QMenuBar& bar, const QString& name)
{
    for (QAction* action : bar.findChildren<QAction*>(name)) {
        if (!action->isSeparator() && !action->menu()) {
            action->trigger();
            return true;
        }
    }
    return false;
}
