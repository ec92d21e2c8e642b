// Drawn labels, the status label, the caption panel and the FX label painter.
#include "DrawnControlTesting.h"

#include "controls/ui/FXVP_LabelClass.h"
#include "controls/ui/LabelClass.h"
#include "controls/ui/MoonPanelClass.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/StatClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::image;
using DrawnControlTesting::ShownParent;
using DrawnControlTesting::showExposed;

// Centring works from an estimate based on the number of bytes in the caption, not on measured
// glyphs. Opening and setting a caption use different estimates, which is why the same text has
// two expected positions.
TEST(LabelClass, CaptionPlacementByByteEstimates)
{
    // At width 100 a fifth byte moves the text from 35 to 31 on opening and from 39 to 36 on
    // setting. The character outside ASCII takes two bytes in UTF-8, so that four letter word is
    // placed as five. A caption too wide for its label gets a negative left edge and is not
    // clamped, and without centring the text stays at 4.
    const struct {
        const char* name;
        int width;
        QString caption;
        bool centred;
        int atOpen;
        int afterSet;
    } cases[] = {
        {"NONE at 100", 100, QStringLiteral("NONE"), true, 35, 39},
        {"10 bytes at 20", 20, QStringLiteral("ABCDEFGHIJ"), true, -27, -17},
        {"two-byte character counts twice", 100, QStringLiteral("N\u00D6NE"), true, 31, 36},
        {"not centred", 100, QStringLiteral("NONE"), false, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LabelClass label;
        label.resize(c.width, 16);
        label.Centered = c.centred;
        // The field is filled directly so that Event_Open does the first placement, before
        // setCaption has run.
        label.mCaption = c.caption;
        label.Event_Open();
        EXPECT_EQ(label.CapLeft, c.atOpen);
        // Setting the text the label already has still places it anew: NONE moves from 35 to 39.
        label.setCaption(c.caption);
        EXPECT_EQ(label.CapLeft, c.afterSet);
        EXPECT_EQ(label.Caption(), c.caption);
    }
}

TEST(LabelClass, BackgroundChoiceAndBorder)
{
    ShownParent s;
    auto* label = s.add<LabelClass>(40, 20);
    label->BackColor = QColor(0, 0, 255);
    label->TextColor = QColor(255, 255, 255);
    label->FontSize = 10;
    label->HasBorder = true;
    ASSERT_TRUE(s.show());
    // The spy is attached after the window is shown, so the painting done on opening is not in the
    // count.
    QSignalSpy more(label, &LabelClass::PaintMore);

    // The fields above are plain values; setting an empty caption repaints the surface with them
    // and puts no text in the way of the pixel checks.
    label->setCaption(QString());
    EXPECT_EQ(more.count(), 1);
    // Converted to unpremultiplied ARGB, so that pixels can be compared directly with qRgb values.
    QImage face = label->Surface().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(face.pixel(20, 10), qRgb(0, 0, 255));
    EXPECT_EQ(face.pixel(0, 10), qRgb(0, 0, 0));
    EXPECT_EQ(face.pixel(39, 10), qRgb(0, 0, 0));
    EXPECT_EQ(face.pixel(20, 0), qRgb(0, 0, 0));
    EXPECT_EQ(face.pixel(20, 19), qRgb(0, 0, 0));
    // The corners keep what was there: nothing yet.
    EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(face.pixel(39, 19)), 0);

    // The LCD picture wins over the border; clearing wins over both.
    label->HasBackGround = true;
    // HasBorder is still on here. The left edge is no longer black, so the picture replaces the
    // border as well as the plain colour.
    label->setCaption(QString());
    face = label->Surface().convertToFormat(QImage::Format_ARGB32);
    EXPECT_NE(face.pixel(0, 10), qRgb(0, 0, 0));
    EXPECT_NE(face.pixel(20, 10), qRgb(0, 0, 255));
    // All three settings are now on together, and the surface still comes out fully transparent.
    label->ClearBack = true;
    label->setCaption(QString());
    face = label->Surface().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(face.pixel(0, 10)), 0);
    EXPECT_EQ(qAlpha(face.pixel(20, 10)), 0);

    // Text lands at CapLeft, baseline FontSize + 1.
    label->ClearBack = false;
    label->HasBackGround = false;
    label->HasBorder = false;
    label->setCaption(QStringLiteral("WWW"));
    face = label->Surface().convertToFormat(QImage::Format_ARGB32);
    bool ink = false;
    // With a font size of 10 the baseline is row 11, so the letters must leave marks in the rows
    // just above it, from column 4 on. The loop after this one checks that the columns left of the
    // text keep the background.
    for (int x = 4; x < 12; ++x)
        for (int y = 2; y <= 11; ++y)
            ink = ink || face.pixel(x, y) != qRgb(0, 0, 255);
    EXPECT_TRUE(ink);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(face.pixel(x, y), qRgb(0, 0, 255));
}

// The release position decides. Both far edges are included, so 50,16 counts on a 50 x 16 label
// although its last pixel is 49,15.
TEST(LabelClass, ClickOnlyWhenReleasedInside)
{
    LabelClass label;
    label.resize(50, 16);
    QSignalSpy clicks(&label, &LabelClass::Click);
    EXPECT_TRUE(label.Event_MouseDown(3, 3));
    label.Event_MouseUp(50, 16); // the far edge still counts
    EXPECT_EQ(clicks.count(), 1);
    label.Event_MouseUp(51, 5);
    label.Event_MouseUp(5, -1);
    EXPECT_EQ(clicks.count(), 1);

    // Through real mouse events: press inside, release inside / outside.
    ShownParent s;
    auto* shown = s.add<LabelClass>(50, 16);
    ASSERT_TRUE(s.show());
    QSignalSpy realClicks(shown, &LabelClass::Click);
    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(realClicks.count(), 1);
    // The release is sent to the label itself although the point 80,8 lies outside it, as happens
    // when a pressed mouse is dragged off a widget.
    QTest::mousePress(shown, Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseRelease(shown, Qt::LeftButton, {}, QPoint(80, 8));
    EXPECT_EQ(realClicks.count(), 1);
}

// Counts the presses that reach the parent, so a test can tell whether a child on top let a mouse
// press through.
class CountingParent : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(StatClass, DrawsOnlyItsTextFromX4AndIgnoresTheMouse)
{
    CountingParent parent;
    parent.resize(200, 40);
    auto* status = new StatClass(&parent);
    status->setGeometry(0, 0, 120, 15);
    status->TextColor = QColor(0xDA, 0xDA, 0xDA);
    status->FontSize = 12;
    // Centring is switched on to show that it has no effect: the text must still start near x 4 in
    // a control 120 wide.
    status->Centered = true;
    ASSERT_TRUE(showExposed(parent));
    status->setCaption(QStringLiteral("MIDI OK"));
    const QImage face = status->Surface().convertToFormat(QImage::Format_ARGB32);
    int first = -1;
    // Walks the columns from the left and stops at the first one holding a pixel that is not
    // transparent. The inner break leaves just the column; the test on first ends the outer loop.
    for (int x = 0; x < face.width() && first < 0; ++x)
        for (int y = 0; y < face.height(); ++y)
            if (qAlpha(face.pixel(x, y)) != 0) {
                first = x;
                break;
            }
    // The glyph's own left margin may push the ink a little past 4. If nothing was drawn, first is
    // still -1 and this check fails.
    EXPECT_GE(first, 4);
    EXPECT_LE(first, 6);
    EXPECT_EQ(qAlpha(face.pixel(100, 2)), 0); // no background
    QTest::mouseClick(status, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(parent.presses, 1);
}

TEST(MoonPanelClass, FaceIsMadeOnOpenThenOpenMEFollows)
{
    // PaintMore is a plain switch on this panel, unlike the signal of the same name on LabelClass.
    // OpenME is raised when it is on and stays silent when it is off.
    for (const bool paintMore : {false, true}) {
        ShownParent s;
        auto* panel = s.add<MoonPanelClass>(200, 56);
        panel->Caption = QStringLiteral("PROGRAM");
        panel->Textsize = 16;
        panel->CapLeft = 26;
        panel->CapTop = 21;
        panel->PaintMore = paintMore;
        bool faceReadyAtSignal = false;
        int raised = 0;
        // Connected before the window is shown, because the signal comes during opening. The slot
        // looks at Gg at that very moment, which proves the face exists before a listener is
        // called.
        QObject::connect(panel, &MoonPanelClass::OpenME, [&] {
            ++raised;
            faceReadyAtSignal = panel->Gg.size() == QSize(200, 56);
        });
        EXPECT_TRUE(panel->Gg.isNull());
        ASSERT_TRUE(s.show());
        EXPECT_EQ(panel->Gg.size(), QSize(200, 56));
        EXPECT_EQ(raised, paintMore ? 1 : 0);
        if (paintMore)
            EXPECT_TRUE(faceReadyAtSignal);
        // The caption sits at x 26 in the caption colour over the skin.
        const QImage face = image(panel->Gg);
        // Looks for light pixels in the rows above the baseline at 21; a grey level over 180 marks
        // the caption against the darker skin.
        bool caption = false;
        for (int x = 26; x < 40; ++x)
            for (int y = 8; y <= 21; ++y)
                caption = caption || qGray(face.pixel(x, y)) > 180;
        EXPECT_TRUE(caption);
        EXPECT_EQ(face.pixel(100, 0), qRgb(0x57, 0x5C, 0x63));
        // Later changes leave the face as it was.
        panel->Caption = QStringLiteral("OTHER");
        // The face is built once, on opening. Neither the new text nor the new width of 300
        // rebuilds it, so Gg keeps its 200 x 56 size.
        panel->resize(300, 56);
        EXPECT_EQ(panel->Gg.size(), QSize(200, 56));
    }
}

TEST(FXVP_LabelClass, LcdWithTextOrBlankMetal)
{
    FXVP_LabelClass label;
    label.Initialize(180, 20);
    EXPECT_EQ(label.Width, 180);
    EXPECT_EQ(label.PB.size(), QSize(180, 20));
    QImage target(300, 60, QImage::Format_ARGB32);
    // Magenta marks the pixels the label has not touched, so drawing outside its 180 x 20 area
    // shows up.
    target.fill(QColor(255, 0, 255));

    // Paints at 10,30. The painter is local to the lambda, so it has finished with the target
    // before the pixels are read.
    const auto paint = [&](bool visible, const QString& text) {
        label.Visible = visible;
        QPainter p(&target);
        label.Paint(p, text, 10, 30);
    };
    // Off: the metal from column 10, whatever the text.
    paint(false, QStringLiteral("CUTOFF"));
    const QImage metal = image(Pictures::BlackBrushedAluminum());
    // The metal is taken from the column it is painted at but from row 0, whatever the target row.
    // The label's pixel 5,10 lands at 15,40 and must equal the metal at 15,10.
    for (const QPoint at : {QPoint(0, 0), QPoint(5, 10), QPoint(179, 19)})
        EXPECT_EQ(target.pixel(at + QPoint(10, 30)), metal.pixel(at + QPoint(10, 0)));
    EXPECT_EQ(target.pixel(9, 30), qRgb(255, 0, 255));
    EXPECT_EQ(target.pixel(190, 30), qRgb(255, 0, 255));

    // On, empty text: the LCD scaled to 180 x 20 and the frame without its corners.
    paint(true, QString());
    // The label covers x 10 to 189 and y 30 to 49. One point on each side must be black, while the
    // corner 10,30 must not be.
    EXPECT_EQ(target.pixel(10, 31), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(100, 30), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(189, 40), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(100, 49), qRgb(0, 0, 0));
    EXPECT_NE(target.pixel(10, 30), qRgb(0, 0, 0));
    EXPECT_NE(target.pixel(100, 40), qRgb(0, 0, 0));
    bool orange = false;
    // Text is recognised by strong red with little blue, which neither the magenta filling nor the
    // empty display has. This first scan must find none, so a hit in the scan below can come just
    // from the text.
    for (int x = 14; x < 30; ++x)
        for (int y = 32; y <= 44; ++y)
            orange = orange || (qRed(target.pixel(x, y)) > 200 && qBlue(target.pixel(x, y)) < 80);
    EXPECT_FALSE(orange);

    paint(true, QStringLiteral("CUTOFF"));
    for (int x = 14; x < 30; ++x)
        for (int y = 32; y <= 44; ++y)
            orange = orange || (qRed(target.pixel(x, y)) > 200 && qBlue(target.pixel(x, y)) < 80);
    EXPECT_TRUE(orange);
}

} // namespace
