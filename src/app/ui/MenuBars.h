#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QMenuBar;

namespace Win_Manage_Module {
struct EditTexts;
}

// The two menu bars of the editor. Each has one instance, built on first
// request; both carry the same items under the same names (the command keys),
// and differ in three captions.
QMenuBar* MenuBarAppRT9();
QMenuBar* MenuBarAppTRV();

// A further bar of the RT9 bar's menus and items, not parented, whose items
// hand their names to run; a window that carries the application's bar
// itself holds one (see WindowMenuBar).
QMenuBar* BuildMenuBar(const std::function<void(const QString& name)>& run);

// A shortcut in the bars' own notation ("Cmd+Shift+Option+C", "F5") as Qt's
// key sequence; none for nullptr.
QKeySequence MenuShortcut(const char* shortcut);

// Enables each of a bar's Copy, Paste, Write and Rename items exactly when its
// text is not empty, and keeps the text with the item (its tool tip).
void SetEditItems(QMenuBar* bar, const Win_Manage_Module::EditTexts& texts);
// True for the four items that follow the window the Edit menu serves.
bool IsEditItem(const QString& name);

// The item called name in a bar (menus and submenus searched), or nullptr.
QAction* FindMenuItem(QMenuBar* bar, const QString& name);

// Every item name of a bar in menu order, separators and submenus included.
QStringList MenuItemNames(QMenuBar* bar);
