// The shared Qt wiring of the drawn controls: the contextual-click test, the
// press-taken rule and which events a control leaves to its parent.
#include "DrawnControlTesting.h"

#include "app/MacModule.h"
#include "controls/ui/CanvasControl.h"
#include "controls/ui/QvSCCont.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DrawnControlTesting::showExposed;

// MACX switches the rule at run time, so one build can check both platforms. Left with Control
// counts as contextual in the rows where mac is false, and left with Meta in the rows where it is
// true.
TEST(CanvasControl, ContextualClickIsRightOrControlLeft)
{
    const struct {
        bool mac;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool contextual;
    } cases[] = {
        {false, Qt::RightButton, Qt::NoModifier, true},     {false, Qt::LeftButton, Qt::NoModifier, false},
        {false, Qt::LeftButton, Qt::ControlModifier, true}, {false, Qt::LeftButton, Qt::MetaModifier, false},
        {false, Qt::MiddleButton, Qt::ControlModifier, false},
        // Qt reports the Mac's Control key as Meta and its Command key as Control.
        {true, Qt::RightButton, Qt::NoModifier, true},      {true, Qt::LeftButton, Qt::MetaModifier, true},
        {true, Qt::LeftButton, Qt::ControlModifier, false},
    };
    // MACX is a global that the loop overwrites for each row, so its value is kept here and put
    // back at the end. Without that, later tests in the same process would run with the last row's
    // setting, true. The loop uses EXPECT rather than ASSERT, so a failing row can't skip the
    // restore.
    const bool wasMac = MacModule::MACX;
    for (const auto& c : cases) {
        MacModule::MACX = c.mac;
        const QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), c.button, c.button,
                                c.modifiers);
        EXPECT_EQ(CanvasControl::IsContextualClick(press), c.contextual)
            << c.mac << " " << int(c.button) << " " << int(c.modifiers);
        // The parameter controls' hosts ask the same question.
        EXPECT_EQ(QvSCCont::IsContextClick(press), c.contextual);
    }
    MacModule::MACX = wasMac;
}

// A real CanvasControl whose overridden hooks write each call to a log as text. One vector
// comparison then checks which hooks ran, in what order and with which coordinates.
class Recorder : public CanvasControl {
public:
    Recorder(unsigned options, QWidget* parent) : CanvasControl(options, parent) {}
    // The answer canvasPress gives the base class. A test sets it to false between gestures to
    // decline the next press.
    bool take = true;
    bool handleWheel = false;
    std::vector<std::string> log;

protected:
    bool canvasPress(int x, int y, bool contextual) override
    {
        // Logged before the answer is returned, so a declined press shows in the log as well.
        log.push_back("press " + std::to_string(x) + " " + std::to_string(y) + (contextual ? " contextual" : ""));
        return take;
    }
    void canvasDrag(int x, int y) override { log.push_back("drag " + std::to_string(x) + " " + std::to_string(y)); }
    void canvasRelease(int x, int y) override
    {
        log.push_back("release " + std::to_string(x) + " " + std::to_string(y));
    }
    bool canvasWheel(int, int, int dx, int dy) override
    {
        // The position is left out; the tests compare the turn's direction and size.
        log.push_back("wheel " + std::to_string(dx) + " " + std::to_string(dy));
        return handleWheel;
    }
    void canvasHover(int x, int y) override { log.push_back("hover " + std::to_string(x) + " " + std::to_string(y)); }
};

// The parent sees what a control leaves to it.
class Parent : public QWidget {
public:
    std::vector<std::string> log;

protected:
    // These handlers don't call ignore(), so an event that climbs to the parent ends here.
    // Releases have no handler, so one passed up leaves no trace in the log.
    void mousePressEvent(QMouseEvent*) override { log.push_back("press"); }
    void mouseMoveEvent(QMouseEvent*) override { log.push_back("move"); }
    void wheelEvent(QWheelEvent*) override { log.push_back("wheel"); }
};

// The parent is 100 wide and each control 50, so two controls can sit side by side without one
// covering the other's clicks.
class ShownCanvas : public ::testing::Test {
protected:
    ShownCanvas() { parent.resize(100, 60); }
    // A control in the left or right half of the parent.
    Recorder* place(unsigned options, int left = 0)
    {
        // The parent owns the control and deletes it with the fixture. Call place() before the
        // parent is shown: Qt keeps a child added to a visible parent hidden until it is shown
        // itself.
        auto* c = new Recorder(options, &parent);
        c->setGeometry(left, 0, 50, 30);
        return c;
    }
    Parent parent;
};

TEST_F(ShownCanvas, OnlyATakenPressHasItsMovesAndReleaseDelivered)
{
    auto* c = place(CanvasControl::TakesDrags);
    ASSERT_TRUE(showExposed(parent));

    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(c, QPoint(7, 8));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(9, 10));
    // The second gesture is declined. Its press is logged, but the move to 3 4 and the release
    // that follow must add nothing.
    c->take = false;
    QTest::mousePress(c, Qt::RightButton, {}, QPoint(1, 2));
    QTest::mouseMove(c, QPoint(3, 4));
    QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(3, 4));
    EXPECT_EQ(c->log, (std::vector<std::string>{"press 5 6", "drag 7 8", "release 9 10", "press 1 2 contextual"}));
    // A declined press isn't handed on either: neither it nor the move after it reaches the
    // parent.
    EXPECT_TRUE(parent.log.empty());
}

TEST_F(ShownCanvas, AHoveringControlHearsEveryMoveThatNoTakenPressOwns)
{
    auto* c = place(CanvasControl::TakesDrags | CanvasControl::TakesHovers);
    ASSERT_TRUE(showExposed(parent));

    QTest::mouseMove(c, QPoint(3, 4));
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(c, QPoint(7, 8));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(9, 10));
    // From here presses are declined. The button goes down at 1 2 and is not released, yet the
    // move to 11 12 is logged as a hover, because it is the taken press and not the held button
    // that turns moves into drags.
    c->take = false;
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(1, 2));
    QTest::mouseMove(c, QPoint(11, 12));
    EXPECT_EQ(c->log, (std::vector<std::string>{"hover 3 4", "press 5 6", "drag 7 8", "release 9 10", "press 1 2",
                                                "hover 11 12"}));
    EXPECT_TRUE(parent.log.empty());
}

TEST_F(ShownCanvas, WheelTurnsRoundAndIsAcceptedOnlyWhenHandled)
{
    auto* c = place(CanvasControl::PressAndRelease);
    ASSERT_TRUE(showExposed(parent));
    for (const bool handled : {true, false}) {
        c->handleWheel = handled;
        // Built anew in each pass, since delivery writes the accepted flag into the event. The
        // angle of +120 must reach the hook as -120 whether or not the hook handles it.
        QWheelEvent turn(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &turn);
        EXPECT_EQ(turn.isAccepted(), handled);
    }
    EXPECT_EQ(c->log, (std::vector<std::string>{"wheel 0 -120", "wheel 0 -120"}));
}

TEST_F(ShownCanvas, MovesAndOtherButtonsGoToTheParentWhenNotTaken)
{
    auto* clicksOnly = place(CanvasControl::PressAndRelease);
    auto* leftOnly = place(CanvasControl::TakesDrags | CanvasControl::LeftButtonOnly, 50);
    ASSERT_TRUE(showExposed(parent));

    QTest::mousePress(clicksOnly, Qt::LeftButton, {}, QPoint(5, 5));
    // Without TakesDrags the move climbs to the parent even though the press was taken, while the
    // release at 6 6 still reaches the control.
    QTest::mouseMove(clicksOnly, QPoint(6, 6));
    QTest::mouseRelease(clicksOnly, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(clicksOnly->log, (std::vector<std::string>{"press 5 5", "release 6 6"}));
    EXPECT_EQ(parent.log, std::vector<std::string>{"move"});

    parent.log.clear();
    QTest::mousePress(leftOnly, Qt::LeftButton, {}, QPoint(5, 5));
    // Letting go of the right button must not end the left button's press: nothing is logged here,
    // and the left release at 7 7 is still delivered.
    QTest::mouseRelease(leftOnly, Qt::RightButton, {}, QPoint(6, 6));
    QTest::mouseRelease(leftOnly, Qt::LeftButton, {}, QPoint(7, 7));
    // LeftButtonOnly sends this press to the parent without asking canvasPress, so the control's
    // log doesn't grow.
    QTest::mousePress(leftOnly, Qt::RightButton, {}, QPoint(8, 8));
    EXPECT_EQ(leftOnly->log, (std::vector<std::string>{"press 5 5", "release 7 7"}));
    EXPECT_EQ(parent.log, std::vector<std::string>{"press"});
}

} // namespace
