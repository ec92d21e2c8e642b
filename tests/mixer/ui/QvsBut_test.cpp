// The mixer's tool button: releases that raise QvsButAct and what it carries,
// the looks of its states and styles, and which calls repaint.
#include "mixer/ui/QvsBut.h"

#include "controls/ui/DrawnControlTesting.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qvs_but_test {

// The release points and pixel positions in the tests follow from this size: W - 1 and H - 1 are
// the last column and row, W and H the first ones outside.
constexpr int W = 36;
constexpr int H = 14;
const QColor kFace = QColor::fromRgb(0x464646);
const QColor kPressedFace = QColor::fromRgb(0x202020);
const QColor kCaption = QColor::fromRgb(0xFFC200);
const QColor kUpFrame = QColor::fromRgb(0x737373);
const QColor kOnFace = QColor::fromRgb(0x103080);
// Amber and this green differ by 255 in red, and the face colours are far from both, so holdsNear
// cannot take one caption colour for the other.
const QColor kOnCaption = QColor::fromRgb(0x00FF00);

// Whether a pixel of r is near the colour: the caption's strokes are
// smoothed into the face.
bool holdsNear(const QImage& img, const QRect& r, const QColor& colour)
{
    // QRect's right() and bottom() are the last column and row inside it, so both loops include
    // them.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
                std::abs(c.blue() - colour.blue()) < 60)
                return true;
        }
    return false;
}

class QvsButTest : public ::testing::Test {
protected:
    QvsButTest()
    {
        button = shown.add<QvsBut>(W, H);
        button->Initialize(QStringLiteral("Load"), 80, kFace, kPressedFace, kCaption, kUpFrame, Qt::black, 0);
        button->SetJustific(36, 11);
        button->leftOffset = 7;
    }
    // The assertion stands here and not in the constructor because a fatal gtest assertion needs a
    // function that returns void.
    void SetUp() override { ASSERT_TRUE(shown.show()); }

    // Sets the alpha to 255 so that a pixel compares equal to QColor::rgb(), which is opaque. A
    // fully transparent pixel therefore reads as black here.
    QRgb at(int x, int y) const { return button->Surface().pixel(x, y) | 0xFF000000; }

    DrawnControlTesting::ShownParent shown;
    QvsBut* button = nullptr;
};

TEST_F(QvsButTest, AReleaseInsideReportsTheCodeAndTheRowFromTheBottom)
{
    struct Case {
        QPoint release;
        bool raised;
    };
    // Column 0 and row 0 count as outside while the last column and row count as inside: x from 1
    // to 35 and y from 1 to 13 raise the signal.
    const Case cases[] = {{{10, 10}, true}, {{1, 1}, true},  {{W - 1, H - 1}, true}, {{0, 5}, false},
                          {{5, 0}, false},  {{W, 5}, false}, {{5, H}, false},        {{50, -3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.x() << "," << c.release.y());
        // A new spy for each case starts the count at zero.
        QSignalSpy act(button, &QvsBut::QvsButAct);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(button->Down);
        QTest::mouseRelease(button, Qt::LeftButton, {}, c.release);
        EXPECT_FALSE(button->Down);
        EXPECT_FALSE(button->Value);
        // Fatal on a mismatch, so that at(0) below is not read from an empty spy.
        ASSERT_EQ(act.count(), c.raised ? 1 : 0);
        // The row is reported less the height: a release at y 10 carries 10 - 14 = -4, and one on
        // the last row, 13, carries -1.
        if (c.raised)
            EXPECT_EQ(act.at(0), (QList<QVariant>{80, c.release.x(), c.release.y() - H}));
    }
}

TEST_F(QvsButTest, FaceAndBevelFollowTheState)
{
    struct Case {
        const char* state;
        bool on;
        bool down;
        QColor face;
        QColor top;
        QColor bottom;
    };
    // Pressed wins over on: both down rows expect the pressed face, and the two frame colours
    // change places.
    const Case cases[] = {
        {"up, off", false, false, kFace, kUpFrame, Qt::black},
        {"up, on", true, false, kOnFace, kUpFrame, Qt::black},
        {"down, off", false, true, kPressedFace, Qt::black, kUpFrame},
        {"down, on", true, true, kPressedFace, Qt::black, kUpFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // SetValue repaints by itself, so the pixels can be read without a PaintMe.
        button->SetValue(c.on, kOnFace, kOnCaption);
        if (c.down)
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(at(3, 3), c.face.rgb());
        EXPECT_EQ(at(18, 0), c.top.rgb());
        EXPECT_EQ(at(0, 7), c.top.rgb());
        EXPECT_EQ(at(18, H - 1), c.bottom.rgb());
        EXPECT_EQ(at(W - 1, 7), c.bottom.rgb());
        // The on caption colour shows only up; pressed, the caption is amber.
        EXPECT_EQ(holdsNear(button->Surface(), QRect(1, 1, W - 2, H - 2), kOnCaption), c.on && !c.down);
        EXPECT_EQ(holdsNear(button->Surface(), QRect(1, 1, W - 2, H - 2), kCaption), !c.on || c.down);
        // Releasing outside brings the button up again for the next case without raising the
        // signal.
        if (c.down)
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 50));
    }
}

TEST_F(QvsButTest, PressedCaptionMovesOneRightAndOneUp)
{
    // The caption's pixels by how much of the caption covers them, read from
    // the red channel against the face they were smoothed into.
    const auto caption = [&](const QColor& face) {
        // A pixel counts when its red lies more than halfway from the face to the caption. On
        // kFace that is above 70 + 92 = 162, on kPressedFace above 32 + 111 = 143, so the same
        // coverage is picked out on either face. The outermost pixels, where the bevel is, are
        // left out.
        std::vector<QPoint> covered;
        for (int y = 1; y < H - 1; ++y)
            for (int x = 1; x < W - 1; ++x)
                if (qRed(at(x, y)) - face.red() > (kCaption.red() - face.red()) / 2)
                    covered.emplace_back(x, y);
        return covered;
    };
    std::vector<QPoint> up = caption(kFace);
    // Two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(up.empty());
    // Moving every point by the same step keeps the row by row order of the scan, so the two lists
    // can be compared directly.
    for (QPoint& point : up)
        point += QPoint(1, -1);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(caption(kPressedFace), up);
}

TEST_F(QvsButTest, OnlyCaptionAndValueRepaintAtOnce)
{
    button->PaintMe();
    const QImage before = button->Surface().copy();
    button->Initialize(QStringLiteral("Init"), 85, kOnFace, kPressedFace, kOnCaption, kUpFrame, Qt::black, 0);
    button->SetJustific(0, 30);
    EXPECT_EQ(button->Surface(), before);
    // The new colours were stored without being drawn; this repaint brings them out.
    button->SetCaption(QStringLiteral("Load"));
    EXPECT_EQ(at(3, 3), kOnFace.rgb());
    // The size SetJustific gave changes nothing drawn.
    button->Initialize(QStringLiteral("Load"), 80, kFace, kPressedFace, kCaption, kUpFrame, Qt::black, 0);
    button->SetJustific(36, 11);
    // With the value off, the on colours passed here are not used and the face and caption from
    // Initialize return, which gives the first picture again.
    button->SetValue(false, kOnFace, kOnCaption);
    EXPECT_EQ(button->Surface(), before);
}

TEST_F(QvsButTest, PictureStyleShowsItsPictureOnAGreyPlateAndOtherStylesNothing)
{
    button->Initialize(QStringLiteral("Load"), 80, kFace, kPressedFace, kCaption, kUpFrame, Qt::black, QvsBut::PictureStyle);
    ASSERT_EQ(button->BackGround.size(), QSize(10, 10));
    button->BackGround.fill(Qt::red);
    button->PaintMe();
    const QImage released = button->Surface().copy();
    // The 10 by 10 picture is drawn from (2, 2), so its last pixel is at 2 + 10 - 1 = 11 and
    // column 12 already shows the plate.
    EXPECT_EQ(at(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(at(11, 11), qRgb(255, 0, 0));
    EXPECT_EQ(at(12, 5), qRgb(192, 192, 192));
    EXPECT_EQ(at(W / 2, 0), qRgb(0, 0, 0));
    EXPECT_FALSE(DrawnControlTesting::holds(released, released.rect(), kCaption.rgb()));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // In this style a press leaves the picture, plate and frame as they were.
    EXPECT_EQ(button->Surface(), released);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));

    button->Initialize(QStringLiteral("Load"), 80, kFace, kPressedFace, kCaption, kUpFrame, Qt::black, 3);
    button->PaintMe();
    // QImage's comparison looks at size and format too, so both are taken from the surface; a new
    // QImage has undefined pixels until it is filled.
    QImage nothing(button->Surface().size(), button->Surface().format());
    nothing.fill(Qt::transparent);
    EXPECT_EQ(button->Surface(), nothing);
}

} // namespace qvs_but_test
