#pragma once

#include <QListWidget>
#include <QStringList>

// A list as the user reads it: each row's text, top to bottom.
inline QStringList ListRows(const QListWidget& list)
{
    QStringList rows;
    for (int r = 0; r < list.count(); ++r)
        rows << list.item(r)->text();
    return rows;
}
