// The step-sequencer grid as a user meets it: presses, drags and wheel turns
// on its bands change the steps and raise one event per changed value, and
// every value is drawn in its row's colours and sizes.
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/SeqClass.h"
#include "controls/ControlPreferences.h"
#include "controls/ParameterFamily.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace seq_grid_test {

// Columns are 36 wide; the bands at scale 1.0 without the header bar.
constexpr int NoteTop = 30;
// The band tops are y coordinates inside the grid widget, and the tests reach into a band by
// adding to them. VelTop + 64 = 379, for example, is the velocity baseline, and y = 305 lies in
// the gap between the note and velocity bands.
constexpr int VelTop = 315;
constexpr int DurTop = 473;
constexpr int BeatTop = 518;
constexpr int ScrollTop = 563;
// Centre x of a column, so mid(2) = 90. It names the step itself only while the grid is scrolled
// to its start, since it takes no account of Step_Left.
int mid(int step) { return step * 36 + 18; }

// The grid as the arpeggiator editor holds it: at (6, 115) in an 828-wide
// window, initialised editable at scale 1.0 without the header bar and sized
// to the window, so 22 columns show; 16 steps.
class SeqGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This entry is the wheel step. It must not be 0 here, because its sign and size decide
        // what a turn adds.
        ControlPreferences::Pref_Control[0] = 1;
        Arp_Module::SeqDrawSteps = false;
        host.resize(828, 700);
        grid = new SeqClass(&host);
        grid->move(6, 115);
        grid->InitializeMe(1.0f, true, false, true);
        grid->InitializePar(ParameterFamily::ProgramCommon);
        grid->ResizeMe(host.width(), host.height());
        grid->SetStepNum(16);
        // Recording starts only after the set-up calls, so each test sees just the events of its
        // own actions.
        record(*grid);
        events.clear();
    }
    void TearDown() override
    {
        // Both settings are static and outlive the fixture, so they are put back for whatever test
        // runs next in the process.
        ControlPreferences::Pref_Control[0] = 0;
        Arp_Module::SeqDrawSteps = false;
    }
    // Turns every signal into one line of text such as "note 2 20" (row, step, value), so a test
    // can compare order, count and content in a single vector comparison. A second grid can be
    // recorded into the same list.
    void record(SeqClass& g)
    {
        auto step = [this](const char* name) {
            return [this, name](int s, int v) {
                // The parentheses matter: name and " " are both plain C strings and cannot be
                // added to each other, so the std::string has to be formed first.
                events.push_back(name + (" " + std::to_string(s)) + " " + std::to_string(v));
            };
        };
        QObject::connect(&g, &SeqClass::Changed_Note, step("note"));
        QObject::connect(&g, &SeqClass::Changed_Vel, step("vel"));
        QObject::connect(&g, &SeqClass::Changed_Dur, step("dur"));
        QObject::connect(&g, &SeqClass::Changed_Beat, step("beat"));
        QObject::connect(&g, &SeqClass::Changed_StepNum,
                         [this](int n) { events.push_back("steps " + std::to_string(n)); });
        QObject::connect(&g, &SeqClass::EditClick, [this] { events.push_back("click"); });
    }
    void press(int x, int y) { QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    void move(int x, int y) { QTest::mouseMove(grid, QPoint(x, y)); }
    void release(int x, int y) { QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    // A turn towards the user has a negative angle; it counts as a positive
    // delta, the way the wheel-step preference counts it.
    bool wheel(int x, int y, int angle, int angleX = 0)
    {
        // The angle is in eighths of a degree, so 120 is one notch of a common wheel. The pixel
        // delta stays empty, which leaves the angle as the only source of direction.
        QWheelEvent event(QPointF(x, y), grid->mapToGlobal(QPointF(x, y)), QPoint(), QPoint(angleX, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Events start out accepted. Clearing the flag keeps that default from passing for a turn
        // the grid has handled.
        event.setAccepted(false);
        QApplication::sendEvent(grid, &event);
        return event.isAccepted();
    }
    // The pixels of a row of the face, inside one column, in either colour.
    static int widthIn(const QImage& face, int step, int y, QColor a, QColor b)
    {
        // Counts fill and outline pixels together, so the result is the drawn width of a shape
        // including its border.
        int n = 0;
        for (int x = step * 36; x < step * 36 + 36; ++x)
            n += face.pixelColor(x, y) == a || face.pixelColor(x, y) == b;
        return n;
    }

    QWidget host;
    // Belongs to host, its parent widget, so no test deletes it.
    SeqClass* grid = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// The expected notes and velocities follow start value + pixels moved up / 2, cut towards zero,
// and always measured from the press. Note 10 moved 21 up gives 20.5, so 20; then 1 below the
// press gives 9.5, so 9. Velocity 0 moved 21 down gives -10.5, so -10.
TEST_F(SeqGrid, DragsChangeThePressedStepByTheRowsRule)
{
    grid->set_NOTE(2, 10);
    // Step 1 needs a velocity other than 0: silencing it must raise an event, while step 4,
    // already at 0, must raise none.
    grid->set_VEL(1, 30);
    grid->set_BEAT(5, 4);
    events.clear();
    struct Case {
        const char* name;
        QPoint pressed;
        std::vector<QPoint> moves;
        Events raised;
    };
    const Case cases[] = {
        {"note: 21 pixels up, then 1 down from the press", {mid(2), 200}, {{mid(2), 179}, {mid(2), 201}},
         {"note 2 20", "note 2 9"}},
        {"velocity below zero", {mid(0), 380}, {{mid(0), 401}}, {"vel 0 -10"}},
        {"velocity caption strip silences, no drag follows", {mid(1), 450}, {{mid(1), 300}}, {"vel 1 0"}},
        {"caption strip of a silent step", {mid(4), 450}, {}, {}},
        {"duration: the distance from the column's left edge", {mid(3), 480},
         {{3 * 36 + 30, 480}, {3 * 36 + 150, 480}, {3 * 36 - 8, 480}},
         {"dur 3 30", "dur 3 100", "dur 3 0"}},
        {"beat held to 1..64", {mid(5), 530}, {{5 * 36 + 30, 530}, {5 * 36 - 1, 530}, {5 * 36 + 400, 530}},
         {"beat 5 30", "beat 5 1", "beat 5 64"}},
        {"the gap between two bands", {mid(2), 305}, {{mid(2), 200}}, {}},
        {"beyond the last step", {16 * 36 + 10, 200}, {{16 * 36 + 10, 100}}, {}},
    };
    // The cases share one grid and its values are not reset between them, so each case works on a
    // step whose starting value it knows.
    for (const Case& c : cases) {
        events.clear();
        press(c.pressed.x(), c.pressed.y());
        for (QPoint p : c.moves)
            move(p.x(), p.y());
        // The release is at the press point, not at the last move. No event is expected for it, so
        // letting go must not recompute the value.
        release(c.pressed.x(), c.pressed.y());
        EXPECT_EQ(events, c.raised) << c.name;
    }
}

TEST_F(SeqGrid, DrawModeWritesThePressedValueIntoEveryStepThePointerPasses)
{
    grid->SetStepNum(5);
    grid->set_NOTE(0, 10);
    // Step 3 already holds the value the drag will write: 10 + 10 pixels / 2 = 15. It therefore
    // raises no event when the pointer passes it.
    grid->set_NOTE(3, 15);
    events.clear();
    Arp_Module::SeqDrawSteps = true;
    press(mid(0), 200);
    for (int step = 0; step < 5; ++step)
        move(mid(step), 190);
    move(mid(5), 100); // beyond the steps: this move does nothing
    // Still measured from the press at y = 200, so 20 pixels up make 10 + 10 = 20, written to the
    // step now under the pointer.
    move(mid(4), 180);
    release(mid(4), 180);
    EXPECT_EQ(events, (Events{"note 0 15", "note 1 15", "note 2 15", "note 4 15", "note 4 20"}));

    // "Slider" keeps the drag on the pressed step wherever the pointer goes.
    Arp_Module::SeqDrawSteps = false;
    events.clear();
    press(mid(1), 200);
    // Step 1 holds 15 from the drawing above, and 30 pixels up add 15. The event names step 1
    // although the pointer is over step 3.
    move(mid(3), 170);
    release(mid(3), 170);
    EXPECT_EQ(events, (Events{"note 1 30"}));
}

TEST_F(SeqGrid, AWheelTurnStepsTheValueUnderItByOneUnit)
{
    struct Case {
        const char* name;
        int wheelStep;
        QPoint at;
        int angle, angleX;
        bool accepted;
        Events raised;
    };
    // The order of the cases matters, since note 2 carries over from one to the next: 1, 2, 1, 0.
    // The beat case turns away from the user, yet the unset 0 ends at 1, the lowest beat.
    const Case cases[] = {
        {"towards the user adds", 1, {mid(2), 200}, -120, 0, true, {"note 2 1"}},
        {"the size of the turn does not matter", 1, {mid(2), 200}, -960, 0, true, {"note 2 2"}},
        {"away subtracts", 1, {mid(2), 200}, 15, 0, true, {"note 2 1"}},
        {"a turned-round preference", -1, {mid(2), 200}, -120, 0, true, {"note 2 0"}},
        {"sideways only", 1, {mid(2), 200}, 0, 120, true, {}},
        {"beat of a never-set step", 1, {mid(0), 530}, 120, 0, true, {"beat 0 1"}},
        {"duration held at 0", 1, {mid(0), 480}, 120, 0, true, {}},
        {"a gap", 1, {mid(2), 305}, -120, 0, true, {}},
        {"beyond the last step: the window scrolls", 1, {16 * 36 + 5, 200}, -120, 0, false, {}},
    };
    for (const Case& c : cases) {
        events.clear();
        ControlPreferences::Pref_Control[0] = c.wheelStep;
        // Acceptance is checked apart from the events: a turn over a gap or a value at its limit
        // is taken without any change, and only one beyond the last step is left to the parent.
        EXPECT_EQ(wheel(c.at.x(), c.at.y(), c.angle, c.angleX), c.accepted) << c.name;
        EXPECT_EQ(events, c.raised) << c.name;
    }
}

TEST_F(SeqGrid, AGridNotEditableOnlyReportsAClickAndAnInactiveOneNothing)
{
    grid->InitializeMe(1.0f, false, false, true);
    grid->SetStepNum(16);
    events.clear();
    press(mid(2), 200);
    move(mid(2), 100);
    release(mid(2), 100);
    // The turn is still accepted, so it does not scroll the window, although it changes nothing.
    EXPECT_TRUE(wheel(mid(2), 200, -120));
    EXPECT_EQ(events, (Events{"click"}));
    // The missing events alone would not show that the stored value was left untouched.
    EXPECT_EQ(grid->Model().ValueNOTE[2], 0);

    // Lives on the stack with host as parent. It is destroyed before host, and so takes itself off
    // host's list of children in time.
    SeqClass fresh(&host);
    record(fresh);
    events.clear();
    fresh.resize(200, 600);
    QTest::mouseClick(&fresh, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(fresh.Face().pixelColor(10, 200).alpha(), 0) << "nothing is drawn before the grid is activated";
}

TEST_F(SeqGrid, TheScrollBarDragMovesTheFirstShownStepWithinTheSteps)
{
    // 30 steps on 22 columns: the thumb is 580 wide and moves 26.5 pixels per
    // step over 8 steps.
    grid->SetStepNum(30);
    // Any row inside the scroll bar would do; only the x of the drag counts.
    const int y = ScrollTop + 9;
    press(300, y);
    std::vector<int> firsts;
    // Moves are measured from the press at 300 and rounded to the nearest step: 10 pixels are 0.38
    // steps and give 0, 20 are 0.75 and give 1, 80 are 3.02 and give 3. The far positions are held
    // at 8 = 30 - 22 and at 0.
    for (int x : {310, 327, 380, 2000, 320, -2000}) {
        move(x, y);
        firsts.push_back(grid->Model().Step_Left);
    }
    release(0, y);
    EXPECT_EQ(firsts, (std::vector<int>{0, 1, 3, 8, 1, 0}));

    grid->SetStepNum(8);
    press(300, y);
    move(900, y);
    EXPECT_EQ(grid->Model().Step_Left, 0) << "all steps fit";
}

TEST_F(SeqGrid, EachRowIsDrawnInItsColoursAndSizes)
{
    // Each row is one step, as note, velocity, duration and beat. The extremes lie side by side,
    // and velocity reaches -128 where note stops at -127.
    const int values[3][4] = {{127, 127, 100, 1}, {-127, -128, 0, 4}, {0, 0, 50, 0}};
    for (int s = 0; s < 3; ++s) {
        grid->set_NOTE(s, values[s][0]);
        grid->set_VEL(s, values[s][1]);
        grid->set_DUR(s, values[s][2]);
        grid->set_BEAT(s, values[s][3]);
    }
    const QImage face = grid->Face();
    const QColor strip(20, 22, 24), black(0, 0, 0), frame(65, 65, 65), caption(64, 64, 64);
    const QColor noteFrame(140, 140, 140), bar(62, 31, 0), barFrame(100, 50, 0);
    struct Pixel {
        const char* what;
        int x, y;
        QColor colour;
    };
    // Positions follow from the values: notes 127 and -127 are drawn 255 pixels apart, and
    // velocity grows up or down from a baseline 64 pixels below its band's top.
    const Pixel pixels[] = {
        {"step-number strip", 2, 2, strip},
        {"background right of the last step", 16 * 36 + 10, 200, strip},
        {"scroll bar when every step fits", 100, ScrollTop + 9, strip},
        {"cell frame", 0, 100, frame},
        {"cell", 18, 100, black},
        {"note 127 at the top", 3, NoteTop + 7, caption},
        {"its outline", 18, NoteTop, noteFrame},
        {"note -127 at the bottom", 36 + 3, NoteTop + 255 + 7, caption},
        {"its outline", mid(1), NoteTop + 255, noteFrame},
        {"velocity 127 fills the upper half", 18, VelTop + 30, bar},
        {"the baseline", 18, VelTop + 64, barFrame},
        {"nothing below it", 18, VelTop + 90, black},
        {"velocity -128 below the baseline", mid(1), VelTop + 120, bar},
        {"nothing above it", mid(1), VelTop + 30, black},
        {"velocity 0: above the baseline", mid(2), VelTop + 63, black},
        {"velocity 0: the baseline", mid(2), VelTop + 64, barFrame},
        {"velocity 0: below it", mid(2), VelTop + 65, black},
        {"velocity caption strip", 3, VelTop + 140, caption},
        {"beat box", 18, BeatTop + 7, QColor(0, 73, 108)},
        {"beat box outline", 18, BeatTop + 5, QColor(0, 128, 192)},
        {"duration capsule", 18, DurTop + 7, QColor(0, 62, 91)},
        {"duration capsule outline", 18, DurTop + 3, QColor(0, 106, 157)},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(face.pixelColor(p.x, p.y), p.colour) << p.what;
    EXPECT_EQ(face.pixelColor(35, 5).alpha(), 0) << "the seam between two step numbers is left alone";
    EXPECT_EQ(face.pixelColor(60, 305).alpha(), 0) << "the gap between two bands is left alone";

    const QColor capsule(0, 62, 91), capsuleFrame(0, 106, 157), beat(0, 73, 108), beatFrame(0, 128, 192);
    // Step 3 was never set: duration 0 and beat 0, drawn as beat 1.
    const int capsules[] = {32, 2, 19, 2};
    // A beat box is the column width divided by the beat: 36 / 4 = 9 for step 1. A beat of 0 is
    // drawn like 1, whether it was set, as in step 2, or never set.
    const int beats[] = {36, 9, 36, 36};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(widthIn(face, s, DurTop + 7, capsule, capsuleFrame), capsules[s]) << "duration of step " << s;
        EXPECT_EQ(widthIn(face, s, BeatTop + 7, beat, beatFrame), beats[s]) << "beat of step " << s;
    }

    // Scrolled to its end, the thumb lies on a black track.
    grid->SetStepNum(30);
    // The last scroll position puts the thumb 8 * 26.5 = 212 pixels in, so x = 5 shows the bare
    // track.
    grid->Model().setScroll(8);
    const QImage scrolled = grid->Face();
    EXPECT_EQ(scrolled.pixelColor(5, ScrollTop + 9), black);
    EXPECT_EQ(scrolled.pixelColor(214 + 1, ScrollTop + 9), QColor(81, 81, 81));
    EXPECT_EQ(scrolled.pixelColor(791, ScrollTop + 9), black);
}

TEST_F(SeqGrid, AnEditDrawsItsCellAsAWholeRepaintWould)
{
    const QImage before = grid->Face();
    grid->set_NOTE(5, 100);
    grid->set_DUR(6, 77);
    grid->set_VEL(7, -40);
    const QImage edited = grid->Face();
    // Guards the comparison below, which would also hold if the edits had never reached the
    // picture.
    EXPECT_NE(edited, before);
    // Asks for a full redraw, so the next Face() can be compared with the one built up by single
    // edits.
    grid->Model().RepaintWanted();
    EXPECT_EQ(grid->Face(), edited);
}

TEST_F(SeqGrid, RendersA16StepPattern)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    const int notes[] = {0, 12, 7, 19, -12, 24, 5, 0, 127, -127, 3, 10, -5, 36, 0, 12};
    for (int s = 0; s < 16; ++s) {
        grid->set_NOTE(s, notes[s]);
        // Runs evenly from 127 at step 0 down to -128 at step 15, so the picture covers the whole
        // velocity range.
        grid->set_VEL(s, 127 - 17 * s);
        // The remainder keeps durations within 0 to 100 and scatters them: 0, 37, 74, 10 and so
        // on.
        grid->set_DUR(s, (s * 37) % 101);
        grid->set_BEAT(s, s % 4 == 0 ? 1 : 1 << (s % 4));
    }
    // Grabs the host, so the picture shows the grid in its place in the window. Saving fails, and
    // the test with it, if the folder does not exist.
    EXPECT_TRUE(host.grab().save(folder + QStringLiteral("/arp-step-grid.png")));
}

} // namespace seq_grid_test
