// The multi editor's pressure and continuous-pedal pages: one controller row
// each on the drawn page shape, what they list and draw, what a point hits,
// how the row's "Mode" shows and hides it, and the bytes an edit sends.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "multi/ui/ControllerPageFixture.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/Graphics_Module.h"
#include "multi/SetupPageTable.h"

#include <QTest>

#include <gtest/gtest.h>

namespace multi_one_row_pages {

using namespace ControlRuns;

constexpr int ModeParameter = 14;

struct OneRowPage {
    const char* name;
    int page;
    const char* className;
    // The row's controller; its ids are ten times it plus the field.
    int controller;
    const char* label;
    QPoint labelAt;
    int labelWidth;
};

void PrintTo(const OneRowPage& p, std::ostream* os) { *os << p.name; }

const OneRowPage Pages[] = {
    {"Pressure", SetupPageTable::Pressure, "Multi_PressureCon", 3, "Pressure", {20, 68}, 60},
    {"PedalCC", SetupPageTable::PedalCC, "Multi_PedalCCCon", 8, "CC Pedal", {16, 68}, 70},
};

class MultiOneRowPage : public ControllerPageFixture, public ::testing::WithParamInterface<OneRowPage> {
protected:
    int base() const { return 10 * GetParam().controller; }
    MultiPageFrame& open() { return openPage(GetParam().page); }
    // Zones holding the row's controller in the given modes.
    void rowZones(const std::vector<int>& modes)
    {
        std::vector<Modes> zones;
        for (const int mode : modes)
            zones.push_back({{GetParam().controller, mode}});
        controllerZones(zones);
    }

    static bool heading(MultiPageFrame& frame, const char* text, int left, int width)
    {
        return shows(frame, {left, 57}, Graphics_Module::DrawMltLabelSm(QString::fromLatin1(text), width));
    }
};

TEST_P(MultiOneRowPage, ListsTheRowModeFirstAndDrawsItsLabel)
{
    MultiPageFrame& frame = open();
    SetupPage& page = *SetupWin::existing()->Page(GetParam().page);
    EXPECT_EQ(page.objectName(), QString::fromLatin1(GetParam().className));
    EXPECT_EQ(page.geometry(), QRect(110, 250, 860, 420));
    const int b = base();
    EXPECT_EQ(frame.CntP(), (std::vector<int>{b + 7, b + 2, b + 3, b + 4, b + 5, b + 6, b}));
    EXPECT_EQ(frame.CntPCount(), 6);
    for (const int id : frame.CntP())
        EXPECT_EQ(New_SetupModule::MLT_CNT[std::size_t(id)].Top, 72) << id;

    const QImage surface = frame.Surface();
    EXPECT_TRUE(shows(frame, GetParam().labelAt,
                      Graphics_Module::DrawMltLabelLg(QString::fromLatin1(GetParam().label), GetParam().labelWidth)));
    const QColor grid(0x4A, 0x4E, 0x60);
    EXPECT_EQ(surface.pixelColor(420, 50), grid);
    EXPECT_EQ(surface.pixelColor(420, 100), grid);
    EXPECT_NE(surface.pixelColor(420, 150), grid);
}

TEST_P(MultiOneRowPage, HitsOnlyVisibleEntriesStrictlyInside)
{
    rowZones({0, -1, 0, 0, 0});
    MultiPageFrame& frame = open();
    const int b = base();
    // Scale is at (356, 72), 50 x 22.
    const std::vector<Hit> hits = {
        {"inside Scale", {380, 83}, b + 2},
        {"on Scale's left edge", {356, 83}, -1},
        {"on Scale's right edge", {406, 83}, -1},
        {"on Scale's top edge", {380, 72}, -1},
        {"on Scale's bottom edge", {380, 94}, -1},
        {"inside Mode", {144, 83}, b + 7},
        {"inside Destination", {260, 83}, b},
        {"inside Offset", {455, 83}, b + 3},
        {"inside Curve", {550, 83}, b + 6},
        {"inside Entry", {665, 83}, b + 4},
        {"inside Exit", {745, 83}, b + 5},
        {"the row label", {40, 75}, -1},
        {"the heading above Scale", {380, 62}, -1},
        {"empty area", {420, 300}, -1},
    };
    expectHits(frame, hits);

    // Off in zone 2: only "Mode" is left to hit.
    SetupWin::existing()->ButZ[1]->Click();
    std::vector<Hit> off = hits;
    for (Hit& h : off)
        h.id = h.id == b + 7 ? h.id : -1;
    expectHits(frame, off, ", off");
    EXPECT_FALSE(frame.Event_MouseDown(260, 83)) << "a press on a hidden entry is not taken";
    EXPECT_EQ(frame.Cur_Cnt, -1);
}

// "Off" clears the band right of "Mode" at once, heading and all; 1 hides
// like "Off"; "MIDI CC" shows the row and its seven headings; any other
// value leaves the row as it stands but draws no heading beside "Mode".
TEST_P(MultiOneRowPage, TheRowFollowsItsMode)
{
    rowZones({-1, 0, 1, 5, 0});
    MultiPageFrame& frame = open();
    EXPECT_FALSE(rowShown(base()));
    EXPECT_EQ(frame.Band(base(), MultiPageFrame::HiddenBandHeight), QRect(184, 51, 900, 48));
    EXPECT_TRUE(showsOnlyBackground(frame, frame.Band(base(), MultiPageFrame::HiddenBandHeight)));
    EXPECT_TRUE(heading(frame, "Mode", 132, 44));

    const struct {
        int zone;
        bool shown;
        bool headings;
    } steps[] = {
        {1, true, true},    // MIDI CC
        {2, false, false},  // 1
        {3, false, false},  // 5 after a hidden row
        {4, true, true},    // MIDI CC
        {3, true, false},   // 5 after a shown row
        {0, false, false},  // Off
    };
    for (const auto& s : steps) {
        SetupWin::existing()->ButZ[std::size_t(s.zone)]->Click();
        EXPECT_EQ(rowShown(base()), s.shown) << "zone " << s.zone + 1;
        if (!s.shown)
            EXPECT_TRUE(showsOnlyBackground(frame, frame.Band(base(), MultiPageFrame::HiddenBandHeight)))
                << "cleared before any paint, zone " << s.zone + 1;
        (void)frame.grab();
        EXPECT_TRUE(heading(frame, "Mode", 132, 44)) << "zone " << s.zone + 1;
        const struct {
            const char* text;
            int left, width;
        } others[] = {{"Destination", 241, 76}, {"Scale", 368, 44},      {"Offset", 439, 44},
                      {"Curve", 539, 44},       {"Entry Position", 632, 80}, {"Exit Value", 722, 80}};
        for (const auto& h : others) {
            if (s.headings)
                EXPECT_TRUE(heading(frame, h.text, h.left, h.width)) << h.text << ", zone " << s.zone + 1;
            else
                EXPECT_TRUE(showsOnlyBackground(frame, {h.left, 57, h.width, 13})) << h.text << ", zone " << s.zone + 1;
        }
    }
}

TEST_P(MultiOneRowPage, ChoosingAModeSendsItAndAsksForTheZone)
{
    rowZones({-1, 0, 0, 0, 0});
    MultiPageFrame& frame = open();
    const QByteArray zoneRequest = device_wire::dumpRequest(11, 0, 0, 2, 0);

    freshStart();
    choose(QStringLiteral("MIDI CC"));
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(144, 83));
    Controls expected = full(0, 5, 0, 2, GetParam().controller, ModeParameter, 0);
    expected.push_back(asControls({zoneRequest}).front());
    EXPECT_EQ(asControls(keyboard.sent()), expected);
    rowZones({0, 0, 0, 0, 0});
    SetupWin::existing()->Display_Zone(0);
    EXPECT_TRUE(rowShown(base()));

    // Dismissed, the zone is still asked for; the wheel over Mode is taken
    // and sends nothing.
    freshStart();
    choose({});
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(144, 83));
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{zoneRequest});
    freshStart();
    EXPECT_TRUE(frame.Event_MouseWheel(144, 83, 0, 120));
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

TEST_P(MultiOneRowPage, RendersThePageInBothModes)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the pictures to";
    rowZones({-1, 0, 0, 0, 0});
    MultiPageFrame& frame = open();
    const QString name = folder + QStringLiteral("/multi-") + QString::fromLatin1(GetParam().name).toLower();
    EXPECT_TRUE(frame.grab().save(name + QStringLiteral("-off.png")));
    SetupWin::existing()->ButZ[1]->Click();
    EXPECT_TRUE(frame.grab().save(name + QStringLiteral("-midicc.png")));
    EXPECT_TRUE(SetupWin::existing()->grab().save(name + QStringLiteral("-window.png")));
}

INSTANTIATE_TEST_SUITE_P(Pages, MultiOneRowPage, ::testing::ValuesIn(Pages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace multi_one_row_pages
