// The multi editor's knobs page: twelve knob rows on the drawn page shape,
// what it lists and draws, what a point hits, how each row's "Mode" shows
// and hides it, and the bytes an edit sends.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "multi/ui/ControllerPageFixture.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/Graphics_Module.h"
#include "multi/SetupPageTable.h"

#include <QTest>

#include <gtest/gtest.h>

namespace multi_sliders_page {

using namespace ControlRuns;

constexpr int ModeParameter = 14;
constexpr int OffsetParameter = 2;

// The knobs' controllers, top row first.
constexpr int Knobs[] = {4, 5, 6, 7, 14, 19, 20, 21, 15, 16, 17, 18};

int rowTop(int row) { return 50 * row; }

class MultiSlidersPage : public ControllerPageFixture {
protected:
    MultiPageFrame& openSliders() { return openPage(SetupPageTable::Sliders); }
};

TEST_F(MultiSlidersPage, ListsEachRowModeFirstAndDrawsItsLabels)
{
    MultiPageFrame& frame = openSliders();
    SetupPage& page = *SetupWin::existing()->Page(SetupPageTable::Sliders);
    EXPECT_EQ(page.objectName(), QStringLiteral("Multi_SlidersCon"));
    EXPECT_EQ(page.geometry(), QRect(110, 55, 860, 670));
    EXPECT_EQ(frame.geometry(), QRect(0, 0, 860, 670));

    std::vector<int> expected;
    for (const int c : Knobs)
        for (const int field : {7, 2, 3, 4, 5, 6, 0})
            expected.push_back(10 * c + field);
    EXPECT_EQ(frame.CntP(), expected);
    EXPECT_EQ(frame.CntPCount(), 83);

    // Each row's entries stand between its grid lines, beside its label and
    // knob name.
    const char* names[] = {"ZN1 VOL/P1", "ZN2 VOL/P2", "ZN3 VOL/P3", "ZN4 VOL/P4", "FILTER 1", "FILTER 2",
                           "ATTACK",     "RELEASE",    "FX 1",       "FX 2",       "DELAY",    "REVERB"};
    const QImage surface = frame.Surface();
    const QColor grid(0x4A, 0x4E, 0x60);
    for (int row = 0; row < 12; ++row) {
        const int base = 10 * Knobs[row];
        for (const int field : {7, 0, 2, 3, 4, 5, 6})
            EXPECT_EQ(New_SetupModule::MLT_CNT[std::size_t(base + field)].Top, rowTop(row) + 22) << "row " << row;
        const QString label = QStringLiteral("Knob %1").arg(row + 1);
        EXPECT_TRUE(shows(frame, {20, rowTop(row) + 6}, Graphics_Module::DrawMltLabelLg(label, 60))) << "row " << row;
        const QString name = QString::fromLatin1(names[row]);
        EXPECT_TRUE(shows(frame, {20, rowTop(row) + 28}, Graphics_Module::DrawMltLabelKnobRT9(name, 60)))
            << "row " << row;
        EXPECT_EQ(surface.pixelColor(420, rowTop(row)), grid) << "row " << row;
    }
    EXPECT_EQ(surface.pixelColor(420, rowTop(12)), grid) << "the line under the last row";
    EXPECT_NE(surface.pixelColor(420, rowTop(13)), grid);
}

TEST_F(MultiSlidersPage, HitsOnlyVisibleEntriesStrictlyInside)
{
    controllerZones({{{4, -1}, {20, 1}}, {}, {}, {}, {}});
    MultiPageFrame& frame = openSliders();
    // "Knob 2" (controller 5) has its Scale at (356, 72), 50 x 22; "Knob 1"
    // is off and "Knob 7" (controller 20) in a mode that hides it too.
    const std::vector<Hit> hits = {
        {"inside Knob 2's Scale", {380, 83}, 52},
        {"on its left edge", {356, 83}, -1},
        {"on its right edge", {406, 83}, -1},
        {"on its top edge", {380, 72}, -1},
        {"on its bottom edge", {380, 94}, -1},
        {"Knob 1's Mode, shown while off", {144, 33}, 47},
        {"where Knob 1's hidden Destination lies", {260, 33}, -1},
        {"where Knob 7's hidden Offset lies", {455, 333}, -1},
        {"Knob 6's Curve", {550, 283}, 196},
        {"Knob 8's Destination", {260, 383}, 210},
        {"Knob 12's Exit", {745, 583}, 185},
        {"Knob 1's label", {40, 12}, -1},
        {"Knob 1's name", {50, 35}, -1},
        {"below the last row", {420, 640}, -1},
    };
    expectHits(frame, hits);

    EXPECT_FALSE(frame.Event_MouseDown(455, 333)) << "a press on a hidden entry is not taken";
    EXPECT_EQ(frame.Cur_Cnt, -1);
    frame.Event_MouseDrag(480, 340);
    frame.Event_MouseUp(480, 340);
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

// -1 and 1 hide a knob's row and give its band back to the background at
// once, headings and all but "Mode"; 0 shows it and its headings on the next
// paint; anything else leaves the row as it was. A zone change or a return
// to the page lays every row out again, the last three knobs' among them.
TEST_F(MultiSlidersPage, EachRowFollowsItsMode)
{
    controllerZones({{{4, -1}, {19, 1}, {20, -1}}, {}, {}, {{19, -1}, {21, 1}, {18, -1}}, {}});
    MultiPageFrame& frame = openSliders();
    const auto heading = [&](const char* text, int left, int width, int row) {
        return shows(frame, {left, rowTop(row) + 7}, Graphics_Module::DrawMltLabelSm(QString::fromLatin1(text), width));
    };
    const auto shownRows = [] {
        std::vector<int> shown;
        for (const int c : Knobs)
            if (rowShown(10 * c))
                shown.push_back(c);
        return shown;
    };
    EXPECT_EQ(shownRows(), (std::vector<int>{5, 6, 7, 14, 21, 15, 16, 17, 18}));
    EXPECT_EQ(frame.Band(200, MultiPageFrame::HiddenBandHeight), QRect(184, 301, 900, 48));
    EXPECT_TRUE(showsOnlyBackground(frame, frame.Band(40, MultiPageFrame::HiddenBandHeight))) << "Knob 1";
    EXPECT_TRUE(showsOnlyBackground(frame, frame.Band(190, MultiPageFrame::HiddenBandHeight))) << "Knob 6";
    EXPECT_TRUE(heading("Mode", 132, 44, 0)) << "an off row keeps its Mode heading";
    EXPECT_TRUE(heading("Destination", 241, 76, 1));
    EXPECT_TRUE(heading("Entry Position", 632, 80, 7));
    EXPECT_TRUE(heading("Curve", 539, 44, 11));

    SetupWin::existing()->ButZ[3]->Click();
    EXPECT_EQ(shownRows(), (std::vector<int>{4, 5, 6, 7, 14, 20, 15, 16, 17}));
    EXPECT_TRUE(showsOnlyBackground(frame, frame.Band(180, MultiPageFrame::HiddenBandHeight))) << "Knob 12";
    (void)frame.grab();
    EXPECT_TRUE(heading("Scale", 368, 44, 0)) << "back with the row";
    EXPECT_TRUE(heading("Exit Value", 722, 80, 6));

    // Values the menu does not offer leave every row as it stands.
    controllerZones({{}, {}, {}, {{4, 5}, {19, -2}, {20, 5}, {21, 2}, {18, 127}}, {}});
    frame.UpdateCOC();
    EXPECT_EQ(shownRows(), (std::vector<int>{4, 5, 6, 7, 14, 20, 15, 16, 17}));
    (void)frame.grab();
    EXPECT_TRUE(showsOnlyBackground(frame, {241, rowTop(0) + 7, 76, 13})) << "a shown row not in MIDI CC has no headings";

    // Away and back: the rows follow what the zone now holds.
    controllerZones({{}, {}, {}, {{19, 0}, {20, -1}, {21, 0}}, {}});
    SetupWin::existing()->DisplayCon(SetupPageTable::Common);
    SetupWin::existing()->DisplayCon(SetupPageTable::Sliders);
    EXPECT_EQ(shownRows(), (std::vector<int>{4, 5, 6, 7, 14, 19, 21, 15, 16, 17, 18}));
}

TEST_F(MultiSlidersPage, EditsSendTheKnobsAddress)
{
    controllerZones({{}, {}, {{19, -1}}, {}, {}});
    MultiPageFrame& frame = openSliders();
    SetupWin::existing()->ButZ[2]->Click();
    ASSERT_FALSE(rowShown(190));

    // "Knob 6" to "MIDI CC": the keyboard gets the mode for controller 19,
    // then is asked for the zone, whose reply decides the row's shape.
    freshStart();
    choose(QStringLiteral("MIDI CC"));
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(144, 283));
    Controls expected = full(0, 5, 2, 2, 19, ModeParameter, 0);
    expected.push_back(asControls({device_wire::dumpRequest(11, 0, 0, 2, 2)}).front());
    EXPECT_EQ(asControls(keyboard.sent()), expected);
    EXPECT_FALSE(rowShown(190));
    controllerZones({{}, {}, {}, {}, {}});
    SetupWin::existing()->Display_Zone(2);
    EXPECT_TRUE(rowShown(190));
    EXPECT_EQ(frame.FindControl(260, 283), 190);

    // "Knob 9" (controller 15): its Offset a notch up by the wheel.
    multi().w_MULTI_PAR_VALUE(SetupGroup::Sliders, 2, 153, 10);
    EXPECT_FALSE(wheelNotch(frame, {455, 433}));
    const int offset = multi().r_MULTI_PAR_VALUE(SetupGroup::Sliders, 2, 153);
    EXPECT_NE(offset, 10);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 5, 2, 2, 15, OffsetParameter, offset));
}

TEST_F(MultiSlidersPage, RendersTheKnobsPage)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    controllerZones({{{4, -1}, {7, -1}, {19, 1}, {16, -1}}, {}, {}, {}, {}});
    MultiPageFrame& frame = openSliders();
    EXPECT_TRUE(frame.grab().save(folder + QStringLiteral("/multi-knobs.png")));
    EXPECT_TRUE(SetupWin::existing()->grab().save(folder + QStringLiteral("/multi-knobs-window.png")));
}

} // namespace multi_sliders_page
