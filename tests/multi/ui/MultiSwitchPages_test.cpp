// The multi editor's switch-pedal, switches and keys pages over a five-zone
// edited multi: what they list, what a point hits, how each switch row's
// "Mode" trades its controller fields for its chord keys, and the bytes an
// edit sends.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "multi/ui/MultiPageFixture.h"

#include "controls/ui/Button_Class.h"
#include "multi/SetupGroups.h"
#include "multi/SetupPageTable.h"

#include <QTest>

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace multi_switch_pages {

using namespace ControlRuns;
using ControllerPages::Page;

QByteArray zoneRequest(int zone) { return device_wire::dumpRequest(11, 0, 0, 2, zone); }

constexpr int SwitchSegment = 3;
constexpr int ModeParameter = 17;
constexpr int FirstKeyParameter = 21;

class MultiSwitchPages : public MultiPageFixture {
protected:
    MultiSwitchPages() : MultiPageFixture(5) {}

    // Zones whose thirty switch items are in the given modes, as the
    // keyboard sends them; the editor never stores a mode itself.
    void switchZones(const std::vector<std::map<int, int>>& zones)
    {
        QByteArray image = multi_image::multiImage("Edited", {}, true, int(zones.size()));
        for (const auto& modes : zones)
            image += multi_image::switchZone(modes);
        multi().DATA = image;
        multi().Calculate_Offsets();
    }

    static bool visible(int id) { return New_SetupModule::MLT_SW[std::size_t(id)].Visible; }
    // What a switch row shows besides "Mode" and "Type".
    static std::string shows(int base)
    {
        const auto count = [base](std::initializer_list<int> fields) {
            int shown = 0;
            for (const int field : fields)
                shown += visible(base + field) ? 1 : 0;
            return shown;
        };
        if (!visible(base + 7) || !visible(base + 6))
            return "no Mode or Type";
        const int controller = count({0, 2, 3, 4, 5});
        const int chord = count({10, 11, 12, 13, 14, 15, 16, 17, 18});
        if (controller == 0 && chord == 0)
            return "Off";
        if (controller == 5 && chord == 0)
            return "MIDI CC";
        if (controller == 0 && chord == 9)
            return "Chord";
        return "split";
    }
};

TEST_F(MultiSwitchPages, StandInTheirPlacesAndListTheirIds)
{
    const struct {
        int page;
        Page shape;
        const char* name;
        QRect place;
        int count;
        std::vector<int> first;
    } pages[] = {
        {SetupPageTable::PedalSW, Page::PedalSW, "Multi_PedalSWCon", {110, 250, 860, 420}, 64, {507, 607, 502}},
        {SetupPageTable::Switches, Page::Switches, "Multi_SwitchesCon", {110, 55, 860, 670}, 96, {407, 402, 403}},
        {SetupPageTable::Keys, Page::Keys, "Multi_KeysCon", {110, 55, 860, 670}, 216, {1807, 1802, 1803}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        MultiPageFrame& frame = openPage(p.page);
        SetupPage& page = *SetupWin::existing()->Page(p.page);
        EXPECT_EQ(page.objectName(), QLatin1String(p.name));
        EXPECT_EQ(page.geometry(), p.place);
        EXPECT_EQ(frame.geometry(), QRect(QPoint(0, 0), p.place.size()));
        // Each block's "Mode" ahead of its fields, as listed: not every
        // "Mode" first.
        const std::span<const int> listed = ControllerPages::ListedIds(p.shape);
        EXPECT_EQ(frame.CntP(), std::vector<int>(listed.begin(), listed.end()));
        EXPECT_EQ(frame.CntPCount(), p.count - 1);
        EXPECT_TRUE(std::equal(p.first.begin(), p.first.end(), frame.CntP().begin()));
    }
    SetupPage& keys = *SetupWin::existing()->Page(SetupPageTable::Keys);
    SetupWin::existing()->DisplayCon(SetupPageTable::Common);
    EXPECT_FALSE(keys.isVisible());
    EXPECT_LT(keys.geometry().bottom(), 0) << "parked above the window";
}

TEST_F(MultiSwitchPages, HitOnlyWhatEachRowsModeShows)
{
    // Pedals: 1a (switch 5) off, 1b (17) in "MIDI CC", 2a (6) in "Chord".
    // Switches: variation (4) off, arpeggiator (3) in "Chord". Keys: the
    // third (item 20) in "Chord", the fourth (21) off.
    switchZones({{{5, -1}, {6, 1}, {4, -1}, {3, 1}, {20, 1}, {21, -1}}, {}, {}, {}, {}});
    const struct {
        int page;
        const char* name;
        QPoint at;
        int id;
    } hits[] = {
        {SetupPageTable::PedalSW, "1a's Mode, shown while off", {150, 64}, 507},
        {SetupPageTable::PedalSW, "1a's Type", {150, 88}, 506},
        {SetupPageTable::PedalSW, "where 1a's hidden Destination lies", {380, 64}, -1},
        {SetupPageTable::PedalSW, "1b's Destination", {380, 114}, 1700},
        {SetupPageTable::PedalSW, "on 1b's Destination's left edge", {283, 114}, -1},
        {SetupPageTable::PedalSW, "on 1b's Destination's top edge", {380, 104}, -1},
        {SetupPageTable::PedalSW, "1b's Exit State", {700, 138}, 1705},
        {SetupPageTable::PedalSW, "2a's Velocity", {300, 180}, 618},
        {SetupPageTable::PedalSW, "2a's Key 8", {730, 180}, 617},
        {SetupPageTable::PedalSW, "between 2a's Key 1 and Key 2", {405, 180}, -1},
        {SetupPageTable::PedalSW, "2a's hidden Destination above its keys", {380, 160}, -1},
        {SetupPageTable::PedalSW, "a row label", {40, 75}, -1},
        {SetupPageTable::Switches, "the variation switch's Mode", {150, 14}, 407},
        {SetupPageTable::Switches, "the variation switch's hidden ON Value", {550, 14}, -1},
        {SetupPageTable::Switches, "the arpeggiator switch's Key 1", {380, 82}, 310},
        {SetupPageTable::Switches, "the empty third row", {150, 125}, -1},
        {SetupPageTable::Switches, "zone switch 1's Destination", {380, 164}, 800},
        {SetupPageTable::Switches, "zone switch 4's OFF Value", {550, 340}, 1103},
        {SetupPageTable::Keys, "the third key's Do", {280, 114}, 2009},
        {SetupPageTable::Keys, "the third key's Key", {280, 139}, 2008},
        {SetupPageTable::Keys, "the third key's hidden Destination above Velocity", {360, 112}, -1},
        {SetupPageTable::Keys, "the third key's Velocity", {360, 130}, 2018},
        {SetupPageTable::Keys, "the third key's Key 1", {440, 130}, 2010},
        {SetupPageTable::Keys, "the fourth key's hidden Destination", {400, 175}, -1},
        {SetupPageTable::Keys, "the fourth key's Mode", {150, 164}, 2107},
        {SetupPageTable::Keys, "the twelfth key's Exit State", {700, 588}, 2905},
    };
    for (const auto& h : hits) {
        MultiPageFrame& frame = openPage(h.page);
        EXPECT_EQ(frame.FindControl(h.at.x(), h.at.y()), h.id) << h.name;
    }
}

// Each row's "Mode" keeps one set shown: none while off, the controller
// fields in "MIDI CC", the keys and velocity in "Chord"; a value the menu
// does not offer leaves the row as it was, and a zone change lays the rows
// out again from the new zone.
TEST_F(MultiSwitchPages, PedalRowsFollowTheirModes)
{
    switchZones({{{5, -1}, {17, 1}, {6, 0}, {7, 1}}, {}, {}, {{5, 0}, {17, -1}, {6, 1}, {7, 5}}, {}});
    MultiPageFrame& frame = openPage(SetupPageTable::PedalSW);
    EXPECT_EQ(shows(500), "Off");
    EXPECT_EQ(shows(1700), "Chord");
    EXPECT_EQ(shows(600), "MIDI CC");
    EXPECT_EQ(shows(700), "Chord");

    EXPECT_EQ(frame.Band(500, MultiPageFrame::HiddenBandHeight), QRect(263, 52, 900, 48));
    EXPECT_EQ(frame.Band(1700, MultiPageFrame::ShownBandHeight), QRect(263, 102, 900, 50));
    EXPECT_TRUE(showsOnlyBackground(frame, frame.Band(500, MultiPageFrame::HiddenBandHeight)))
        << "an off row shows nothing right of its Mode";
    EXPECT_FALSE(showsOnlyBackground(frame, frame.Band(1700, MultiPageFrame::HiddenBandHeight)));

    // The update draws 1b's keys before its "Mode", which comes last: they
    // must not stay on the surface once the new zone has the row off.
    SetupWin::existing()->ButZ[3]->Click();
    EXPECT_EQ(Declaration_Module::CUR_Zone, 3);
    EXPECT_EQ(shows(500), "MIDI CC");
    EXPECT_EQ(shows(1700), "Off");
    EXPECT_EQ(shows(600), "Chord");
    EXPECT_EQ(shows(700), "Chord") << "mode 5 leaves the row as it was";
    EXPECT_TRUE(showsOnlyBackground(frame, frame.Band(1700, MultiPageFrame::HiddenBandHeight)));
}

TEST_F(MultiSwitchPages, KeyRowsFollowTheirModesRightOfKeyAndDo)
{
    switchZones({{{21, 1}, {22, -1}}, {}, {}, {}, {}});
    MultiPageFrame& frame = openPage(SetupPageTable::Keys);
    EXPECT_EQ(shows(1800), "MIDI CC");
    EXPECT_EQ(shows(2100), "Chord");
    EXPECT_EQ(shows(2200), "Off");
    for (const int base : {2100, 2200})
        EXPECT_TRUE(visible(base + 8) && visible(base + 9)) << base << ": Key and Do stay";
    EXPECT_EQ(frame.Band(2100, MultiPageFrame::HiddenBandHeight), QRect(213, 152, 900, 48));

    // The keyboard's zone comes back with the first key in "Chord" and the
    // third off. The band of an off row starts left of "Key" and "Do",
    // which are drawn again over its fill.
    switchZones({{{18, 1}, {20, -1}, {21, 1}, {22, -1}}, {}, {}, {}, {}});
    frame.Par_SetValueS(1807);
    frame.Par_SetValueS(2007);
    EXPECT_EQ(shows(1800), "Chord");
    EXPECT_EQ(shows(2000), "Off");
    EXPECT_EQ(shows(2100), "Chord");
    EXPECT_TRUE(showsOnlyBackground(frame, {330, 102, 900, 48})) << "nothing right of Key and Do";
    EXPECT_FALSE(showsOnlyBackground(frame, {239, 104, 90, 20})) << "Do";
    EXPECT_FALSE(showsOnlyBackground(frame, {239, 129, 90, 20})) << "Key";
}

TEST_F(MultiSwitchPages, ChoosingChordSendsAndAsksForTheZoneWhoseKeysThenEdit)
{
    switchZones({{}, {}, {}, {}, {}});
    MultiPageFrame& frame = openPage(SetupPageTable::PedalSW);
    SetupWin::existing()->ButZ[2]->Click();
    ASSERT_EQ(shows(1700), "MIDI CC");

    freshStart();
    choose(QStringLiteral("Chord"));
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(230, 114));
    Controls expected = full(0, 5, 2, SwitchSegment, 17, ModeParameter, 1);
    expected.push_back(asControls({zoneRequest(2)}).front());
    EXPECT_EQ(asControls(keyboard.sent()), expected);
    EXPECT_EQ(shows(1700), "MIDI CC") << "the keyboard decides the item's shape";

    // The zone comes back in its new shape: the row's keys show.
    switchZones({{}, {}, {{17, 1}}, {}, {}});
    multi().w_MULTI_PAR_VALUE(SetupGroup::PedalSwitches, 2, 1710, 60);
    SetupWin::existing()->Display_Zone(2);
    EXPECT_EQ(shows(1700), "Chord");
    EXPECT_EQ(frame.FindControl(380, 130), 1710);

    // Its first key, one step a notch.
    QTest::mouseMove(&frame, {380, 130});
    freshStart();
    const int step = std::exchange(Win_Manage_Module::Pref_Control[0], 1);
    frame.Event_MouseWheel(380, 130, 0, 120);
    Win_Manage_Module::Pref_Control[0] = step;
    const int key = multi().r_MULTI_PAR_VALUE(SetupGroup::PedalSwitches, 2, 1710);
    EXPECT_NE(key, 60);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 5, 2, SwitchSegment, 17, FirstKeyParameter, key));
}

TEST_F(MultiSwitchPages, RenderTheSwitchesAndKeysPages)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    // Every page with a row in each mode: off, "MIDI CC", "Chord".
    switchZones({{{4, -1}, {3, 1}, {5, -1}, {6, 1}, {18, -1}, {20, 1}, {23, 1}, {25, -1}}, {}, {}, {}, {}});
    for (int id = 310; id <= 317; ++id)
        multi().w_MULTI_PAR_VALUE(SetupGroup::Switches, 0, id, 60 + id % 10);
    const struct {
        int page;
        const char* file;
    } pages[] = {{SetupPageTable::Switches, "multi-switches"},
                 {SetupPageTable::PedalSW, "multi-pedal-switches"},
                 {SetupPageTable::Keys, "multi-keys"}};
    for (const auto& p : pages) {
        MultiPageFrame& frame = openPage(p.page);
        EXPECT_TRUE(frame.grab().save(folder + QLatin1Char('/') + QLatin1String(p.file) + QStringLiteral(".png")));
    }
}

} // namespace multi_switch_pages
