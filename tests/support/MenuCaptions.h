#pragma once

#include "main/Menu_Module_Items.h"

#include <QStringList>

// Reading a menu built as data: the items' captions in order, and the items
// of the group with a caption (none when there is no such group).
inline QStringList captions(const QList<Menu_Module::MenuItem>& items)
{
    QStringList texts;
    for (const Menu_Module::MenuItem& item : items)
        texts << item.caption;
    return texts;
}

inline QList<Menu_Module::MenuItem> submenuOf(const QList<Menu_Module::MenuItem>& items, const QString& caption)
{
    for (const Menu_Module::MenuItem& item : items)
        if (item.caption == caption)
            return item.submenu;
    return {};
}
