#pragma once

#include <array>
#include <cstddef>

// The cells of the pattern step grid, apart from their drawing: a state per
// row and column (0 dark, 1 lit, 2 lit in the second colour), the picture set
// each column draws with, and the arithmetic that places a cell and finds the
// cell under a press. Row 0 is the bottom row. Everything outside the 48 by
// 48 cells is ignored, so no row, column or state can reach past them.
class PatGridCells {
public:
    static constexpr int MaxRows = 48;
    static constexpr int MaxCols = 48;

    // The four LED pictures by their role.
    enum class Led { Nil, Gn, Og, Ye };
    // The picture sets by state 0 to 2: `LedPaTA` for a column whose `FL` is
    // false, `LedPaTB` for one whose `FL` is true.
    static constexpr std::array<Led, 3> LedPaTA{Led::Nil, Led::Gn, Led::Og};
    static constexpr std::array<Led, 3> LedPaTB{Led::Nil, Led::Og, Led::Ye};

    struct Cell {
        int row;
        int column;
        bool operator==(const Cell&) const = default;
    };

    std::array<std::array<int, MaxCols>, MaxRows> xValue{};
    std::array<bool, MaxCols> FL{};
    int StepSize = 0;
    int Rows = 0;
    int Cols = 0;

    static bool Inside(int row, int column)
    {
        return row >= 0 && row < MaxRows && column >= 0 && column < MaxCols;
    }

    // False, with nothing stored, for a cell outside the grid.
    bool Set(int row, int column, int state)
    {
        if (!Inside(row, column))
            return false;
        xValue[std::size_t(row)][std::size_t(column)] = state;
        return true;
    }

    // The picture a cell shows; false for a cell outside the grid or a state
    // the sets have no picture for (the cell is then left undrawn).
    bool PictureAt(int row, int column, Led& led) const
    {
        if (!Inside(row, column))
            return false;
        const int state = xValue[std::size_t(row)][std::size_t(column)];
        if (state < 0 || state > 2)
            return false;
        led = (FL[std::size_t(column)] ? LedPaTB : LedPaTA)[std::size_t(state)];
        return true;
    }

    // The rows and columns that are both shown and held.
    int ShownRows() const { return Rows < 0 ? 0 : Rows > MaxRows ? MaxRows : Rows; }
    int ShownCols() const { return Cols < 0 ? 0 : Cols > MaxCols ? MaxCols : Cols; }

    // The top-left corner of a cell's picture: one pixel in from the cell's
    // own corner.
    int PictureLeft(int column) const { return column * StepSize + 1; }
    int PictureTop(int row) const { return (Rows - 1 - row) * StepSize + 1; }

    // The cell under a press at (x, y), held to the rows and columns shown:
    // a press right of the last column (or below the last row) counts as on
    // it. A step size of 0 puts every press in the top row's first column.
    Cell CellAt(int x, int y) const
    {
        const int across = StepSize > 0 ? x / StepSize : 0;
        const int down = StepSize > 0 ? y / StepSize : 0;
        return {hold(Rows - down - 1, Rows), hold(across, Cols)};
    }

private:
    static int hold(int value, int count)
    {
        if (value > count - 1)
            value = count - 1;
        return value < 0 ? 0 : value;
    }
};
