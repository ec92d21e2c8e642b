#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// One command item of a bar and what choosing it must do.
struct BarRow {
    const char* item;
    std::function<void()> prepare; // the state the row needs, after `before`
    std::function<void()> check;   // what choosing the item did
};

// Chooses every item of a bar on its window: the rows must name each command
// of the bar once; for each row `before` puts the window in its common
// state, the row prepares, the item is chosen through the bar, and after
// `settle` the row checks what it did.
inline void chooseEveryItem(QMenuBar& bar, const std::vector<BarRow>& rows, const std::function<void()>& before,
                            const std::function<void()>& settle)
{
    QStringList items;
    for (const BarRow& row : rows)
        items << QLatin1String(row.item);
    QStringList commands = barCommands(bar);
    items.sort();
    commands.sort();
    EXPECT_EQ(items.join(' ').toStdString(), commands.join(' ').toStdString()) << "a row for every item of the bar";
    for (const BarRow& row : rows) {
        SCOPED_TRACE(row.item);
        before();
        row.prepare();
        EXPECT_TRUE(chooseItem(bar, QLatin1String(row.item)));
        settle();
        row.check();
    }
}
