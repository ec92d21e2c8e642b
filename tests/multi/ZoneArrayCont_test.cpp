// Which zone summaries the main window's strip shows, where they stand, and
// when its scroll bar shows, for a strip of a given height.
#include "app/MacModule.h"
#include "multi/ZoneArrayCont.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Looks at every summary, not just the first n, so one left visible beyond the arranged zones is
// caught.
std::vector<int> shownZones(const ZoneArrayCont& strip)
{
    std::vector<int> zones;
    for (int i = 0; i < ZoneArrayCont::Summaries; ++i)
        if (strip.ZoneSum[std::size_t(i)].Visible)
            zones.push_back(i);
    return zones;
}

// Both ends are included: zoneRange(0, 10) is eleven zones.
std::vector<int> zoneRange(int first, int last)
{
    std::vector<int> zones;
    for (int i = first; i <= last; ++i)
        zones.push_back(i);
    return zones;
}

TEST(ZoneArrayCont, ArrangesTheZonesThatBeginWithinTheStrip)
{
    // n is the index of the last zone, so 15 means sixteen zones and -1 none. Rows are 30 apart,
    // and one that begins exactly at the height still counts as shown: row 10 at 300 for height
    // 300, but not for 299. The bar cases agree with 30 * n reaching the height: 450 does for
    // height 450, not for 451.
    const struct {
        const char* name;
        int height;
        int n;
        std::vector<int> shown;
        bool bar;
    } cases[] = {
        {"16 zones, 300 high: rows to the one at 300", 300, 15, zoneRange(0, 10), true},
        {"16 zones, 299 high: the row at 300 is below", 299, 15, zoneRange(0, 9), true},
        {"16 zones, 480 high: all fit", 480, 15, zoneRange(0, 15), false},
        {"16 zones, 450 high: the last row begins at the height", 450, 15, zoneRange(0, 15), true},
        {"16 zones, 451 high", 451, 15, zoneRange(0, 15), false},
        {"3 zones, 60 high", 60, 2, zoneRange(0, 2), true},
        {"3 zones, 61 high", 61, 2, zoneRange(0, 2), false},
        {"one zone, 1 high", 1, 0, {0}, false},
        {"one zone, design height", ZoneArrayCont::DesignHeight, 0, {0}, false},
        {"no zone", 300, -1, {}, false},
        {"far below zero", 300, -7, {}, false},
        {"above 15 takes all sixteen as candidates", 480, 20, zoneRange(0, 15), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneArrayCont strip;
        strip.Event_Resized(c.height);
        strip.ArrZones(c.n);
        // The number is kept as given, even -7 or 20; only the choice of summaries is limited.
        EXPECT_EQ(strip.NoOfZones, c.n);
        EXPECT_EQ(shownZones(strip), c.shown);
        EXPECT_EQ(strip.ScrollVisible, c.bar);
        EXPECT_EQ(strip.ZoneTop, 0);
        EXPECT_EQ(strip.ScrollValue, 0);
        // Hidden summaries have their places too, so the check runs over all of them.
        for (int i = 0; i < ZoneArrayCont::Summaries; ++i)
            EXPECT_EQ(strip.SummaryTop(i), 30 * i) << i;
    }
}

TEST(ZoneArrayCont, TheBarMovesTheStripByWholeRowsAndAResizeReturnsItToTheTop)
{
    ZoneArrayCont strip;
    int placed = 0;
    int redrawn = 0;
    strip.Placed = [&] { ++placed; };
    strip.Changed = [&] { ++redrawn; };
    strip.Event_Resized(300);
    strip.ArrZones(15);

    // Only this counter starts again; redrawn also covers the first resize and arrangement.
    placed = 0;
    strip.ScrollMe_Changed(3);
    EXPECT_EQ(strip.ZoneTop, -90);
    EXPECT_EQ(strip.SummaryTop(0), -90);
    EXPECT_EQ(strip.SummaryTop(2), -30) << "rows 0 to 2 lie above the top edge";
    EXPECT_EQ(strip.SummaryTop(3), 0);
    EXPECT_EQ(strip.SummaryTop(15), 360);
    // The rows the scroll brings up into the strip show; the two still
    // below it do not.
    EXPECT_EQ(shownZones(strip), zoneRange(0, 13));
    EXPECT_TRUE(strip.ScrollVisible);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(redrawn, 0) << "scrolling only moves the summaries";

    strip.ScrollMe_Changed(ZoneArrayCont::ScrollMax);
    // Row 15 normally begins at 450, so the strip has moved up by 240, which is eight rows.
    EXPECT_EQ(strip.SummaryTop(15), 210) << "the last row comes into view";
    EXPECT_EQ(shownZones(strip), zoneRange(0, 15));

    strip.Event_Resized(330);
    EXPECT_EQ(strip.ZoneTop, 0);
    EXPECT_EQ(strip.ScrollValue, 0);
    EXPECT_EQ(strip.NoOfZones, 15) << "the same zones are arranged again";
    EXPECT_EQ(shownZones(strip), zoneRange(0, 11));
    EXPECT_EQ(redrawn, 0);
}

TEST(ZoneArrayCont, TheBarIsAsTallAsTheStripOnlyOnMacOS)
{
    // The platform flag is global, so it is put back at the end for later tests.
    const bool saved = MacModule::MACX;
    const struct {
        bool mac;
        int height;
        int bar;
    } cases[] = {{false, 300, 284}, {true, 300, 300}, {false, 10, 0}, {true, 10, 10}};
    // Away from macOS the bar is 16 shorter than the strip and never negative: 300 gives 284, and
    // 10 gives 0 rather than -6.
    for (const auto& c : cases) {
        MacModule::MACX = c.mac;
        ZoneArrayCont strip;
        strip.Event_Resized(c.height);
        EXPECT_EQ(strip.ScrollHeight, c.bar) << c.mac << " " << c.height;
    }
    MacModule::MACX = saved;
}

} // namespace
