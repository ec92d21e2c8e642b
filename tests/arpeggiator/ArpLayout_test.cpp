// Where the arpeggiator panel places its parameters for a program and for a
// zone, which ids it draws, and which controls each mode and each switching
// value leaves shown.
#include "arpeggiator/ArpLayout.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"

#include "controls/QvSVirPRGCont.h"

#include <QRect>

#include <gtest/gtest.h>

#include <map>

namespace {

// The family numbers handed to the initializers and the layout calls; they decide which rows exist
// and where they lie.
constexpr int Program = 701;
constexpr int Zone = 713;

// A panel that keeps what the layout did: each control's Visible flag, the
// order of the redraws, and the key range.
struct RecordedPanel {
    // The order matters: the parameter initializer fills the empty vector with its entries, and
    // the layout initializer then gives those entries their places and looks.
    explicit RecordedPanel(int family) : family(family)
    {
        ArpParameters::Initialize_QVSPRG_ini_Arp(controls, family);
        ArpLayout::Initialize_QVSPRG_IF_Arp(controls, family);
    }
    ArpLayout::Panel panel()
    {
        // The callbacks capture this, so the RecordedPanel must outlive the Panel it hands out and
        // must not be moved meanwhile. An id outside the vector throws through at() instead of
        // writing past the end.
        return {[this](int id, bool visible) { controls.at(std::size_t(id)).Visible = visible; },
                [this](int id) { redrawn.push_back(id); },
                [this](bool shown, int low, int high) { keyRange = {shown, low, high}; }};
    }
    // Returns the visible ids in ascending order, so every list it is compared with must be sorted
    // too. Entry 0 and those above 23 are not looked at.
    std::vector<int> shown() const
    {
        std::vector<int> ids;
        for (int id = 1; id <= 23; ++id)
            if (controls[std::size_t(id)].Visible)
                ids.push_back(id);
        return ids;
    }
    int family;
    std::vector<QvSVirPRGCont> controls;
    // Ids in the order of their redraw, with repeats kept, so a control drawn twice or out of turn
    // makes a comparison fail.
    std::vector<int> redrawn;
    // Shown, low key, high key; false, 0, 0 until the layout reports a range.
    std::tuple<bool, int, int> keyRange{};
};

// ARP_VAL is shared by the whole program, so the fixture clears it on both sides of each test to
// keep one test's values out of the next.
class ArpLayouts : public ::testing::Test {
protected:
    void SetUp() override { Arp_Module::ARP_VAL.fill(0); }
    void TearDown() override { Arp_Module::ARP_VAL.fill(0); }
    // Replaces the whole value set: an id missing from the map reads 0. A case that names just {9,
    // 0} therefore also has shift mode 14, duration mode 3 and velocity 19 at 0.
    static void values(const std::map<int, int>& v)
    {
        Arp_Module::ARP_VAL.fill(0);
        for (auto [id, value] : v)
            Arp_Module::ARP_VAL[std::size_t(id)] = value;
    }
};

TEST_F(ArpLayouts, EachControlHasItsPlaceAndLookForTheFamily)
{
    // The right column differs by family: a program puts 17 and 18 at tops 62 and 90, a zone puts
    // 23 at 34. The ids that follow in both, 8, 1, 13 and 11, thus lie 56 lower for a program; id
    // 8 is at 118 against 62.
    const struct {
        int family, id, left, top, width, kind, valueLabWidth;
        bool bevel;
        int sliderSize;
    } rows[] = {
        {Program, 16, 90, 2, 50, 1, 86, false, 0},
        {Zone, 9, 390, 2, 140, 0, 100, false, 0},
        {Program, 7, 40, 62, 184, 0, 100, false, 0},
        {Zone, 14, 40, 90, 184, 0, 100, true, 198},
        {Program, 10, 40, 90, 336, 2, 50, true, 198},
        {Zone, 12, 40, 118, 336, 2, 50, true, 198},
        {Program, 15, 40, 118, 248, 0, 164, false, 0},
        {Zone, 19, 40, 146, 184, 0, 100, false, 0},
        {Program, 20, 40, 174, 336, 2, 50, true, 198},
        {Zone, 21, 40, 174, 248, 0, 164, false, 0},
        {Program, 3, 40, 202, 184, 0, 100, true, 198},
        {Zone, 2, 40, 230, 336, 2, 50, true, 198},
        {Program, 4, 40, 230, 248, 0, 164, false, 0},
        {Zone, 6, -815, 96, 54, 5, 50, true, 0},
        {Program, 5, -815, 119, 54, 5, 50, true, 0},
        {Program, 17, 460, 62, 336, 2, 66, true, 198},
        {Program, 18, 460, 90, 336, 2, 50, true, 198},
        {Program, 8, 460, 118, 184, 0, 100, false, 0},
        {Program, 1, 460, 146, 336, 2, 50, true, 198},
        {Program, 13, 460, 174, 336, 2, 50, true, 198},
        {Program, 11, 460, 202, 184, 0, 100, false, 0},
        {Zone, 23, 460, 34, 184, 0, 100, false, 0},
        {Zone, 8, 460, 62, 184, 0, 100, false, 0},
        {Zone, 1, 460, 90, 336, 2, 50, true, 198},
        {Zone, 13, 460, 118, 336, 2, 50, true, 198},
        {Zone, 11, 460, 146, 184, 0, 100, false, 0},
    };
    RecordedPanel program(Program), zone(Zone);
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.family << " id " << r.id);
        const QvSVirPRGCont& c = (r.family == Program ? program : zone).controls.at(std::size_t(r.id));
        // The height is not in the table, since each row is expected to be 24 high.
        EXPECT_EQ(QRect(c.Left, c.Top, c.width, c.Height), QRect(r.left, r.top, r.width, 24));
        EXPECT_EQ(c.CntType, r.kind);
        EXPECT_EQ(c.ValueLabWidth, r.valueLabWidth);
        EXPECT_EQ(c.HasBevel, r.bevel);
        EXPECT_EQ(c.SliderSize, r.sliderSize);
        EXPECT_EQ(std::tuple(c.BackStyle, c.Align, c.HasCaption), std::tuple(1, 1, true));
    }
    // Only "Mode" shows before the first layout; the rows a family does not
    // have, and "Arp Preset", get no place.
    EXPECT_EQ(program.shown(), std::vector<int>{9});
    EXPECT_EQ(zone.shown(), std::vector<int>{9});
    for (const auto& [panel, id] : {std::pair{&program, 23}, {&program, 22}, {&zone, 17}, {&zone, 18}, {&zone, 22}}) {
        const QvSVirPRGCont& c = panel->controls[std::size_t(id)];
        EXPECT_EQ(QRect(c.Left, c.Top, c.width, c.Height), QRect(0, 0, 0, 0)) << panel->family << " id " << id;
    }
}

TEST_F(ArpLayouts, TheDrawnListFollowsTheFamily)
{
    // A zone has no 17 and 18 and gains 23; 22 is drawn for neither. The order counts as well,
    // because UpdateARP redraws in the order of this list.
    const std::vector<int> program{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    const std::vector<int> zone{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 23};
    EXPECT_EQ(ArpLayout::CntP(Program), program);
    EXPECT_EQ(ArpLayout::CntP(Zone), zone);
}

TEST_F(ArpLayouts, TheModeAndTheSwitchingValuesChooseWhatShows)
{
    // The ids each classic case shows whatever the switching values are. Id 1 shows in each of
    // them too but is added case by case, as are the ids a switching value selects and the
    // family's own: 17 for a program, 23 for a zone.
    const std::vector<int> classicCommon{3, 5, 6, 7, 8, 9, 13, 14, 16, 19};
    // Takes the list by value, so classicCommon stays unchanged, and sorts the result because
    // shown() returns ascending ids.
    auto with = [](std::vector<int> ids, std::initializer_list<int> more) {
        ids.insert(ids.end(), more);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // In classic mode, shift mode 14 shows 11 and 12 at 0 or 15 at 1; duration mode 3 shows 2 at 0
    // or 4 at 1; velocity 19 shows 20 at 5 and 21 at 6. A program's tempo 17 hides 18 at 19. In
    // step sequencer mode just the tempo still switches, so the zone with {14, 1} and {19, 5}
    // shows neither 15 nor 20.
    const struct {
        const char* name;
        int family;
        std::map<int, int> values;
        std::vector<int> shown;
    } cases[] = {
        {"program off", Program, {{9, -1}}, {9}},
        {"zone off", Zone, {{9, -1}}, {9}},
        {"program classic, shift by algorithm", Program, {{9, 0}, {17, 120}},
         with(classicCommon, {1, 2, 11, 12, 17, 18})},
        {"zone classic, shift by pattern", Zone, {{9, 0}, {14, 1}, {3, 1}}, with(classicCommon, {1, 4, 15, 23})},
        {"program classic, tempo System", Program, {{9, 0}, {17, 19}}, with(classicCommon, {1, 2, 11, 12, 17})},
        {"classic, fixed velocity", Zone, {{9, 0}, {19, 5}}, with(classicCommon, {1, 2, 11, 12, 20, 23})},
        {"classic, velocity pattern", Zone, {{9, 0}, {19, 6}}, with(classicCommon, {1, 2, 11, 12, 21, 23})},
        {"classic, velocity mode 7", Zone, {{9, 0}, {19, 7}}, with(classicCommon, {1, 2, 11, 12, 23})},
        {"program step sequencer", Program, {{9, 1}, {17, 20}}, {5, 6, 7, 8, 9, 10, 16, 17, 18}},
        {"zone step sequencer", Zone, {{9, 1}, {14, 1}, {19, 5}}, {5, 6, 7, 8, 9, 10, 16, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedPanel recorded(c.family);
        values(c.values);
        // Id 5 is the high key and id 6 the low one. The different values reveal a swap, as the
        // key range must arrive as 30, 90.
        Arp_Module::ARP_VAL[5] = 90;
        Arp_Module::ARP_VAL[6] = 30;
        EXPECT_TRUE(ArpLayout::UpdateARP(recorded.panel(), c.family));
        EXPECT_EQ(recorded.shown(), c.shown);
        // Each case has to name id 9, since at() throws on a missing key.
        const bool off = c.values.at(9) == -1;
        EXPECT_EQ(std::get<0>(recorded.keyRange), !off) << "the key range shows unless the arpeggiator is off";
        if (!off)
            EXPECT_EQ(recorded.keyRange, std::tuple(true, 30, 90));
        // Hidden controls are redrawn as well, once each, even when the mode is off and 9 alone
        // stays visible.
        EXPECT_EQ(recorded.redrawn, ArpLayout::CntP(c.family)) << "every drawn control is shown again";
    }
}

TEST_F(ArpLayouts, SwitchingValuesOutsideTheirChoicesLeaveTheirControlsAndAnUnknownModeLeavesAll)
{
    RecordedPanel recorded(Zone);
    // "Shift Amount" and "Duration Pattern" were showing; shift and duration
    // modes 2 say nothing about them.
    recorded.controls[12].Visible = true;
    // Neither control shows before the first layout, so both are switched on by hand; otherwise
    // being left alone would look the same as being hidden.
    recorded.controls[4].Visible = true;
    values({{9, 0}, {14, 2}, {3, 2}});
    ArpLayout::UpdateARP(recorded.panel(), Zone);
    const std::vector<int> shown = recorded.shown();
    for (int id : {12, 4})
        EXPECT_NE(std::find(shown.begin(), shown.end(), id), shown.end()) << id;
    // Their counterparts start hidden and must stay so: a value of 2 may not be taken for either
    // choice.
    for (int id : {2, 11, 15})
        EXPECT_EQ(std::find(shown.begin(), shown.end(), id), shown.end()) << id;

    // One panel serves both unknown modes. It must still show the 9 it started with and have no
    // redraw recorded, so a change made by -2 could not pass unseen.
    RecordedPanel untouched(Program);
    for (int mode : {-2, 2}) {
        values({{9, mode}});
        EXPECT_FALSE(ArpLayout::UpdateARP(untouched.panel(), Program)) << mode;
        EXPECT_EQ(untouched.shown(), std::vector<int>{9});
        EXPECT_TRUE(untouched.redrawn.empty());
    }
}

TEST_F(ArpLayouts, AValueChangedAloneSwitchesItsControlsAsItsModeDoes)
{
    // Each case lays out the whole panel from before, then changes one id to value. For example, a
    // classic program at tempo 120 shows 18, and changing 17 to 19 takes just that id away.
    const struct {
        const char* name;
        int family;
        std::map<int, int> before;
        int id;
        int value;
        std::vector<int> shown;
    } cases[] = {
        {"shift by pattern", Program, {{9, 0}, {17, 120}}, 14, 1, {1, 2, 3, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19}},
        {"shift by algorithm again", Zone, {{9, 0}, {14, 1}}, 14, 0, {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 19, 23}},
        {"fixed velocity", Zone, {{9, 0}}, 19, 5, {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 19, 20, 23}},
        {"velocity mode 7 after a pattern", Zone, {{9, 0}, {19, 6}}, 19, 7,
         {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 19, 23}},
        {"duration by pattern", Zone, {{9, 0}}, 3, 1, {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 19, 23}},
        {"tempo System hides the fraction", Program, {{9, 0}, {17, 120}}, 17, 19,
         {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 19}},
        {"a step sequencer's tempo", Program, {{9, 1}, {17, 19}}, 17, 20, {5, 6, 7, 8, 9, 10, 16, 17, 18}},
        {"step sequencer from classic", Zone, {{9, 0}}, 9, 1, {5, 6, 7, 8, 9, 10, 16, 23}},
        {"off from step sequencer", Program, {{9, 1}}, 9, -1, {9}},
        // Rows the mode hides stay hidden, and other values switch nothing.
        {"a step sequencer's velocity", Zone, {{9, 1}}, 19, 5, {5, 6, 7, 8, 9, 10, 16, 23}},
        {"a step sequencer's shift mode", Program, {{9, 1}, {17, 120}}, 14, 1, {5, 6, 7, 8, 9, 10, 16, 17, 18}},
        {"an arpeggiator that is off", Program, {{9, -1}, {17, 120}}, 17, 19, {9}},
        {"latch", Zone, {{9, 0}}, 7, 3, {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 19, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedPanel recorded(c.family);
        values(c.before);
        ASSERT_TRUE(ArpLayout::UpdateARP(recorded.panel(), c.family));
        // The new value must be stored first: ApplySwitches is given only the id and has to find
        // the value, and the mode that limits it, in ARP_VAL.
        Arp_Module::ARP_VAL[std::size_t(c.id)] = c.value;
        ArpLayout::ApplySwitches(recorded.panel(), c.family, c.id);
        EXPECT_EQ(recorded.shown(), c.shown);
    }
}

} // namespace
