// The edited multi's layout: the zone walk's positions, reshaping a zone, the
// integer accessors, and an image the walk cannot follow to its end.
#include "MultiZoneBuilder.h"

#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

namespace multi_layout_test {

using namespace zone_builder;

TEST(MultiLayout, BlockLengthRulesOfTheWalk)
{
    // Each case changes one block of the smallest zone; the second zone shows
    // where the first one ends.
    // Lengths are 229 plus a fixed part plus a number of full switch items
    // (153 bytes old, 157 new).
    const struct {
        const char* what;
        Zone zone;
        // Bytes added to 229, and the number of full switch items, by the edit buffer's rules. An
        // FF controller item takes 3 bytes and an FE one 53, together 56; an entry takes 4; the
        // steps of rows 0, 1, 2 and 4 add one byte each, 4 + 1 + 2 + 3 = 10.
        int edit, editFull;
        // The same by the stored multi's rules. They differ for mark 80, a full switch item here
        // but an empty one in the edit buffer, and for list flag 80, whose 10 bytes count only
        // here.
        int stored, storedFull;
    } cases[] = {
        {"smallest zone", {}, 0, 0, 0, 0},
        {"controller items FF, FE", {.controls = {0xFF, 0xFE}}, 56, 0, 56, 0},
        {"controls count 00 01 00 05", {.controlsCount = 0x10005}, 0, 0, 0, 0},
        {"controls count 00 00 00 02", {.controls = {0xFE, 0xFE}}, 106, 0, 106, 0},
        // The stored multi then reads the pads from zero bytes (type 0, 10 bytes).
        {"switch mark 80", {.switches = {0x80}}, 4, 0, 32, 1},
        {"switch mark FF", {.switches = {0xFF}}, 4, 0, 4, 0},
        {"switch mark 7F", {.switches = {0x7F}}, 0, 1, 0, 1},
        {"pad types 3 and 256", {.padTypes = {3, 0x100}}, 33, 0, 33, 0},
        {"step mode, counts 0", {.stepCounts = {{0, 0, 0, 0, 0}}}, 0, 0, 0, 0},
        {"step mode, row 3 count 5", {.stepCounts = {{0, 0, 0, 5, 0}}}, 0, 0, 0, 0},
        {"step mode, counts 4 1 2 - 3", {.stepCounts = {{4, 1, 2, 0, 3}}}, 10, 0, 10, 0},
        {"list flag 80, length 10", {.listFlag = 0x80, .listLength = 10}, 0, 0, 10, 0},
        {"list flag 1, length 10", {.listFlag = 1, .listLength = 10}, 10, 0, 10, 0},
        {"entry count FF FF", {.entries = -1}, 0, 0, 0, 0},
        {"two entries", {.entries = 2}, 8, 0, 8, 0},
    };
    for (const bool isNew : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (isNew ? ", new layout" : ", old layout"));
            const QByteArray image = build({c.zone, Zone{}}, isNew);
            const int first = isNew ? 462 : 369;
            const int full = isNew ? 157 : 153;
            // Mark 7F, for example, gives 229 + 157 = 386 in the new layout and 229 + 153 = 382 in
            // the old.
            const int edit = 229 + c.edit + full * c.editFull;
            const int stored = 229 + c.stored + full * c.storedFull;
            const auto e = MultiZones::Walk(image, MultiZones::Rules::EditBuffer);
            const auto s = MultiZones::Walk(image, MultiZones::Rules::StoredMulti);
            ASSERT_EQ(e.size(), 2);
            EXPECT_EQ(e[0].offset, first);
            EXPECT_EQ(e[0].length, edit);
            EXPECT_EQ(e[1].offset, first + edit);
            // Only the first stored length is checked. With mark 80 these rules count 229 + 32 +
            // 157 = 418 bytes in the new layout where the edit buffer's find 233, so the walk no
            // longer meets zone 1 at its start.
            ASSERT_FALSE(s.isEmpty());
            EXPECT_EQ(s[0].length, stored);
        }
    }
}

TEST(MultiLayout, WalkRecordsEachBlocksPosition)
{
    MultiClass multi;
    multi.DATA = build({Zone{}, {.controls = {0xFF, 0, 0}, .switches = {0xC8, 1}, .stepCounts = {{4, 4, 4, 0, 4}}}},
                       true);
    EXPECT_TRUE(multi.ZoneTable.isEmpty()) << "positions come from a walk only";
    multi.Calculate_Offsets();
    EXPECT_TRUE(multi.OB_new);
    EXPECT_EQ(multi.Version_Mj, 3);
    EXPECT_EQ(multi.Version_Mn, 11);
    ASSERT_EQ(multi.ZoneTable.size(), 2);
    const MultiZones::Zone& z0 = multi.ZoneTable[0];
    EXPECT_EQ(z0.offset, 462);
    EXPECT_EQ(z0.controls, 462 + 35);
    EXPECT_EQ(z0.controlCount, 0);
    EXPECT_EQ(z0.switches, 462 + 35 + 8 + 8);
    // The arp position is one byte into its block, which starts 35 + 16 + 48 + 4 = 103 bytes into
    // the zone. The riff line below takes that 1 off again before adding the block's 70 bytes.
    EXPECT_EQ(z0.arp, 462 + 35 + 16 + 48 + 4 + 1);
    EXPECT_EQ(z0.riff, z0.arp - 1 + 70);
    EXPECT_EQ(z0.program, z0.riff + 44 + 1);
    EXPECT_EQ(z0.length, 229);
    EXPECT_EQ(z0.arpLength, -1) << "not in step mode";

    const MultiZones::Zone& z1 = multi.ZoneTable[1];
    EXPECT_EQ(z1.controlCount, 3);
    EXPECT_EQ(z1.switchCount, 2);
    EXPECT_EQ(z1.switches, z1.controls + 8 + 3 + 53 + 53 + 8);
    // Rows 0 and 1 take 6 bytes plus their steps, rows 2 and 4 take 4 plus theirs, and the empty
    // row 3 takes 6.
    EXPECT_EQ(z1.arpLength, 51 + 10 + 10 + 8 + 6 + 8);
}

TEST(MultiLayout, StoredMultiWalksWithItsOwnTables)
{
    ObjMultiClass stored;
    stored.DATA = build({{.stepCounts = {{2, 0, 1, 0, 6}}}, {.program = 8, .switches = {0xFF}}}, true);
    EXPECT_EQ(stored.Offset_ZoneNo(), 67);
    EXPECT_EQ(stored.Offset_Zone_One(), 462);
    stored.Calculate_Offsets();
    ASSERT_EQ(stored.ZoneTable.size(), 2);
    EXPECT_EQ(stored.ZoneTable[0].arpLength, 51 + 8 + 6 + 5 + 6 + 10) << "to the end of the beat row";
    // Zone 0 grows by its step bytes alone, 2 + 0 + 1 + 0 + 6 = 9.
    EXPECT_EQ(stored.ZoneTable[1].offset, 462 + 229 + 9);
    EXPECT_EQ(stored.ZoneTable[1].length, 229 + 4);

    // An image under 100 bytes is not walked: the tables stay as they were.
    stored.DATA = stored.DATA.left(99);
    stored.Calculate_Offsets();
    EXPECT_EQ(stored.ZoneTable.size(), 2);
}

TEST(MultiLayout, SetZoneMovesTheLaterZonesAndExportsCopy)
{
    MultiClass multi;
    multi.DATA = build({{.program = 1}, {.program = 2}, {.program = 3}}, false);
    multi.Calculate_Offsets();
    ASSERT_EQ(multi.EXPORT_ZONE(0).size(), 229);
    // Zone 0 again, eight bytes longer (two entries).
    ASSERT_TRUE(multi.Set_Zone(0, zone({.program = 9, .entries = 2}, false)));
    EXPECT_EQ(multi.DATA.size(), 369 + 3 * 229 + 8);
    // No Calculate_Offsets call comes in between, so Set_Zone has to bring the table up to date
    // itself. Otherwise zone 1 would still be looked for 8 bytes too early.
    EXPECT_EQ(multi.ZoneTable[1].offset, 369 + 237);
    EXPECT_EQ(multi.read_ZONE_Common_Program(0), 9);
    EXPECT_EQ(multi.read_ZONE_Common_Program(2), 3);

    const QByteArray last = zone({.program = 77, .controls = {0xFE}}, false);
    ASSERT_TRUE(multi.Set_Zone(2, last));
    EXPECT_TRUE(multi.DATA.endsWith(last));
    EXPECT_EQ(multi.read_ZONE_Common_Program(2), 77);

    QByteArray exported = multi.EXPORT_ZONE(2);
    EXPECT_EQ(exported, last);
    exported[0] = 5;
    QByteArray base = multi.EXPORT_BASE();
    // The 27 bytes from 23 to 49 end with the old layout's zone count.
    EXPECT_EQ(base, multi.DATA.mid(23, 27));
    base[0] = 9;
    EXPECT_EQ(multi.DATA[23], char(3)) << "the copies do not reach the image";
    EXPECT_EQ(multi.EXPORT_ZONE(2), last);
    EXPECT_TRUE(MultiClass().EXPORT_BASE().isEmpty());

    multi.write_ZONE_COUNT(0x102);
    EXPECT_EQ(multi.read_ZONE_COUNT(), 2) << "the low 8 bits";
    MultiClass shortImage;
    // One byte too short for the old layout's count at 49, so the write is dropped and the image
    // does not grow.
    shortImage.DATA = QByteArray(49, '\0');
    shortImage.write_ZONE_COUNT(4);
    EXPECT_EQ(shortImage.DATA, QByteArray(49, '\0'));
    EXPECT_EQ(shortImage.read_ZONE_COUNT(), 0);
}

TEST(MultiLayout, IntegerAccessorsAndTheirBounds)
{
    MultiClass multi;
    multi.DATA = QByteArray(8, '\0');
    multi.set_Int16(0, 65535);
    EXPECT_EQ(multi.DATA.left(2), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(multi.get_Int16(0), -1);
    multi.set_Int(2, 0x180);
    // Hex 180 leaves 80 in the byte: 128 through get_Int, but -128 through the two getters below,
    // which both give it a sign.
    EXPECT_EQ(multi.get_Int(2), 128);
    EXPECT_EQ(multi.get_Int8(2), -128);
    EXPECT_EQ(multi.get_uInt8(2), -128);
    multi.set_Int32(4, 3840);
    EXPECT_EQ(multi.DATA.mid(4), QByteArray("\x00\x00\x0F\x00", 4));
    EXPECT_EQ(multi.get_Int32(4), 3840);
    multi.set_Int32(4, -2);
    EXPECT_EQ(multi.get_Int32(4), -2);

    // Outside the image: reads 0, a store that does not fit whole is dropped.
    const QByteArray before = multi.DATA;
    // Position 7 is the last byte and holds FE from the -2 above, so a 16-bit read there must give
    // 0 and not half a number. At -1 a store would reach byte 0 with its second byte.
    for (const int at : {-1, 7, 8, 100000}) {
        SCOPED_TRACE(at);
        multi.set_Int16(at, 0x1234);
        multi.set_Int32(at, 0x12345678);
        // A single byte does fit at 7, and storing it would change the image.
        if (at != 7)
            multi.set_Int(at, 9);
        EXPECT_EQ(multi.get_Int32(at), 0);
        EXPECT_EQ(multi.get_Int16(at), 0);
    }
    EXPECT_EQ(multi.DATA, before);
    EXPECT_EQ(multi.get_Int(-1), 0);
}

// Images the walk cannot follow: the walk stops at the image's end and at 17
// zones, and a zone it could not place reads 0 and takes no write.
TEST(MultiLayout, BrokenImagesAreWalkedSafely)
{
    const QByteArray good = build({Zone{}, {.controls = {0xFE}}}, true);
    QByteArray runaway = good;
    // The count's low byte is the eighth of the controls block. With 255 items the walk leaves the
    // image while still inside zone 0, so not even that zone is recorded.
    runaway[462 + 35 + 7] = char(0xFF); // a controls count of 255 items
    QByteArray manyZones = build(std::vector<Zone>(20), false);
    manyZones[49] = char(255);
    const struct {
        const char* what;
        QByteArray image;
        int zones;
    } cases[] = {
        {"empty", {}, 0},
        {"99 bytes", QByteArray(99, '\x01'), 0},
        {"count 255, 20 zones held", manyZones, 17},
        {"runaway controller count", runaway, 0},
        {"truncated last zone", good.left(good.size() - 100), 1},
        {"count 3 over 2 zones", [&] { QByteArray i = good; i[67] = 3; return i; }(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MultiClass multi;
        multi.DATA = c.image;
        multi.Calculate_Offsets();
        EXPECT_EQ(multi.ZoneTable.size(), c.zones);
        const QByteArray before = multi.DATA;
        // Runs from the first zone the walk did not place up to 17. A walk gives 16 as its highest
        // index, so even the case with 17 zones makes one round.
        for (int z = multi.ZoneTable.size(); z < 18; ++z) {
            multi.write_ZONE_Common_Channel(z, 5);
            multi.write_ZONE_Common_Volume(z, 5);
            multi.write_RIFF_Song(z, 5);
            multi.write_ZONE_Control_Scale(z, 0, 5);
            multi.write_ZONE_Switch_Key(z, 0, 3, 5);
            EXPECT_EQ(multi.read_ZONE_Common_Program(z), 0);
            EXPECT_EQ(multi.read_ZONE_Arp_SQ_BEAT(z, 0), 0);
        }
        multi.write_TEMPO_BPM(100);
        // The multi's tempo is kept in zone 0, so once that zone is placed the write above may
        // change the image. Its size has to stay the same either way.
        if (multi.ZoneTable.isEmpty())
            EXPECT_EQ(multi.DATA, before);
        EXPECT_EQ(multi.DATA.size(), c.image.size());
    }
}

} // namespace multi_layout_test
