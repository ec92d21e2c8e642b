#pragma once

#include "controls/ui/QvsGridControl.h"

#include <string>
#include <vector>

// A grid list as the user reads it: each row's first two cells, the number
// and the name (without the blanks a stored name is padded with).
inline std::vector<std::string> GridRows(const QvsGridControl& grid)
{
    std::vector<std::string> rows;
    for (int r = 0; r < grid.getRows(); ++r) {
        const int value = grid.ValueOfRow(r);
        const QString name = grid.GetCaption ? grid.GetCaption(value, 1).trimmed() : QString();
        rows.push_back(((grid.GetCaption ? grid.GetCaption(value, 0) : QString()) + u' ' + name).toStdString());
    }
    return rows;
}
