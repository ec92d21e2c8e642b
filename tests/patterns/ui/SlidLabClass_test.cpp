// The caption row under the step sliders: white text in 16-pixel cells on
// black, cut at the cell's edge, kept in the backing picture.
#include "patterns/ui/SlidLabClass.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kCaptionStep = 21;

// The light pixels in columns [from, to) of the row.
int lit(const QImage& surface, int from, int to)
{
    int n = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = from; x < to; ++x)
            n += qGray(surface.pixel(x, y)) > 60;
    return n;
}

class SlidLabTest : public ::testing::Test {
protected:
    SlidLabTest()
    {
        host.resize(1100, 60);
        row = new SlidLabClass(&host);
        row->setGeometry(24, 20, 48 * kCaptionStep, 14);
        row->ChangeCols(8);
    }

    QWidget host;
    SlidLabClass* row = nullptr;
};

TEST_F(SlidLabTest, CaptionsStayInsideTheirSixteenPixelCell)
{
    struct Case {
        const char* text;
        bool shows;
    };
    const Case cases[] = {{"5", true}, {"-127", true}, {"-127-127-127", true}, {"", false}};
    // Each over the last, so an empty text must clear what stood there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        row->SetCaption(2, QString::fromLatin1(c.text));
        const QImage& surface = row->Surface();
        EXPECT_EQ(lit(surface, 2 * kCaptionStep, 2 * kCaptionStep + 16) > 0, c.shows);
        // Beyond the cell, in the step and its neighbours, all stays black.
        EXPECT_EQ(lit(surface, 2 * kCaptionStep + 16, 4 * kCaptionStep), 0);
        EXPECT_EQ(lit(surface, 0, 2 * kCaptionStep), 0);
        // Below the cell's 11 rows nothing is drawn.
        for (int x = 0; x < surface.width(); ++x)
            ASSERT_EQ(surface.pixel(x, 12), qRgb(0, 0, 0)) << x;
    }
    // The long text fills more of the cell than a short one.
    row->SetCaption(3, QStringLiteral("1"));
    row->SetCaption(4, QStringLiteral("-127-127-127"));
    EXPECT_GT(lit(row->Surface(), 4 * kCaptionStep + 9, 4 * kCaptionStep + 16), lit(row->Surface(), 3 * kCaptionStep + 9, 3 * kCaptionStep + 16));
}

TEST_F(SlidLabTest, CaptionsOfHiddenStepsShowWhenTheStepsReturn)
{
    row->ChangeCols(4);
    EXPECT_EQ(row->width(), 4 * kCaptionStep);
    row->SetCaption(6, QStringLiteral("12"));
    row->ChangeCols(8);
    EXPECT_GT(lit(row->Surface(), 6 * kCaptionStep, 6 * kCaptionStep + 16), 0);
    // A row opened narrow keeps captions set after it grows.
    SlidLabClass narrow(&host);
    narrow.setGeometry(24, 40, 2 * kCaptionStep, 14);
    narrow.SetCaption(0, QStringLiteral("1"));
    narrow.ChangeCols(10);
    narrow.SetCaption(9, QStringLiteral("9"));
    ASSERT_GE(narrow.Surface().width(), 9 * kCaptionStep + 16);
    EXPECT_GT(lit(narrow.Surface(), 9 * kCaptionStep, 9 * kCaptionStep + 16), 0);
    EXPECT_GT(lit(narrow.Surface(), 0, 16), 0);
}

} // namespace
