#pragma once

// The arithmetic of fitting the bank browser's grids to its height. The grids
// show whole rows only, so a fit drops any fraction of a row.
namespace GridFitting {

// The space a grid gets: the browser's height less the grid's top and a
// 5-pixel margin.
constexpr int AvailableHeight(int browserHeight, int gridTop) { return browserHeight - gridTop - 5; }

// Whole rows that fit height under the header and a 5-pixel margin; never
// below 0, so a browser too low for one row leaves the header alone.
constexpr int FittedRows(int height, int headHeight, int rowHeight)
{
    if (rowHeight <= 0)
        return 0;
    const int room = height - headHeight - 5;
    return room <= 0 ? 0 : room / rowHeight;
}

constexpr int FittedGridHeight(int height, int headHeight, int rowHeight)
{
    return headHeight + rowHeight * FittedRows(height, headHeight, rowHeight);
}

// The zone strip beside the multi grid ends 10 pixels below the grid's
// bottom edge, whatever the strip's own top.
constexpr int ZoneStripHeight(int gridTop, int gridHeight, int stripTop) { return gridTop + gridHeight - stripTop + 10; }

} // namespace GridFitting
