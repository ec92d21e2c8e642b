// The master object's fields: every global setting and effects value by id at
// its byte position and coding, the readings of the older keyboard layouts,
// the contrast, the tempo, and blocks that a short reply left too small.
#include "app/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "device/DeviceWire.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

namespace {

// The order matters: int(c.block) is compared with an index into arrays listed as DAT_M, DAT_F,
// DAT_E. If M, F and E no longer count 0, 1, 2 in that order, the check for untouched blocks skips
// the wrong one.
enum class Block { M, F, E };

// Hands out a reference into m, so filling or indexing the result changes the object under test
// itself. It is valid only as long as m lives.
QByteArray& blockOf(MasterClass& m, Block b) { return b == Block::M ? m.DAT_M : b == Block::F ? m.DAT_F : m.DAT_E; }

const char* blockName(Block b) { return b == Block::M ? "DAT_M" : b == Block::F ? "DAT_F" : "DAT_E"; }

using device_wire::bytes;

// A block whose every byte differs from its neighbours, so a reader that
// takes the wrong byte or a writer that touches one too many shows.
QByteArray patterned(int size)
{
    QByteArray b(size, '\0');
    // The step 7 is odd, so values repeat only after 256 bytes. Byte 0 is 3, byte 1 is 10, byte 36
    // is 255 and byte 37 wraps to 262 - 256 = 6. A zero turns up first at byte 219, which matters
    // to tests that take 0 to mean "not read".
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3) & 0xFF);
    return b;
}

// The length of `stored` doubles as the field's width, one or two bytes, and the tests use it to
// tell which bytes may change and whether a field fits its block. `readBack` differs from `value`
// where the stored form loses the input: power off choice 6 stores 0 and reads back as choice 0.
struct MasterFieldCase {
    const char* name;
    int id;
    int value;
    Block block;
    int at;
    QByteArray stored; // the bytes at `at` after write_Master(id, value)
    int readBack;      // read_Master(id) afterwards
};

// One row per master parameter id of this model: where write_Master puts
// the value and what read_Master gives back.
const MasterFieldCase FieldCases[] = {
    {"tune -100", 4, -100, Block::M, 3, bytes({0xFF, 0x9C}), -100},
    {"tune 100", 4, 100, Block::M, 3, bytes({0x00, 0x64}), 100},
    {"transpose -1", 6, -1, Block::M, 7, bytes({0xFF, 0xFF}), -1},
    {"velocity map", 8, 7, Block::M, 10, bytes({7}), 7},
    {"pressure map", 10, 3, Block::M, 14, bytes({3}), 3},
    {"intonation table", 12, 2048, Block::M, 15, bytes({0x08, 0x00}), 2048},
    {"intonation key", 14, 11, Block::M, 18, bytes({11}), 11},
    {"drum remap", 20, 5, Block::M, 24, bytes({5}), 5},
    {"clock source", 24, 1, Block::M, 28, bytes({1}), 1},
    {"default song", 32, 300, Block::M, 35, bytes({0x01, 0x2C}), 300},
    {"MIDI destination", 43, 2, Block::M, 47, bytes({2}), 2},
    {"program change mode", 53, 3, Block::M, 57, bytes({3}), 3},
    {"sysex id", 58, 127, Block::M, 62, bytes({127}), 127},
    {"bank mode", 59, 3, Block::M, 63, bytes({3}), 3},
    {"local channel", 60, 16, Block::M, 64, bytes({16}), 16},
    {"FX mode", 70, 1, Block::M, 74, bytes({1}), 1},
    {"out clock", 80, 1, Block::M, 30, bytes({1}), 1},
    {"program tempo", 81, 1, Block::E, 892, bytes({1}), 1},
    {"sound select", 82, 2, Block::E, 891, bytes({2}), 2},
    {"S buttons", 83, 1, Block::E, 893, bytes({1}), 1},
    {"organ trigger", 85, 1, Block::E, 894, bytes({1}), 1},
    {"multi controllers", 86, 1, Block::M, 78, bytes({1}), 1},
    {"audio input level -87", 87, -87, Block::E, 884, bytes({0xFF, 0xA9}), -87},
    {"audio input level 10", 87, 10, Block::E, 884, bytes({0x00, 0x0A}), 10},
    {"audio input FX", 88, 3, Block::F, 237, bytes({3}), 3},
    {"audio input FX chain", 89, 300, Block::F, 230, bytes({0x01, 0x2C}), 300},
    {"audio input control", 90, 2, Block::F, 246, bytes({2}), 2},
    {"show controllers", 104, 1, Block::E, 890, bytes({1}), 1},
    {"auto power off", 105, 1, Block::M, 81, bytes({1}), 1},
    {"power off time 480 minutes", 106, 5, Block::M, 79, bytes({0x01, 0xE0}), 5},
    {"power off time 15 minutes", 106, 0, Block::M, 79, bytes({0x00, 0x0F}), 0},
    {"power off time unknown choice stores 0", 106, 6, Block::M, 79, bytes({0, 0}), 0},
    {"audio input", 107, 5, Block::E, 885, bytes({5}), 5},
    {"show parameter", 112, 1, Block::E, 889, bytes({1}), 1},
    {"user type", 205, 1, Block::E, 889, bytes({1}), 1},
    {"switch 1a sustain", 206, 0, Block::M, 94, bytes({0x00, 0x40}), 0},
    {"switch 1a unknown choice stores 0", 206, 9, Block::M, 94, bytes({0x00, 0x00}), 0},
    {"switch 1b data inc", 207, 3, Block::M, 98, bytes({0x00, 0x60}), 3},
    {"switch 2a arp latch", 208, 8, Block::M, 96, bytes({0x00, 0x9D}), 8},
    {"switch 2b none", 209, -1, Block::M, 100, bytes({0xFF, 0xFF}), -1},
    {"switch 2b favourite dec", 209, 6, Block::M, 100, bytes({0x07, 0xD1}), 6},
    {"pedal -1", 210, -1, Block::M, 86, bytes({0xFF, 0xFF}), -1},
    {"pedal 132", 210, 4, Block::M, 86, bytes({0x00, 0x84}), 4},
    {"pedal 157", 210, 6, Block::M, 86, bytes({0x00, 0x9D}), 6},
    {"rotary override", 211, 1, Block::M, 104, bytes({1}), 1},
    {"multi change", 301, 2, Block::M, 53, bytes({2}), 2},
    // Effects values.
    {"aux 1 send -1", 3315, -1, Block::F, 64, bytes({0xFF, 0xFF}), -1},
    {"aux 1 send 127", 3300, 127, Block::F, 34, bytes({0x00, 0x7F}), 127},
    {"aux 2 send", 3403, 5, Block::F, 72, bytes({0x00, 0x05}), 5},
    {"aux 2 send -1", 3415, -1, Block::F, 96, bytes({0xFF, 0xFF}), -1},
    {"PA1 keeps its first byte", 3100, 2, Block::F, 99, bytes({2}), 2},
    {"PA1 last channel", 3115, 1, Block::F, 129, bytes({1}), 1},
    {"PA2", 3215, 1, Block::F, 161, bytes({1}), 1},
    {"aux 1 chain", 3162, 8100, Block::F, 162, bytes({0x1F, 0xA4}), 8100},
    {"aux 2 chain", 3164, 300, Block::F, 164, bytes({0x01, 0x2C}), 300},
    {"aux 1 override", 3167, 2, Block::F, 167, bytes({2}), 2},
    {"aux 2 override", 3169, 1, Block::F, 169, bytes({1}), 1},
    {"aux 1 override output", 3171, 2, Block::F, 171, bytes({2}), 2},
    {"aux 2 override output", 3173, 1, Block::F, 173, bytes({1}), 1},
    {"aux 1 mod override", 3174, 255, Block::F, 174, bytes({255}), 255},
    {"aux 2 mod override", 3175, 9, Block::F, 175, bytes({9}), 9},
    {"EQ first parameter", 189, 7, Block::F, 189, bytes({7}), 7},
    {"EQ signed -10", 191, -10, Block::F, 190, bytes({0xFF, 0xF6}), -10},
    {"EQ signed 255", 203, 255, Block::F, 202, bytes({0x00, 0xFF}), 255},
    {"EQ last", 217, 5, Block::F, 216, bytes({0x00, 0x05}), 5},
    {"compressor byte 231", 231, 4, Block::F, 231, bytes({4}), 4},
    {"compressor byte 233", 233, 5, Block::F, 233, bytes({5}), 5},
    {"compressor byte 235", 235, 6, Block::F, 235, bytes({6}), 6},
    {"compressor byte 239", 239, 7, Block::F, 239, bytes({7}), 7},
    {"compressor signed 237", 237, -3, Block::F, 236, bytes({0xFF, 0xFD}), -3},
    {"compressor signed 241", 241, -20, Block::F, 240, bytes({0xFF, 0xEC}), -20},
    {"compressor signed 279", 279, 3, Block::F, 278, bytes({0x00, 0x03}), 3},
    {"routing 282", 282, 1, Block::F, 282, bytes({1}), 1},
    {"routing 283", 283, 2, Block::F, 283, bytes({2}), 2},
    {"routing 284", 284, 1, Block::F, 284, bytes({1}), 1},
};

TEST(MasterObject, EveryIdWritesItsOwnBytesOnlyAndReadsBack)
{
    for (const MasterFieldCase& c : FieldCases) {
        MasterClass m;
        // A reference, not a copy: the pattern assigned below lands in m, and the result of
        // write_Master is seen through the same name.
        QByteArray& block = blockOf(m, c.block);
        block = patterned(int(block.size()));
        QByteArray expected = block;
        // Replaces as many bytes as it inserts, so the expected block keeps its length and the
        // bytes after the field keep their places.
        expected.replace(c.at, c.stored.size(), c.stored);
        // Taken after the pattern is in place and before the write, so any later difference comes
        // from write_Master.
        const QByteArray otherBefore[] = {m.DAT_M, m.DAT_F, m.DAT_E};

        m.write_Master(c.id, c.value);

        // Comparing the whole block, not just the field, catches a stray write on either side of
        // it. The hex text makes the differing byte readable in a failure message.
        EXPECT_EQ(block.toHex(' '), expected.toHex(' ')) << c.name << " in " << blockName(c.block);
        const QByteArray otherAfter[] = {m.DAT_M, m.DAT_F, m.DAT_E};
        for (int i = 0; i < 3; ++i) {
            // The target block is meant to change and was compared above, so only the other two
            // are held to their earlier contents.
            if (i != int(c.block))
                EXPECT_EQ(otherAfter[i], otherBefore[i]) << c.name << ": another block changed";
        }
        EXPECT_EQ(m.read_Master(c.id), c.readBack) << c.name;
    }
}

// Puts raw codes straight into DAT_M without write_Master, so a reader and a writer that share the
// same mistake cannot hide it from each other.
TEST(MasterObject, ReadersDecodeStoredCodes)
{
    struct Case {
        const char* name;
        int id;
        int at;
        QByteArray stored;
        int expected;
    };
    // Two-byte codes are high byte first: 0x01 0xE0 is 256 + 224 = 480 minutes, which reads as
    // choice 5. Tune 0x01 0x05 gives 5 and not 261, because a high byte below 128 adds nothing. 45
    // minutes matches no choice and falls back to 0, the same reading that 15 minutes has.
    const Case cases[] = {
        {"tune 0xFF9C", 4, 3, bytes({0xFF, 0x9C}), -100},
        {"tune 0x0064", 4, 3, bytes({0x00, 0x64}), 100},
        {"tune high byte below 128 is ignored", 4, 3, bytes({0x01, 0x05}), 5},
        {"power off 480 minutes", 106, 79, bytes({0x01, 0xE0}), 5},
        {"power off 45 minutes", 106, 79, bytes({0x00, 45}), 0},
        {"switch 0xFFFF", 206, 94, bytes({0xFF, 0xFF}), -1},
        {"switch code not in its table reads as itself", 207, 98, bytes({0x00, 65}), 65},
        {"switch code 157", 208, 96, bytes({0x00, 157}), 8},
        {"pedal code 157", 210, 86, bytes({0x00, 157}), 6},
        {"pedal code 1 and unknown codes read as 0", 210, 86, bytes({0x00, 1}), 0},
        {"pedal unknown code", 210, 86, bytes({0x00, 65}), 0},
        {"pedal 0xFFFF", 210, 86, bytes({0xFF, 0xFF}), -1},
        {"out pair B mode, read only", 109, 44, bytes({3}), 3},
        {"audio out, read only", 110, 82, bytes({4}), 4},
        {"multi controllers, read only id", 111, 78, bytes({2}), 2},
    };
    for (const Case& c : cases) {
        MasterClass m;
        m.DAT_M.replace(c.at, c.stored.size(), c.stored);
        EXPECT_EQ(m.read_Master(c.id), c.expected) << c.name;
    }
    // An untouched object has zero-filled blocks, so these readings show what code 0 gives in
    // fields where 0 is not one of the listed codes.
    MasterClass fresh;
    EXPECT_EQ(fresh.r_MASTER_MAIN_2_p206(), 0) << "code 0 is not in the switch table and reads as itself";
    EXPECT_EQ(fresh.r_MASTER_MAIN_2_p210(), 0);
    EXPECT_EQ(fresh.r_MASTER_POWER_PowerOfftime(), 0);
}

TEST(MasterObject, EffectsReadingsFollowTheirByteRules)
{
    // For id 3003, n is 3: byte 2 + 3 = 5 decides whether there is an allocation, and byte 21
    // supplies its number. The stored 7 is ignored while byte 5 is 0 and reads as 8 once byte 5 is
    // 1.
    MasterClass m;
    m.DAT_F[21] = char(7);
    EXPECT_EQ(m.r_MASTER_FX(3003), 0) << "no allocation while byte 2 + n is 0";
    m.DAT_F[5] = char(1);
    EXPECT_EQ(m.r_MASTER_FX(3003), 8);

    // DAT_F is 500 bytes long, so 500 is the first index past its end and -1 lies just before its
    // start. Comparing the whole block also shows that neither write was redirected to another
    // byte.
    const QByteArray before = m.DAT_F;
    m.write_Master(3005, 1);
    m.w_MASTER_FX(500, 1);
    m.w_MASTER_FX(-1, 1);
    EXPECT_EQ(m.DAT_F, before) << "the allocation and ids outside the block are not written";
    EXPECT_EQ(m.r_MASTER_FX(500), 0);
    EXPECT_EQ(m.read_Master(3003), 8) << "the by-id reading still gives the allocation";

    m.DAT_F[190] = char(0x01);
    m.DAT_F[191] = char(0x05);
    // The value is the low byte minus 256 when the sign byte is not 0: 5 - 256 = -251. Read as a
    // plain 16-bit number, 0x0105 would be 261.
    EXPECT_EQ(m.r_MASTER_FX(191), -251) << "any sign byte but 0 makes the value negative";
    m.DAT_F[34] = char(0x7F);
    m.DAT_F[35] = char(0x10);
    // 0x7F is the largest first byte that is still ignored, so the result is the second byte
    // alone, 0x10 = 16. EQ fields differ here: for them a sign byte of 1 already makes the value
    // negative.
    EXPECT_EQ(m.r_MASTER_FX(3300), 16) << "a send's first byte below 128 is ignored";
    m.DAT_F[129] = char(2);
    EXPECT_EQ(m.r_MASTER_FX(3115), 2);

    // The ids that name a global setting and an EQ field reach the setting
    // by id; the EQ field stays reachable directly.
    m.w_MASTER_FX(207, -2);
    // An EQ field's id is the position of its second byte, so id 207 covers bytes 206 and 207, and
    // -2 is stored there as 0xFFFE.
    EXPECT_EQ(m.DAT_F.mid(206, 2), bytes({0xFF, 0xFE}));
    EXPECT_EQ(m.r_MASTER_FX(207), -2);
    // By id, 207 is looked up among the global settings first and reads DAT_M bytes 98-99, which
    // are still zero here. The -2 just stored in DAT_F must not show through.
    EXPECT_EQ(m.read_Master(207), 0) << "switch 1b, code 0";
}

// Bytes 25-26 of DAT_M hold bpm * 100 plus the fraction in one number. Each write has to read the
// number, swap its own part and keep the other: 12050 becomes 14050 when bpm is set to 140, then
// 14005 when the fraction is set to 5.
TEST(MasterObject, TempoKeepsTheOtherHalfOfItsField)
{
    MasterClass m;
    m.set_M_uInt16(25, 12050);
    m.write_Master(400, 140);
    EXPECT_EQ(m.DAT_M.mid(25, 2), bytes({14050 / 256, 14050 % 256}));
    m.write_Master(401, 5);
    EXPECT_EQ(m.DAT_M.mid(25, 2), bytes({14005 / 256, 14005 % 256}));
    EXPECT_EQ(m.read_Master(400), 140);
    EXPECT_EQ(m.read_Master(401), 5);
    EXPECT_EQ(m.r_MASTER_TEMPO_bpm(), 140);
    EXPECT_EQ(m.r_MASTER_TEMPO_Fraction(), 5);
}

// Some ids overlap in storage, so writing one changes what another reads. The order of the writes
// below is part of the test: the level goes in first and the audio input then overwrites its low
// byte.
TEST(MasterObject, SharedBytesServeEveryFieldOnThem)
{
    MasterClass m;
    m.write_Master(87, -87);
    m.write_Master(107, 5);
    EXPECT_EQ(m.DAT_E.mid(884, 2), bytes({0xFF, 0x05})) << "only byte 885 changed";
    // Bytes 884-885 held 0xFF 0xA9 for -87. With 5 in byte 885 they are 0xFF05, which as a signed
    // 16-bit number is -251.
    EXPECT_EQ(m.read_Master(87), -251);

    // The chain takes bytes 230-231, high byte first, so 0x0102 leaves 1 in byte 230 and 2 in byte
    // 231.
    m.write_Master(89, 0x0102);
    EXPECT_EQ(m.r_MASTER_FX(231), 2) << "the chain's low byte is compressor byte 231";

    // Ids 205 and 112 both name DAT_E byte 889, and ids 86 and 111 both name DAT_M byte 78. Of the
    // second pair only 86 can be written.
    m.write_Master(205, 1);
    EXPECT_EQ(m.read_Master(112), 1);
    m.write_Master(86, 3);
    EXPECT_EQ(m.read_Master(111), 3);
}

// The contrast is kept in ContrastValue and starts at 32. It is filled from element 11 of an
// unpacked message, not from DAT_M, DAT_F or DAT_E.
TEST(MasterObject, ContrastLivesApartFromTheBlocks)
{
    MasterClass m;
    EXPECT_EQ(m.read_Master(103), 32);
    const QByteArray e = m.DAT_E;
    m.write_Master(103, 40);
    EXPECT_EQ(m.DAT_E, e);
    EXPECT_EQ(m.read_Master(103), 40);
    EXPECT_EQ(m.r_MASTER_EDIT_Contrast(), 40);

    struct Case {
        int element;
        int contrast;
    };
    // The cases fit one rule: up to 32, add 32; above that, subtract 224. So 32 gives 64, while
    // its neighbour 33 gives 33 - 224 = -191. 224 gives 0 and 255 gives 31.
    const Case cases[] = {{0, 32}, {32, 64}, {224, 0}, {255, 31}, {33, -191}};
    for (const Case& c : cases) {
        QByteArray block(16, '\0');
        block[11] = char(c.element);
        // UnpackMESS expects the packed form, so the plain block goes through Data_Pack first. The
        // index 11 refers to the block after unpacking.
        m.UnpackMESS(MIDI_codec_Module::Data_Pack(block));
        EXPECT_EQ(m.ContrastValue, c.contrast) << "element 11 = " << c.element;
    }
    // The last case left -191 behind, so reading 32 here shows that the value was worked out anew
    // from element 0 and not just left alone.
    m.UnpackMESS(QByteArray());
    EXPECT_EQ(m.ContrastValue, 32) << "a block too short for element 11 reads it as 0";
}

// The three read functions share one object and differ in which ids they know and where they look.
// The pattern makes most bytes nonzero, so a 0 result mostly means that the layout has no such id.
TEST(MasterObject, EachLayoutReadsItsOwnIds)
{
    MasterClass m;
    m.DAT_M = patterned(200);
    m.DAT_F = patterned(500);
    m.DAT_E = patterned(1000);
    m.ContrastValue = 50;
    // Works out the pattern's value at byte 857, which is 6002 & 0xFF = 114. Only DAT_E, with 1000
    // bytes, is long enough to have that byte. The formula must stay the same as in patterned().
    const int display = (857 * 7 + 3) & 0xFF;
    const int pedalNoise = (105 * 7 + 3) & 0xFF;

    // Ids the three layouts read alike.
    for (int id : {4, 6, 8, 10, 12, 14, 20, 24, 43, 53, 58, 59, 60, 70, 104, 105, 106, 107, 109, 110, 111, 205,
                   206, 207, 208, 209, 210, 211, 301, 400, 401, 189, 191, 237, 279, 282, 3003, 3115, 3162, 3215,
                   3300, 3415}) {
        EXPECT_EQ(m.read_Master_TZE(id), m.read_Master_RT9(id)) << id;
        EXPECT_EQ(m.read_Master_TRV(id), m.read_Master_RT9(id)) << id;
    }
    // The Tarvo SE's own settings, which the Tarvo lacks.
    for (int id : {32, 80, 81, 82, 83, 85, 86, 87, 88, 89, 90}) {
        EXPECT_EQ(m.read_Master_TZE(id), m.read_Master_RT9(id)) << id;
        // Without this check, two layouts that both failed to know an id would agree on 0 and pass
        // the comparison above.
        EXPECT_NE(m.read_Master_RT9(id), 0) << id << " (the pattern has no zero there)";
        EXPECT_EQ(m.read_Master_TRV(id), 0) << id;
    }
    // Id 103 has two sources: read_Master_RT9 returns ContrastValue, while the other two layouts
    // read byte 857 of the edit block.
    EXPECT_EQ(m.read_Master_RT9(103), 50);
    EXPECT_EQ(m.read_Master_TZE(103), display);
    EXPECT_EQ(m.read_Master_TRV(103), display);
    EXPECT_EQ(m.read_Master_RT9(112), m.r_MASTER_EDIT_UserType());
    EXPECT_EQ(m.read_Master_TZE(112), 0);
    EXPECT_EQ(m.read_Master_TRV(112), 0);
    EXPECT_EQ(m.read_Master_RT9(204), 0);
    EXPECT_EQ(m.read_Master_TZE(204), 0);
    EXPECT_EQ(m.read_Master_TRV(204), pedalNoise);
    // Ids with no readable field give 0. Several sit right next to known ones: 402 follows the
    // tempo ids 400 and 401, and 3165 lies between the chain id 3164 and the override id 3167.
    for (int id : {0, 3, 84, 402, 2999, 3016, 3165, 3500})
        EXPECT_EQ(m.read_Master_RT9(id), 0) << id;
}

TEST(MasterObject, WritingOnlyThroughThisModelAndOnlyWhereAFieldIs)
{
    MasterClass m;
    // Id 84 stores into the same field as id 32, the default song, but has no reading of its own.
    m.write_Master(84, 7);
    EXPECT_EQ(m.read_Master(84), 0) << "84 is write only";
    EXPECT_EQ(m.read_Master(32), 7);

    m.DAT_M = patterned(200);
    m.DAT_F = patterned(500);
    m.DAT_E = patterned(1000);
    // A copy of the whole object, taken once the patterns are in place, so the three blocks and
    // ContrastValue can be compared after the ignored writes.
    const MasterClass before = m;
    // Some of these ids can be read but not written, such as 109, 110 and 3005, and others name no
    // field. Id 111 is ignored although its byte 78 can be written through id 86.
    for (int id : {109, 110, 111, 204, 3005, 0, 3, 402, 3016})
        m.write_Master(id, 1);
    // Id 4 is writable through write_Master, so an unchanged DAT_M shows that these two functions
    // store nothing for it.
    m.write_Master_TZE(4, 10);
    m.write_Master_TRV(4, 10);
    EXPECT_EQ(m.DAT_M, before.DAT_M);
    EXPECT_EQ(m.DAT_F, before.DAT_F);
    EXPECT_EQ(m.DAT_E, before.DAT_E);
    EXPECT_EQ(m.ContrastValue, before.ContrastValue);
}

TEST(MasterObject, OneByteStoresKeepTheLowEightBits)
{
    struct Case {
        int id;
        int value;
        Block block;
        int at;
        int stored;
    };
    // A one-byte store keeps value & 0xFF and does not clamp: 300 is 256 + 44 and stores 44, -1
    // stores 255, and 1000 is 0x3E8 and stores 0xE8. INT_MIN has eight zero low bits, INT_MAX has
    // eight set ones.
    const Case cases[] = {
        {8, 300, Block::M, 10, 44},     {8, -1, Block::M, 10, 255},     {58, 256, Block::M, 62, 0},
        {3174, 511, Block::F, 174, 255}, {3100, -2, Block::F, 99, 254}, {282, 1000, Block::F, 282, 0xE8},
        {107, INT_MIN, Block::E, 885, 0}, {205, INT_MAX, Block::E, 889, 255},
    };
    for (const Case& c : cases) {
        MasterClass m;
        const qsizetype size = blockOf(m, c.block).size();
        m.write_Master(c.id, c.value);
        // char may be signed, in which case a stored 255 would compare as -1 without the cast to
        // quint8.
        EXPECT_EQ(quint8(blockOf(m, c.block)[c.at]), c.stored) << c.id << " = " << c.value;
        EXPECT_EQ(blockOf(m, c.block).size(), size);
    }
}

// A reply shorter than the fields: reads past the end give 0, stores past
// it are dropped, and a two-byte field that only half fits stays as it was.
TEST(MasterObject, ShortBlocksReadZeroAndAreNeverWrittenPastTheirEnd)
{
    MasterClass m;
    // Each length is picked to cut a two-byte field in half: with 99 bytes the last index is 98,
    // which holds the first byte of switch 1b. The three fill values are nonzero and differ, so a
    // dropped store or a read past the end can be told apart.
    m.DAT_M = QByteArray(99, char(0x11)); // switch 1b at 98-99 half fits
    m.DAT_F = QByteArray(191, char(0x22)); // EQ 191 at 190-191 half fits
    m.DAT_E = QByteArray(885, char(0x33)); // audio level 884-885 half fits
    const MasterClass before = m;

    for (const MasterFieldCase& c : FieldCases) {
        const QByteArray& block = blockOf(m, c.block);
        // Rows whose field lies wholly inside the shortened block are skipped, since they would
        // store normally. Switch 1b needs 98 + 2 = 100 bytes and only 99 exist, so its row goes on
        // to the write.
        if (c.at + c.stored.size() <= block.size())
            continue;
        m.write_Master(c.id, c.value);
    }
    EXPECT_EQ(m.DAT_M, before.DAT_M);
    EXPECT_EQ(m.DAT_F, before.DAT_F);
    EXPECT_EQ(m.DAT_E, before.DAT_E);

    EXPECT_EQ(m.read_Master(207), 0x1100) << "the missing low byte reads 0; no switch has that code";
    EXPECT_EQ(m.read_Master(209), 0);
    EXPECT_EQ(m.read_Master(211), 0);
    // The sign byte 0x22 is not 0, so 256 is taken from a value byte that counts as 0.
    EXPECT_EQ(m.read_Master(191), -256) << "sign byte present, value byte missing";
    EXPECT_EQ(m.read_Master(282), 0);
    EXPECT_EQ(m.read_Master(205), 0);
    EXPECT_EQ(m.read_Master(87), 0x3300) << "high byte present, low byte missing";

    MasterClass empty;
    empty.DAT_M.clear();
    empty.DAT_F.clear();
    empty.DAT_E.clear();
    // The range takes in the ids used in this test file as well as the gaps between them, and the
    // values include ones that need more than 16 bits. With empty blocks, any index used without a
    // bounds check would be out of range.
    for (int id = -1; id <= 3500; ++id) {
        for (int value : {INT_MIN, -1, 0, 256, 65536, INT_MAX}) {
            empty.write_Master(id, value);
            empty.w_MASTER_FX(id, value);
        }
        // The readings of the three layouts can be summed because each is 0 with empty blocks,
        // except id 103 in read_Master_RT9. That is compared with the current ContrastValue and
        // not with 32, since the writes just above may have changed it.
        EXPECT_EQ(empty.read_Master_RT9(id) + empty.read_Master_TZE(id) + empty.read_Master_TRV(id),
                  id == 103 ? empty.ContrastValue : 0)
            << id;
    }
    EXPECT_TRUE(empty.DAT_M.isEmpty());
    EXPECT_TRUE(empty.DAT_F.isEmpty());
    EXPECT_TRUE(empty.DAT_E.isEmpty());
}

TEST(MasterObject, ExtremeValuesStoreWithoutOverflow)
{
    MasterClass m;
    // The tempo ids matter most here: bpm is scaled by 100, and INT_MAX * 100 does not fit in an
    // int. The other ids check that large values are cut down to two bytes.
    for (int value : {INT_MIN, INT_MIN + 1000, -1, 65536, INT_MAX}) {
        for (int id : {4, 12, 32, 87, 89, 400, 401, 3162, 3164, 3315, 191})
            m.write_Master(id, value);
        // 998 is the last offset at which two bytes fit in the 1000-byte block, and 498 is the
        // same for the 500-byte one, so an off-by-one in the bounds check would reach past the
        // end.
        m.set_E_Int16(998, value);
        m.set_E_uInt16(998, value);
        m.set_F_uInt16(498, value);
    }
    EXPECT_EQ(m.DAT_M.size(), 200);
    EXPECT_EQ(m.DAT_F.size(), 500);
    EXPECT_EQ(m.DAT_E.size(), 1000);
}

TEST(MasterObject, SixteenBitSettersWriteHighByteFirstOnTheirBlock)
{
    MasterClass m;
    m.set_M_Int16(3, -1);
    m.set_F_Int16(10, -100);
    // 0x1234 has two different bytes, so swapped byte order would show; -1 and 65535 give 0xFF
    // 0xFF either way round.
    m.set_E_Int16(20, 0x1234);
    m.set_M_uInt16(30, 65535);
    m.set_F_uInt16(40, 8100);
    m.set_E_uInt16(50, 258);
    EXPECT_EQ(m.DAT_M.mid(3, 2), bytes({0xFF, 0xFF}));
    EXPECT_EQ(m.DAT_F.mid(10, 2), bytes({0xFF, 0x9C}));
    EXPECT_EQ(m.DAT_E.mid(20, 2), bytes({0x12, 0x34}));
    EXPECT_EQ(m.DAT_M.mid(30, 2), bytes({0xFF, 0xFF}));
    EXPECT_EQ(m.DAT_F.mid(40, 2), bytes({0x1F, 0xA4}));
    EXPECT_EQ(m.DAT_E.mid(50, 2), bytes({0x01, 0x02}));
    // At 999 only the high byte would fit. The high byte of 258 is 1, so byte 999 still being 0
    // shows that the setter writes both bytes or neither.
    m.set_E_uInt16(999, 258);
    m.set_E_uInt16(-1, 258);
    EXPECT_EQ(m.DAT_E.size(), 1000);
    EXPECT_EQ(quint8(m.DAT_E[999]), 0);
}

TEST(MasterObject, BlocksInstallWholeAndTheEditBlockNamesTheCurrentMulti)
{
    MasterClass m;
    EXPECT_EQ(m.DAT_M, QByteArray(200, '\0'));
    EXPECT_EQ(m.DAT_F, QByteArray(500, '\0'));
    EXPECT_EQ(m.DAT_E, QByteArray(1000, '\0'));

    // Shorter than the default 1000 bytes but long enough to hold byte 889. The size check below
    // can then tell replacing the block from copying into the old one.
    QByteArray edit(900, '\0');
    edit[2] = char(0x01);
    edit[3] = char(0x02);
    edit[889] = char(1);
    m.setEDIT(MIDI_codec_Module::Data_Pack(edit));
    // Bytes 2-3 of the edit block, high byte first, give 1 * 256 + 2 = 258. CUR_MULTI belongs to
    // Declaration_Module and not to m, so the value stays set after this test ends.
    EXPECT_EQ(Declaration_Module::CUR_MULTI, 258);
    EXPECT_EQ(m.DAT_E.size(), 900);
    EXPECT_EQ(m.read_Master(205), 1);

    const QByteArray fx = patterned(300);
    m.SetFX(MIDI_codec_Module::Data_Pack(fx));
    EXPECT_EQ(m.DAT_F, fx);
    // Packing what was installed and unpacking it again must give the same 300 bytes, so PackFX
    // has to follow the current length of DAT_F and not the default 500.
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(m.PackFX()), fx);

    m.SetMM(MIDI_codec_Module::Data_Pack(QByteArray(110, char(5))));
    EXPECT_EQ(m.DAT_M.size(), 110);
    EXPECT_EQ(m.read_Master(8), 5);
    EXPECT_EQ(m.read_Master(209), 0x0505) << "a code no switch has reads as itself";
    // A second, shorter reply replaces the 110-byte block. Byte 104, which held 5 a moment ago, no
    // longer exists, so the reading must be 0 and not the old value.
    m.SetMM(MIDI_codec_Module::Data_Pack(QByteArray(100, char(5))));
    EXPECT_EQ(m.read_Master(211), 0) << "byte 104 of a 100-byte block";
}

} // namespace
