// Multi fields by name: each writer stores its own bytes and no other, each
// reader gives back the value as the field's width and sign say.
#include "MultiZoneBuilder.h"

#include "model/MultiClass.h"

#include <gtest/gtest.h>

#include <functional>

namespace multi_fields_test {

using namespace zone_builder;

// One write and read on a single field. The expected value stands apart from the written one,
// because a field may cut or re-sign what it is given: 200 written to a zone's status is stored as
// C8 and reads -56.
struct FieldCase {
    const char* what;
    std::function<void(MultiClass&)> write;
    std::function<int(const MultiClass&)> read;
    // Image position of the field's first byte, from the zone's table entry
    // when given.
    std::function<int(const MultiClass&)> at;
    // High byte first where a field has two or four. A writer that changes a byte beyond these
    // fails the comparison, even when its value reads back right.
    QByteArray bytes;
    int readBack;
};

// Writes on a fresh copy of image and checks that exactly the given bytes
// changed.
void expectField(const QByteArray& image, const FieldCase& c)
{
    SCOPED_TRACE(c.what);
    MultiClass multi;
    multi.DATA = image;
    // The walk fills ZoneTable, which is empty in a new MultiClass. The zone cases index it in
    // their at functions, so it has to run before c.at(multi).
    multi.Calculate_Offsets();
    c.write(multi);
    // Taken from the untouched image and not from multi.DATA, so a stray byte stored by the writer
    // shows as a difference instead of being copied into the expectation.
    QByteArray expected = image;
    const int at = c.at(multi);
    expected.replace(at, c.bytes.size(), c.bytes);
    EXPECT_EQ(multi.DATA.toHex(' '), expected.toHex(' '));
    EXPECT_EQ(c.read(multi), c.readBack);
}

// Takes ints so that values above 127, such as 200, can be listed without a narrowing error where
// char is signed. The cast keeps the low 8 bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (const int v : values)
        b.append(char(v));
    return b;
}

// A zone with entries, so the volume and pan fields lie inside it, behind a
// first zone, so zone 1's positions differ from zone 0's.
QByteArray twoZones(bool isNew) { return build({{.entries = 2}, {.program = 5, .entries = 2}}, isNew); }

// Position is captured by value, so the returned function outlives this call. The table is read
// only when that function runs, after expectField has walked its own copy, which lets one case
// serve both layouts although zone 1 starts elsewhere in each.
auto zoneAt(int position) { return [=](const MultiClass& m) { return m.ZoneTable[1].offset + position; }; }
auto programAt(int position) { return [=](const MultiClass& m) { return m.ZoneTable[1].program + position; }; }
auto riffAt(int position) { return [=](const MultiClass& m) { return m.ZoneTable[1].riff + position; }; }
auto arpAt(int zone, int position) { return [=](const MultiClass& m) { return m.ZoneTable[zone].arp + position; }; }
auto imageAt(int position) { return [=](const MultiClass&) { return position; }; }

TEST(MultiFields, BaseAndEffectsFieldsInBothLayouts)
{
    for (const bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "new layout" : "old layout");
        // Start of the effects block, one byte after the zone count (67 new, 49 old). Levels take
        // two bytes per channel: AUX 1 channel 3 is at fx + 34 + 2 * 3 = fx + 40, AUX 2 channel 15
        // at fx + 66 + 2 * 15 = fx + 96.
        const int fx = isNew ? 68 : 50;
        // Some values probe the width: Mutes keeps the low byte of 257, which is 1, while chain
        // 8100 needs both bytes, 31 * 256 + 164. The override settings lie at other distances from
        // fx in each layout, hence the choices inside the table.
        const FieldCase cases[] = {
            {"Mutes", [](MultiClass& m) { m.write_BASE_Mutes(257); }, [](const MultiClass& m) { return m.read_BASE_Mutes(); },
             imageAt(39), bytes({1}), 1},
            {"AUX FX Channel", [](MultiClass& m) { m.write_BASE_AUX_FX_Channel(15); },
             [](const MultiClass& m) { return m.read_BASE_AUX_FX_Channel(); }, imageAt(46), bytes({15}), 15},
            {"DW6 Channel", [](MultiClass& m) { m.write_BASE_DW6_Channel(200); },
             [](const MultiClass& m) { return m.read_BASE_DW6_Channel(); }, imageAt(48), bytes({200}), 200},
            {"AUX 1 level of channel 3", [](MultiClass& m) { m.write_FX_AUX_1_Lev(3, -1); },
             [](const MultiClass& m) { return m.read_FX_AUX_1_Lev(3); }, imageAt(fx + 40), bytes({0xFF, 0xFF}), -1},
            {"AUX 2 level of channel 15", [](MultiClass& m) { m.write_FX_AUX_2_Lev(15, 100); },
             [](const MultiClass& m) { return m.read_FX_AUX_2_Lev(15); }, imageAt(fx + 96), bytes({0, 100}), 100},
            {"AUX 1 output of channel 15", [](MultiClass& m) { m.write_FX_AUX_1_Rt(15, 2); },
             [](const MultiClass& m) { return m.read_FX_AUX_1_Rt(15); }, imageAt(fx + 161), bytes({2}), 2},
            {"AUX 2 output of channel 15", [](MultiClass& m) { m.write_FX_AUX_2_Rt(15, 1); },
             [](const MultiClass& m) { return m.read_FX_AUX_2_Rt(15); }, imageAt(fx + 193), bytes({1}), 1},
            {"AUX 1 override chain", [](MultiClass& m) { m.write_FX_Override_1_Chain(8100); },
             [](const MultiClass& m) { return m.read_FX_Override_1_Chain(); }, imageAt(isNew ? 294 : 212),
             bytes({0x1F, 0xA4}), 8100},
            {"AUX 2 override chain", [](MultiClass& m) { m.write_FX_Override_2_Chain(7); },
             [](const MultiClass& m) { return m.read_FX_Override_2_Chain(); }, imageAt(fx + (isNew ? 228 : 164)),
             bytes({0, 7}), 7},
            {"AUX 1 override on", [](MultiClass& m) { m.write_FX_Override_1_Yes(1); },
             [](const MultiClass& m) { return m.read_FX_Override_1_Yes(); }, imageAt(fx + (isNew ? 233 : 167)),
             bytes({1}), 1},
            {"AUX 2 override output", [](MultiClass& m) { m.write_FX_Override_2_Output(2); },
             [](const MultiClass& m) { return m.read_FX_Override_2_Output(); }, imageAt(fx + (isNew ? 241 : 173)),
             bytes({2}), 2},
            {"AUX 2 override modulation", [](MultiClass& m) { m.write_FX_Override_2_Mod(255); },
             [](const MultiClass& m) { return m.read_FX_Override_2_Mod(); }, imageAt(fx + (isNew ? 245 : 175)),
             bytes({255}), 255},
        };
        for (const FieldCase& c : cases)
            expectField(twoZones(isNew), c);
    }

    // In the old layout the AUX 2 outputs of channels 0 to 6 would fall on the
    // override settings: they read 0 and store nothing.
    MultiClass old;
    old.DATA = twoZones(false);
    // Outputs are two bytes apart, so channel 2 would be at 50 + 163 + 2 * 2 = 50 + 167, the byte
    // of this very setting. With a 1 stored there, the 0 read below can only come from the channel
    // being refused.
    old.write_FX_Override_1_Yes(1);
    const QByteArray before = old.DATA;
    for (int c = 0; c <= 6; ++c)
        old.write_FX_AUX_2_Rt(c, 9);
    EXPECT_EQ(old.DATA, before);
    EXPECT_EQ(old.read_FX_AUX_2_Rt(2), 0);
    EXPECT_EQ(old.read_FX_Override_1_Yes(), 1);
    // Channel 7 is the first past the override settings, at 50 + 163 + 2 * 7 = 50 + 177, so its
    // write is stored.
    old.write_FX_AUX_2_Rt(7, 2);
    EXPECT_EQ(old.get_Int(50 + 177), 2);
}

TEST(MultiFields, EffectsAllocationReadsTheSumOfItsBytes)
{
    // The second byte counts only when the first is set: 0 and 1 read 0, while 1 and 0 read 1, and
    // 3 and 4 read 7.
    const struct {
        int first, second, value;
    } cases[] = {{1, 1, 2}, {1, 0, 1}, {0, 1, 0}, {3, 4, 7}};
    for (const auto& c : cases) {
        MultiClass multi;
        multi.DATA = twoZones(true);
        multi.set_Int(68 + 2 + 5, c.first);
        multi.set_Int(68 + 18 + 5, c.second);
        EXPECT_EQ(multi.read_FX_Allocation(5), c.value) << c.first << " " << c.second;
        const QByteArray before = multi.DATA;
        // A sum cannot be split back in one way only (2 is 1 + 1 or 2 + 0), and the writer leaves
        // both bytes as they are.
        multi.write_FX_Allocation(5, 2);
        EXPECT_EQ(multi.DATA, before);
    }
}

TEST(MultiFields, ZoneCommonAndProgramBlockFields)
{
    // Positions are relative to a block of the zone, so one table serves both layouts. The sign
    // belongs to the field: byte 200 reads -56 (200 - 256) as status but 200 as channel. One-byte
    // fields drop the high part, so key 300 becomes 300 - 256 = 44.
    const FieldCase cases[] = {
        {"Status 200", [](MultiClass& m) { m.write_ZONE_Common_Status(1, 200); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Status(1); }, zoneAt(2), bytes({200}), -56},
        {"Channel 200", [](MultiClass& m) { m.write_ZONE_Common_Channel(1, 200); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Channel(1); }, zoneAt(3), bytes({200}), 200},
        {"Bend up -1", [](MultiClass& m) { m.write_ZONE_Common_Bend_Range_Up_ST(1, -1); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Bend_Range_Up_ST(1); }, zoneAt(6), bytes({255}), -1},
        {"MIDI Bank 2048", [](MultiClass& m) { m.write_ZONE_Common_MIDI_Bank(1, 2048); },
         [](const MultiClass& m) { return m.read_ZONE_Common_MIDI_Bank(1); }, zoneAt(11), bytes({8, 0}), 2048},
        {"Bank Mode", [](MultiClass& m) { m.write_ZONE_Common_Bank_Mode(1, 4); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Bank_Mode(1); }, zoneAt(15), bytes({4}), 4},
        {"Key low 300", [](MultiClass& m) { m.write_ZONE_Common_Key_Zone_Low(1, 300); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Key_Zone_Low(1); }, zoneAt(18), bytes({44}), 44},
        {"Transpose -12", [](MultiClass& m) { m.write_ZONE_Common_Transpose(1, -12); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Transpose(1); }, zoneAt(21), bytes({0xFF, 0xF4}), -12},
        {"Arp Off/On", [](MultiClass& m) { m.write_ZONE_Common_Arp_OffOn(1, 1); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Arp_OffOn(1); }, zoneAt(23), bytes({1}), 1},
        {"Vel Scale 300", [](MultiClass& m) { m.write_ZONE_Common_Vel_Scale(1, 300); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Vel_Scale(1); }, zoneAt(27), bytes({1, 0x2C}), 300},
        {"Vel Offset -128", [](MultiClass& m) { m.write_ZONE_Common_Vel_Offset(1, -128); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Vel_Offset(1); }, zoneAt(29), bytes({0xFF, 0x80}), -128},
        {"Velocity High", [](MultiClass& m) { m.write_ZONE_Common_Velocity_High(1, 127); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Velocity_High(1); }, zoneAt(32), bytes({127}), 127},
        {"Mode fixed, the controls block's first byte", [](MultiClass& m) { m.write_ZONE_Common_ModeFixed(1, 60); },
         [](const MultiClass& m) { return m.read_ZONE_Common_ModeFixed(1); },
         [](const MultiClass& m) { return m.ZoneTable[1].controls; }, bytes({60}), 60},
        {"Bend down -1", [](MultiClass& m) { m.write_ZONE_Common_Bend_Range_Dn_ST(1, -1); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Bend_Range_Dn_ST(1); }, programAt(2), bytes({255}), -1},
        {"Volume -1", [](MultiClass& m) { m.write_ZONE_Common_Volume(1, -1); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Volume(1); }, programAt(11), bytes({255}), -1},
        {"Pan 64", [](MultiClass& m) { m.write_ZONE_Common_Pan(1, 64); },
         [](const MultiClass& m) { return m.read_ZONE_Common_Pan(1); }, programAt(15), bytes({64}), 64},
    };
    for (const bool isNew : {false, true})
        for (const FieldCase& c : cases)
            expectField(twoZones(isNew), c);

    MultiClass multi;
    multi.DATA = twoZones(true);
    multi.Calculate_Offsets();
    EXPECT_EQ(multi.read_ZONE_Common_Program(1), 5);

    // Without entries the volume and pan bytes lie past the zone's end (the
    // next zone's first bytes): they read 0 and store nothing.
    multi.DATA = build({{.program = 1}, {.program = 2}}, true);
    multi.Calculate_Offsets();
    // The smallest zone is 229 bytes long with its program position at 218, so zone 0's volume
    // would be at 218 + 11 = 229, zone 1's first byte. The 9 placed there tells a refused read,
    // which gives 0, from one that runs into the next zone.
    multi.set_Int(multi.ZoneTable[1].offset, 9);
    const QByteArray before = multi.DATA;
    multi.write_ZONE_Common_Volume(0, 100);
    multi.write_ZONE_Common_Pan(0, 100);
    EXPECT_EQ(multi.DATA, before);
    EXPECT_EQ(multi.read_ZONE_Common_Volume(0), 0);
}

// A zone with controller items whose mode bytes are FF, 0, 0 and switch items
// marked C8 (empty) and 1.
QByteArray itemZones(bool isNew)
{
    // An FF controller item takes 3 bytes where a full one takes 53, and an empty switch item
    // takes 4. Item 1 can therefore be found only by stepping over item 0, not by multiplying a
    // fixed size.
    return build({{}, {.controls = {0xFF, 0, 0}, .switches = {0xC8, 1}}}, isNew);
}

auto controlAt(int position) { return [=](const MultiClass& m) { return m.ZoneTable[1].controls + position; }; }
// The 4 steps over the empty switch item 0, so position counts from the start of item 1.
auto switchAt(int position) { return [=](const MultiClass& m) { return m.ZoneTable[1].switches + 4 + position; }; }

TEST(MultiFields, ControllerAndSwitchItemsAreWalkedToTheirItem)
{
    // After the controls block's 8-byte head, item 1 starts at 8 + 3 = 11 and item 2 at 11 + 53 =
    // 64. Controller 2's scale is 14 bytes into its item, hence 78.
    const FieldCase common[] = {
        {"controller 2 scale", [](MultiClass& m) { m.write_ZONE_Control_Scale(1, 2, -300); },
         [](const MultiClass& m) { return m.read_ZONE_Control_Scale(1, 2); }, controlAt(78), bytes({0xFE, 0xD4}), -300},
        {"controller 1 destination", [](MultiClass& m) { m.write_ZONE_Control_Destination(1, 1, 181); },
         [](const MultiClass& m) { return m.read_ZONE_Control_Destination(1, 1); }, controlAt(11 + 4), bytes({0, 181}),
         181},
        {"controller 1 exit", [](MultiClass& m) { m.write_ZONE_Control_ExitValue(1, 1, -1); },
         [](const MultiClass& m) { return m.read_ZONE_Control_ExitValue(1, 1); }, controlAt(11 + 23), bytes({255}), -1},
        {"switch 1 destination", [](MultiClass& m) { m.write_ZONE_Switch_Destination(1, 1, 3); },
         [](const MultiClass& m) { return m.read_ZONE_Switch_Destination(1, 1); }, switchAt(5), bytes({0, 3}), 3},
    };
    for (const bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "new layout" : "old layout");
        for (const FieldCase& c : common)
            expectField(itemZones(isNew), c);
        // The new layout gives the ON and OFF values two bytes instead of one, which moves OFF
        // from 26 to 27. Exit state, keys and trigger lie 4 bytes later, as a full item has 157
        // bytes against 153. Keys count from 0, so index 7 is key 8.
        const FieldCase layout[] = {
            {"switch 1 ON value", [](MultiClass& m) { m.write_ZONE_Switch_ONValue(1, 1, -1); },
             [](const MultiClass& m) { return m.read_ZONE_Switch_ONValue(1, 1); }, switchAt(25),
             isNew ? bytes({255, 255}) : bytes({255}), -1},
            {"switch 1 OFF value", [](MultiClass& m) { m.write_ZONE_Switch_OFFValue(1, 1, 127); },
             [](const MultiClass& m) { return m.read_ZONE_Switch_OFFValue(1, 1); }, switchAt(isNew ? 27 : 26),
             isNew ? bytes({0, 127}) : bytes({127}), 127},
            {"switch 1 key 8", [](MultiClass& m) { m.write_ZONE_Switch_Key(1, 1, 7, 200); },
             [](const MultiClass& m) { return m.read_ZONE_Switch_Key(1, 1, 7); }, switchAt(isNew ? 53 : 49),
             bytes({200}), -56},
            {"switch 1 trigger", [](MultiClass& m) { m.write_ZONE_Switch_Trigger(1, 1, 1); },
             [](const MultiClass& m) { return m.read_ZONE_Switch_Trigger(1, 1); }, switchAt(isNew ? 54 : 50),
             bytes({1}), 1},
            {"switch 1 exit state", [](MultiClass& m) { m.write_ZONE_Switch_ExitState(1, 1, -1); },
             [](const MultiClass& m) { return m.read_ZONE_Switch_ExitState(1, 1); }, switchAt(isNew ? 35 : 31),
             bytes({255}), -1},
        };
        for (const FieldCase& c : layout)
            expectField(itemZones(isNew), c);

        MultiClass multi;
        multi.DATA = itemZones(isNew);
        multi.Calculate_Offsets();
        // Unlike an item's other fields, the mode can be read on an empty item too: FF gives -1,
        // and C8 gives -56 for the switch.
        EXPECT_EQ(multi.read_ZONE_Control_Mode(1, 0), -1);
        EXPECT_EQ(multi.read_ZONE_Control_Mode(1, 1), 0);
        EXPECT_EQ(multi.read_ZONE_Switch_Mode(1, 0), -56);
        EXPECT_EQ(multi.read_ZONE_Switch_Mode(1, 1), 1);

        // Mode writers, items past the count, negative items, zones without
        // items and the fields of empty items store nothing and read 0.
        const QByteArray before = multi.DATA;
        // The mode decides how long an item is. FF over this 0 would turn 53 bytes into 3 for the
        // next walk, and the blocks behind it would be looked for 50 bytes too early.
        multi.write_ZONE_Control_Mode(1, 1, 255);
        multi.write_ZONE_Switch_Mode(1, 1, 255);
        multi.write_ZONE_Control_Destination(1, 3, 300);
        multi.write_ZONE_Control_Destination(1, -1, 300);
        multi.write_ZONE_Control_Scale(0, 0, 5);
        multi.write_ZONE_Switch_Velocity(0, 0, 5);
        // Item 0 ends after 3 bytes, or 4 for the switch, so a store at a full item's field
        // position could land in item 1.
        multi.write_ZONE_Control_Curve(1, 0, 5);
        multi.write_ZONE_Switch_Destination(1, 0, 5);
        multi.write_ZONE_Switch_Key(1, 0, 0, 5);
        EXPECT_EQ(multi.DATA, before);
        EXPECT_EQ(multi.read_ZONE_Control_Destination(1, 3), 0);
        EXPECT_EQ(multi.read_ZONE_Control_Scale(0, 0), 0);
        EXPECT_EQ(multi.read_ZONE_Control_Destination(1, 0), 0) << "an empty item reads 0 past its bytes";
    }
}

TEST(MultiFields, RiffFields)
{
    // Song, start and stop take four bytes. Duration takes two, so 70000 (hex 11170) is stored as
    // 11 70 and reads 4464. The release sync type has no byte of its own, which the case shows by
    // reading it back as the sync type.
    const FieldCase cases[] = {
        {"Song", [](MultiClass& m) { m.write_RIFF_Song(1, 2560); }, [](const MultiClass& m) { return m.read_RIFF_Song(1); },
         riffAt(3), bytes({0, 0, 10, 0}), 2560},
        {"Source track -1", [](MultiClass& m) { m.write_RIFF_SrcTrack(1, -1); },
         [](const MultiClass& m) { return m.read_RIFF_SrcTrack(1); }, riffAt(23), bytes({255}), -1},
        {"Duration 70000", [](MultiClass& m) { m.write_RIFF_Duration(1, 70000); },
         [](const MultiClass& m) { return m.read_RIFF_Duration(1); }, riffAt(34), bytes({0x11, 0x70}), 4464},
        {"Start 3840", [](MultiClass& m) { m.write_RIFF_Start_1(1, 3840); },
         [](const MultiClass& m) { return m.read_RIFF_Start_1(1); }, riffAt(27), bytes({0, 0, 0x0F, 0}), 3840},
        {"Tick offset -16000", [](MultiClass& m) { m.write_RIFF_TickOffset(1, -16000); },
         [](const MultiClass& m) { return m.read_RIFF_TickOffset(1); }, riffAt(36), bytes({0xC1, 0x80}), -16000},
        {"Release sync type shares the sync type", [](MultiClass& m) { m.write_RIFF_RelSyncType(1, 10); },
         [](const MultiClass& m) { return m.read_RIFF_SyncType(1); }, riffAt(18), bytes({10}), 10},
        {"Start beat 3 keeps bar and tick", [](MultiClass& m) {
             m.write_RIFF_Start_1(1, 2 * 3840 + 5);
             // A bar is 3840 ticks and a beat 960. Beats count from 1, so beat 3 is 2 * 960 ticks
             // into the bar. Only that part is replaced: 7680 + 1920 + 5 = 9605, hex 25 85.
             m.write_RIFF_RiffStartLS(1, 3);
         },
         [](const MultiClass& m) {
             // Packs the three parts into one int, so a wrong part shows in its own digits. Bars
             // count from 1 too: bar 3, beat 3, tick 5 give 30000 + 3000 + 5.
             return m.read_RIFF_RiffStartMS(1) * 10000 + m.read_RIFF_RiffStartLS(1) * 1000
                 + m.read_RIFF_RiffStartFraction(1);
         },
         riffAt(27), bytes({0, 0, 0x25, 0x85}), 33005},
        {"Stop tick", [](MultiClass& m) { m.write_RIFF_RiffStopFraction(1, 959); },
         [](const MultiClass& m) { return m.read_RIFF_Stop_1(1); }, riffAt(31), bytes({0, 0, 3, 0xBF}), 959},
    };
    for (const FieldCase& c : cases)
        expectField(twoZones(true), c);

    MultiClass multi;
    multi.DATA = twoZones(false);
    multi.Calculate_Offsets();
    // Tempos are hundredths of a bpm, so 12050 reads 120 and 50 reads 0, but the values from -2 to
    // 19 listed here read as 120. The raw number has to come back as given, both -2 and 40000,
    // which neither a signed nor an unsigned 16-bit value could do alone.
    const struct {
        int tempo, bpm;
    } tempos[] = {{12050, 120}, {-1, 120}, {-2, 120}, {0, 120}, {19, 120}, {50, 0}, {2000, 20},
                  {32767, 327}, {32768, 327}, {40000, 400}};
    for (const auto& t : tempos) {
        multi.write_RIFF_Tempo(1, t.tempo);
        EXPECT_EQ(multi.read_RIFF_Tempo(1), t.tempo) << "tempos past 327.67 bpm are no tempo sources";
        EXPECT_EQ(multi.read_RIFF_TempoBPM(1), t.bpm) << t.tempo;
    }
    const QByteArray before = multi.DATA;
    // These four writers store nothing. The bpm is worked out from the tempo, so a caller changes
    // it through write_RIFF_Tempo.
    multi.write_RIFF_Start_2(1, 5);
    multi.write_RIFF_Stop_2(1, 5);
    multi.write_RIFF_TempoFractional(1, 5);
    multi.write_RIFF_TempoBPM(1, 5);
    EXPECT_EQ(multi.DATA, before);
    EXPECT_EQ(multi.read_RIFF_Start_2(1) + multi.read_RIFF_Stop_2(1) + multi.read_RIFF_TempoFractional(1), 0);
}

TEST(MultiFields, ArpeggiatorStepsAndReaders)
{
    MultiClass multi;
    multi.DATA = build({{}, {.stepCounts = {{4, 4, 4, 0, 4}}}}, true);
    multi.Calculate_Offsets();
    const int arp = multi.ZoneTable[1].arp;
    multi.set_Int(arp + 41, 1);
    // Each byte holds its own position, so a reader looking elsewhere returns a telling number.
    // The rows take 10, 10, 8 and, for the empty row 3, 6 bytes: first steps are at 52, 62, 72 and
    // 72 + 8 + 6 = 86, and note 3 is at 52 + 3.
    for (const int at : {55, 62, 72, 86})
        multi.set_Int(arp + at, at);
    multi.set_Int(arp + 52, 200);
    multi.set_Int(arp + 21, 244);
    multi.set_Int(arp + 28, 2);
    EXPECT_EQ(multi.read_ZONE_Arp_NumberSteps(1), 4);
    EXPECT_EQ(multi.read_ZONE_Arp_SQ_NOTE(1, 3), 55);
    EXPECT_EQ(multi.read_ZONE_Arp_SQ_NOTE(1, 0), -56);
    // Steps run from 0 to the count less one, so step 4 of four is refused just like the negative
    // step below.
    EXPECT_EQ(multi.read_ZONE_Arp_SQ_NOTE(1, 4), 0);
    EXPECT_EQ(multi.read_ZONE_Arp_SQ_NOTE(1, -1), 0);
    EXPECT_EQ(multi.read_ZONE_Arp_SQ_VEL(1, 0), 62);
    EXPECT_EQ(multi.read_ZONE_Arp_SQ_DUR(1, 0), 72);
    EXPECT_EQ(multi.read_ZONE_Arp_SQ_BEAT(1, 0), 86);
    EXPECT_EQ(multi.read_ZONE_Arp_ShiftAmt(1), -12);
    EXPECT_EQ(multi.read_ZONE_Arp_SyncType(1), 1);

    // As a signed byte 255 is -1, which is no step mode. No new walk is called here, so the
    // readers have to go by the current mode byte and not by the walk's earlier result.
    multi.set_Int(arp + 41, 255);
    EXPECT_EQ(multi.read_ZONE_Arp_Mode(1), -1);
    EXPECT_EQ(multi.read_ZONE_Arp_NumberSteps(1), 0);
    EXPECT_EQ(multi.read_ZONE_Arp_SQ_NOTE(1, 3), 0) << "step bytes are present but the mode is off";
}

TEST(MultiFields, MultiTempoLivesInTheFirstZone)
{
    // One stored number carries all three values. In these cases a tempo below 2000 means the
    // system clock, and 0 then shows as 19 bpm, while 1950 still splits into 19 and 50.
    const struct {
        int tempo, bpm, fract, clock;
    } reads[] = {{12050, 120, 50, 0}, {0, 19, 0, 1}, {1950, 19, 50, 1}, {2000, 20, 0, 0}};
    // The bpm and hundredths writers keep each other's part: 90 over 12050 gives 9050, and 25 over
    // 0 starts from the 19 bpm that 0 reads as, 19 * 100 + 25 = 1925. The internal clock starts at
    // 120 bpm, since 0 holds no tempo to return to.
    const struct {
        const char* what;
        int from;
        std::function<void(MultiClass&)> write;
        int tempo;
    } writes[] = {
        {"BPM 90", 12050, [](MultiClass& m) { m.write_TEMPO_BPM(90); }, 9050},
        {"hundredths 25 under the system clock", 0, [](MultiClass& m) { m.write_TEMPO_Fract(25); }, 1925},
        {"internal clock", 0, [](MultiClass& m) { m.write_TEMPO_ClockSource(0); }, 12000},
        {"system clock", 12050, [](MultiClass& m) { m.write_TEMPO_ClockSource(1); }, 0},
    };
    for (const auto& r : reads) {
        MultiClass multi;
        multi.DATA = twoZones(true);
        multi.Calculate_Offsets();
        multi.write_ZONE_Arp_Tempo(0, r.tempo);
        EXPECT_EQ(multi.read_TEMPO_BPM(), r.bpm) << r.tempo;
        EXPECT_EQ(multi.read_TEMPO_Fract(), r.fract) << r.tempo;
        EXPECT_EQ(multi.read_TEMPO_ClockSource(), r.clock) << r.tempo;
    }
    for (const auto& w : writes) {
        QByteArray image = twoZones(true);
        MultiClass start;
        start.DATA = image;
        start.Calculate_Offsets();
        start.write_ZONE_Arp_Tempo(0, w.from);
        // A different tempo in zone 1 exposes a writer that reaches past zone 0, because
        // expectField compares the whole image.
        start.write_ZONE_Arp_Tempo(1, 4321);
        // The tempo is read back raw from zone 0 and not through the TEMPO readers, so the writers
        // are checked on their own. The high byte goes first: 9050 is hex 23 5A.
        expectField(start.DATA, {w.what, w.write, [](const MultiClass& m) { return m.read_ZONE_Arp_Tempo(0); },
                                 arpAt(0, 16), bytes({(w.tempo >> 8) & 0xFF, w.tempo & 0xFF}), w.tempo});
    }
}

} // namespace multi_fields_test
