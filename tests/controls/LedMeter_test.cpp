// The LED level meter's segment count at the edges of every band.
#include "controls/LedMeter.h"

#include <gtest/gtest.h>

namespace {

TEST(LedMeterLevels, LightOneMoreSegmentEveryFourteenValuesFromTheBottomUp)
{
    struct Row {
        int value;
        int lit;
    };
    const Row rows[] = {
        {-12, 0}, {-11, 1}, {0, 1}, {1, 1}, {2, 2}, {14, 2}, {15, 3}, {28, 3}, {29, 4},
        {112, 9}, {113, 10}, {126, 10}, {127, 11}, {200, 11},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LedMeter::LitSegments(row.value), row.lit) << "value " << row.value;
    EXPECT_EQ(LedMeter::SegmentTop(26, 0), 142);
    EXPECT_EQ(LedMeter::SegmentTop(26, 10), 32);
}

} // namespace
