// The multi editor's wheels page, the drawn page shape over a five-zone
// edited multi: what it lists, what a point hits, how each row's "Mode"
// shows and hides the row, and the bytes an edit sends.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "multi/ui/ControllerPageFixture.h"

#include "controls/ui/Button_Class.h"
#include "multi/SetupPageTable.h"

#include <QTest>

#include <array>

#include <gtest/gtest.h>

namespace multi_wheels_page {

using namespace ControlRuns;

QByteArray zoneRequest(int zone) { return device_wire::dumpRequest(11, 0, 0, 2, zone); }

constexpr int ModeParameter = 14;
constexpr int ScaleParameter = 1;

class MultiWheelsPage : public ControllerPageFixture {
protected:
    // Zones whose three wheels' controller items are in the given modes.
    void wheelZones(const std::vector<std::array<int, 3>>& zones)
    {
        std::vector<Modes> modes;
        for (const auto& wheels : zones)
            modes.push_back({{0, wheels[0]}, {1, wheels[1]}, {2, wheels[2]}});
        controllerZones(modes);
    }
    // The editor open on the wheels page, drawn once.
    MultiPageFrame& openWheels() { return openPage(SetupPageTable::Wheels); }
};

TEST_F(MultiWheelsPage, StandsInItsPlaceAndListsModesFirst)
{
    MultiPageFrame& frame = openWheels();
    SetupPage& page = *SetupWin::existing()->Page(SetupPageTable::Wheels);
    EXPECT_EQ(page.objectName(), QStringLiteral("Multi_WheelCon"));
    EXPECT_EQ(page.geometry(), QRect(110, 250, 860, 420));
    EXPECT_EQ(frame.geometry(), QRect(0, 0, 860, 420));
    EXPECT_EQ(frame.CntP(),
              (std::vector<int>{7, 17, 27, 0, 2, 3, 4, 5, 6, 10, 12, 13, 14, 15, 16, 20, 22, 23, 24, 25, 26}));
    EXPECT_EQ(frame.CntPCount(), 20);

    SetupWin::existing()->DisplayCon(SetupPageTable::Common);
    EXPECT_FALSE(page.isVisible());
    EXPECT_LT(page.geometry().bottom(), 0) << "parked above the window";
}

TEST_F(MultiWheelsPage, HitsOnlyVisibleEntriesStrictlyInside)
{
    wheelZones({{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    MultiPageFrame& frame = openWheels();
    // Pitch Up's Scale is at (356, 72), 50 x 22; Pitch Down's row is off.
    const std::vector<Hit> hits = {
        {"inside Scale", {380, 83}, 2},
        {"on Scale's left edge", {356, 83}, -1},
        {"on Scale's right edge", {406, 83}, -1},
        {"on Scale's top edge", {380, 72}, -1},
        {"on Scale's bottom edge", {380, 94}, -1},
        {"inside Pitch Up's Mode", {144, 83}, 7},
        {"inside Mod Wheel's Exit", {745, 183}, 25},
        {"where Pitch Down's hidden Destination lies", {260, 133}, -1},
        {"Pitch Down's Mode, shown while off", {144, 133}, 17},
        {"the row label", {40, 75}, -1},
        {"empty area", {420, 300}, -1},
    };
    expectHits(frame, hits);

    EXPECT_FALSE(frame.Event_MouseDown(260, 133)) << "a press on a hidden entry is not taken";
    EXPECT_EQ(frame.Cur_Cnt, -1);
    frame.Event_MouseDrag(300, 140);
    frame.Event_MouseUp(300, 140);
    EXPECT_TRUE(keyboard.sent().isEmpty());

    // Hovering arms the entry under the pointer; empty area disarms.
    QTest::mouseMove(&frame, {380, 83});
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(New_ProgramModule::QVSACT, &New_SetupModule::MLT_CNT[2]);
    QTest::mouseMove(&frame, {420, 300});
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
}

// 1 (like -1) hides a row and give its band back to the background, 0 shows
// it, anything else leaves the row as it was; a zone change lays the rows
// out again from the new zone.
TEST_F(MultiWheelsPage, EachRowFollowsItsMode)
{
    wheelZones({{1, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    MultiPageFrame& frame = openWheels();
    EXPECT_FALSE(rowShown(0));
    EXPECT_TRUE(rowShown(10));
    EXPECT_FALSE(rowShown(20));

    EXPECT_EQ(frame.Band(0, MultiPageFrame::HiddenBandHeight), QRect(184, 51, 900, 48));
    EXPECT_TRUE(showsOnlyBackground(frame, frame.Band(0, MultiPageFrame::HiddenBandHeight)))
        << "an off row shows nothing right of its Mode";

    SetupWin::existing()->ButZ[3]->Click();
    EXPECT_EQ(Declaration_Module::CUR_Zone, 3);
    EXPECT_TRUE(rowShown(0));
    EXPECT_FALSE(rowShown(10));
    EXPECT_TRUE(rowShown(20));

    // A value the menu does not offer leaves every row as it stands.
    wheelZones({{1, 0, 1}, {0, 0, 0}, {0, 0, 0}, {5, -2, 5}, {0, 0, 0}});
    frame.UpdateCOC();
    EXPECT_TRUE(rowShown(0));
    EXPECT_FALSE(rowShown(10));
    EXPECT_TRUE(rowShown(20));
}

TEST_F(MultiWheelsPage, ChoosingMidiCCShowsTheRowSendsAndAsksForTheZone)
{
    wheelZones({{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}});
    MultiPageFrame& frame = openWheels();
    SetupWin::existing()->ButZ[2]->Click();
    ASSERT_FALSE(rowShown(10));

    freshStart();
    choose(QStringLiteral("MIDI CC"));
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(144, 133));
    Controls expected = full(0, 5, 2, 2, 1, ModeParameter, 0);
    expected.push_back(asControls({zoneRequest(2)}).front());
    EXPECT_EQ(asControls(keyboard.sent()), expected);
    EXPECT_FALSE(rowShown(10)) << "the keyboard decides the item's shape";

    // The zone comes back in its new shape: the row's six fields show.
    wheelZones({{0, 0, 0}, {0, 0, 0}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}});
    SetupWin::existing()->Display_Zone(2);
    EXPECT_TRUE(rowShown(10));
    EXPECT_FALSE(rowShown(0));
    EXPECT_EQ(frame.FindControl(260, 133), 10);

    // Dismissed, or a contextual press, the zone is still asked for; the wheel over
    // Mode is taken and changes nothing.
    freshStart();
    choose({});
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(144, 133));
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{zoneRequest(2)});
    freshStart();
    EXPECT_FALSE(frame.Event_MouseDown(144, 133, true)) << "a contextual press";
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{zoneRequest(2)});
    freshStart();
    EXPECT_TRUE(frame.Event_MouseWheel(144, 133, 0, 120));
    EXPECT_FALSE(frame.Event_MouseWheel(420, 300, 0, 120)) << "empty area";
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

TEST_F(MultiWheelsPage, WheelOverAFieldEditsItAndSends)
{
    wheelZones({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    multi().w_MULTI_PAR_VALUE(SetupGroup::Wheels, 1, 22, 100);
    MultiPageFrame& frame = openWheels();
    SetupWin::existing()->ButZ[1]->Click();
    // Mod Wheel's Scale.
    wheelNotch(frame, {380, 183});
    const int scale = multi().r_MULTI_PAR_VALUE(SetupGroup::Wheels, 1, 22);
    EXPECT_NE(scale, 100);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 5, 1, 2, 2, ScaleParameter, scale));
}

TEST_F(MultiWheelsPage, RendersTheWheelsPage)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    wheelZones({{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    MultiPageFrame& frame = openWheels();
    EXPECT_TRUE(frame.grab().save(folder + QStringLiteral("/multi-wheels.png")));
    EXPECT_TRUE(SetupWin::existing()->grab().save(folder + QStringLiteral("/multi-wheels-window.png")));
}

} // namespace multi_wheels_page
