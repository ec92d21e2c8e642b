#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <span>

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

// A bar described by tables, as the application's bars and the speaking
// front end's are: its top-level menus in order, then every item in order,
// each under the menu or submenu item it goes into.
struct MenuBarMenu {
    const char* name;
    const char* caption;
};
struct MenuBarItem {
    const char* name;
    const char* parent; // the top-level menu or the submenu item it goes into
    const char* caption; // "-": a separator
    const char* shortcut; // the bar's own notation: "Cmd+C", "Cmd+Control+F4", "F5"
    bool submenu = false;
    // Items of one name told apart by an index (0, 1, ...); -1 for the rest.
    int index = -1;
};
// Fills a bar (not parented) with such menus and items: each command hands
// its item's name and index to run; captionOf, when given, gives an item's
// caption. The preferences and about items take the platform's roles for
// them; no other item moves into the application menu on macOS.
void FillItemBar(QMenuBar& bar, std::span<const MenuBarMenu> menus, std::span<const MenuBarItem> items,
                 const std::function<void(const QString& name, int index)>& run,
                 const std::function<QString(const MenuBarItem&)>& captionOf = {});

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
