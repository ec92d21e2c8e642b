/*
 * Maps typed keys to navigation codes and hands menu lists on to PopUpMenu.
 */
#include "app/Declaration_Module.h"

#include "app/PopUpMenu.h"

namespace Declaration_Module {

int Select_Key(const QString& key)
{
    if (key.isEmpty())
        return -999;
    // Only the first character counts; the empty test above keeps at(0) within the text.
    switch (key.at(0).unicode()) {
    case 3:
    case 13:
        return 100;
    case 27:
        return 999;
    case 28:
    case 31:
        return -1;
    case 29:
    case 30:
        return 1;
    default:
        return -999;
    }
}

int Pop_Up_Menu(const QStringList& items, int x, int y)
{
    return PopUpMenu::show(PopUpMenu::entriesFrom(items), x, y);
}

} // namespace Declaration_Module
