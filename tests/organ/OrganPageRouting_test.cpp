// The organ window's rules without its widgets: which panel redraws a
// changed value by its group code, the drawbars the organ mode hides, where
// an envelope edit goes, the scroll bar's height and the drawbars waiting
// for their redraw.
#include "organ/OrganPageRouting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace organ_page_routing {

using namespace OrganPageRouting;

// The window as the routing sees it: group codes and values by table and id,
// and every drawing asked for, in order.
class Page : public Target {
public:
    // Keyed by table and id together, because the same id can stand in several tables with
    // different groups.
    std::map<std::pair<Table, int>, int> groups;
    std::map<std::pair<Table, int>, int> values;
    // Panels, drawbars and envelope points share one list, so a test checks their order relative
    // to each other as well as their content.
    std::vector<std::string> drawn;

    // An id without an entry yields -1, a group that belongs to no panel.
    int group(Table table, int id) const override
    {
        const auto it = groups.find({table, id});
        return it == groups.end() ? -1 : it->second;
    }
    // A missing value reads as 0, so a test that leaves out the value of an envelope point or of
    // the drawbar mode gets 0 and no failure.
    int value(Table table, int id) const override
    {
        const auto it = values.find({table, id});
        return it == values.end() ? 0 : it->second;
    }
    void panelValue(Panel panel, Table table, int id) override
    {
        drawn.push_back("panel " + std::to_string(int(panel)) + " table " + std::to_string(int(table)) + " id "
                        + std::to_string(id));
    }
    void drawBarVisible(int id, bool show) override
    {
        drawn.push_back("drawbar " + std::to_string(id) + (show ? " shown" : " hidden"));
    }
    void envelopePoint(int envelope, int point, int value) override
    {
        drawn.push_back("envelope " + std::to_string(envelope) + " point " + std::to_string(point) + " = "
                        + std::to_string(value));
    }
};

// Builds the same text as Page::panelValue(). The two must change together, or the expected lines
// no longer match the recorded ones.
std::string panelLine(Panel panel, Table table, int id)
{
    return "panel " + std::to_string(int(panel)) + " table " + std::to_string(int(table)) + " id " + std::to_string(id);
}

TEST(OrganPageRouting, EachGroupRoutesToItsPanelAndTheOthersNowhere)
{
    // A group number means something only together with its table: 252 is nowhere for Organ but
    // PitchAmp for Layer, and 255 is EQ for Organ but nowhere for Layer.
    const struct {
        Table table;
        int group;
        Panel panel;
    } cases[] = {
        {Table::Organ, 250, Panel::DrawBar},     {Table::Organ, 251, Panel::Misc},
        {Table::Organ, 254, Panel::ToneWheel},   {Table::Organ, 255, Panel::EQ},
        // The percussion entries reach their panel directly, never by group.
        {Table::Organ, 253, Panel::None},        {Table::Organ, 252, Panel::None},
        {Table::Common, 101, Panel::ToneWheel},  {Table::Common, 111, Panel::ToneWheel},
        {Table::Common, 254, Panel::ToneWheel},  {Table::Common, 113, Panel::Output},
        {Table::Common, 115, Panel::Asr},        {Table::Common, 116, Panel::Asr},
        {Table::Common, 118, Panel::Asr},        {Table::Common, 119, Panel::Functions},
        {Table::Common, 121, Panel::ProgramFX},  {Table::Common, 122, Panel::ProgramFX},
        {Table::Common, 123, Panel::Lfo2},       {Table::Common, 117, Panel::None},
        {Table::Common, 120, Panel::None},       {Table::Common, 124, Panel::None},
        {Table::Layer, 113, Panel::Output},      {Table::Layer, 251, Panel::Misc},
        {Table::Layer, 252, Panel::PitchAmp},    {Table::Layer, 254, Panel::ToneWheel},
        {Table::Layer, 311, Panel::Asr},         {Table::Layer, 313, Panel::Asr},
        {Table::Layer, 315, Panel::Asr},         {Table::Layer, 349, Panel::Functions},
        {Table::Layer, 357, Panel::Lfo1},        {Table::Layer, 361, Panel::Lfo2},
        // The layer page's own numbers of the same entries.
        {Table::Layer, 317, Panel::None},        {Table::Layer, 351, Panel::None},
        {Table::Layer, 255, Panel::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelOf(c.table, c.group), c.panel) << "table " << int(c.table) << " group " << c.group;
}

TEST(OrganPageRouting, ARefreshDrawsOneEntryOnItsPanelAndTheAsrPointsOnTheirEnvelope)
{
    Page page;
    // Id 12 is in two tables on purpose: as an Organ entry it reaches Misc, as a Layer entry its
    // group 999 reaches nothing.
    page.groups = {{{Table::Common, 64}, 116}, {{Table::Common, 65}, 118}, {{Table::Common, 86}, 122},
                   {{Table::Common, 61}, 117}, {{Table::Layer, 89}, 313},  {{Table::Layer, 95}, 315},
                   {{Table::Organ, 12}, 251},  {{Table::Layer, 12}, 999}};
    // Only the four ASR points need values, since they are passed on to an envelope. The other
    // panels are told just the table and the id.
    page.values = {{{Table::Common, 64}, 40}, {{Table::Common, 65}, 41}, {{Table::Layer, 89}, 70}, {{Table::Layer, 95}, 9}};

    // Draws the entry on the Asr panel first, then moves point 2 of envelope 1 to the stored 40.
    Par_SetValueC(page, 64);
    Par_SetValueC(page, 65);
    Par_SetValueC(page, 86);
    Par_SetValueC(page, 61);  // layer-page number: nowhere
    Par_SetValueL(page, 89);
    Par_SetValueL(page, 95);
    Par_SetValueK(page, 12);
    Par_SetValueL(page, 12);  // an unknown group: nowhere
    Par_SetValueK(page, 500); // no entry: nowhere

    // Nine calls leave ten lines: two for each of the four ASR points, one each for ProgramFX and
    // Misc, none for the three that lead nowhere.
    EXPECT_EQ(page.drawn, (std::vector<std::string>{
                              panelLine(Panel::Asr, Table::Common, 64), "envelope 1 point 2 = 40",
                              panelLine(Panel::Asr, Table::Common, 65), "envelope 1 point 3 = 41",
                              panelLine(Panel::ProgramFX, Table::Common, 86),
                              panelLine(Panel::Asr, Table::Layer, 89), "envelope 0 point 2 = 70",
                              panelLine(Panel::Asr, Table::Layer, 95), "envelope 1 point 3 = 9",
                              panelLine(Panel::Misc, Table::Organ, 12),
                          }));
}

TEST(OrganPageRouting, LiveModeHidesTheNineDrawbarsAndPresetShowsThem)
{
    // Only the value 1 hides the drawbars. 2 is tried as well, to show that the test is for 1 and
    // not for any non-zero value.
    for (const int mode : {1, 0, 2}) {
        SCOPED_TRACE(mode);
        Page page;
        page.groups = {{{Table::Organ, 7}, 250}, {{Table::Organ, 8}, 250}};
        page.values = {{{Table::Organ, 7}, mode}};
        Par_SetValueK(page, 7);
        std::vector<std::string> expected{panelLine(Panel::DrawBar, Table::Organ, 7)};
        // The mode entry redraws itself first, then ids 72 to 80 are shown or hidden in rising
        // order.
        for (int id = 72; id <= 80; ++id)
            expected.push_back("drawbar " + std::to_string(id) + (mode == 1 ? " hidden" : " shown"));
        EXPECT_EQ(page.drawn, expected);

        // Another drawbar-panel entry redraws itself alone.
        page.drawn.clear();
        Par_SetValueK(page, 8);
        EXPECT_EQ(page.drawn, std::vector<std::string>{panelLine(Panel::DrawBar, Table::Organ, 8)});
    }
}

TEST(OrganPageRouting, OnlyDrawbarPanelEntriesAreShownOrHidden)
{
    Page page;
    page.groups = {{{Table::Organ, 72}, 250}, {{Table::Organ, 12}, 251}};
    // Entry 72 is in group 250 and passes. Entry 12 is in group 251 and entry 99 has no group, so
    // both calls are dropped.
    Par_SetVisibleK(page, 72, false);
    Par_SetVisibleK(page, 12, false);
    Par_SetVisibleK(page, 99, true);
    EXPECT_EQ(page.drawn, std::vector<std::string>{"drawbar 72 hidden"});
}

TEST(OrganPageRouting, EnvelopeEditsGoToTheAsrTheEnvelopeShows)
{
    // Envelope 0 stays with the layer whatever the globals flag says: id 87 + point, so point 2 is
    // 89. Envelope 1 takes common id 62 + point with globals on (point 2 is 64) and layer id 92 +
    // point with globals off (point 2 is 94).
    const struct {
        int envelope, point;
        bool globals;
        Table table;
        int id;
    } cases[] = {
        {0, 2, false, Table::Layer, 89}, {0, 2, true, Table::Layer, 89},  {1, 2, true, Table::Common, 64},
        {1, 2, false, Table::Layer, 94}, {1, 1, true, Table::Common, 63}, {1, 3, false, Table::Layer, 95},
    };
    for (const auto& c : cases) {
        const EnvelopeEdit edit = EnvelopeTarget(c.envelope, c.point, c.globals);
        EXPECT_EQ(edit.table, c.table) << c.envelope << " " << c.point << " " << c.globals;
        EXPECT_EQ(edit.id, c.id) << c.envelope << " " << c.point << " " << c.globals;
    }
}

TEST(OrganPageRouting, TheScrollBarRunsFromTheHeaderToTheWindowsFoot)
{
    // The bar loses 64 of the window's height, 740 - 64 = 676, and 16 more when the flag is set,
    // which gives 660.
    EXPECT_EQ(ScrollBarHeight(740, false), 676);
    EXPECT_EQ(ScrollBarHeight(740, true), 660);
    EXPECT_EQ(ScrollBarHeight(64, false), 0);
    // 70 - 64 - 16 would be -10. The height stops at 0 and never turns negative.
    EXPECT_EQ(ScrollBarHeight(70, true), 0);
    // The index is the button, the value its page: button 4 opens page 5 and button 6 page 8.
    // Pages 4 and 7 have no button.
    EXPECT_EQ(ButtonPages, (std::array<int, 7>{0, 1, 2, 3, 5, 6, 8}));
}

// Whole lists are compared, so an id added, dropped or moved fails here. The order counts because
// a full display walks the list from front to back.
TEST(OrganPageRouting, FullDisplaysWalkTheirIdsInOrder)
{
    using Ids = std::vector<int>;
    // The EQ, the tone wheel, the mode before the drawbars it shows or
    // hides, the knobs, then misc.
    EXPECT_EQ(DisplayKBIds, (Ids{28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65, 85, 25, 3,  13, 23, 7,  8,  72,
                                 73, 74, 75, 76, 77, 78, 79, 80, 14, 15, 16, 17, 18, 19, 20, 21, 22, 5,  12, 67,
                                 68, 69, 70, 24, 87}));
    // The percussion grid first, the key click after it.
    EXPECT_EQ(DisplayKBPercussionIds, (Ids{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
                                           55, 56, 57, 58, 59, 60, 61, 62, 63, 9,  66, 81, 82, 83}));
    // The ten ASR ids, 86 to 95, close the layer's list, and 76 stands ahead of the smaller 22.
    // The list is not sorted and must not be.
    EXPECT_EQ(DisplayLayerIds, (Ids{0,   2,   210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
                                    224, 225, 226, 227, 228, 76,  22,  23,  96,  97,  98,  99,  100, 86,  87,  88,
                                    89,  90,  91,  92,  93,  94,  95}));
    EXPECT_EQ(DisplayCOMIds,
              (Ids{84, 96, 108, 176, 177, 86, 87, 90, 91, 83, 186, 187, 95, 107, 100, 37, 53, 55, 57, 58}));
}

TEST(OrganPageRouting, EachTickTakesTheFlaggedDrawbarsOnceInAscendingOrder)
{
    PendingRedraws pending;
    EXPECT_TRUE(pending.take().empty());
    // 80 is marked twice and comes out once. 101 and -1 lie outside the drawbars 72 to 80 and are
    // ignored without an error.
    for (int id : {80, 72, 80, 76, 101, -1})
        pending.mark(id);
    EXPECT_TRUE(pending.pending(76));
    EXPECT_EQ(pending.take(), (std::vector<int>{72, 76, 80}));
    // Cleared as they were redrawn: the next tick redraws nothing.
    EXPECT_FALSE(pending.pending(76));
    EXPECT_TRUE(pending.take().empty());
    // take() empties the set but does not close it: a drawbar marked afterwards is handed out at
    // the next tick.
    pending.mark(73);
    EXPECT_EQ(pending.take(), std::vector<int>{73});
}

} // namespace organ_page_routing
