/*
 * Checks the arithmetic that fits a grid's whole rows into a browser's height and stretches the
 * zone strip to the grid's foot. Plain integers go in, so no window is built.
 */
#include "main/GridFitting.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    int browserHeight;
    int gridTop;
    int rows;
    int gridHeight;
};

// Header 24, rows 20, as in both browser grids.
TEST(GridFitting, KeepsWholeRowsOnly)
{
    // The third and fourth cases differ by one pixel: 94 pixels below the grid's top hold the
    // header, three rows and 10 pixels of margin, while 93 hold two rows.
    const FitCase cases[] = {
        {"program grid in a browser 700 high", 700, 155, 25, 524},
        {"multi grid in a browser 620 high", 620, 155, 21, 444},
        {"one pixel short of another row", 155 + 5 + 24 + 5 + 20 * 3 - 1, 155, 2, 64},
        {"exactly one more row", 155 + 5 + 24 + 5 + 20 * 3, 155, 3, 84},
        {"room for the header only", 155 + 40, 155, 0, 24},
        {"browser above the grid's top", 100, 155, 0, 24},
    };
    for (const FitCase& c : cases) {
        const int h = GridFitting::AvailableHeight(c.browserHeight, c.gridTop);
        EXPECT_EQ(GridFitting::FittedRows(h, 24, 20), c.rows) << c.name;
        EXPECT_EQ(GridFitting::FittedGridHeight(h, 24, 20), c.gridHeight) << c.name;
    }
}

TEST(GridFitting, TheZoneStripEndsTenPixelsBelowTheMultiGrid)
{
    // 155 + 444 + 10 - 310 = 299.
    EXPECT_EQ(GridFitting::ZoneStripHeight(155, 444, 310), 299);
    for (const int stripTop : {0, 155, 310, 500})
        EXPECT_EQ(stripTop + GridFitting::ZoneStripHeight(155, 444, stripTop), 155 + 444 + 10) << stripTop;
}

} // namespace
