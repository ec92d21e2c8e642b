// The wheel's arithmetic where the control cannot show it: a slot with no
// travel for its thumb.
#include "performance/WheelSlider.h"

#include <gtest/gtest.h>

namespace {

TEST(WheelSlider, ASlotNoTallerThanItsThumbKeepsTheThumbAtTheTop)
{
    for (int height : {16, 10}) {
        const float range = WheelSlider::Range(0, 127, height, 16);
        EXPECT_EQ(range, 0.0f);
        EXPECT_EQ(WheelSlider::ThumbTop(127, 0, range), 0);
        EXPECT_EQ(WheelSlider::DragValue(80, 0, 127, range), 127);
    }
}

} // namespace
