// The input/output switch: the pressed picture shows the old state, the
// released one the new state, a release outside changes nothing, and values
// set from outside raise nothing.
#include "algorithm/ui/ButtonInOutClass.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace button_in_out_test {

// What the switch shows is exactly the picture of that state.
bool shows(const ButtonInOutClass& button, int value, bool pressed)
{
    // An unknown value has no picture and the answer is then false. The surface is cut to the
    // picture's size because the button may be larger, and the picture takes the surface's format
    // because images of different formats do not compare equal.
    const QPixmap* picture = ButtonInOutClass::Picture(button.OutMod, value, pressed);
    return picture && button.Surface().copy(QRect(QPoint(0, 0), picture->size()))
                          == picture->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Click {
    const char* name;
    bool outMod;
    int before;
    QPoint release;  // relative to the switch
    int after;
    bool raised;
    friend void PrintTo(const Click& c, std::ostream* os) { *os << c.name; }
};

class InOutSwitch : public ::testing::TestWithParam<Click> {};

TEST_P(InOutSwitch, PressShowsTheOldStateAndReleaseTheNew)
{
    const Click& c = GetParam();
    ButtonInOutClass button;
    button.OutMod = c.outMod;
    // The cases' release points depend on these sizes: at 17 by 12, x = 17 and y = 12 still count
    // as inside, one pixel past the last one drawn, while 18 and 13 do not.
    button.resize(c.outMod ? 60 : 17, 12);
    button.SetValue(c.before);
    QSignalSpy changes(&button, &ButtonInOutClass::ChangeValue);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));
    // The value must not change before the release, or a release outside would have to take it
    // back.
    EXPECT_TRUE(shows(button, c.before, true));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, c.release);

    EXPECT_EQ(button.Value, c.after);
    EXPECT_TRUE(shows(button, c.after, false));
    // Fatal, because the next check reads the first signal and there must be one.
    ASSERT_EQ(changes.size(), c.raised ? 1 : 0);
    if (c.raised)
        EXPECT_EQ(changes[0][0].toInt(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, InOutSwitch,
    ::testing::Values(Click{"OneBecomesTwo", false, 0, {8, 6}, 1, true},
                      Click{"TwoBecomesOne", false, 1, {8, 6}, 0, true},
                      Click{"ModeNBecomesS", true, 0, {30, 6}, 1, true},
                      Click{"ModeSBecomesN", true, 1, {30, 6}, 0, true},
                      Click{"RightEdgeIsInside", false, 0, {17, 6}, 1, true},
                      Click{"BottomEdgeIsInside", false, 0, {8, 12}, 1, true},
                      Click{"PastTheRightEdge", false, 0, {18, 6}, 0, false},
                      Click{"PastTheBottomEdge", false, 1, {8, 13}, 1, false},
                      Click{"LeftOfTheSwitch", true, 0, {-1, 6}, 0, false},
                      Click{"AboveTheSwitch", true, 1, {30, -1}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InOutSwitchValue, SetValueRaisesNothingAndAnUnknownValueDrawsNothing)
{
    ButtonInOutClass button;
    button.resize(17, 12);
    QSignalSpy changes(&button, &ButtonInOutClass::ChangeValue);
    button.SetValue(1);
    EXPECT_TRUE(shows(button, 1, false));
    const QImage before = button.Surface();
    // No picture exists for 2, so the surface keeps that of 1 although the value has changed.
    button.SetValue(2);
    EXPECT_EQ(button.Surface(), before);
    EXPECT_TRUE(changes.isEmpty());

    // From an unknown value a click goes to 0.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // Only 0 turns into 1; from 1, and from the 2 set here, a click leads to 0, so a switch in an
    // unknown state is back to normal after one click.
    EXPECT_EQ(button.Value, 0);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 0);
    EXPECT_TRUE(shows(button, 0, false));
}

} // namespace button_in_out_test
