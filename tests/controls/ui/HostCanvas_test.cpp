// The canvas that hosts one parameter control: what it passes on, in which
// coordinates, and which picture it shows after each event.
#include "DrawnControlTesting.h"

#include "controls/ui/ParameterControlFace.h"
#include "controls/ui/QvsVirCan.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::showExposed;

// A parameter control that records every call. ImageQ is painted in one
// colour (what a press paints) and ImageX answers with another, the colour of
// the value "stored" for the control.
class FakeFace : public ParameterControlFace {
public:
    FakeFace(int kind, bool takesPress)
        : takesPress_(takesPress)
    {
        // The size must be set before picture() is called, because that builds a pixmap of width
        // by Height. Left and Top are not zero so that the added page offset shows up in the
        // recorded positions.
        width = 40;
        Height = 24;
        Left = 200;
        Top = 40;
        CntType = kind;
        ImageQ = picture(Qt::red);
    }

    QStringList calls;
    // Tests change this between events. Seeing the new colour proves that the canvas asked ImageX
    // again instead of reusing an old picture.
    QColor stored = Qt::blue;

    bool EH_MouseDown(int ch, int layer, int x, int y) override
    {
        log("down", ch, layer, x, y);
        return takesPress_;
    }
    void EH_MouseDrag(int ch, int layer, int x, int y) override { log("drag", ch, layer, x, y); }
    void EH_MouseUp(int ch, int layer, int x, int y) override { log("up", ch, layer, x, y); }
    // The sign is appended to the entry log() has just made. The answer is false on purpose, so a
    // canvas that returns true cannot be passing it on.
    bool EH_MouseWheel(int ch, int layer, int x, int y, int delta) override
    {
        log("wheel", ch, layer, x, y);
        calls.last() += QStringLiteral(" %1").arg(delta > 0 ? "+" : "-");
        return false;
    }
    // Overwrites ImageQ, so the red of a press is gone after the first call. The returned
    // reference is to that member and shows the latest picture.
    const QPixmap& ImageX(int ch, int layer) override
    {
        calls << QStringLiteral("imageX %1 %2").arg(ch).arg(layer);
        ImageQ = picture(stored);
        return ImageQ;
    }

    QPixmap picture(const QColor& colour) const
    {
        QPixmap p(width, Height);
        p.fill(colour);
        return p;
    }

private:
    void log(const char* what, int ch, int layer, int x, int y)
    {
        calls << QStringLiteral("%1 %2 %3 %4,%5").arg(QLatin1String(what)).arg(ch).arg(layer).arg(x).arg(y);
    }
    bool takesPress_;
};

// The surface must exist already. The point (3, 3) lies inside the faces of both sizes used here.
QColor shown(const QvsVirCan& canvas) { return canvas.Surface().pixelColor(3, 3); }

TEST(QvsVirCan, InitializeTakesTheControlsSizeAndRebinds)
{
    QvsVirCan canvas;
    canvas.resize(300, 10);
    EXPECT_EQ(canvas.QVSC(), nullptr);
    EXPECT_FALSE(canvas.Event_MouseDown(1, 1)) << "an unbound canvas takes nothing";
    EXPECT_TRUE(canvas.Event_MouseWheel(1, 1, 0, 1));

    FakeFace first(5, true);
    canvas.Initialize(first, 3, 2);
    EXPECT_EQ(canvas.size(), QSize(40, 24));
    EXPECT_EQ(canvas.QVSC(), &first);
    EXPECT_EQ(canvas.CH, 3);
    EXPECT_EQ(canvas.LR, 2);

    FakeFace second(5, true);
    second.width = 60;
    second.Height = 14;
    canvas.Initialize(second, 0, 1);
    EXPECT_EQ(canvas.size(), QSize(60, 14));
    // Page position is the control's Left and Top plus the canvas position: 200 + 5 and 40 + 5.
    canvas.Event_MouseDown(5, 5);
    EXPECT_TRUE(first.calls.isEmpty()) << "the earlier control is dropped";
    EXPECT_EQ(second.calls, QStringList{"down 0 1 205,45"});
}

TEST(QvsVirCan, PassesPositionsInPageCoordinatesAndShowsTheStoredPicture)
{
    FakeFace face(5, true);
    QvsVirCan canvas;
    canvas.Initialize(face, 7, 1);

    EXPECT_TRUE(canvas.Event_MouseDown(5, 5));
    // The surface may still be null here, since nothing has had to draw it yet.
    EXPECT_TRUE(canvas.Surface().isNull() || shown(canvas) != QColor(Qt::red)) << "a knob shows nothing at the press";
    face.stored = Qt::green;
    canvas.Event_MouseDrag(10, -3);
    EXPECT_EQ(shown(canvas), QColor(Qt::green));
    face.stored = Qt::yellow;
    // Row 30 is below the 24-pixel canvas and the drag to -3 was above it. Both are passed on
    // without clamping, as 40 + 30 = 70 and 40 - 3 = 37.
    canvas.Event_MouseUp(12, 30);
    EXPECT_EQ(shown(canvas), QColor(Qt::yellow));
    EXPECT_EQ(face.calls, (QStringList{"down 7 1 205,45", "drag 7 1 210,37", "imageX 7 1", "up 7 1 212,70",
                                       "imageX 7 1"}));
}

TEST(QvsVirCan, LedAndPushButtonShowTheirPictureAtThePress)
{
    const struct {
        int kind;
        bool taken, showsAtPress;
    } cases[] = {{1, true, true}, {11, true, true}, {5, true, false}, {1, false, false}, {11, false, false}};
    for (const auto& c : cases) {
        FakeFace face(c.kind, c.taken);
        QvsVirCan canvas;
        canvas.Initialize(face, 0, 0);
        EXPECT_EQ(canvas.Event_MouseDown(1, 1), c.taken) << c.kind;
        // Red can only come from the ImageQ made in the constructor, since ImageX would have
        // turned it blue.
        const bool red = !canvas.Surface().isNull() && shown(canvas) == QColor(Qt::red);
        EXPECT_EQ(red, c.showsAtPress) << "kind " << c.kind << (c.taken ? " taken" : " refused");
        EXPECT_EQ(face.calls.size(), 1) << "no ImageX at the press, kind " << c.kind;
    }
}

TEST(QvsVirCan, WheelIsAlwaysHandledAndRedrawsTheStoredPicture)
{
    FakeFace face(5, true);
    QvsVirCan canvas;
    canvas.Initialize(face, 2, 3);
    EXPECT_TRUE(canvas.Event_MouseWheel(1, 2, 0, 1));
    EXPECT_TRUE(canvas.Event_MouseWheel(1, 2, 0, -1));
    EXPECT_EQ(shown(canvas), QColor(Qt::blue)) << "the unchanged stored value is drawn again";
    EXPECT_EQ(face.calls, (QStringList{"wheel 2 3 201,42 +", "imageX 2 3", "wheel 2 3 201,42 -", "imageX 2 3"}));
}

TEST(QvsVirCan, PaintDrawsTheStoredPictureOnlyWhileVisible)
{
    FakeFace face(5, true);
    QWidget host;
    auto* canvas = new QvsVirCan(&host);
    canvas->Initialize(face, 4, 0);
    canvas->grab();
    EXPECT_TRUE(face.calls.isEmpty()) << "hidden: nothing asked";

    ASSERT_TRUE(showExposed(host));
    // Set after the window is shown, so cyan can only come from a paint that asks for the picture
    // anew.
    face.stored = Qt::cyan;
    const QImage painted = canvas->grab().toImage();
    EXPECT_EQ(painted.pixelColor(3, 3), QColor(Qt::cyan));
    EXPECT_TRUE(face.calls.contains(QStringLiteral("imageX 4 0")));
}

TEST(QvsVirCan, QtEventsReachTheControlOnlyAfterATakenPress)
{
    const struct {
        bool taken;
        QStringList calls;
    } cases[] = {
        {false, {"down 1 0 205,45"}},
        {true, {"down 1 0 205,45", "drag 1 0 215,45", "up 1 0 215,45"}},
    };
    // Paints add imageX entries at moments the test does not control, so only the mouse calls are
    // compared.
    const QRegularExpression handlers(QStringLiteral("^(down|drag|up) "));
    for (const auto& c : cases) {
        // Declared before the host, so the host and its canvas are destroyed first and the canvas
        // never outlives its control.
        FakeFace face(5, c.taken);
        QWidget host;
        auto* canvas = new QvsVirCan(&host);
        canvas->Initialize(face, 1, 0);
        ASSERT_TRUE(showExposed(host));
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(canvas, QPoint(15, 5));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(15, 5));
        EXPECT_EQ(face.calls.filter(handlers), c.calls) << (c.taken ? "taken" : "refused");
    }

    FakeFace face(5, true);
    QvsVirCan canvas;
    canvas.Initialize(face, 0, 0);
    QWheelEvent event(QPointF(3, 4), QPointF(3, 4), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Starts the event as not accepted, so the accepted state checked below must come from its
    // delivery.
    event.ignore();
    QApplication::sendEvent(&canvas, &event);
    EXPECT_TRUE(event.isAccepted());
    // The wheel entry comes first and the imageX entry after it. Qt's -120 arrives as a plus, so
    // the canvas flips the sign on the way.
    EXPECT_EQ(face.calls.first(), QStringLiteral("wheel 0 0 203,44 +")) << "scrolling down is a positive delta";
}

TEST(QvsVirCan, ClosingDropsTheControl)
{
    FakeFace face(5, true);
    QWidget host;
    auto* canvas = new QvsVirCan(&host);
    canvas->Initialize(face, 0, 0);
    ASSERT_TRUE(showExposed(host));
    // Closing hides the canvas and also unbinds it, after which a press is refused as on a canvas
    // that was never initialized.
    canvas->close();
    EXPECT_EQ(canvas->QVSC(), nullptr);
    // Drops the entries made by painting while the host was shown.
    face.calls.clear();
    EXPECT_FALSE(canvas->Event_MouseDown(1, 1));
    EXPECT_TRUE(face.calls.isEmpty());
}

} // namespace
