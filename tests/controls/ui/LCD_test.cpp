// The drawn display: its two looks, label texts and edges, which category
// picture shows, and which label a click hits.
#include "DrawnControlTesting.h"

#include "controls/ui/LCDClass.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::difference;
using DrawnControlTesting::showExposed;

// Where a text lands when drawn with its left end at x and baseline at y.
QRect textBox(QSize size, int x, int y, const QString& text, int fontSize, bool bold)
{
    // Both images start out equal and opaque. Painting detaches the second from the first, so
    // blank stays untouched and the rectangle where the two differ is exactly the area the glyphs
    // cover.
    QImage blank(size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::black);
    QImage drawn = blank;
    QPainter p(&drawn);
    p.setFont(DrawingHelpers::PixelFont(fontSize, bold));
    p.setPen(QColor::fromRgb(0xFF00FF));
    p.drawText(QPoint(x, y), text);
    // The painter is ended before the image is read, so that no drawing is still pending when the
    // two are compared.
    p.end();
    return difference(blank, drawn);
}

// Checks the table lookup alone, without building a control. A category outside the known ones,
// such as -1, 11 or 255, falls back to picture 319, the one category 0 uses, whatever the second
// number is.
TEST(LCDClass, CategoryPictureAndFrame)
{
    // How catS becomes a frame depends on the category. Categories 1, 3 and 4 count from one, so
    // 1/2 gives frame 1 and 1/4 gives frame 3, while category 2 uses the number as it stands, so
    // 2/3 gives frame 3. A number past the category's own limit, such as 1/5, 2/4 or 3/3, goes
    // back to frame 0. Category 5 stays on frame 0 even for a catS of 2.
    const struct {
        int catM, catS, resource, frame;
    } cases[] = {
        {0, 0, 319, 0},  {0, 3, 319, 0},  {1, 0, 315, 0},  {1, 1, 315, 0},  {1, 2, 315, 1}, {1, 4, 315, 3},
        {1, 5, 315, 0},  {2, 0, 310, 0},  {2, 1, 310, 1},  {2, 3, 310, 3},  {2, 4, 310, 0}, {2, -1, 310, 0},
        {3, 1, 309, 0},  {3, 2, 309, 1},  {3, 3, 309, 0},  {4, 1, 312, 0},  {4, 2, 312, 1}, {4, 4, 312, 3},
        {4, 5, 312, 0},  {5, 2, 316, 0},  {6, 0, 308, 0},  {7, 0, 320, 0},  {8, 0, 318, 0}, {9, 0, 311, 0},
        {10, 3, 314, 0}, {11, 0, 319, 0}, {-1, 0, 319, 0}, {255, 2, 319, 0},
    };
    for (const auto& c : cases) {
        const LCDClass::CategoryFrame got = LCDClass::CategoryPicture(c.catM, c.catS);
        EXPECT_EQ(got.resource, c.resource) << c.catM << "/" << c.catS;
        EXPECT_EQ(got.frame, c.frame) << c.catM << "/" << c.catS;
    }
}

TEST(LCDClass, EdgesByStyle)
{
    const struct {
        int style;
        QRgb edge;
    } cases[] = {{0, 0x5C5C5C}, {1, 0x404040}, {2, 0x404040}};
    for (const auto& c : cases) {
        LCDClass lcd;
        lcd.resize(165, 20);
        lcd.style = c.style;
        // Size and style are set first because PaintMe composes BackPic from them; the assertions
        // below read that picture and not the screen.
        lcd.PaintMe();
        const QImage& pic = lcd.BackPic;
        // A wrong size ends the test here, since the pixel reads below would otherwise fall
        // outside the image.
        ASSERT_EQ(pic.size(), QSize(165, 20));
        // The table holds plain RGB, while QImage::pixel returns the alpha byte too, so full
        // opacity is added before comparing.
        const QRgb black = 0xFF000000, edge = 0xFF000000 | c.edge;
        // Top row and left column black; right column and bottom row, drawn
        // after them, take the corners they share.
        EXPECT_EQ(pic.pixel(0, 0), black) << c.style;
        EXPECT_EQ(pic.pixel(80, 0), black);
        EXPECT_EQ(pic.pixel(0, 10), black);
        EXPECT_EQ(pic.pixel(164, 0), edge);
        EXPECT_EQ(pic.pixel(164, 10), edge);
        EXPECT_EQ(pic.pixel(0, 19), edge);
        EXPECT_EQ(pic.pixel(80, 19), edge);
        EXPECT_EQ(pic.pixel(164, 19), edge);
    }
}

TEST(LCDClass, LooksComposeTheirPictures)
{
    // Cuts one pixel off each side, so 150 x 82 becomes 148 x 80. The edge lines are drawn on top
    // of the pictures and would otherwise make each comparison fail.
    auto interior = [](const QImage& img) { return img.copy(1, 1, img.width() - 2, img.height() - 2); };
    // Builds the wanted picture with the same size and pixel format as the control, starting from
    // transparent, so that the two images can be compared with a plain equality.
    auto expected = [&](QSize size, auto draw) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        draw(p);
        p.end();
        return interior(img);
    };
    const QRect frameArea(0, 0, 150, 73);
    // In style 1, Cat_Type 0 takes the picture from the category, so 2/2 gives frame 2 of picture
    // 310. Types 1 and 2 show picture 303 whatever the category, and type 3 shows the frame alone.
    // Styles 0 and 2 ignore the category when drawing.
    const struct {
        int style, catType, catM, catS;
        int resource, frame; // 0: no picture under the frame
    } cases[] = {{1, 0, 2, 2, 310, 2}, {1, 1, 4, 2, 303, 0}, {1, 2, 0, 0, 303, 0}, {1, 3, 1, 2, 0, 0}, {0, 0, 1, 2, 0, 0},
                 {2, 0, 1, 2, 0, 0}};
    for (const auto& c : cases) {
        LCDClass lcd;
        lcd.resize(c.style == 1 ? QSize(150, 82) : QSize(220, 30));
        lcd.style = c.style;
        lcd.Cat_Type = c.catType;
        // With an empty text and no labels added, this call stores the category and composes the
        // picture, so nothing but the background is compared.
        lcd.SetCaption(0, QString(), c.catM, c.catS);
        const QImage want = expected(lcd.size(), [&](QPainter& p) {
            // Styles other than 1 stretch a 160 x 38 source over the whole control, here 220 x 30.
            if (c.style != 1) {
                p.drawPixmap(QRect(QPoint(0, 0), lcd.size()), Pictures::LCD_pic(), QRect(0, 0, 160, 38));
                return;
            }
            // Frames lie below one another in the strip, 73 rows apart, so frame 2 starts at row
            // 146. The picture has to go down before the 82 row high frame, which is laid over it.
            if (c.resource)
                p.drawPixmap(frameArea, Pictures::ByNumber(c.resource), QRect(0, 73 * c.frame, 150, 73));
            p.drawPixmap(QRect(QPoint(0, 0), lcd.size()), Pictures::LCD_frame(), QRect(0, 0, 150, 82));
        });
        EXPECT_EQ(interior(lcd.BackPic), want) << c.style << " " << c.catType;
        EXPECT_EQ(lcd.Cat_M, c.catM);
        EXPECT_EQ(lcd.Cat_S, c.catS);
    }
}

// Captions and labels are stored separately: a caption may arrive before its label and waits
// unseen until the label is added.
TEST(LCDClass, LabelsDrawAtTheirPlaceOnlyOnceAdded)
{
    LCDClass lcd;
    lcd.resize(293, 38);
    lcd.PaintMe();
    // This copy keeps its pixels when the control repaints, so it serves as the background that
    // later pictures are compared with.
    const QImage empty = lcd.BackPic;

    lcd.Add_Label(10, 2, 200, 16, true, 13, true, QColor::fromRgb(0xFFFFFF));
    // Only label 0 exists at this point, so index 1 is a valid caption slot without a place to
    // draw it.
    lcd.SetCaption(1, QStringLiteral("Detail"), 0, 0);
    EXPECT_EQ(lcd.BackPic, empty) << "label 1 is not added yet";
    lcd.PaintMe();
    EXPECT_EQ(lcd.BackPic, empty);

    lcd.SetCaption(0, QStringLiteral("HELLO"), 0, 0);
    // Left end at CapLeft + 4, baseline at capTop + FontSize + 1; Centered is
    // only kept.
    EXPECT_EQ(difference(empty, lcd.BackPic), textBox(lcd.size(), 14, 16, QStringLiteral("HELLO"), 13, true));
    const QImage withTitle = lcd.BackPic;

    // The same rule gives x 40 + 4 = 44 and baseline 20 + 10 + 1 = 31. Comparing with the picture
    // that already holds the title leaves just the new text in the difference.
    lcd.Add_Label(40, 20, 100, 14, false, 10, false, QColor::fromRgb(0xC0C0C0));
    lcd.PaintMe();
    EXPECT_EQ(difference(withTitle, lcd.BackPic), textBox(lcd.size(), 44, 31, QStringLiteral("Detail"), 10, false))
        << "the stored caption shows once its label exists";
}

TEST(LCDClass, CaptionsAndLabelsBeyondSixAreRefused)
{
    LCDClass lcd;
    lcd.resize(200, 38);
    for (int i = 0; i < 7; ++i)
        lcd.Add_Label(i * 20, 1, 18, 10, false, 9, false, QColor::fromRgb(0xFFFFFF));
    // The seventh call would have put its left edge at 120. The last slot still holds 5 * 20 =
    // 100, so the extra label is dropped and does not overwrite an earlier one.
    EXPECT_EQ(lcd.Count, 6);
    EXPECT_EQ(lcd.CapLeft[5], 100);

    lcd.SetCaption(2, QStringLiteral("two"), 0, 0);
    // A refused index drops the whole call, category included: Cat_M stays at the 0 set with
    // caption 2 and does not become 3.
    lcd.SetCaption(6, QStringLiteral("six"), 3, 1);
    lcd.SetCaption(-1, QStringLiteral("minus"), 3, 1);
    EXPECT_EQ(lcd.Caption[2], QStringLiteral("two"));
    EXPECT_EQ(lcd.Cat_M, 0);

    // A list that is too long is cut and not refused. The first six texts are stored, "g" and "h"
    // are ignored, and the category is still taken over.
    lcd.SetCaptions({"a", "b", "c", "d", "e", "f", "g", "h"}, 5, 0);
    EXPECT_EQ(lcd.Caption[5], QStringLiteral("f"));
    EXPECT_EQ(lcd.Cat_M, 5);
}

TEST(LCDClass, SetCaptionsKeepsLaterCaptions)
{
    LCDClass lcd;
    lcd.resize(200, 38);
    lcd.SetCaption(3, QStringLiteral("kept"), 0, 0);
    // A list shorter than the six slots replaces just the slots it covers, here 0 to 2; slot 3 is
    // not cleared.
    lcd.SetCaptions({"one", "two", "three"}, 2, 1);
    EXPECT_EQ(lcd.Caption[0], QStringLiteral("one"));
    EXPECT_EQ(lcd.Caption[2], QStringLiteral("three"));
    EXPECT_EQ(lcd.Caption[3], QStringLiteral("kept"));
    EXPECT_EQ(lcd.Cat_M, 2);
    EXPECT_EQ(lcd.Cat_S, 1);
}

TEST(LCDClass, ClickHitsTheFirstLabelStrictlyInsideItsBox)
{
    LCDClass lcd;
    lcd.resize(200, 38);
    lcd.Add_Label(10, 5, 50, 12, false, 11, true, QColor::fromRgb(0xFFFFFF)); // 11 < x < 60, 5 < y < 17
    lcd.Add_Label(40, 10, 60, 20, false, 9, false, QColor::fromRgb(0xFFFFFF)); // overlaps label 0
    lcd.Add_Label(0, 0, 10, 10, false, 9, false, QColor::fromRgb(0xFFFFFF)); // an empty caption still clicks
    // All four sides of a box are excluded. For label 0, x 11 and 59 hit while 10 and 60 miss, and
    // y 5 and 17 miss. Label 1 spans 40 to 100 by 10 to 30, so 99,29 hits and 100,20 does not. The
    // point 50,12 lies in both boxes and goes to label 0, which was added first.
    const struct {
        int x, y, label; // -1: no Click
    } cases[] = {{11, 6, 0},  {59, 16, 0}, {10, 6, -1}, {60, 6, -1},  {30, 5, -1}, {30, 17, -1}, {50, 12, 0},
                 {70, 12, 1}, {99, 29, 1}, {100, 20, -1}, {5, 5, 2}, {0, 5, -1},  {5, 0, -1}, {150, 30, -1}};
    for (const auto& c : cases) {
        QSignalSpy clicks(&lcd, &LCDClass::Click);
        // The press is accepted even where no label lies; the position of the release decides
        // whether Click is raised.
        EXPECT_TRUE(lcd.Event_MouseDown(c.x, c.y));
        lcd.Event_MouseUp(c.x, c.y);
        if (c.label < 0) {
            EXPECT_EQ(clicks.count(), 0) << c.x << "," << c.y;
        } else {
            ASSERT_EQ(clicks.count(), 1) << c.x << "," << c.y;
            EXPECT_EQ(clicks.at(0).at(0).toInt(), c.label) << c.x << "," << c.y;
        }
    }

    // A control without labels has nothing to hit, so a release inside it stays silent.
    LCDClass bare;
    bare.resize(100, 20);
    QSignalSpy none(&bare, &LCDClass::Click);
    bare.Event_MouseUp(5, 5);
    EXPECT_EQ(none.count(), 0);
}

TEST(LCDClass, ClickThroughQtAndShownPicture)
{
    QWidget host;
    host.resize(300, 100);
    auto* lcd = new LCDClass(&host);
    lcd->setGeometry(0, 0, 150, 82);
    lcd->style = 1;
    lcd->Add_Label(5, 5, 140, 18, false, 13, true, QColor::fromRgb(0xFFFFFF));
    lcd->Add_Label(5, 30, 140, 14, false, 10, false, QColor::fromRgb(0xC0C0C0));
    lcd->SetCaptions({"Grand", "Piano"}, 1, 2);
    ASSERT_TRUE(showExposed(host));

    QSignalSpy clicks(lcd, &LCDClass::Click);
    // The point 50,35 is inside the second label, which spans rows 30 to 44, and below the first,
    // which ends at row 23, so the signal must carry 1.
    QTest::mouseClick(lcd, Qt::LeftButton, {}, QPoint(50, 35));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);

    // The framed look's edges reach the screen.
    const QImage shown = lcd->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(shown.pixel(149, 0), 0xFF404040u);
    EXPECT_EQ(shown.pixel(70, 81), 0xFF404040u);
}

} // namespace
