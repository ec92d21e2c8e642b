// Filling the main window's zone strip from a multi image held in the editor.
#include "MultiImageFixture.h"

#include "device/Off_Line_Module.h"
#include "model/EditObjects.h"
#include "multi/ZoneArrayCont.h"

#include <gtest/gtest.h>

namespace {

using namespace multi_image;

// A filled summary holds five numbers, so a list with the single value -1 marks one the refresh
// has not written.
const QList<int> Untouched{-1};

class ZoneStripRefresh : public ::testing::Test {
protected:
    ZoneStripRefresh()
    {
        strip.Height = ZoneArrayCont::DesignHeight;
        strip.Changed = [this] { ++repaints; };
        for (ZoneSummaryState& summary : strip.ZoneSum) {
            // Each summary starts marked and visible, so the refresh itself must have hidden
            // whatever is hidden later and filled whatever has lost the marker.
            summary.Values = Untouched;
            summary.Visible = true;
        }
    }
    ~ZoneStripRefresh() override
    {
        // The callback captures this fixture and the strip is reached through a reference, so the
        // callback is cleared here; a later repaint would otherwise call into a destroyed object.
        strip.Changed = nullptr;
        strip.Height = ZoneArrayCont::DesignHeight;
    }

    std::vector<bool> visible() const
    {
        std::vector<bool> shown;
        for (const ZoneSummaryState& summary : strip.ZoneSum)
            shown.push_back(summary.Visible);
        return shown;
    }
    int valued() const
    {
        int n = 0;
        for (const ZoneSummaryState& summary : strip.ZoneSum)
            n += summary.Values != Untouched;
        return n;
    }

    ZoneArrayCont& strip = ZoneArrayCont::ZoneArr();
    MultiClass multi;
    int repaints = 0;
};

TEST_F(ZoneStripRefresh, ThreeZonesShowSummaries0To2WithTheirValues)
{
    multi.DATA = multiImage("M", {{.program = 1025, .low = 36, .high = 59, .channel = 1},
                                  {.program = 7, .low = 60, .high = 96, .channel = 2, .stepMode = true},
                                  {.program = 300, .low = 0, .high = 127, .channel = 16}},
                           true);
    Off_Line_Module::SetV_SetupSum(multi);
    // NoOfZones is the index of the last zone shown, not a count: three zones give 2, no zones
    // give -1.
    EXPECT_EQ(strip.NoOfZones, 2);
    // The first two values are the program number divided by 256 and the remainder: 1025 is 4 *
    // 256 + 1, and 300 further down is 1 * 256 + 44.
    EXPECT_EQ(strip.ZoneSum[0].Values, (QList<int>{4, 1, 36, 59, 1}));
    EXPECT_EQ(strip.ZoneSum[1].Values, (QList<int>{0, 7, 60, 96, 2}));
    EXPECT_EQ(strip.ZoneSum[2].Values, (QList<int>{1, 44, 0, 127, 16}));
    std::vector<bool> expected(16, false);
    expected[0] = expected[1] = expected[2] = true;
    EXPECT_EQ(visible(), expected);
    EXPECT_EQ(valued(), 3);
    EXPECT_GE(repaints, 1);

    // Only the summaries that fit the strip's height are shown.
    strip.Height = ZoneArrayCont::Pitch;
    Off_Line_Module::SetV_SetupSum(multi);
    expected[2] = false;
    EXPECT_EQ(visible(), expected);
    // The summary hidden for lack of height keeps its values, so being filled and being visible
    // are separate.
    EXPECT_EQ(strip.ZoneSum[2].Values, (QList<int>{1, 44, 0, 127, 16}));
}

TEST_F(ZoneStripRefresh, NoZonesOrAnImageTooShortHidesEverySummary)
{
    for (const QByteArray& image : {multiImage("M", {}), QByteArray(49, '\x05'), QByteArray()}) {
        SCOPED_TRACE(image.size());
        multi.DATA = image;
        Off_Line_Module::SetV_SetupSum(multi);
        EXPECT_EQ(strip.NoOfZones, -1);
        EXPECT_EQ(visible(), std::vector<bool>(16, false));
        // The markers are set once, in the constructor, so a summary filled by one image would
        // still be counted with the images after it.
        EXPECT_EQ(valued(), 0);
    }
}

TEST_F(ZoneStripRefresh, MoreThan16ZonesFillSummaries0To15)
{
    std::vector<ZoneSpec> zones;
    // Channels wrap after 16, so zones 16 and 17 are on channels 1 and 2 again, while the program
    // number stays different for each zone.
    for (int z = 0; z < 18; ++z)
        zones.push_back({.program = z, .channel = z % 16 + 1});
    multi.DATA = multiImage("M", zones);
    Off_Line_Module::SetV_SetupSum(multi);
    EXPECT_EQ(strip.NoOfZones, 15);
    EXPECT_EQ(valued(), 16);
    // Program 15 on channel 16 is zone 15's own data; had a later zone overwritten the last
    // summary, program 16 or 17 would stand here.
    EXPECT_EQ(strip.ZoneSum[15].Values, (QList<int>{0, 15, 0, 127, 16}));
    EXPECT_EQ(visible(), std::vector<bool>(16, true));
}

} // namespace
