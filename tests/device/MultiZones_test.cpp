// Finding a multi's zones in its image: zone count, zone programs, zone
// summaries.
#include "MultiImageFixture.h"

#include "model/EditObjects.h"
#include "model/MultiZones.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

namespace {

using namespace multi_image;

TEST(MultiZones, LayoutVersionPlacesTheZoneCountAndTheFirstZone)
{
    // Only major 3 with a minor above 10 is the new layout; 4.11 counts as old. Minor 200 does not
    // fit a signed char, so that row fails if the byte is read as negative.
    const struct {
        int major, minor;
        bool isNew;
    } cases[] = {{3, 10, false}, {3, 11, true}, {4, 11, false}, {0, 0, false}, {3, 200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        QByteArray image(500, '\0');
        image[23] = char(c.major);
        image[24] = char(c.minor);
        // Both possible count bytes are filled, with different values, so reading the wrong one
        // gives 5 instead of 7 or the reverse.
        image[49] = 5;
        image[67] = 7;
        EXPECT_EQ(MultiZones::NewLayout(image), c.isNew);
        EXPECT_EQ(MultiZones::ZoneCount(image), c.isNew ? 7 : 5);
        // The first zone follows the effects section: 50 + 319 = 369 in the old layout, 68 + 394 =
        // 462 in the new.
        EXPECT_EQ(MultiZones::FirstZone(image), c.isNew ? 462 : 369);
    }

    // An image that does not reach the count byte has no zones.
    QByteArray shortImage(49, '\0');
    // The last index is 48, one short of the old layout's count byte at 49. The append below adds
    // just that byte, and 200 must come back unsigned.
    EXPECT_EQ(MultiZones::ZoneCount(shortImage), 0);
    shortImage.append(char(200));
    EXPECT_EQ(MultiZones::ZoneCount(shortImage), 200);
    EXPECT_TRUE(MultiZones::Walk(shortImage, MultiZones::Rules::StoredMulti).isEmpty()) << "under 100 bytes";
}

TEST(MultiZones, EveryVariableBlockMovesTheFollowingZones)
{
    for (const bool newLayout : {false, true}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        const QByteArray image = multiImage("M", {{.program = 1025, .low = 36, .high = 59, .channel = 3, .fat = true},
                                                  {.program = 7, .low = 60, .high = 96, .channel = 4, .stepMode = true},
                                                  {.program = 2000, .channel = 16}},
                                            newLayout);
        const QList<MultiZones::Zone> zones = MultiZones::Walk(image, MultiZones::Rules::StoredMulti);
        ASSERT_EQ(zones.size(), 3);
        const int first = newLayout ? 462 : 369;
        // Taken from the fixture, so the expected offsets follow the section's real size instead
        // of a second copy of the number.
        const int fat = int(zoneSection({.fat = true}, newLayout).size());
        const int step = int(zoneSection({.stepMode = true}, newLayout).size());
        EXPECT_EQ(zones[0].offset, first);
        EXPECT_EQ(zones[0].length, fat);
        EXPECT_EQ(zones[1].offset, first + fat);
        EXPECT_EQ(zones[1].length, step);
        EXPECT_EQ(zones[2].offset, first + fat + step);
        EXPECT_EQ(zones[2].length, 261);
        // The parts add up to 250, the distance from the start of a zone without extra blocks to
        // its program field.
        EXPECT_EQ(zones[2].program, zones[2].offset + 35 + 8 + 8 + 80 + 4 + 70 + 44 + 1);

        ObjMultiClass stored;
        stored.DATA = image;
        EXPECT_EQ(stored.Get_ObjDep_Setup(), (QList<int>{1025, 7, 2000}));
        // The first two values are the program split at 256: 1025 is 4 * 256 + 1, and 2000 below
        // is 7 * 256 + 208.
        EXPECT_EQ(stored.ZoneSumValues(0), (QList<int>{4, 1, 36, 59, 3}));
        EXPECT_EQ(stored.ZoneSumValues(1), (QList<int>{0, 7, 60, 96, 4}));
        EXPECT_EQ(stored.ZoneSumValues(2), (QList<int>{7, 208, 0, 127, 16}));
    }
}

// The edit buffer counts a switch item marked 0x80 to 0xFE as empty (4 bytes),
// a stored multi only one marked 0xFF.
TEST(MultiZones, EditBufferAndStoredMultiDifferOnTheEmptySwitchMark)
{
    for (const int mark : {0x80, 0xFE, 0xFF}) {
        SCOPED_TRACE(mark);
        const QByteArray image = multiImage("M", {{.program = 1, .switchMark = mark}, {.program = 2, .channel = 9}});
        const auto edit = MultiZones::Walk(image, MultiZones::Rules::EditBuffer);
        const auto stored = MultiZones::Walk(image, MultiZones::Rules::StoredMulti);
        ASSERT_EQ(edit.size(), 2);
        EXPECT_EQ(edit[0].length, 261 + 4);
        // Reading program 2 proves that the second zone was found right behind the first, 265
        // bytes on.
        EXPECT_EQ(MultiZones::ZoneProgram(image, edit[1]), 2);
        // Only the first stored zone is checked: for marks 0x80 and 0xFE its length differs, so
        // the walk looks for the second zone elsewhere and their number is not fixed here.
        ASSERT_FALSE(stored.isEmpty());
        EXPECT_EQ(stored[0].length == 261 + 4, mark == 0xFF);
    }

    MultiClass buffer;
    buffer.DATA = multiImage("M", {{.program = 300, .low = 1, .high = 2, .channel = 5}});
    EXPECT_EQ(buffer.read_ZONE_COUNT(), 1);
    EXPECT_EQ(buffer.ZoneSumValues(0), (QList<int>{1, 44, 1, 2, 5}));
    EXPECT_EQ(buffer.ZoneSumValues(1), (QList<int>{0, 0, 0, 0, 0})) << "a zone the image does not hold";
}

TEST(MultiZones, ZoneProgramsAreKeptAsTheyStandUpTo16Zones)
{
    std::vector<ZoneSpec> zones;
    // Gives the programs 0, 0xFFFF, 0, 103, 104 and so on. 0xFFFF reads back as -1, and the last
    // one kept is zone 15 with 115; zones 16 and 17 are dropped.
    for (int z = 0; z < 18; ++z)
        zones.push_back({.program = z == 1 ? 0xFFFF : (z < 3 ? 0 : 100 + z)});
    ObjMultiClass multi;
    multi.DATA = multiImage("M", zones);
    const QList<int> programs = multi.Get_ObjDep_Setup();
    ASSERT_EQ(programs.size(), 16);
    EXPECT_EQ(programs.mid(0, 4), (QList<int>{0, -1, 0, 103})) << "zero, repeats and signed values kept";
    EXPECT_EQ(programs.back(), 115);

    // A count beyond what the image holds: the zones it does hold.
    multi.DATA = multiImage("M", {{.program = 5}, {.program = 6}}, false, 9);
    EXPECT_EQ(multi.Get_ObjDep_Setup(), (QList<int>{5, 6}));
    // A plain zone is 261 bytes, so 61 remain of zone 1 and its program field at 250 is gone. Zone
    // 0 is untouched.
    multi.DATA.chop(200); // zone 1 loses its program field
    EXPECT_EQ(multi.Get_ObjDep_Setup(), (QList<int>{5}));
    multi.DATA.clear();
    EXPECT_EQ(multi.FUN_Zone_Count(), 0);
    EXPECT_TRUE(multi.Get_ObjDep_Setup().isEmpty());
}

} // namespace
