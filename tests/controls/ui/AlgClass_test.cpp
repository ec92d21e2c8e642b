// The algorithm display: its sunken frame and the diagram's picture, the
// block under a press, and the block flags it hands on. Also the diagram's
// own layout, which the display relies on.
#include "controls/ui/AlgClass.h"

#include "algorithm/AlgControl.h"
#include "algorithm/ui/AlgDiagramPicture.h"

#include "DrawnControlTesting.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::filled;

// The display reads its diagram from the global AlgCnt, so a test starts with pattern 0 laid out
// there, and TearDown empties it so that no diagram outlives the test. The helpers compare what
// the control paints with a picture rendered straight from the same diagram.
class AlgDisplay : public ::testing::Test {
protected:
    void SetUp() override { layOut(0); }
    void TearDown() override { Alg_Fun_Module::AlgCnt.reset(); }

    // A fresh diagram with the block pattern laid out, as the program does
    // when it shows a layer.
    AlgControl& layOut(int pattern)
    {
        // Replacing the global destroys the previous diagram, so a reference from an earlier call
        // is dead after the next one. The pattern number is stored before ALGTYPECONFIG because
        // that call is not given it.
        Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
        AlgControl& diagram = *Alg_Fun_Module::AlgCnt;
        diagram.AlgTypeNo = pattern;
        diagram.ALGTYPECONFIG(2, 15, 45, 3);
        return diagram;
    }
    static QImage shown(AlgClass& control)
    {
        QImage img(control.size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        control.Event_Paint(p);
        return img;
    }
    static QImage picture()
    {
        // QImage's == fails on differing formats, so this converts to the one shown() uses and
        // whole images can be compared.
        return AlgDiagramPicture::Render(*Alg_Fun_Module::AlgCnt).convertToFormat(QImage::Format_ARGB32);
    }
    // The middle of the box beginning at a position, in picture coordinates:
    // boxes stand at x 30 + 100 p, y 31, 22 high, 70 + 100 (w - 1) wide.
    static QPoint middle(int position)
    {
        // With pattern 1, block 0 is two positions wide and its middle is x 30 + 170 / 2 = 115; a
        // single block at position 2 gives 30 + 200 + 35 = 265. y is 42 for both.
        const int w = Alg_Fun_Module::AlgCnt->BlockWidth(position);
        return QPoint(30 + 100 * position + (70 + 100 * (w - 1)) / 2, 31 + 11);
    }
};

TEST_F(AlgDisplay, DiagramLaysOutOneBlockPerRunOfJoinedPositions)
{
    const struct {
        int pattern;
        // True where a block begins. Pattern 2 joins positions 1 and 2, so entry 2 is false and
        // its slot, probed at x 265, belongs to block 1. The fifth entry is false in all these
        // cases.
        std::array<bool, 5> boxe;
        // The position whose block holds each position's slot, -1 for none.
        std::array<int, 4> owner;
    } cases[] = {
        {0, {true, true, true, true, false}, {0, 1, 2, 3}},    {1, {true, false, true, true, false}, {0, 0, 2, 3}},
        {2, {true, true, false, true, false}, {0, 1, 1, 3}},   {5, {true, false, true, false, false}, {0, 0, 2, 2}},
        {7, {true, false, false, false, false}, {0, 0, 0, 0}}, {6, {true, true, false, false, false}, {0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        AlgControl& diagram = layOut(c.pattern);
        EXPECT_EQ(diagram.BOXE, c.boxe) << c.pattern;
        for (int position = 0; position < 4; ++position) {
            EXPECT_EQ(diagram.GetBox(65 + 100 * position, 40), c.owner[std::size_t(position)])
                << c.pattern << " slot " << position;
        }
        // Left of the first box, above and below the band it answers in: no
        // box.
        EXPECT_EQ(diagram.GetBox(20, 40), -1);
        // y 32 is already inside the drawn box, which starts at 31: the band that answers begins
        // lower than the drawing.
        EXPECT_EQ(diagram.GetBox(50, 32), -1);
        EXPECT_EQ(diagram.GetBox(50, 66), -1);
    }
    AlgControl& separate = layOut(0);
    // In pattern 0 box 0 ends at x 99 and box 1 begins at 130, so 115 hits nothing; in pattern 1
    // the same x is the middle of the joined block.
    EXPECT_EQ(separate.GetBox(115, 40), -1) << "between two separate boxes";
}

TEST_F(AlgDisplay, PictureIsTheDiagramOnItsBackground)
{
    const QImage gg = picture();
    EXPECT_EQ(gg.size(), QSize(440, 82));
    EXPECT_EQ(gg.pixel(0, 0), 0xFF0B0B0Bu);
    EXPECT_EQ(gg.pixel(439, 81), 0xFF0B0B0Bu);
    for (int position = 0; position < 4; ++position)
        EXPECT_NE(gg.pixel(middle(position) + QPoint(0, -5)), 0xFF0B0B0Bu) << "block " << position << " is drawn";
}

TEST_F(AlgDisplay, PaintDrawsTheSunkenFrameThenThePicture)
{
    AlgClass control;
    control.resize(464, 90);
    QSignalSpy set(&control, &AlgClass::SetEvent);
    const QImage img = shown(control);
    const int W = 464;
    const int H = 90;
    // The corners fix the drawing order, since the later line wins where two cross: the top line
    // covers the right edge at (463, 0), the left line the bottom edge at (0, 89), and the inner
    // shadow the second right line at (462, 1).
    const struct {
        int x;
        int y;
        QRgb colour;
        const char* what;
    } cases[] = {
        {0, 0, 0xFF131415, "top-left"},          {W - 1, 0, 0xFF131415, "top line over the right edge"},
        {0, H - 1, 0xFF131415, "left line to the bottom"}, {5, H - 1, 0xFF303133, "bottom edge"},
        {W - 1, 40, 0xFF303133, "right edge"},   {5, H - 2, 0xFF414244, "second bottom line"},
        {W - 2, 40, 0xFF414244, "second right line"}, {5, H - 3, 0xFF383936, "third bottom line"},
        {W - 3, 40, 0xFF383936, "third right line"}, {1, 1, 0xFF000000, "inner shadow"},
        {W - 2, 1, 0xFF000000, "inner shadow over the second right line"}, {W - 1, 1, 0xFF303133, "right edge under the top"}, {2, H - 3, 0xFF000000, "inner shadow left"},
        {1, 40, 0xFF000000, "inner shadow left"}, {3, 40, 0xFF0B0B0B, "background inside"},
        {W - 4, 86, 0xFF0B0B0B, "background below the picture"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(img.pixel(c.x, c.y), c.colour) << c.what << " (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(img.copy(4, 3, 440, 82), picture()) << "the picture at (4, 3), unscaled";
    EXPECT_EQ(set.count(), 0) << "painting raises nothing";
}

TEST_F(AlgDisplay, InTheLayerWindowsWidthThePictureCoversTheRightFrame)
{
    AlgClass control;
    // The picture starts at x 4 and is 440 wide, so its last four columns fall off this control
    // and it paints over the three right frame lines, x 437 to 439. That holds only in rows 3 to
    // 84, which is why rows 2 and 85 still show the frame.
    control.resize(440, 90);
    const QImage img = shown(control);
    const QImage gg = picture();
    for (int y : {3, 40, 84})
        for (int x : {437, 438, 439})
            EXPECT_EQ(img.pixel(x, y), gg.pixel(x - 4, y - 3)) << x << "," << y;
    EXPECT_EQ(img.pixel(439, 85), 0xFF303133u) << "below the picture the frame shows";
    EXPECT_EQ(img.pixel(439, 2), 0xFF303133u) << "above it too";
}

TEST_F(AlgDisplay, DisplayAlgDrawsOnlyThePictureAndHandsOnTheFlags)
{
    // The three flags equal BOXE entries 1 to 3: pattern 5 has true, false, true, false there from
    // entry 0 on, and hands on false, true, false. Entry 0 is not sent.
    const struct {
        int pattern;
        bool b1, b2, b3;
    } cases[] = {{0, true, true, true}, {1, false, true, true}, {5, false, true, false}, {7, false, false, false}};
    for (const auto& c : cases) {
        layOut(c.pattern);
        AlgClass control;
        control.resize(464, 90);
        QSignalSpy set(&control, &AlgClass::SetEvent);
        control.DisplayAlg();
        ASSERT_EQ(set.count(), 1) << c.pattern;
        EXPECT_EQ(set.first().at(0).toBool(), c.b1) << c.pattern;
        EXPECT_EQ(set.first().at(1).toBool(), c.b2) << c.pattern;
        EXPECT_EQ(set.first().at(2).toBool(), c.b3) << c.pattern;
        // Before any paint, background and frame are not there.
        const QImage img = control.Surface().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(img.pixel(460, 40)), 0);
        EXPECT_EQ(img.copy(4, 3, 440, 82), picture());
    }
}

TEST_F(AlgDisplay, PressOnABlockAsksForItsMenuAndIsNeverTaken)
{
    layOut(1); // A and B joined
    AlgClass control;
    control.resize(464, 90);
    QSignalSpy menu(&control, &AlgClass::ShowMenu);
    // The picture stands at (4, 3) in the control, and a press answers the
    // box drawn under it: box 0's left edge is at x 34 of the control, its
    // band begins at y 36.
    const QPoint shift(AlgClass::PictureLeft, AlgClass::PictureTop);
    // With A and B joined, box 0 covers picture x 30 to 199, so 60 right of its middle (control x
    // 179) still answers 0. The edges are uneven: the drawn left column, 34, misses and 35 hits,
    // while box 3's last drawn column, 403, hits and 404 misses.
    const struct {
        QPoint at;
        int box;
    } cases[] = {{middle(0) + shift, 0}, {middle(0) + shift + QPoint(60, 0), 0}, {middle(2) + shift, 2},
                 {middle(3) + shift, 3}, {QPoint(5, 5), -1}, {QPoint(middle(2).x(), 2), -1},
                 {QPoint(34, 40), -1}, {QPoint(35, 40), 0}, {QPoint(50, 35), -1}, {QPoint(50, 36), 0},
                 {QPoint(403, 40), 3}, {QPoint(404, 40), -1}};
    for (const auto& c : cases) {
        menu.clear();
        // Even a hit returns false: the menu is asked for by signal and the press is not kept, so
        // no drag begins.
        EXPECT_FALSE(control.Event_MouseDown(c.at.x(), c.at.y()));
        if (c.box < 0) {
            EXPECT_EQ(menu.count(), 0) << c.at.x() << "," << c.at.y();
        } else {
            ASSERT_EQ(menu.count(), 1) << c.at.x();
            EXPECT_EQ(menu.first().at(0).toInt(), c.at.x());
            EXPECT_EQ(menu.first().at(1).toInt(), c.box);
        }
    }

    // Through Qt: the click asks once, and no drag or release follows.
    DrawnControlTesting::ShownParent host;
    host.parent.resize(500, 120);
    auto* shownControl = host.add<AlgClass>(464, 90);
    ASSERT_TRUE(host.show());
    QSignalSpy asked(shownControl, &AlgClass::ShowMenu);
    QTest::mousePress(shownControl, Qt::LeftButton, {}, middle(3) + shift);
    QTest::mouseMove(shownControl, middle(2) + shift);
    QTest::mouseRelease(shownControl, Qt::LeftButton, {}, middle(2) + shift);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.first().at(1).toInt(), 3);
    const QImage grabbed = shownControl->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grabbed.pixel(0, 0), 0xFF131415u);
    EXPECT_EQ(grabbed.copy(4, 3, 440, 82), picture());
}

TEST_F(AlgDisplay, WithoutADiagramOnlyTheFrameShows)
{
    Alg_Fun_Module::AlgCnt.reset();
    AlgClass control;
    control.resize(464, 90);
    QSignalSpy set(&control, &AlgClass::SetEvent);
    QSignalSpy menu(&control, &AlgClass::ShowMenu);
    const QImage img = shown(control);
    EXPECT_TRUE(filled(img, QRect(3, 3, 458, 84), 0xFF0B0B0B));
    control.DisplayAlg();
    // With pattern 0 this point would hit box 0, so only the absent diagram keeps the menu quiet.
    EXPECT_FALSE(control.Event_MouseDown(100, 40));
    EXPECT_EQ(set.count() + menu.count(), 0);
}

TEST_F(AlgDisplay, Gallery)
{
    QWidget page;
    page.resize(484, 210);
    auto* layer = new AlgClass(&page);
    layer->setGeometry(10, 10, 440, 90);
    layOut(0);
    auto* window = new AlgClass(&page);
    window->setGeometry(10, 110, 464, 90);
    // Both read the one shared diagram; show two patterns on one page.
    QImage shot = page.grab().toImage();
    // The page was already grabbed with pattern 0, so the new diagram affects only the second
    // grab, which is pasted over the upper control's place.
    layOut(5);
    QPainter p(&shot);
    p.drawPixmap(10, 10, layer->grab());
    p.end();
    EXPECT_EQ(shot.size(), QSize(484, 210));
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.scaled(shot.size() * 2).save(folder + QStringLiteral("/algclass.png")));
    }
}

} // namespace
