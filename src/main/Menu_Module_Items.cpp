/*
 * Turns tables of captions and codes into menu items, and items into the entries the pop-up seam
 * shows. A caller passes its list to ShowItems, which converts it, submenus included, opens the
 * menu and returns the chosen code. Nothing is kept between calls.
 */
#include "main/Menu_Module_Items.h"

#include "app/PopUpMenu.h"

namespace {

// The seam's tags count from 1 (0 marks a separator or a group) and show()
// gives back tag - 1, so each item carries its code + 1.
QList<PopUpMenu::Entry> entriesOf(const QList<Menu_Module::MenuItem>& items)
{
    QList<PopUpMenu::Entry> entries;
    for (const Menu_Module::MenuItem& item : items) {
        // The submenu alone makes a group, whatever the item's code; with an empty submenu the
        // item is added as an ordinary choice.
        if (!item.submenu.isEmpty())
            entries.append({item.caption, 0, item.enabled, entriesOf(item.submenu)});
        else if (item.caption == Menu_Module::Separator.caption)
            entries.append({item.caption, 0});
        else
            entries.append({item.caption, item.code + 1, item.enabled, {}, item.checked});
    }
    return entries;
}

} // namespace

namespace Menu_Module {

bool MenuItem::operator==(const MenuItem& other) const
{
    return caption == other.caption && code == other.code && enabled == other.enabled && submenu == other.submenu
        && checked == other.checked;
}

QList<MenuItem> ItemsOf(std::span<const Choice> choices)
{
    QList<MenuItem> items;
    for (const Choice& choice : choices)
        items.append({QString::fromLatin1(choice.caption), choice.code});
    return items;
}

QList<MenuItem> GroupsOf(std::span<const ChoiceGroup> groups)
{
    QList<MenuItem> items;
    for (const ChoiceGroup& group : groups)
        items.append({QString::fromLatin1(group.caption), 0, true, ItemsOf(group.choices)});
    return items;
}

int ShowItems(const QList<MenuItem>& items, int x, int y) { return ShowItems(items, x, y, 0); }

int ShowItems(const QList<MenuItem>& items, int x, int y, int nothingChosen)
{
    const int chosen = PopUpMenu::show(entriesOf(items), x, y);
    // Code 0 travels as tag 1 and comes back as 0, a real choice; tag 0 would come back as -1 and
    // gives nothingChosen.
    return chosen < 0 ? nothingChosen : chosen;
}

} // namespace Menu_Module
