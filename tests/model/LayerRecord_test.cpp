// The layer record: each parameter at its byte and bits in its storage form,
// read back to the same value; kept bytes and bits carried through; short and
// empty records; the algorithm block rows; the layer name.
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "main/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/LayerIntClass.h"
#include "model/NQ4Class.h"
#include "program/ModToVP_module.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// The name takes 290 to 309, which leaves eight bytes after it.
constexpr int RecordLength = 318;

// A received record with every byte 0 but the block function codes, which
// hold a code the editor keeps as it is.
QByteArray plainRecord()
{
    QByteArray r(RecordLength, '\0');
    // A function code of 0 is normalised to 60, so a record of zeros alone would not come back as
    // it went in; 60 stays 60.
    for (int at : ModToVP_module::BlockFunctionAt)
        r[at] = char(60);
    return r;
}

// A record whose every byte differs from its neighbours.
QByteArray patternRecord()
{
    QByteArray r(RecordLength, '\0');
    // Neighbouring bytes differ by 37 modulo 256, so a value read or written one byte off shows
    // up. Byte 0 is 11, byte 1 is 48, and byte 7 wraps round to 14.
    for (int i = 0; i < RecordLength; ++i)
        r[i] = char((i * 37 + 11) & 0xFF);
    return r;
}

int byteOf(const QByteArray& r, int at) { return static_cast<unsigned char>(r[at]); }

// Block rows, the object store and the layer map are shared by the whole program. The rows are
// cleared before and after each test, because SETLayer and Collect_Layer move block parameters
// through them and not through the layer object.
class LayerRecord : public ::testing::Test {
protected:
    void SetUp() override { clearBlocks(); }
    void TearDown() override
    {
        clearBlocks();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::LMN = {};
    }
    static void clearBlocks()
    {
        ModToVP_module::Mod_A_Box = {};
        ModToVP_module::Mod_B_Box = {};
        ModToVP_module::Mod_C_Box = {};
        ModToVP_module::Mod_D_Box = {};
    }
};

// One case of the storage table: the parameters to set, by their index in DAT_L, and the bytes
// they must produce. Only the listed bytes are compared.
struct FieldCase {
    const char* name;
    std::vector<std::pair<int, int>> values; // id, value
    std::vector<std::pair<int, int>> bytes;  // position, stored byte
};

TEST_F(LayerRecord, EachParameterIsStoredAtItsPlaceAndReadsBackTheSame)
{
    // Several forms are not plain copies. Enable Min stores v + 192 for -63 to 63, v + 191 below
    // that and v - 64 above, so it never writes 128. Enable Max stores 127 as 0, v + 129 for 0 to
    // 126 and v + 128 below 0. Hi Velocity is stored as 7 - v, and the pedal switches are
    // inverted. An LFO Min Rate of -4 is 189 - 4 = 185. Two-byte values go high byte first: 1000
    // is 3 and 232.
    const FieldCase cases[] = {
        {"Enable Min -127", {{19, -127}}, {{1, 64}}},
        {"Enable Min -64", {{19, -64}}, {{1, 127}}},
        {"Enable Min -63", {{19, -63}}, {{1, 129}}},
        {"Enable Min 63", {{19, 63}}, {{1, 255}}},
        {"Enable Min 64", {{19, 64}}, {{1, 0}}},
        {"Enable Min 127", {{19, 127}}, {{1, 63}}},
        {"Enable Max 0", {{20, 0}}, {{9, 129}}},
        {"Enable Max 126", {{20, 126}}, {{9, 255}}},
        {"Enable Max 127", {{20, 127}}, {{9, 0}}},
        {"Enable Max -1", {{20, -1}}, {{9, 127}}},
        {"key zone: low key at 2, high key at 3", {{106, 21}, {107, 108}}, {{2, 21}, {3, 108}}},
        {"Hi Velocity 7 and Low Velocity 0", {{10, 7}, {11, 0}}, {{4, 0}}},
        {"Hi Velocity 2 inverted, Low Velocity 5", {{10, 2}, {11, 5}}, {{4, 5 + 8 * 5}}},
        {"Sus Pedal 1 leaves bit 1 clear", {{22, 1}, {23, 1}, {24, 1}}, {{6, 0}}},
        {"pedal switches off, release and attack switches on", {{22, 0}, {23, 0}, {24, 0}, {25, 1}, {26, 1}, {27, 1}},
         {{6, 1 + 2 + 4 + 8 + 16 + 32}}},
        {"XFade Sense sets bit 4", {{85, 1}}, {{7, 16}}},
        {"PB Mode, Enable Sense, Opaque, Stereo, Layer Trigger", {{12, 2}, {18, 1}, {21, 1}, {6, 1}, {13, 1}},
         {{7, 2 + 4 + 8 + 32 + 128}}},
        {"delay and cross fade bytes", {{17, 5}, {14, 6}, {15, 7}, {16, 8}, {83, 9}},
         {{5, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 9}}},
        {"Pan Table in bits 0-3", {{84, 15}}, {{19, 15}}},
        {"ASR 1 Trigger and ASR 2 Release", {{86, 3}, {95, 200}}, {{22, 3}, {32, 200}}},
        {"function 1 and 4 bytes", {{120, 1}, {112, 2}, {116, 3}, {123, 4}, {115, 5}, {119, 6}},
         {{34, 1}, {35, 2}, {36, 3}, {58, 4}, {59, 5}, {60, 6}}},
        {"LFO 1 Min Rate -4", {{96, -4}}, {{43, 185}}},
        {"LFO 1 Min Rate 184", {{96, 184}}, {{43, 184}}},
        {"LFO 2 Min Rate -1 and its neighbours", {{101, -1}, {103, 7}, {102, 99}, {105, 64}, {104, 3}},
         {{49, 188}, {48, 7}, {50, 99}, {51, 64}, {52, 3}}},
        {"AMP Env Mode in bit 0", {{41, 1}}, {{62, 1}}},
        {"envelope control: signed adjusts, unsigned sources", {{124, -2}, {136, 200}, {140, -128}, {139, 255}, {143, 127}},
         {{63, 254}, {66, 200}, {67, 128}, {80, 255}, {81, 127}}},
        {"AMP Env Loop and Loop X", {{42, 3}, {43, 20}}, {{83, 3 + 8 * 20}}},
        {"Env 2 and Env 3 loops", {{58, 7}, {59, 31}, {74, 1}, {75, 1}}, {{99, 255}, {115, 9}}},
        {"AMP envelope: level signed, time unsigned, release 3", {{35, -100}, {28, 200}, {144, -1}, {34, 250}},
         {{84, 156}, {85, 200}, {96, 255}, {97, 250}}},
        {"Env 2 first and last, Env 3 last", {{51, -5}, {44, 130}, {57, 5}, {50, 6}, {66, 7}},
         {{100, 251}, {101, 130}, {112, 5}, {113, 6}, {129, 7}}},
        {"Alg Alt Input, KeyTrack, Vel Track", {{301, 17}, {3, -3}, {4, 100}}, {{131, 17}, {134, 253}, {135, 100}}},
        {"Key Map 2 and Key Map 1 high byte first", {{1, 513}, {0, 1000}}, {{138, 2}, {139, 1}, {142, 3}, {143, 232}}},
        {"Alt Method in bit 5", {{5, 1}}, {{141, 32}}},
        {"Alt Control", {{9, 33}}, {{145, 33}}},
        {"pitch bytes", {{219, -50}, {222, 180}, {223, -1}, {227, 9}, {228, -20}},
         {{149, 206}, {152, 180}, {153, 255}, {157, 9}, {161, 236}}},
        {"Alg ID# 1025 at 158 and 160", {{300, 1025}}, {{158, 4}, {159, 0}, {160, 1}}},
        {"Playback Mode in bits 1-2", {{8, 3}}, {{159, 6}}},
        {"level bytes", {{76, -3}, {80, 40}, {212, 250}, {217, 12}}, {{208, 253}, {209, 40}, {212, 250}, {217, 12}}},
        {"Pan Mode times 32", {{320, 3}}, {{220, 96}}},
        {"Pan 1, Out Pan Mode, Out Pan", {{79, -64}, {325, 2}, {326, 63}}, {{221, 192}, {225, 2}, {226, 63}}},
        {"Out Gain -10", {{323, -10}}, {{222, 255}, {223, 246}}},
        {"Out Gain 10", {{323, 10}}, {{222, 0}, {223, 10}}},
        {"output and aux types", {{275, 1}, {290, 0}, {291, 1}}, {{275, 5}}},
        {"Insert Chain 300", {{277, 300}}, {{276, 1}, {277, 44}}},
        {"Aux 1 Send 127 post, Aux 2 Send 50 pre", {{278, 127}, {292, 1}, {279, 50}, {293, 0}}, {{278, 255}, {279, 50}}},
        {"layer FX bytes", {{280, 1}, {281, 2}, {282, 3}, {283, 4}}, {{280, 1}, {281, 2}, {282, 3}, {283, 4}}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayerIntClass lay;
        // Loading a full record first matters, since collection writes into the record it has and
        // a fresh layer has none.
        lay.SETLayer(0, 0, plainRecord());
        for (auto [id, value] : c.values)
            lay.DAT_L[std::size_t(id)] = value;
        const QByteArray collected = lay.Collect_Layer(0, 0);
        ASSERT_EQ(collected.size(), RecordLength);
        for (auto [at, byte] : c.bytes)
            EXPECT_EQ(byteOf(collected, at), byte) << "byte " << at;

        // A second object reads the collected bytes, so the values can only come from the record
        // and not from what was set above.
        LayerIntClass again;
        again.SETLayer(0, 0, collected);
        for (auto [id, value] : c.values)
            EXPECT_EQ(again.DAT_L[std::size_t(id)], value) << "id " << id;
    }
}

TEST_F(LayerRecord, SpecialReadings)
{
    // Byte 128 reads as -63 for Enable Min, the same as 129, the byte the writer uses. LFO Min
    // Rate bytes 185 and 200 read as the byte less 189, giving -4 and 11. Pan Mode is bits 5 and
    // 6: (0xFF & 0x60) / 32 = 3.
    const struct {
        const char* name;
        int at, byte;
        int id, value;
    } cases[] = {
        {"Enable Min 128", 1, 128, 19, -63},
        {"Enable Max 1", 9, 1, 20, -127},
        {"LFO 1 Min Rate 200", 43, 200, 96, 11},
        {"LFO 2 Min Rate 185", 49, 185, 101, -4},
        {"Pan Mode ignores the other bits of its byte", 220, 0xFF, 320, 3},
        {"Out Gain from its second byte alone", 222, 0, 323, 0},
    };
    for (const auto& c : cases) {
        QByteArray r = plainRecord();
        r[c.at] = char(c.byte);
        LayerIntClass lay;
        lay.SETLayer(0, 0, r);
        EXPECT_EQ(lay.DAT_L[std::size_t(c.id)], c.value) << c.name;
    }

    // Enable Max 128 leaves the value as it was.
    QByteArray r = plainRecord();
    r[9] = char(128);
    LayerIntClass lay;
    // The value set beforehand shows that nothing was stored; a reader that wrote 0 or any other
    // number would replace 77.
    lay.DAT_L[20] = 77;
    lay.SETLayer(0, 0, r);
    EXPECT_EQ(lay.DAT_L[20], 77);
    // Ids the record does not hold are never set.
    lay.DAT_L[133] = 5;
    lay.DAT_L[134] = 6;
    lay.SETLayer(0, 0, patternRecord());
    EXPECT_EQ(lay.DAT_L[133], 5);
    EXPECT_EQ(lay.DAT_L[134], 6);
}

TEST_F(LayerRecord, TimbreShiftIsTakenOutOfXPoseAndPutIntoCoarsePitch)
{
    LayerIntClass lay;
    lay.SETLayer(0, 0, plainRecord());
    // With a shift of 5, byte 146 holds 5, XPose is written as 0 - 5 = -5, stored as 251, and
    // coarse pitch as 0 + 5 = 5.
    lay.DAT_L[7] = 5;
    lay.DAT_L[2] = 0;
    lay.DAT_L[218] = 0;
    const QByteArray r = lay.Collect_Layer(0, 0);
    EXPECT_EQ(byteOf(r, 146), 5);
    EXPECT_EQ(byteOf(r, 132), 251);
    EXPECT_EQ(byteOf(r, 148), 5);

    LayerIntClass again;
    // Reading has to undo both adjustments; otherwise each load and save would move XPose and
    // coarse pitch by another 5.
    again.SETLayer(0, 0, r);
    EXPECT_EQ(again.DAT_L[7], 5);
    EXPECT_EQ(again.DAT_L[2], 0);
    EXPECT_EQ(again.DAT_L[218], 0);
}

TEST_F(LayerRecord, AReceivedRecordComesBackAsReceivedBarTheBytesTheWriterRebuilds)
{
    const QByteArray received = patternRecord();
    LayerIntClass lay;
    lay.SETLayer(0, 4, received);
    EXPECT_EQ(lay.LayerTag, byteOf(received, 0));
    EXPECT_EQ(lay.L_VersionMj, byteOf(received, 14));
    EXPECT_EQ(lay.L_VersionMn, byteOf(received, 15));

    // The pattern is arbitrary data, so a few bytes hold more than their parameters keep. Those
    // are rebuilt from the values alone: byte 220 arrives as 215 and leaves as 64, byte 275
    // arrives as 202 and leaves as 2.
    QByteArray expected = received;
    expected[220] = char(byteOf(received, 220) & 0x60); // pan mode alone
    // Out Gain is read from byte 223 alone and byte 222 is written as its sign. Here 223 is 70, so
    // 222 changes from 33 to 0.
    expected[222] = char(byteOf(received, 223) >= 128 ? 255 : 0); // the gain's sign
    expected[275] = char(byteOf(received, 275) & 0x07); // output and aux types alone
    for (int at : ModToVP_module::BlockFunctionAt) // function codes normalised
        expected[at] = char(Alg_Fun_Module::AlgFU(byteOf(received, at)));
    // With 128 in byte 9 the reader would leave Enable Max at its former value, and the writer
    // would then store that instead of the received byte. The pattern has 88 there.
    ASSERT_NE(byteOf(received, 9), 128) << "the pattern must not hold the Enable Max that reads nothing";

    const QByteArray collected = lay.Collect_Layer(0, 4);
    ASSERT_EQ(collected.size(), RecordLength);
    // Comparing byte by byte names the position that differs.
    for (int at = 0; at < RecordLength; ++at)
        EXPECT_EQ(byteOf(collected, at), byteOf(expected, at)) << "byte " << at;

    // Kept bits stay when their neighbours change.
    lay.DAT_L[10] = 0;
    lay.DAT_L[11] = 0;
    lay.DAT_L[84] = 0;
    lay.DAT_L[41] = 0;
    lay.DAT_L[5] = 0;
    lay.DAT_L[8] = 0;
    lay.DAT_L[12] = lay.DAT_L[18] = lay.DAT_L[21] = lay.DAT_L[85] = lay.DAT_L[6] = lay.DAT_L[13] = 0;
    // The pedal switches are stored inverted, so 1 is the value that clears their bits; the three
    // switches on the next line are stored directly and need 0.
    lay.DAT_L[22] = lay.DAT_L[23] = lay.DAT_L[24] = 1;
    lay.DAT_L[25] = lay.DAT_L[26] = lay.DAT_L[27] = 0;
    lay.Collect_Layer(0, 4);
    // Hi Velocity 0 is stored as 7 in bits 0 to 2 and Low Velocity 0 leaves bits 3 to 5 clear;
    // bits 6 and 7 belong to no parameter and stay as received.
    EXPECT_EQ(byteOf(lay.MLbL, 4), (byteOf(received, 4) & 0xC0) + 7);
    EXPECT_EQ(byteOf(lay.MLbL, 6), byteOf(received, 6) & 0xC0);
    // Six parameters share byte 7, and with all of them 0 only bit 6 remains from the received
    // byte.
    EXPECT_EQ(byteOf(lay.MLbL, 7), byteOf(received, 7) & 0x40);
    EXPECT_EQ(byteOf(lay.MLbL, 19), byteOf(received, 19) & 0xF0);
    EXPECT_EQ(byteOf(lay.MLbL, 62), byteOf(received, 62) & 0xFE);
    EXPECT_EQ(byteOf(lay.MLbL, 141), byteOf(received, 141) & ~0x20 & 0xFF);
    // Playback Mode owns bits 1 and 2, the two that 0xF9 masks out.
    EXPECT_EQ(byteOf(lay.MLbL, 159), byteOf(received, 159) & 0xF9);
}

TEST_F(LayerRecord, CollectionWorksInPlaceAndTheConstFormChangesNothing)
{
    LayerIntClass lay;
    lay.SETLayer(0, 2, plainRecord());
    lay.DAT_L[17] = 9;
    // Calling through a const reference selects the const overload. It has to run before the other
    // one, which writes the 9 into MLbL for good.
    const LayerIntClass& view = lay;
    EXPECT_EQ(byteOf(view.Collect_Layer(0, 2), 5), 9);
    EXPECT_EQ(byteOf(lay.MLbL, 5), 0) << "the const form works on a copy";

    // The result refers to the layer's own member, so it lasts only as long as the layer and
    // changes with the next collection.
    QByteArray& record = lay.Collect_Layer(0, 2);
    EXPECT_EQ(&record, &lay.MLbL) << "the record itself, not a copy";
    EXPECT_EQ(byteOf(lay.MLbL, 5), 9);
}

TEST_F(LayerRecord, OneByteStoresKeepOnlyTheirOwnBits)
{
    LayerIntClass lay;
    QByteArray r = plainRecord();
    r[4] = char(0xC0);
    r[6] = char(0xC0);
    r[278] = 0;
    lay.SETLayer(0, 0, r);
    // Values too large for their place are cut to its width: 300 is stored as 44, -300 as 212, 9
    // in three bits as 1, 2 in one bit as 0, 200 in seven bits as 72, 5 in two bits as 1, and
    // 70000 in two bytes as 17 and 112. Nothing may spill into a neighbour in the same byte.
    lay.DAT_L[17] = 300;   // u8
    lay.DAT_L[76] = -300;  // s8
    lay.DAT_L[11] = 9;     // three bits
    lay.DAT_L[25] = 2;     // one bit
    lay.DAT_L[278] = 200;  // seven bits
    lay.DAT_L[320] = 5;    // two bits
    lay.DAT_L[277] = 70000; // two bytes
    const QByteArray& out = lay.Collect_Layer(0, 0);
    EXPECT_EQ(byteOf(out, 5), 300 & 0xFF);
    EXPECT_EQ(byteOf(out, 208), -300 & 0xFF);
    EXPECT_EQ(byteOf(out, 4) & 0xC0, 0xC0) << "Low Velocity stays out of the kept bits";
    EXPECT_EQ((byteOf(out, 4) >> 3) & 7, 9 & 7);
    EXPECT_EQ(byteOf(out, 6) & 0xC1, 0xC0);
    // 200 has bit 7 set, and that bit holds the post setting of the same send; left uncut, it
    // would switch the send from pre to post.
    EXPECT_EQ(byteOf(out, 278), 200 & 0x7F) << "the send stays out of the pre/post bit";
    EXPECT_EQ(byteOf(out, 220), (5 & 3) * 32);
    EXPECT_EQ(byteOf(out, 276), (70000 >> 8) & 0xFF);
    EXPECT_EQ(byteOf(out, 277), 70000 & 0xFF);
}

TEST_F(LayerRecord, ShortAndEmptyRecords)
{
    // A fresh layer: nothing to collect, no name, nothing packed.
    LayerIntClass fresh;
    EXPECT_TRUE(fresh.Collect_Layer(0, 0).isEmpty());
    EXPECT_EQ(fresh.Layer_Name(), QByteArray());
    EXPECT_EQ(fresh.PackLayer(0, 0), MIDI_codec_Module::Data_Pack(QByteArray()));

    // Bytes a short record lacks read 0; collection never grows it.
    LayerIntClass lay;
    // Values other than 0 are set first, so the checks below tell a parameter that was read as 0
    // from one that was skipped.
    lay.DAT_L[76] = 55;
    lay.DAT_L[10] = 3;
    QByteArray r(10, '\0');
    r[1] = char(200);
    lay.SETLayer(0, 1, r);
    // Byte 1 is 200, and 200 - 192 = 8.
    EXPECT_EQ(lay.DAT_L[19], 8);
    EXPECT_EQ(lay.DAT_L[76], 0) << "Level lies past the end";
    // Hi Velocity is stored inverted, so a zero byte reads as 7.
    EXPECT_EQ(lay.DAT_L[10], 7);
    EXPECT_EQ(lay.DAT_L[20], 127) << "byte 9 is there";
    // The function code of block 0 would be at byte 163, far past the end. It reads 0 and is
    // normalised like a received 0, so even a short record fills its layer's rows.
    EXPECT_EQ(ModToVP_module::Mod_A_Box[0][1][14], 60) << "function code 0 normalised";
    lay.DAT_L[17] = 4;
    // Byte 283 does not exist in a record of ten, so this value is dropped, while byte 5 does and
    // takes the 4.
    lay.DAT_L[283] = 4;
    EXPECT_EQ(lay.Collect_Layer(0, 1).size(), 10);
    EXPECT_EQ(byteOf(lay.MLbL, 5), 4);

    // An empty record empties the record and leaves the rest alone.
    ModToVP_module::Mod_B_Box[0][1][3] = 42;
    // Unlike a short record, an empty one does not set the parameters to 0: DAT_L and the block
    // rows keep what they had.
    lay.SETLayer(0, 1, QByteArray());
    EXPECT_TRUE(lay.MLbL.isEmpty());
    EXPECT_EQ(lay.DAT_L[17], 4);
    EXPECT_EQ(ModToVP_module::Mod_B_Box[0][1][3], 42);
    EXPECT_TRUE(lay.Collect_Layer(0, 1).isEmpty());
}

TEST_F(LayerRecord, ALayerTravelsAs364PackedBytesAndF7)
{
    LayerIntClass lay;
    lay.SETLayer(0, 0, patternRecord());
    lay.DAT_L[15] = 99;
    const QByteArray packed = lay.PackLayer(0, 0);
    // 318 bytes are 2544 bits, which take 364 bytes at seven bits each, and F7 ends the text.
    // Unpacking gives 318 whole bytes again.
    ASSERT_EQ(packed.size(), 364 + 1);
    EXPECT_EQ(packed.back(), char(0xF7));
    const QByteArray unpacked = MIDI_codec_Module::Data_Unpack(packed);
    // The edit to id 15 reaches byte 11 of MLbL only by collection, so equality here together with
    // the 99 below shows that PackLayer collected into the record itself.
    EXPECT_EQ(unpacked, lay.MLbL) << "packing collects first";
    EXPECT_EQ(byteOf(unpacked, 11), 99);
}

TEST_F(LayerRecord, SetLayerKeepsACopyOfTheRecord)
{
    QByteArray r = plainRecord();
    LayerIntClass lay;
    lay.SETLayer(0, 0, r);
    // QByteArray shares its data between copies until one is written; this write detaches r and
    // must not reach the layer.
    r[5] = 9;
    EXPECT_EQ(byteOf(lay.MLbL, 5), 0);
}

TEST_F(LayerRecord, AlgorithmBlocksFillTheLayerIndexRowsAndGoBackFromThem)
{
    QByteArray r = plainRecord();
    // Each block begins with its function code and the slot bytes follow. Byte first + k belongs
    // to slot k - 1, and the function code goes to slot 14 of the row. The starts are 22 apart
    // except between blocks 1 and 2, which are 44 apart.
    const struct {
        int block, first, function, normalised;
    } blocks[] = {{0, 163, 5, 2}, {1, 185, 34, 45}, {2, 229, 77, 77}, {3, 251, 0, 60}};
    for (const auto& b : blocks) {
        r[b.first] = char(b.function);
        for (int k = 1; k <= 14; ++k)
            r[b.first + k] = char(k == 12 || k == 13 ? 0x55 : 250 - k); // 11 and 12 hold nothing
    }
    // Slots 11 and 12 have bytes in the record but are not moved either way. The 17 must survive
    // loading, and the 0x55 bytes must survive collection.
    ModToVP_module::Mod_A_Box[0][3][11] = 17;
    LayerIntClass lay;
    lay.SETLayer(0, 3, r);
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.block);
        const auto& row = ModToVP_module::ModBox(0, b.block)[3];
        // Slots are signed: slot 0 comes from byte value 249 and reads as 249 - 256 = -7.
        for (int slot = 0; slot <= 10; ++slot)
            EXPECT_EQ(row[std::size_t(slot)], 250 - (slot + 1) - 256) << "slot " << slot;
        EXPECT_EQ(row[13], 250 - 14 - 256);
        EXPECT_EQ(row[14], b.normalised);
        EXPECT_EQ(ModToVP_module::ModBox(0, b.block)[2], (std::array<int, 15>{})) << "other layer indexes untouched";
    }
    EXPECT_EQ(ModToVP_module::Mod_A_Box[0][3][11], 17) << "slots 11 and 12 are not stored";

    // An edited slot and function go back to their bytes; the function code
    // as the row holds it.
    ModToVP_module::Mod_C_Box[0][3][4] = -2;
    ModToVP_module::Mod_C_Box[0][3][13] = 100;
    ModToVP_module::Mod_D_Box[0][3][14] = 61;
    const QByteArray& out = lay.Collect_Layer(0, 3);
    EXPECT_EQ(byteOf(out, 229 + 5), 254);
    EXPECT_EQ(byteOf(out, 229 + 14), 100);
    EXPECT_EQ(byteOf(out, 251), 61);
    // Block 0 arrived with function code 5. Its row holds the normalised 2, and that is what goes
    // back, though nothing was edited.
    EXPECT_EQ(byteOf(out, 163), 2);
    EXPECT_EQ(byteOf(out, 163 + 12), 0x55) << "slot 11's byte kept";
    EXPECT_EQ(byteOf(out, 163 + 13), 0x55);

    // A layer index outside 0 to 32 touches no row.
    LayerIntClass other;
    // 33 is the first index past the last row. The layer still loads and collects, but its block
    // bytes simply stay as received.
    other.SETLayer(0, 33, plainRecord());
    EXPECT_EQ(ModToVP_module::Mod_C_Box[0][3][4], -2);
    EXPECT_EQ(other.Collect_Layer(0, 33), plainRecord());
}

QByteArray namedLayer(const QByteArray& name, int keyMap = 0)
{
    QByteArray r = plainRecord();
    // The replaced range is as long as the new text, so the record keeps its length for names of
    // up to 28 bytes.
    r.replace(290, name.size(), name);
    // The key map number goes high byte first, so 300 is stored as 1 and 44.
    r[142] = char(keyMap >> 8);
    r[143] = char(keyMap & 0xFF);
    return r;
}

TEST_F(LayerRecord, LayerNameFromTheRecordOrFromItsFirstKeyMap)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    // A key map's name is the first 20 bytes of its data, here nine letters and eleven zeros; the
    // text after them must not appear in the result.
    Declaration_Module::NQ4OBJ->KeyMap[300].DATA = QByteArray("Grand Map") + QByteArray(11, '\0') + "data";
    const QByteArray grand = QByteArray("Grand Map") + QByteArray(11, '\0');
    // The layer's own name stops at the first byte of 20 or less, so the zeros after "Strings" are
    // cut. A name taken from a key map comes back as its full 20 bytes with the zeros, and a
    // number the store does not hold gives 20 zeros.
    const struct {
        const char* name;
        QByteArray record;
        QByteArray shown;
    } cases[] = {
        {"a plain name", namedLayer("Strings"), "Strings"},
        {"twenty bytes", namedLayer("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQRST"},
        {"a byte of 20 or less ends it", namedLayer(QByteArray("Pad") + char(20) + "X"), "Pad"},
        {"byte 21 does not", namedLayer(QByteArray("Pad") + char(21) + "X"), QByteArray("Pad") + char(21) + "X"},
        {"placeholder: the first key map", namedLayer("LayerNameHere0123456", 300), grand},
        {"leading space: the first key map", namedLayer(" Piano", 300), grand},
        {"a key map the store does not hold", namedLayer(" Piano", 9000), QByteArray(20, '\0')},
        {"a record under 100 bytes", QByteArray(99, 'A'), QByteArray()},
    };
    for (const auto& c : cases) {
        LayerIntClass lay;
        // Setting MLbL directly tests the name by itself: Layer_Name works from the record and
        // needs no earlier SETLayer.
        lay.MLbL = c.record;
        EXPECT_EQ(lay.Layer_Name(), c.shown) << c.name;
    }
    // A 100-byte record has no name bytes at all.
    LayerIntClass shortOne;
    // 100 bytes are enough to pass the length check, but the name would start at 290, so there is
    // nothing to return.
    shortOne.MLbL = QByteArray(100, 'A');
    EXPECT_EQ(shortOne.Layer_Name(), QByteArray());
}

TEST_F(LayerRecord, RenameWritesTwentyNameBytes)
{
    LayerIntClass lay;
    lay.SETLayer(0, 0, patternRecord());
    lay.RenameLayer("Harp");
    // A shorter name is padded with zeros to 20 bytes, which wipes out the rest of the old one.
    EXPECT_EQ(lay.MLbL.mid(290, 20), QByteArray("Harp") + QByteArray(16, '\0'));
    EXPECT_EQ(lay.MLbL.mid(310), patternRecord().mid(310));
    EXPECT_EQ(lay.Layer_Name(), QByteArray("Harp"));

    // 25 letters are cut to 20, so the bytes from 310 on are not overwritten and the record does
    // not grow.
    lay.RenameLayer("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(lay.MLbL.mid(290, 20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(lay.MLbL.size(), RecordLength);

    LayerIntClass fresh;
    fresh.RenameLayer("New");
    // Renaming, unlike collecting, does extend an empty record: 290 zeros, the name padded to 20
    // bytes, and eight more zeros make the full 318.
    EXPECT_EQ(fresh.MLbL, QByteArray(290, '\0') + "New" + QByteArray(17 + 8, '\0'));
}

TEST_F(LayerRecord, TheLayerMapGivesEachStoredParameterItsByte)
{
    // The map stays empty until this call fills it, and TearDown clears it again.
    Program_Banks_Module::SetLayerMap();
    const auto& map = Program_Banks_Module::LMN;
    // Parameters may share a byte, as 10 and 11 do at 4. One stored in two bytes maps to the
    // first, so key map id 0 gives 142; the algorithm number is split, with 299 at 158 and 300 at
    // 160. Ids 185, 201, 233 and 249 are the block function codes. Ids without a place, such as
    // 133, give 0, which is the layer tag's byte.
    const std::pair<int, int> expected[] = {
        {19, 1},   {106, 2},  {107, 3},  {10, 4},   {11, 4},   {22, 6},   {12, 7},   {8, 159},  {42, 83},
        {58, 99},  {74, 115}, {96, 43},  {35, 84},  {34, 97},  {66, 129}, {2, 132},  {218, 148}, {0, 142},
        {1, 138},  {277, 276}, {300, 160}, {299, 158}, {323, 222}, {320, 220}, {292, 278}, {283, 283},
        {185, 163}, {201, 185}, {233, 229}, {249, 251},
        {133, 0},  {134, 0},  {500, 0},
    };
    for (auto [id, at] : expected)
        EXPECT_EQ(map[std::size_t(id)], at) << "id " << id;
}

} // namespace
