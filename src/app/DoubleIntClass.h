#pragma once

#include <vector>

// A table of integers indexed 0..5000 by 0..40, all 0 when made: the cache of
// the where-used searches (object number, slot) -> object used.
class DoubleIntClass {
public:
    static constexpr int Rows = 5001;
    static constexpr int Columns = 41;

    DoubleIntClass() : values_(Rows * Columns, 0) {}

    int& Values(int row, int column) { return values_[row * Columns + column]; }
    int Values(int row, int column) const { return values_[row * Columns + column]; }

private:
    std::vector<int> values_;
};
