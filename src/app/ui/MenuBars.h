#pragma once

#include <QString>

class QAction;
class QMenuBar;

// The two menu bars of the editor. Each has one instance, built on first
// request; both carry the same items under the same names (the command keys),
// and differ in three captions.
QMenuBar* MenuBarAppRT9();
QMenuBar* MenuBarAppTRV();

// The item called name in a bar (menus and submenus searched), or nullptr.
QAction* FindMenuItem(QMenuBar* bar, const QString& name);

// Every item name of a bar in menu order, separators and submenus included.
QStringList MenuItemNames(QMenuBar* bar);
