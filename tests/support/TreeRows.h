#pragma once

#include <QStringList>
#include <QTreeWidget>

#include <string>
#include <vector>

// A list as the user reads it: each row's cells joined by "|".
inline std::vector<std::string> TreeRows(const QTreeWidget& list)
{
    std::vector<std::string> rows;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        QStringList columns;
        for (int c = 0; c < list.columnCount(); ++c)
            columns << list.topLevelItem(r)->text(c);
        rows.push_back(columns.join(QLatin1Char('|')).toStdString());
    }
    return rows;
}
