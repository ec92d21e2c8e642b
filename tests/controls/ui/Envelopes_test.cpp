// The envelope graph editors: where points and the outline lie for the layer
// window's sizes, which point a press grabs, what a drag changes and reports,
// the value text of a held point, and the painted picture.
#include "DrawnControlTesting.h"

#include "controls/ui/EnvASRClass.h"
#include "controls/ui/EnvClass.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "texts/NQ4_Labels_Scales.h"
#include "texts/NQ4_Labels_Words.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using DrawnControlTesting::difference;

// The editors as the layer window lays them out, opened.
std::unique_ptr<EnvAmpClass> ampEditor()
{
    auto e = std::make_unique<EnvAmpClass>();
    // The picture comes out 9 pixels smaller than the control both ways, 437 x 91 here: 5 pixels
    // are left free at the left and top, 4 at the right and bottom. Size and limits are in place
    // before Event_Open runs, and the positions the tests expect follow from them.
    e->resize(446, 100);
    e->MaxX = 255;
    e->MaxY = 100;
    e->Event_Open();
    return e;
}

// Levels run from 0 to 200 with 100 as the zero line, so a stored 50 stands for -50 percent and
// 200 for +100.
std::unique_ptr<EnvClass> envEditor()
{
    auto e = std::make_unique<EnvClass>();
    e->resize(446, 100);
    e->MaxX = 255;
    e->MaxY = 200;
    e->Event_Open();
    return e;
}

std::unique_ptr<EnvASRClass> asrEditor()
{
    auto e = std::make_unique<EnvASRClass>();
    e->resize(205, 48);
    // A full time of 249 gives a segment 63 pixels wide, so three full segments end at x 189 of
    // the 196 available.
    e->MaxX = 249;
    e->MaxY = 100;
    e->Event_Open();
    return e;
}

// Sets values by position in the lists, the first entry going to point 1, since point 0 is the
// fixed start. A list may be empty or short: points without an entry keep what they had. The
// setters store without painting, so PaintMe has to follow before SLF shows the new values.
void load(EnvelopeEditorBase& e, const std::vector<int>& times, const std::vector<int>& levels)
{
    for (size_t i = 0; i < times.size(); ++i)
        e.SetValueX(int(i) + 1, times[i]);
    for (size_t i = 0; i < levels.size(); ++i)
        e.SetValueY(int(i) + 1, levels[i]);
    e.PaintMe();
    e.ParEnvel();
}

// Where the press of a point lands on the control.
QPoint pointAt(const EnvelopeEditorBase& e, int point) { return QPoint(e.XX[point] + e.Eleft, e.YY[point] + e.ETop); }

// The colour a flat area of the picture takes once the glass lies over it.
QRgb glassed(const EnvelopeEditorBase& e, const QColor& colour, int x, int y)
{
    // The glass is laid over a picture of the full graph size and read at the same x and y as the
    // pixel under test, so the comparison holds even where the shading depends on the position.
    // The painter must end before the pixel is read.
    QImage flat(e.EWidth, e.EHeight, QImage::Format_RGB32);
    flat.fill(colour);
    QPainter g(&flat);
    Global_Module::SetGlass_1(g, 0, 0, e.EWidth, e.EHeight, 46);
    g.end();
    return flat.pixel(x, y);
}

// The graph as the control's surface shows it.
QImage shownGraph(const EnvelopeEditorBase& e)
{
    // The conversion matters because images of different formats do not compare equal, and the
    // result is compared whole with SLF.
    return e.Surface().copy(e.Eleft, e.ETop, e.EWidth, e.EHeight).convertToFormat(QImage::Format_RGB32);
}

// Both ends are included: first 1 and last 7 give seven values, hence the added 1 on the end
// iterator.
std::vector<int> row(const std::array<int, 13>& values, int first, int last)
{
    return std::vector<int>(values.begin() + first, values.begin() + last + 1);
}

TEST(Envelopes, PointPositionsForTheWindowSizes)
{
    // Segment widths are cut to whole pixels one by one and then summed. In the short amp case a
    // pixel takes a little over 4 units, so time 4 adds 0 and 5 adds 1; 0 and 1 add nothing, 8
    // adds 1, 255 adds 61 and 3 adds 0, giving 0, 1, 1, 1, 2, 63, 63. Levels 99 and 1 each lie one
    // row inside the end rows 2 and 88.
    const struct {
        const char* name;
        std::function<std::unique_ptr<EnvelopeEditorBase>()> make;
        int width, height;
        std::vector<int> times, levels; // points 1 on
        std::vector<int> xx, yy;        // points 1 on
        int yy0;
    } cases[] = {
        {"amp, full segments", ampEditor, 437, 91, {255, 255, 255, 255, 255, 255, 255},
         {100, 99, 0, 50, 1, 100, 0}, {61, 122, 183, 244, 305, 366, 427}, {2, 3, 88, 45, 87, 2, 88}, 88},
        {"amp, short segments", ampEditor, 437, 91, {4, 5, 0, 1, 8, 255, 3}, {}, {0, 1, 1, 1, 2, 63, 63}, {}, 88},
        {"env 2/3, signed levels", envEditor, 437, 91, {255, 0, 0, 0, 0, 0, 0}, {200, 100, 0, 150, 199}, {61, 61},
         {2, 45, 88, 24, 3}, 45},
        {"asr", asrEditor, 196, 39, {249, 249, 249}, {}, {63, 126, 189}, {36, 2, 36}, 36},
        {"asr, short segments", asrEditor, 196, 39, {3, 4, 249}, {}, {0, 1, 64}, {}, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = c.make();
        load(*e, c.times, c.levels);
        EXPECT_EQ(e->EWidth, c.width);
        EXPECT_EQ(e->EHeight, c.height);
        EXPECT_EQ(e->SLF.size(), QSize(c.width, c.height));
        // The expected list sets how many points are compared; an empty yy list leaves the heights
        // of that case unchecked.
        EXPECT_EQ(row(e->XX, 1, int(c.xx.size())), c.xx);
        if (!c.yy.empty())
            EXPECT_EQ(row(e->YY, 1, int(c.yy.size())), c.yy);
        EXPECT_EQ(e->XX[0], 0);
        EXPECT_EQ(e->YY[0], c.yy0);
    }
}

TEST(Envelopes, OutlineRunsThroughThePointsAndOutOfThePicture)
{
    auto amp = ampEditor();
    // Built but not loaded: the level line to the right edge still lies below.
    EXPECT_EQ(amp->Outline().at(9), QPoint(439, 93));
    load(*amp, {10, 20, 30, 40, 50, 60, 70}, {100, 80, 60, 40, 20, 10, 5});
    // The polygon starts at x -1 and ends at x 439 and row 93, all outside the 437 x 91 picture,
    // so the edges that close the shape for filling do not show as lines. Index 9, read above, is
    // the right end of the level line: two start corners, seven points, then the edge.
    QPolygon expected{{-1, 93}, {-1, 88}};
    for (int k = 1; k <= 7; ++k)
        expected << QPoint(amp->XX[k], amp->YY[k]);
    expected << QPoint(439, amp->YY[7]) << QPoint(439, 93);
    EXPECT_EQ(amp->Outline(), expected);

    auto env = envEditor();
    EXPECT_EQ(env->Outline().at(1), QPoint(-1, 45)) << "the zero line starts the envelope";

    auto asr = asrEditor();
    load(*asr, {249, 249, 249}, {});
    // The drawn base line lies on row 29, although YY holds 36 for points 1 and 3. The times move
    // the corners sideways to 63, 126 and 189, while the heights 29 and 2 are fixed. Row 42 lies
    // below the 39-row picture.
    EXPECT_EQ(asr->Outline(), QPolygon({{0, 42}, {0, 29}, {63, 29}, {126, 2}, {189, 29}, {196, 29}, {196, 42}}));
    asr->SetValueY(2, 50);
    EXPECT_EQ(asr->Outline().at(3), QPoint(126, 2)) << "levels never move the ASR outline";
}

TEST(Envelopes, OutOfRangeValuesFromCodeAreIgnoredAndRaiseNothing)
{
    auto amp = ampEditor();
    load(*amp, {100, 100, 100, 100, 100, 100, 100}, {50, 50, 50, 50, 50, 50, 50});
    QSignalSpy changedX(amp.get(), &EnvelopeEditorBase::ValueChangedX);
    QSignalSpy changedY(amp.get(), &SevenSegmentEnvelope::ValueChangedY);
    // Copies of the whole state are kept, so a refused call that shifted a neighbouring point
    // would be noticed too.
    const auto values = amp->ValueY;
    const auto yy = amp->YY;
    const auto xx = amp->XX;
    const QPolygon outline = amp->Outline();
    const QImage picture = amp->SLF;

    // The accepted range is 0 to MaxY, both included; these values lie just below it, just above
    // it and far above it.
    for (int level : {-1, 101, 1000})
        amp->SetValueY(3, level);
    amp->SetValueX(0, 77);
    EXPECT_EQ(amp->ValueY, values);
    EXPECT_EQ(amp->YY, yy);
    EXPECT_EQ(amp->ValueX[0], 0);
    EXPECT_EQ(amp->XX, xx);
    EXPECT_EQ(amp->Outline(), outline);
    // The setters do not paint, so a wrongly stored value would leave the old picture standing.
    // Painting afresh brings such a change to light.
    amp->PaintMe();
    EXPECT_EQ(amp->SLF, picture);

    // In-range values from code store, move the point, but neither paint nor report.
    amp->SetValueY(3, 100);
    amp->SetValueX(3, 300); // above MaxX: stored and drawn as it is
    EXPECT_EQ(amp->YY[3], 2);
    EXPECT_EQ(amp->ValueX[3], 300);
    // Times 100, 100 and 300 give widths of 24, 24 and 72 pixels; the last is wider than the 61 of
    // a segment at MaxX, as the time axis is not cut here.
    EXPECT_EQ(amp->XX[3], 24 + 24 + 72);
    // The picture still shows the state before the two calls; a caller who wants the new values
    // seen has to call PaintMe.
    EXPECT_EQ(amp->SLF, picture);
    EXPECT_EQ(changedX.count() + changedY.count(), 0);

    auto env = envEditor();
    // 200 equals MaxY and is taken, 201 is refused, so the stored level remains 200.
    env->SetValueY(2, 200);
    env->SetValueY(2, 201);
    EXPECT_EQ(env->ValueY[2], 200);
}

TEST(Envelopes, PressGrabsTheLowestPointWithinFivePixels)
{
    auto amp = ampEditor();
    // Segment 3 is empty, so points 2 and 3 coincide; point 0 sits at (5, 93).
    load(*amp, {100, 100, 0, 100, 100, 100, 100}, {50, 80, 80, 20, 20, 20, 0});
    const QPoint p2 = pointAt(*amp, 2);
    // The reach is a square that includes its edge: 5 pixels off on both axes still grabs, 6 on
    // one axis misses. Where points coincide the lower number wins. Point 0 cannot be grabbed even
    // by an exact hit.
    const struct {
        const char* name;
        QPoint press;
        bool grabbed;
        int point;
    } cases[] = {
        {"on two coinciding points", p2, true, 2},
        {"5 left, 5 up", p2 + QPoint(-5, -5), true, 2},
        {"5 right, 5 down", p2 + QPoint(5, 5), true, 2},
        {"6 right", p2 + QPoint(6, 0), false, 0},
        {"6 up", p2 + QPoint(0, -6), false, 0},
        {"point 0", pointAt(*amp, 0), false, 0},
        {"point 7", pointAt(*amp, 7) + QPoint(-2, 3), true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        amp->Event_MouseUp(0, 0);
        // DownIndex is put to -1 by hand so that a miss can be told from an index left by the case
        // before.
        amp->DownIndex = -1;
        const QImage before = amp->SLF;
        EXPECT_EQ(amp->Event_MouseDown(c.press.x(), c.press.y()), c.grabbed);
        EXPECT_EQ(amp->DragOn, c.grabbed);
        EXPECT_EQ(amp->Down, c.grabbed);
        EXPECT_EQ(amp->DownIndex, c.grabbed ? c.point : -1);
        EXPECT_EQ(amp->SLF, before) << "a press alone never repaints";
        if (c.grabbed) {
            // The press records the mouse position and the point's values at that moment; the drag
            // tests below measure their steps from this start and not from the previous step.
            EXPECT_EQ(QPoint(amp->CurrentX, amp->CurrentY), c.press);
            EXPECT_EQ(amp->DValX, amp->ValueX[c.point]);
            EXPECT_EQ(amp->DvalY, amp->ValueY[c.point]);
        }
    }

    // The ASR editor looks at the time axis only.
    auto asr = asrEditor();
    load(*asr, {249, 249, 249}, {});
    // The rows cover the 48-pixel control from top to bottom. In x, 5 is the left margin, 126 the
    // place of point 2, and the last 5 the edge of the reach.
    for (int y : {0, 20, 47}) {
        EXPECT_TRUE(asr->Event_MouseDown(5 + 126 + 5, y)) << y;
        EXPECT_EQ(asr->DownIndex, 2);
    }
    // No release came after the presses in the loop, so a miss has to end the earlier hold itself.
    EXPECT_FALSE(asr->Event_MouseDown(5 + 126 + 6, 10));
    EXPECT_FALSE(asr->DragOn);
}

// One mouse move of a drag and the state expected after it. A negative dy is upwards and raises
// the level. The event counts are running totals since the press, so a step that repeats the count
// before it must have raised nothing.
struct Step {
    int dx, dy;      // mouse position relative to the press
    int time, level; // the held point's values after the step
    int eventsX, eventsY;
};

// Presses on the point, plays the steps and releases. The point must have no lower-numbered point
// within 5 pixels, or that one would be grabbed instead. A failed press leaves this function only;
// the calling test goes on.
void runDrag(SevenSegmentEnvelope& e, int point, const std::vector<Step>& steps)
{
    QSignalSpy changedX(&e, &EnvelopeEditorBase::ValueChangedX);
    QSignalSpy changedY(&e, &SevenSegmentEnvelope::ValueChangedY);
    const QPoint press = pointAt(e, point);
    ASSERT_TRUE(e.Event_MouseDown(press.x(), press.y()));
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << s.dx << "," << s.dy);
        // Positions count from the press, so a step of 40 after one of 500 means moving back by
        // 460.
        e.Event_MouseDrag(press.x() + s.dx, press.y() + s.dy);
        EXPECT_EQ(e.ValueX[point], s.time);
        EXPECT_EQ(e.ValueY[point], s.level);
        EXPECT_EQ(changedX.count(), s.eventsX);
        EXPECT_EQ(changedY.count(), s.eventsY);
    }
    // The first signal argument is the point's number and the second its new value; a drag must
    // report no other point.
    for (const auto& args : changedX)
        EXPECT_EQ(args.at(0).toInt(), point);
    for (const auto& args : changedY)
        EXPECT_EQ(args.at(0).toInt(), point);
    // last() needs a non-empty list, and some drags change one axis only.
    if (!changedX.isEmpty())
        EXPECT_EQ(changedX.last().at(1).toInt(), e.ValueX[point]);
    if (!changedY.isEmpty())
        EXPECT_EQ(changedY.last().at(1).toInt(), e.ValueY[point]);
    e.Event_MouseUp(0, 0);
}

TEST(Envelopes, DragMovesInValueUnitsWithinTheLimits)
{
    auto amp = ampEditor();
    load(*amp, {100, 100, 100, 100, 100, 100, 100}, {50, 50, 50, 50, 50, 50, 50});
    const auto xxBefore = amp->XX;
    // Values count from the 100 and 50 held at the press and are cut to the limits: 400 right
    // would give 500 and becomes 255, 60 down would give -10 and becomes 0. At (500, -40) the
    // mouse moved sideways but the time stayed at 255, so the level 90 is not taken. At (500, -30)
    // x is unchanged, and the level becomes 50 + 30 = 80.
    runDrag(*amp, 3,
            {
                {40, 0, 140, 50, 1, 0},    // 40 pixels right: 40 units of time
                {40, -30, 140, 80, 1, 1},  // 30 up: 30 units of level
                {40, -80, 140, 100, 1, 2}, // level held at MaxY
                {40, -90, 140, 100, 1, 2}, // still at MaxY: nothing reported
                {400, -90, 255, 100, 2, 2},
                {500, -40, 255, 100, 2, 2}, // time at its limit: the level waits too
                {500, -30, 255, 80, 2, 3},  // a purely vertical move still counts
                {500, 60, 255, 0, 2, 4},
                {-300, 60, 0, 0, 3, 4},
            });
    EXPECT_EQ(row(amp->ValueX, 1, 7), (std::vector<int>{100, 100, 0, 100, 100, 100, 100}))
        << "only the held point's segment changes";

    // 40 units more on segment 3 move point 3 by its new width less its old
    // one, and the later points with it.
    amp->SetValueX(3, 140);
    // Each width is cut to whole pixels before subtracting: 33 for 140 units less 24 for 100 gives
    // 9.
    const int shift = int(140 * double(amp->ScaleX)) - int(100 * double(amp->ScaleX));
    EXPECT_EQ(shift, 9);
    for (int k = 3; k <= 7; ++k)
        EXPECT_EQ(amp->XX[k], xxBefore[k] + shift) << k;
    EXPECT_EQ(amp->XX[2], xxBefore[2]);

    // Envelopes 2 and 3 report the stored level, the percentage plus 100.
    auto env = envEditor();
    load(*env, {50, 50, 50, 50, 50, 50, 50}, {100, 100, 100, 100, 100, 100, 100});
    // With dx at 0 no time event may come. Level 100 less 300 stops at 0, and 100 plus 300 stops
    // at 200.
    runDrag(*env, 5, {{0, -20, 50, 120, 0, 1}, {0, 300, 50, 0, 0, 2}, {0, -300, 50, 200, 0, 3}});

    // A time loaded above MaxX comes back to MaxX at the first horizontal step.
    amp->SetValueX(6, 300);
    // 300 + 1 is cut to 255, which counts as a change and is reported once.
    runDrag(*amp, 6, {{1, 0, 255, 50, 1, 0}});
}

TEST(Envelopes, AsrDragChangesTimeOnly)
{
    auto asr = asrEditor();
    load(*asr, {100, 100, 100}, {});
    QSignalSpy changedX(asr.get(), &EnvelopeEditorBase::ValueChangedX);
    // The row 20 is arbitrary, as the ASR press goes by x alone; 5 is the left margin.
    const QPoint press(5 + asr->XX[3], 20);
    ASSERT_TRUE(asr->Event_MouseDown(press.x(), press.y()));
    asr->Event_MouseDrag(press.x() + 30, press.y() - 15);
    asr->Event_MouseDrag(press.x() + 500, press.y() + 15);
    EXPECT_EQ(asr->ValueX[3], 249);
    // No levels were loaded, so these are the editor's own fixed ones. The vertical parts of both
    // moves must leave them alone.
    EXPECT_EQ(row(asr->ValueY, 0, 3), (std::vector<int>{0, 0, 100, 0}));
    // The count has to be certain before at(0) and at(1) are read. The reports are 100 + 30 = 130,
    // then 600 cut to 249.
    ASSERT_EQ(changedX.count(), 2);
    EXPECT_EQ(changedX.at(0), (QList<QVariant>{3, 130}));
    EXPECT_EQ(changedX.at(1), (QList<QVariant>{3, 249}));
    EXPECT_EQ(row(asr->ValueX, 1, 2), (std::vector<int>{100, 100}));
}

TEST(Envelopes, HeldPointShowsItsValueTextUntilRelease)
{
    // The baseline follows the point's row: 66 for a stored level of 50, 19 for the amp level 80.
    // Points on row 2 get 15 instead, since letters standing on row 2 would be cut off by the top
    // edge. The ASR text gives the time alone, and the env text gives the stored level less 100.
    const struct {
        const char* name;
        std::function<std::unique_ptr<EnvelopeEditorBase>()> make;
        std::vector<int> times, levels;
        int point;
        QString text;
        int baseline;
    } cases[] = {
        {"env, near the top", envEditor, {20, 30, 40, 50, 60, 70, 80}, {200, 150, 100, 50, 0, 120, 100}, 1,
         NQ4_Labels_Module::PEPASR(20) + " , " + NQ4_Labels_Module::PEPPERCENT(100), 15},
        {"env, low", envEditor, {20, 30, 40, 50, 60, 70, 80}, {200, 150, 100, 50, 0, 120, 100}, 4,
         NQ4_Labels_Module::PEPASR(50) + " , " + NQ4_Labels_Module::PEPPERCENT(-50), 66},
        {"amp", ampEditor, {20, 30, 40, 50, 60, 70, 80}, {100, 80, 60, 40, 20, 10, 0}, 2,
         NQ4_Labels_Module::PEPASR(30) + " , " + NQ4_Labels_Module::PEPPERCENT(80), 19},
        {"asr delay", asrEditor, {90, 90, 90}, {}, 1, NQ4_Labels_Module::PEPASR(90), 36},
        {"asr attack", asrEditor, {90, 90, 90}, {}, 2, NQ4_Labels_Module::PEPASR(90), 15},
        {"asr release", asrEditor, {90, 90, 90}, {}, 3, NQ4_Labels_Module::PEPASR(90), 36},
    };
    // The expected texts are built with the label functions, so one literal pins down what a
    // negative percentage looks like.
    EXPECT_EQ(NQ4_Labels_Module::PEPPERCENT(-50), QStringLiteral("-50 %"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = c.make();
        load(*e, c.times, c.levels);
        const QImage idle = e->SLF;
        const QPoint press = pointAt(*e, c.point);
        ASSERT_TRUE(e->Event_MouseDown(press.x(), press.y()));
        EXPECT_EQ(e->HeldText(), c.text);
        EXPECT_EQ(e->HeldTextOrigin(), QPoint(e->XX[c.point] + 5, c.baseline));
        EXPECT_EQ(e->SLF, idle) << "the press alone shows no text";

        // A step that changes nothing but reaches the repaint shows the text.
        e->Event_MouseDrag(press.x(), press.y());
        // Values and outline are unchanged, so whatever differs from the idle picture is the text.
        // The bounds leave room for the letters' height above the baseline and for strokes
        // reaching below it.
        const QRect text = difference(e->SLF, idle);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_GE(text.left(), e->XX[c.point] + 4);
        EXPECT_GE(text.top(), c.baseline - 10);
        EXPECT_LE(text.bottom(), c.baseline + 3);
        EXPECT_EQ(shownGraph(*e), e->SLF);

        e->Event_MouseUp(press.x(), press.y());
        EXPECT_FALSE(e->Down);
        EXPECT_FALSE(e->DragOn);
        // The release itself must repaint; otherwise the text would stay in the picture.
        EXPECT_EQ(e->SLF, idle);
        EXPECT_EQ(shownGraph(*e), idle);
    }
}

TEST(Envelopes, NewPressStartsFromFreshMousePositions)
{
    // The second hold moves the mouse to the very position the first hold
    // ended at; both axes must still count.
    auto amp = ampEditor();
    load(*amp, {100, 100, 100, 100, 100, 100, 100}, {50, 50, 50, 50, 50, 50, 50});
    runDrag(*amp, 4, {{10, -10, 110, 60, 1, 1}});
    // Restoring both values puts the point back on its old pixel, so the second press and move
    // repeat the first to the pixel. A mouse position remembered from the first hold would make
    // the move look like none.
    amp->SetValueX(4, 100);
    amp->SetValueY(4, 50);
    runDrag(*amp, 4, {{10, -10, 110, 60, 1, 1}});

    auto asr = asrEditor();
    load(*asr, {100, 100, 100}, {});
    QSignalSpy changedX(asr.get(), &EnvelopeEditorBase::ValueChangedX);
    for (int hold = 0; hold < 2; ++hold) {
        // Setting the time from code raises no signal, so the count of 2 at the end comes from the
        // two drags alone.
        asr->SetValueX(1, 100);
        const int x = 5 + asr->XX[1];
        ASSERT_TRUE(asr->Event_MouseDown(x, 30));
        asr->Event_MouseDrag(x + 7, 30);
        asr->Event_MouseUp(x + 7, 30);
        EXPECT_EQ(asr->ValueX[1], 107) << hold;
    }
    EXPECT_EQ(changedX.count(), 2);
}

TEST(Envelopes, TimeOnlyChangeIsRepainted)
{
    // A point at level 0 dragged right and below its press: the level stays,
    // the time changes, and the picture follows at once.
    auto amp = ampEditor();
    load(*amp, {100, 100, 100, 100, 100, 100, 100}, {50, 50, 0, 50, 50, 50, 50});
    const QPoint press = pointAt(*amp, 3);
    ASSERT_TRUE(amp->Event_MouseDown(press.x(), press.y()));
    QSignalSpy changedX(amp.get(), &EnvelopeEditorBase::ValueChangedX);
    QSignalSpy changedY(amp.get(), &SevenSegmentEnvelope::ValueChangedY);
    // Level 0 less 10 is cut to 0, so only the time changes, from 100 to 140.
    amp->Event_MouseDrag(press.x() + 40, press.y() + 10);
    EXPECT_EQ(changedX.count(), 1);
    EXPECT_EQ(changedY.count(), 0);
    EXPECT_EQ(amp->ValueX[3], 140);

    auto twin = ampEditor();
    load(*twin, {100, 100, 140, 100, 100, 100, 100}, {50, 50, 0, 50, 50, 50, 50});
    // The dragged editor is still held and shows its value text, so the twin must be held at the
    // same point as well. The press alone does not repaint, hence the PaintMe after it.
    ASSERT_TRUE(twin->Event_MouseDown(5 + twin->XX[3], 5 + twin->YY[3]));
    twin->PaintMe();
    EXPECT_EQ(amp->SLF, twin->SLF);
    EXPECT_EQ(shownGraph(*amp), twin->SLF);
}

TEST(Envelopes, PaintedGraph)
{
    auto amp = ampEditor();
    load(*amp, {255, 255, 255, 255, 255, 255, 255}, {50, 50, 50, 50, 50, 50, 50});
    ASSERT_EQ(amp->YY[2], 45);
    // Halfway between points 1 and 2, at x 91, the column is clear of the vertical lines drawn at
    // the points.
    const int mid = (amp->XX[1] + amp->XX[2]) / 2;
    const int x3 = amp->XX[3];
    // The line lies on row 45. Grid rows show at 23 and 44, and 65 would be the next at the same
    // spacing, but the fill covers it. At a point's column the colours swap: fill colour above the
    // line, background below it down to row 90, the last one.
    const struct {
        const char* name;
        int x, y;
        QColor colour;
    } pixels[] = {
        {"background above the line", mid, 30, amp->EnvColor_B},
        {"grid line", mid, 23, amp->EnvColor_G},
        {"grid line just above the line", mid, 44, amp->EnvColor_G},
        {"grid frame, left", 1, 30, amp->EnvColor_G},
        {"envelope line", mid, 45, amp->EnvColor_D},
        {"fill below the line", mid, 70, amp->EnvColor_F},
        {"fill hides the grid", mid, 65, amp->EnvColor_F},
        {"fill-coloured line above a point", x3, 10, amp->EnvColor_F},
        {"background cut below a point", x3, 70, amp->EnvColor_B},
        {"cut reaches the bottom row", x3, 90, amp->EnvColor_B},
        {"dot under the point", x3, 46, amp->EnvColor_D},
        {"level line to the right edge", 436, 45, amp->EnvColor_D},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(QColor(amp->SLF.pixel(p.x, p.y)), QColor(glassed(*amp, p.colour, p.x, p.y))) << p.name;
    // Were the two colours alike under the glass, the checks of fill against background would
    // prove nothing.
    EXPECT_NE(glassed(*amp, amp->EnvColor_B, mid, 30), glassed(*amp, amp->EnvColor_F, mid, 30));

    auto env = envEditor();
    load(*env, {255, 255, 255, 255, 255, 255, 255}, {100, 100, 100, 100, 100, 100, 100});
    // Setting AltCol does not show until the next PaintMe. Here it exchanges the fill colour only,
    // while in the ASR editor below the line colour changes with it.
    env->AltCol = true;
    env->PaintMe();
    EXPECT_EQ(env->SLF.pixel(mid, 70), glassed(*env, env->EnvColor_FA, mid, 70));
    EXPECT_EQ(env->SLF.pixel(mid, 45), glassed(*env, env->EnvColor_D, mid, 45)) << "the outline keeps its colour";

    auto asr = asrEditor();
    load(*asr, {249, 249, 249}, {});
    for (bool alt : {false, true}) {
        asr->AltCol = alt;
        asr->PaintMe();
        const QColor fill = alt ? asr->EnvColor_FA : asr->EnvColor_F;
        const QColor draw = alt ? asr->EnvColor_DA : asr->EnvColor_D;
        SCOPED_TRACE(alt ? "alternate" : "normal");
        EXPECT_EQ(asr->SLF.pixel(30, 34), glassed(*asr, fill, 30, 34)) << "below the base line";
        EXPECT_EQ(asr->SLF.pixel(30, 10), glassed(*asr, asr->EnvColor_B, 30, 10)) << "above the base line";
        EXPECT_EQ(asr->SLF.pixel(30, 29), glassed(*asr, draw, 30, 29)) << "the base line";
        EXPECT_EQ(asr->SLF.pixel(126, 36), glassed(*asr, draw, 126, 36)) << "line down from the peak";
        EXPECT_EQ(asr->SLF.pixel(63, 10), glassed(*asr, fill, 63, 10)) << "line above the delay point";
        EXPECT_EQ(asr->SLF.pixel(63, 34), glassed(*asr, asr->EnvColor_B, 63, 34)) << "cut below the delay point";
        // The slope rises from (63, 29) to (126, 2), so at x 100 it passes near row 13 and row 20
        // lies beneath it.
        EXPECT_EQ(asr->SLF.pixel(100, 20), glassed(*asr, fill, 100, 20)) << "under the attack slope";
    }
}

TEST(Envelopes, BevelFrameAroundThePicture)
{
    auto asr = asrEditor();
    load(*asr, {249, 249, 249}, {});
    // A transparent ground lets pixels that Event_Paint leaves alone be read back as 0.
    QImage face(205, 48, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter g(&face);
    asr->Event_Paint(g);
    g.end();
    const int w = 205, h = 48;
    // Three rings, each with one colour at the left and top and another at the right and bottom.
    // The lower left and upper right corners take the left and top colour. Inside them two columns
    // stay unpainted at the left and one at the right, which puts the picture at (5, 5).
    const struct {
        int x, y;
        QRgb colour; // 0: left unpainted
    } pixels[] = {
        {w - 1, h - 1, 0xFF303133}, {w / 2, h - 1, 0xFF303133}, {w - 2, h - 2, 0xFF414244},
        {w - 3, h - 3, 0xFF383936}, {w - 3, 10, 0xFF383936},    {0, 0, 0xFF131415},
        {w - 1, 0, 0xFF131415},     {0, h - 1, 0xFF131415},     {1, h - 2, 0xFF0C0C0C},
        {w - 2, 1, 0xFF0C0C0C},     {2, h - 3, 0xFF0C0C0C},     {w - 3, 2, 0xFF0C0C0C},
        {3, 3, 0},                  {4, 20, 0},                 {w - 4, h - 4, 0},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(face.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(face.copy(5, 5, 196, 39).convertToFormat(QImage::Format_RGB32), asr->SLF);
}

TEST(Envelopes, MouseThroughTheWidget)
{
    QWidget window;
    window.resize(500, 140);
    auto* env = new EnvClass(&window);
    env->setGeometry(10, 10, 446, 100);
    // The limits must be set before the window is shown, because showing opens the editor.
    env->MaxX = 255;
    env->MaxY = 200;
    window.show();
    ASSERT_TRUE(env->IsOpen()) << "showing opens the editor";
    EXPECT_EQ(env->focusPolicy(), Qt::NoFocus);
    load(*env, {100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100});

    QSignalSpy changedX(env, &EnvClass::ValueChangedX);
    QSignalSpy changedY(env, &EnvClass::ValueChangedY);

    // A press beside every point: the moves and the release are not the editor's.
    const QPoint miss = pointAt(*env, 3) + QPoint(0, -20);
    QTest::mousePress(env, Qt::LeftButton, {}, miss);
    QTest::mouseMove(env, miss + QPoint(30, -30));
    QTest::mouseRelease(env, Qt::LeftButton, {}, miss + QPoint(30, -30));
    EXPECT_EQ(changedX.count() + changedY.count(), 0);
    EXPECT_EQ(env->ValueX[3], 100);

    const QPoint press = pointAt(*env, 3);
    QTest::mousePress(env, Qt::LeftButton, {}, press);
    EXPECT_TRUE(env->Down);
    // 40 right and 20 up give 100 + 40 = 140 for the time and 100 + 20 = 120 for the stored level.
    QTest::mouseMove(env, press + QPoint(40, -20));
    EXPECT_EQ(env->ValueX[3], 140);
    EXPECT_EQ(env->ValueY[3], 120);
    ASSERT_EQ(changedX.count(), 1);
    ASSERT_EQ(changedY.count(), 1);
    EXPECT_EQ(changedX.at(0), (QList<QVariant>{3, 140}));
    EXPECT_EQ(changedY.at(0), (QList<QVariant>{3, 120}));
    QTest::mouseRelease(env, Qt::LeftButton, {}, press + QPoint(40, -20));
    EXPECT_FALSE(env->Down);
    EXPECT_FALSE(env->DragOn);

    // What the widget shows is the bevel and the graph.
    const QImage shown = env->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(5, 5, env->EWidth, env->EHeight), env->SLF);
    EXPECT_EQ(shown.pixel(0, 0), 0xFF131415);
}

} // namespace
