// The arrow rows above and below the step sliders: which step a press
// reports, which picture each step shows while held and after, and the four
// arrow pictures themselves.
#include "patterns/ui/SlidButClass.h"
#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/Pictures.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::image;
using DrawnControlTesting::spyValues;

constexpr int kArrowStep = 21;

class SlidButTest : public ::testing::Test {
protected:
    SlidButTest()
    {
        host.resize(1100, 100);
        row = new SlidButClass(&host);
        row->setGeometry(24, 40, 48 * kArrowStep, 10);
        row->ChangeCols(8);
    }

    // The arrow picture a step shows.
    QImage arrowAt(int step) const
    {
        return row->Surface().convertToFormat(QImage::Format_ARGB32).copy(step * kArrowStep + 4, 0, 13, 10);
    }

    QWidget host;
    SlidButClass* row = nullptr;
};

TEST_F(SlidButTest, APressShowsThePressedArrowUntilTheReleaseWhereverItEnds)
{
    struct Case {
        int orient;
        QPoint press;
        QPoint release;
        int step;
    };
    const Case cases[] = {
        {0, {1, 5}, {1, 5}, 0},
        {0, {20, 5}, {300, -40}, 0},
        {1, {21, 5}, {-50, 60}, 1},
        {1, {7 * kArrowStep + 20, 9}, {7 * kArrowStep + 20, 9}, 7},
        {5, {500, 2}, {900, 2}, 7},
    };
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orient " << c.orient << " press " << c.press.x());
        row->Orient = c.orient;
        row->PaintMe();
        const QImage rest = image(c.orient ? Pictures::ArrOrangDn() : Pictures::ArrOrangUp());
        const QImage held = image(c.orient ? Pictures::ArrOrangDnB() : Pictures::ArrOrangUpB());
        QSignalSpy clicks(row, &SlidButClass::Click);
        QSignalSpy ups(row, &SlidButClass::MouseUpAct);

        QTest::mousePress(row, Qt::LeftButton, {}, c.press);
        EXPECT_EQ(spyValues(clicks), std::vector<int>{c.step});
        EXPECT_EQ(row->CurBut, c.step);
        // A repaint while held keeps the pressed look.
        row->repaint();
        EXPECT_EQ(arrowAt(c.step), held);
        for (int other = 0; other < 8; ++other)
            if (other != c.step)
                EXPECT_EQ(arrowAt(other), rest) << other;

        QTest::mouseRelease(row, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(spyValues(ups), std::vector<int>{c.step});
        EXPECT_EQ(arrowAt(c.step), rest);
    }
}

TEST_F(SlidButTest, ChangeColsSetsTheWidthAndDrawsTheArrowsShown)
{
    row->ChangeCols(3);
    EXPECT_EQ(row->width(), 3 * kArrowStep);
    row->ChangeCols(12);
    EXPECT_EQ(row->width(), 12 * kArrowStep);
    const QImage surface = row->Surface().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(arrowAt(11), image(Pictures::ArrOrangUp()));
    // Between two arrows the row stays clear.
    for (int y = 0; y < 10; ++y)
        for (int x = 17; x < kArrowStep + 4; ++x)
            ASSERT_EQ(qAlpha(surface.pixel(x, y)), 0) << x << "," << y;
}

TEST(StepArrowPictures, FourArrowsAStepColumnWideThePressedOnesOverTheSamePixels)
{
    const QImage up = image(Pictures::ArrOrangUp()), upB = image(Pictures::ArrOrangUpB());
    const QImage dn = image(Pictures::ArrOrangDn()), dnB = image(Pictures::ArrOrangDnB());
    for (const QImage* arrow : {&up, &upB, &dn, &dnB})
        ASSERT_EQ(arrow->size(), QSize(13, 10));
    EXPECT_EQ(&Pictures::ByNumber(221), &Pictures::ArrOrangUp());
    EXPECT_EQ(&Pictures::ByNumber(219), &Pictures::ArrOrangDn());
    EXPECT_NE(up, upB);
    EXPECT_NE(dn, dnB);
    const auto sameShape = [](const QImage& a, const QImage& b) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (qAlpha(a.pixel(x, y)) != qAlpha(b.pixel(x, y)))
                    return false;
        return true;
    };
    EXPECT_TRUE(sameShape(up, upB));
    EXPECT_TRUE(sameShape(dn, dnB));
    // Up is broad at the bottom, down at the top; orange in the middle.
    EXPECT_EQ(qAlpha(up.pixel(1, 0)), 0);
    EXPECT_GT(qAlpha(up.pixel(1, 9)), 0);
    EXPECT_GT(qAlpha(dn.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(dn.pixel(1, 9)), 0);
    const QColor face = up.pixelColor(6, 6);
    EXPECT_GT(face.red(), face.green());
    EXPECT_GT(face.green(), face.blue());
}

} // namespace
