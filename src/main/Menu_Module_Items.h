#pragma once

#include <QList>
#include <QString>

#include <span>

// Menus as data: the items every pop-up of the editor is built from, shown
// through the pop-up seam (app/PopUpMenu.h), which a test answers.
namespace Menu_Module {

// One menu item. A separator has the caption "-" and code 0; a group carries
// its items in `submenu`, opens them and is never chosen itself. Codes are the
// caller's own, 0 or above.
struct MenuItem {
    QString caption;
    int code = 0;
    bool enabled = true;
    QList<MenuItem> submenu{};
    // Shown with a check mark.
    bool checked = false;
    // Written out: a defaulted comparison would ask whether items compare
    // while it is itself being decided, through the list of items.
    bool operator==(const MenuItem& other) const;
};
inline const MenuItem Separator{QStringLiteral("-"), 0};

// Menus written as tables: a choice's caption and code, a group's caption
// and choices, and the items they make.
struct Choice {
    const char* caption;
    int code;
};
struct ChoiceGroup {
    const char* caption;
    std::span<const Choice> choices;
};
QList<MenuItem> ItemsOf(std::span<const Choice> choices);
QList<MenuItem> GroupsOf(std::span<const ChoiceGroup> groups);

// Shows the items at (x, y) through the pop-up seam and returns the chosen
// item's code; 0 when the menu was dismissed or a separator, a group or a
// disabled item was chosen.
int ShowItems(const QList<MenuItem>& items, int x, int y);
// The same for a menu in which code 0 is a choice: `nothingChosen` is what a
// dismissal gives.
int ShowItems(const QList<MenuItem>& items, int x, int y, int nothingChosen);

// The stored program the virtual parameter scan looked at last; the scan
// goes on from the next one.
inline int test_PN = 209;

} // namespace Menu_Module
