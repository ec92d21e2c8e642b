// Parameters of the edited multi by group code, zone and id: which bytes a
// write reaches and what a read gives where no field is held.
#include "device/MultiImageFixture.h"

#include "MultiZoneBuilder.h"
#include "controls/ParameterFamily.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int ZoneGroup = ParameterFamily::ZoneGroup;

MultiClass twoZones()
{
    MultiClass multi;
    multi.DATA = multi_image::multiImage("Two", std::vector<multi_image::ZoneSpec>(2), true);
    return multi;
}

int zoneAt(const MultiClass& multi, int zone)
{
    return MultiZones::Walk(multi.DATA, MultiZones::Rules::EditBuffer)[zone].offset;
}

TEST(MultiParameters, WriteKeepsTheLowBitsAndTouchesOnlyItsField)
{
    MultiClass multi = twoZones();
    QByteArray expected = multi.DATA;
    expected[zoneAt(multi, 1) + 18] = char(44);
    EXPECT_TRUE(multi.w_MULTI_PAR_VALUE(ZoneGroup, 1, 17, 300));
    EXPECT_EQ(multi.DATA, expected);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(ZoneGroup, 1, 17), 44);
}

TEST(MultiParameters, WhatHasNoFieldReadsZeroAndStoresNothing)
{
    const struct {
        const char* name;
        int group;
        int zone;
        int id;
        bool taken; // what the write answers
    } cases[] = {
        {"the zone's program choice is not a zone common field", ZoneGroup, 0, 93, true},
        {"a key range id under a group that holds nothing", 1, 0, 17, true},
        {"a zone the image does not hold", ZoneGroup, 2, 17, false},
        {"a zone before the first", ZoneGroup, -1, 34, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MultiClass multi = twoZones();
        const QByteArray before = multi.DATA;
        EXPECT_EQ(multi.w_MULTI_PAR_VALUE(c.group, c.zone, c.id, 5), c.taken);
        EXPECT_EQ(multi.DATA, before);
        EXPECT_EQ(multi.r_MULTI_PAR_VALUE(c.group, c.zone, c.id), 0);
    }
}

// Zone 1 has three full controller items, six full switch items and two
// entries (its volume and pan lie in them).
MultiClass withItems(bool newLayout)
{
    MultiClass multi;
    multi.DATA
        = zone_builder::build({{}, {.controls = {0, 0, 0}, .switches = {0, 0, 0, 0, 0, 0}, .entries = 2}}, newLayout);
    multi.Calculate_Offsets();
    return multi;
}

TEST(MultiParameters, EachIdReachesTheFieldOfItsNamedAccessor)
{
    using Read = std::function<int(const MultiClass&)>;
    using Write = std::function<void(MultiClass&, int)>;
    const struct {
        const char* name;
        int group, zone, id;
        Read read;
        Write write; // nullptr: the write by id stores nothing
        int value = 5;
    } cases[] = {
        {"mutes", 3, 0, 1016, [](auto& m) { return m.read_BASE_Mutes(); },
            [](auto& m, int v) { m.write_BASE_Mutes(v); }},
        {"tempo under the tempo group", 4, 0, 1025, [](auto& m) { return m.read_TEMPO_BPM(); },
            [](auto& m, int v) { m.write_TEMPO_BPM(v); }, 133},
        {"zone volume", 43, 1, 26, [](auto& m) { return m.read_ZONE_Common_Volume(1); },
            [](auto& m, int v) { m.write_ZONE_Common_Volume(1, v); }},
        {"transpose, negative", 43, 1, 21, [](auto& m) { return m.read_ZONE_Common_Transpose(1); },
            [](auto& m, int v) { m.write_ZONE_Common_Transpose(1, v); }, -12},
        {"controller 12: scale of item 1", 7, 1, 12, [](auto& m) { return m.read_ZONE_Control_Scale(1, 1); },
            [](auto& m, int v) { m.write_ZONE_Control_Scale(1, 1, v); }},
        {"controller 23 under the pedal group: offset of item 2", 441, 1, 23,
            [](auto& m) { return m.read_ZONE_Control_Offset(1, 2); },
            [](auto& m, int v) { m.write_ZONE_Control_Offset(1, 2, v); }},
        {"controller 17: mode of item 1, never written", 37, 1, 17,
            [](auto& m) { return m.read_ZONE_Control_Mode(1, 1); }, nullptr},
        {"switch 517: key 7 of item 5", 39, 1, 517, [](auto& m) { return m.read_ZONE_Switch_Key(1, 5, 7); },
            [](auto& m, int v) { m.write_ZONE_Switch_Key(1, 5, 7, v); }},
        {"switch 518: velocity of item 5", 41, 1, 518, [](auto& m) { return m.read_ZONE_Switch_Velocity(1, 5); },
            [](auto& m, int v) { m.write_ZONE_Switch_Velocity(1, 5, v); }},
        {"switch 519: trigger of item 5", 111, 1, 519, [](auto& m) { return m.read_ZONE_Switch_Trigger(1, 5); },
            [](auto& m, int v) { m.write_ZONE_Switch_Trigger(1, 5, v); }},
        {"switch 202: ON value of item 2", 39, 1, 202, [](auto& m) { return m.read_ZONE_Switch_ONValue(1, 2); },
            [](auto& m, int v) { m.write_ZONE_Switch_ONValue(1, 2, v); }},
        {"riff tempo", 35, 1, 276, [](auto& m) { return m.read_RIFF_Tempo(1); },
            [](auto& m, int v) { m.write_RIFF_Tempo(1, v); }, 12000},
        {"riff start bar", 35, 0, 250, [](auto& m) { return m.read_RIFF_RiffStartMS(0); },
            [](auto& m, int v) { m.write_RIFF_RiffStartMS(0, v); }, 3},
        {"AUX 1 level of FX channel 5", 17, 0, 3305, [](auto& m) { return m.read_FX_AUX_1_Lev(5); },
            [](auto& m, int v) { m.write_FX_AUX_1_Lev(5, v); }},
        {"AUX 2 output of FX channel 15", 25, 0, 3215, [](auto& m) { return m.read_FX_AUX_2_Rt(15); },
            [](auto& m, int v) { m.write_FX_AUX_2_Rt(15, v); }},
        {"allocation, never written", 13, 0, 3003, [](auto& m) { return m.read_FX_Allocation(3); }, nullptr},
        {"override on the override page's group", 31, 0, 3169, [](auto& m) { return m.read_FX_Override_2_Yes(); },
            [](auto& m, int v) { m.write_FX_Override_2_Yes(v); }},
        {"override under an effects group", 13, 0, 3169, [](auto& m) { return m.read_FX_Override_2_Yes(); },
            [](auto& m, int v) { m.write_FX_Override_2_Yes(v); }},
        {"arpeggiator tempo whatever the zone", 470, 1, 17, [](auto& m) { return m.read_TEMPO_BPM(); }, nullptr},
        {"arpeggiator latch", 470, 1, 7, [](auto& m) { return m.read_ZONE_Arp_Latch(1); }, nullptr},
    };
    for (const bool newLayout : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (newLayout ? ", new layout" : ", old layout"));
            MultiClass byId = withItems(newLayout);
            MultiClass byName = withItems(newLayout);
            const QByteArray before = byId.DATA;
            EXPECT_TRUE(byId.w_MULTI_PAR_VALUE(c.group, c.zone, c.id, c.value));
            if (c.write) {
                c.write(byName, c.value);
                EXPECT_NE(byName.DATA, before) << "the case must change a field";
            }
            EXPECT_EQ(byId.DATA, byName.DATA);
            EXPECT_EQ(byId.r_MULTI_PAR_VALUE(c.group, c.zone, c.id), c.read(byName));
        }
    }
}

TEST(MultiParameters, IdsNoFamilyListsReadZeroAndStoreNothing)
{
    const struct {
        const char* name;
        int group, zone, id;
    } cases[] = {
        {"controller field code 1", 7, 1, 11},
        {"switch field code 8", 39, 1, 508},
        {"switch field code 9", 39, 1, 509},
        {"zone input channel", 43, 1, 40},
        {"riff id with no field", 35, 1, 256},
        {"multi EQ id", 13, 0, 2189},
        {"AUX channel row", 15, 0, 3505},
        {"a group outside the table", 99, 0, 17},
        {"arpeggiator id 22", 470, 1, 22},
        {"a controller item the zone does not have", 7, 1, 52},
        {"a switch item the zone does not have", 39, 1, 602},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MultiClass multi = withItems(true);
        const QByteArray before = multi.DATA;
        EXPECT_EQ(multi.r_MULTI_PAR_VALUE(c.group, c.zone, c.id), 0);
        multi.w_MULTI_PAR_VALUE(c.group, c.zone, c.id, 77);
        EXPECT_EQ(multi.DATA, before);
    }
}

TEST(MultiParameters, OverrideIdsAcrossGroups)
{
    MultiClass multi = withItems(true);
    // The zone page does not list an override: its read gives 0, but every
    // group's write stores an override id, except the arpeggiator's.
    EXPECT_TRUE(multi.w_MULTI_PAR_VALUE(ZoneGroup, 0, 3162, 12));
    EXPECT_EQ(multi.read_FX_Override_1_Chain(), 12);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(ZoneGroup, 0, 3162), 0);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(27, 0, 3162), 12);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(470, 0, 3162), 12);
    const QByteArray before = multi.DATA;
    multi.w_MULTI_PAR_VALUE(470, 0, 3162, 40);
    EXPECT_EQ(multi.DATA, before);
}

// The old layout keeps the multi's EQ, compressor and their routing in its
// effects section (from byte 50) where the master's effects block keeps
// them, at the id less 2000: switches and the routing row a byte each, every
// other setting a sign byte and a value byte. The new layout keeps other
// settings there (its AUX overrides) and takes none of them.
TEST(MultiParameters, EQAndCompressorLieInTheOldLayoutsEffectsSection)
{
    const struct {
        int group, id, value;
        const char* bytes; // in hex, at 50 + id - 2000, the sign byte first
        int at;
    } edits[] = {
        {9, 2189, 1, "01", 239},
        {9, 2191, -127, "ff81", 240},
        {9, 2217, 150, "0096", 266},
        {5, 2237, -128, "ff80", 286},
        {5, 2239, 2, "02", 289},
        {5, 2253, -5, "fffb", 302},
        {5, 2279, 48, "0030", 328},
        {11, 2284, 1, "01", 334},
    };
    MultiClass old;
    old.DATA = multi_image::multiImage("Old", std::vector<multi_image::ZoneSpec>(2), false);
    // Sign bytes already set show that a write replaces both bytes.
    old.DATA.replace(50 + 188, 97, QByteArray(97, '\x7F'));
    for (const auto& e : edits) {
        SCOPED_TRACE(e.id);
        QByteArray expected = old.DATA;
        const QByteArray bytes = QByteArray::fromHex(e.bytes);
        expected.replace(e.at, bytes.size(), bytes);
        EXPECT_TRUE(old.w_MULTI_PAR_VALUE(e.group, 0, e.id, e.value));
        EXPECT_EQ(old.DATA, expected);
        EXPECT_EQ(old.r_MULTI_PAR_VALUE(e.group, 0, e.id), e.value);
        EXPECT_EQ(old.r_MULTI_PAR_VALUE(13, 0, e.id), 0) << "an effects group does not reach them";
    }
    // Ids between the settings hold nothing.
    for (const int id : {2190, 2219, 2281}) {
        const QByteArray before = old.DATA;
        old.w_MULTI_PAR_VALUE(9, 0, id, 5);
        EXPECT_EQ(old.DATA, before) << id;
        EXPECT_EQ(old.r_MULTI_PAR_VALUE(9, 0, id), 0) << id;
    }

    // A multi loaded shows its own.
    MultiClass loaded;
    loaded.OBJ_Set_Multi_Data(old.DATA);
    for (const auto& e : edits)
        EXPECT_EQ(loaded.r_MULTI_PAR_VALUE(e.group, 0, e.id), e.value) << e.id;

    MultiClass fresh = twoZones();
    fresh.DATA.replace(68 + 188, 97, QByteArray(97, '\x01'));
    const QByteArray before = fresh.DATA;
    for (const auto& e : edits) {
        EXPECT_TRUE(fresh.w_MULTI_PAR_VALUE(e.group, 0, e.id, e.value)) << e.id;
        EXPECT_EQ(fresh.r_MULTI_PAR_VALUE(e.group, 0, e.id), 0) << e.id;
    }
    EXPECT_EQ(fresh.DATA, before) << "the new layout's overrides and the rest stay as they were";
}

// A key switch's "Key" and "Do" have no bytes in a zone either: they are kept
// beside the image for each zone, follow the zones the image keeps and go
// when another multi is loaded.
TEST(MultiParameters, KeySwitchKeyAndDoAreKeptPerZoneBesideTheImage)
{
    constexpr int Keys = 111;
    MultiClass multi = twoZones();
    const QByteArray before = multi.DATA;
    const struct {
        int zone, id, value;
    } edits[] = {{0, 1808, 60}, {1, 1808, 72}, {1, 1809, 1}, {1, 2908, -1}};
    for (const auto& e : edits)
        EXPECT_TRUE(multi.w_MULTI_PAR_VALUE(Keys, e.zone, e.id, e.value)) << e.id;
    EXPECT_EQ(multi.DATA, before);
    for (const auto& e : edits)
        EXPECT_EQ(multi.r_MULTI_PAR_VALUE(Keys, e.zone, e.id), e.value) << e.zone << " " << e.id;
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(Keys, 0, 1809), 0) << "zone 0's Do was never edited";
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(Keys, 0, 1810), 0) << "a chord key is the item's, which zone 0 lacks";
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(39, 0, 1808), 0) << "the switches page has no Key";

    // A zone the image does not hold takes nothing.
    EXPECT_FALSE(multi.w_MULTI_PAR_VALUE(Keys, 2, 1808, 50));
    EXPECT_FALSE(multi.w_MULTI_PAR_VALUE(Keys, -1, 1808, 50));
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(Keys, 2, 1808), 0);

    // Zone 1's bytes are copied into zone 0 (a removal moves zones down):
    // zone 0 takes zone 1's values, none of its own stay, zone 1 keeps them.
    multi.Copy_KeySwitchValues(1, 0);
    for (const int zone : {0, 1})
        for (const auto& e : edits)
            if (e.zone == 1)
                EXPECT_EQ(multi.r_MULTI_PAR_VALUE(Keys, zone, e.id), e.value) << zone << " " << e.id;

    // Zone 1 goes: a zone appended later starts with nothing kept.
    multi.Keep_Zones(1);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(Keys, 0, 1808), 72);
    multi.DATA = before;
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(Keys, 1, 1808), 0);

    multi.OBJ_Set_Multi_Data(before);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(Keys, 0, 1808), 0);
}

} // namespace
