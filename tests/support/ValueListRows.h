#pragma once

#include "controls/ValueLists.h"

#include <QString>

#include <utility>
#include <vector>

// A value list as the pop-up offers it: each row's text and the value behind
// it, in row order.
using ValueListRows = std::vector<std::pair<QString, int>>;

inline ValueListRows RowsOf(const ValueList& list)
{
    ValueListRows rows;
    for (int i = 0; i <= list.Count; ++i)
        rows.emplace_back(list.Capt[std::size_t(i)], list.ValInx[std::size_t(i)]);
    return rows;
}
