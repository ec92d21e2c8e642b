#pragma once

#include "controls/ui/QvsGridControl.h"

#include <QPoint>

#include <optional>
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

// Where a click on the row that carries number lands, x pixels from the
// grid's left and halfway down the row as the grid shows it now; nothing when
// no row carries number or its row is scrolled out of view.
inline std::optional<QPoint> RowPoint(const QvsGridControl& grid, int number, int x = 60)
{
    for (int r = 0; r < grid.getRows(); ++r) {
        if (grid.ValueOfRow(r) != number)
            continue;
        const int top = grid.HeadHeight + (r - grid.IndexTop) * grid.RowHeight;
        if (r < grid.IndexTop || top + grid.RowHeight > grid.height())
            return std::nullopt;
        return QPoint(x, top + grid.RowHeight / 2);
    }
    return std::nullopt;
}
