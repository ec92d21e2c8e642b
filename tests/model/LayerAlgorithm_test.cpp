// The layer algorithm record: block patterns, output flags of joined blocks,
// connection codes renumbered between the record and the diagram, and the
// 29-byte text that goes to the keyboard.
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/LayerIntClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Connections = std::array<std::array<int, 2>, 5>;

// A record: join bytes 1 to 3, every connection "none", the given output
// flags; bytes 0 and 4 carried through.
QByteArray record(int j1, int j2, int j3, std::array<int, 4> outputs = {})
{
    // Layout of the 24 bytes: 0 and 4 are carried bytes, 1 to 3 the join bytes, 5 to 14 two
    // connection codes for each of five stages, 15 to 19 the NoIns values, 20 to 23 the output
    // flags of the four positions.
    QByteArray r(24, '\0');
    r[0] = char(0x33);
    r[1] = char(j1);
    r[2] = char(j2);
    r[3] = char(j3);
    r[4] = char(0x44);
    // 10 is the record's "none", which the diagram holds as 0. Stage s has its codes at 5 + 2s and
    // 6 + 2s, so stage 2 sits at 9 and 10 and the output stage, number 4, at 13 and 14.
    for (int i = 5; i <= 14; ++i)
        r[i] = 10;
    for (int p = 0; p < 4; ++p)
        r[20 + p] = char(outputs[std::size_t(p)]);
    return r;
}

QByteArray unpacked(const QByteArray& text) { return MIDI_codec_Module::Data_Unpack(text); }

// Plain char may be signed, in which case 0xFF would compare as -1; the cast gives 0 to 255.
int byteAt(const QByteArray& r, int at) { return static_cast<unsigned char>(r[at]); }

using Conversion = int (LayerIntClass::*)(int) const;
// Indexed by block pattern: the AI functions turn a record code into the diagram's. Entry n here
// and entry n of ToRecord must belong to the same pattern, since the test runs them as inverses.
constexpr Conversion ToEditor[8] = {&LayerIntClass::AI00, &LayerIntClass::AI01, &LayerIntClass::AI02, &LayerIntClass::AI03,
                                    &LayerIntClass::AI04, &LayerIntClass::AI05, &LayerIntClass::AI06, &LayerIntClass::AI07};
constexpr Conversion ToRecord[8] = {&LayerIntClass::AO00, &LayerIntClass::AO01, &LayerIntClass::AO02, &LayerIntClass::AO03,
                                    &LayerIntClass::AO04, &LayerIntClass::AO05, &LayerIntClass::AO06, &LayerIntClass::Ao07};

// AlgCnt is shared by the whole program and MakeAlg reads it, so a diagram left over from one test
// would change what the next one packs.
class LayerAlgorithm : public ::testing::Test {
protected:
    void TearDown() override { Alg_Fun_Module::AlgCnt.reset(); }
};

TEST_F(LayerAlgorithm, ConnectionCodesAreRenumberedByTheBlocksAndTheirOutputs)
{
    // In the record, position p owns codes 2p + 2 and 2p + 3, and a joined block uses those of its
    // last position. The diagram counts only the outputs that exist, from 2 upwards. Pattern 1
    // with flags {0, 0, 1, 0}: block 0-1 has one output, record 4; block 2 has two, 6 and 7; block
    // 3 has 8 and 9. The diagram calls these 2, 3, 4, 5 and 6. The last block keeps both codes
    // even when its flag is 0.
    const struct {
        const char* name;
        int type;
        std::array<int, 4> flags; // at the block ends
        std::vector<int> editor, record;
    } cases[] = {
        {"four single blocks, one output each", 0, {0, 0, 0, 0}, {2, 3, 4, 5, 6}, {2, 4, 6, 8, 9}},
        {"four single blocks, two outputs each", 0, {1, 1, 1, 1}, {2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7, 8, 9}},
        {"first block two outputs", 0, {1, 0, 0, 0}, {2, 3, 4, 5, 6, 7}, {2, 3, 4, 6, 8, 9}},
        {"0-1 one output, 2 two", 1, {0, 0, 1, 0}, {2, 3, 4, 5, 6}, {4, 6, 7, 8, 9}},
        {"0, 1-2 two outputs", 2, {0, 0, 1, 0}, {2, 3, 4, 5, 6}, {2, 6, 7, 8, 9}},
        {"0-2 one output", 3, {0, 0, 0, 0}, {2, 3, 4}, {6, 8, 9}},
        {"0, 1, 2-3", 4, {1, 0, 0, 0}, {2, 3, 4, 5, 6}, {2, 3, 4, 8, 9}},
        {"0-1 two outputs, 2-3", 5, {0, 1, 0, 0}, {2, 3, 4, 5}, {4, 5, 8, 9}},
        {"0 two outputs, 1-3", 6, {1, 0, 0, 0}, {2, 3, 4, 5}, {2, 3, 8, 9}},
        {"one block", 7, {0, 0, 0, 0}, {2, 3}, {8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayerIntClass lay;
        // The conversions depend on these flags. AlgType is not set here, because the table index
        // already picks the function for the pattern.
        lay.NoOuts = c.flags;
        for (std::size_t i = 0; i < c.editor.size(); ++i) {
            EXPECT_EQ((lay.*ToRecord[c.type])(c.editor[i]), c.record[i]) << "editor " << c.editor[i];
            EXPECT_EQ((lay.*ToEditor[c.type])(c.record[i]), c.editor[i]) << "record " << c.record[i];
        }
        // Codes no block output names, the direct input 1 and "none" stay.
        for (int code : {0, 1, 11, 200})
            EXPECT_EQ((lay.*ToRecord[c.type])(code), code);
    }
}

TEST_F(LayerAlgorithm, UnpackingReadsTheRecordIntoTheDiagramsForm)
{
    // Pattern 5 with a two-output first block: the output stage's 4, 5, 8, 9
    // are the diagram's 2, 3, 4, 5 and go back as they came. The keyboard
    // gives a joined block's flag at each of its positions.
    QByteArray r = record(2, 0, 2, {1, 1, 0, 0});
    r.replace(13, 2, QByteArray("\x04\x05", 2));
    r.replace(9, 2, QByteArray("\x04\x05", 2)); // stage 2 sees the first block
    // The explicit length is needed: without it the literal would end at its first zero byte.
    r.replace(15, 5, QByteArray("\x01\x00\x01\x00\x01", 5));
    LayerIntClass lay;
    lay.UnPackAlg(r);
    EXPECT_EQ(lay.AlgType, 5);
    EXPECT_EQ(lay.NoIns, (std::array<int, 5>{1, 0, 1, 0, 1}));
    EXPECT_EQ(lay.NoOuts, (std::array<int, 4>{1, 1, 0, 0}));
    // The "none" codes, 10 in the record, have become 0. Stage 2 and the output stage held 4 and
    // 5, the two outputs of block 0-1, which are the diagram's first two codes.
    EXPECT_EQ(lay.ConnectIN, (Connections{{{0, 0}, {0, 0}, {2, 3}, {0, 0}, {2, 3}}}));
    EXPECT_EQ(lay.A[0], 0x33);
    EXPECT_EQ(lay.A[4], 0x44);

    r.replace(13, 2, QByteArray("\x08\x09", 2));
    // Unpacking again into the same object replaces the earlier connections. Codes 8 and 9 belong
    // to the last block and follow the two outputs of the first, so they become 4 and 5.
    lay.UnPackAlg(r);
    EXPECT_EQ(lay.ConnectIN[4], (std::array<int, 2>{4, 5}));
    EXPECT_EQ(unpacked(lay.PackAlg()), r);

    // Pattern 0, one output each: record 4 on stage 2 is the diagram's 3;
    // 10 and 0 are both "none" and go back as 10.
    QByteArray zero = record(0, 0, 0);
    // With one output per block the record's codes run 2, 4, 6, so 4 is the second block's output
    // and the diagram's 3.
    zero[9] = 4;
    zero[10] = 0;
    lay.UnPackAlg(zero);
    EXPECT_EQ(lay.ConnectIN[2], (std::array<int, 2>{3, 0}));
    const QByteArray back = unpacked(lay.PackAlg());
    EXPECT_EQ(byteAt(back, 9), 4);
    EXPECT_EQ(byteAt(back, 10), 10);

    // Pattern 7: only the output stage is renumbered.
    QByteArray one = record(2, 2, 2);
    one[9] = 8;
    one[13] = 8;
    one[14] = 9;
    lay.UnPackAlg(one);
    EXPECT_EQ(lay.AlgType, 7);
    // The 8 at stage 2 stays 8, while the same code at the output stage below becomes 2. The 10
    // beside it still turns into 0.
    EXPECT_EQ(lay.ConnectIN[2], (std::array<int, 2>{8, 0}));
    EXPECT_EQ(lay.ConnectIN[4], (std::array<int, 2>{2, 3}));
}

TEST_F(LayerAlgorithm, JoinedBlocksKeepTheirOutputFlagAtBothEnds)
{
    // Unpacking copies a joined block's flag from its last position to its first; packing copies
    // it from the first to the last. Pattern 3 joins 0 to 2: received {0, 0, 1, 0} becomes {1, 0,
    // 1, 0}, and edited {0, 1, 1, 1} is packed as {0, 1, 0, 1}. The middle position is left alone
    // in both directions. The pattern number is the sum of 1, 2 and 4 for join bytes 1, 2 and 3
    // that have bit 1 set.
    const struct {
        int type;
        int j1, j2, j3;
        std::array<int, 4> received, unpacked;
        std::array<int, 4> edited, packed;
    } cases[] = {
        {0, 0, 0, 0, {1, 0, 1, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 0, 1}},
        {1, 2, 0, 0, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}},
        {2, 0, 2, 0, {0, 0, 1, 0}, {0, 1, 1, 0}, {1, 0, 1, 0}, {1, 0, 0, 0}},
        {3, 2, 2, 0, {0, 0, 1, 0}, {1, 0, 1, 0}, {0, 1, 1, 1}, {0, 1, 0, 1}},
        {4, 0, 0, 2, {0, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 0, 0}},
        {5, 2, 0, 2, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 1, 1, 0}, {0, 0, 1, 1}},
        {6, 0, 2, 2, {0, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 0}},
        {7, 2, 2, 2, {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 1, 1}, {0, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        LayerIntClass lay;
        lay.UnPackAlg(record(c.j1, c.j2, c.j3, c.received));
        EXPECT_EQ(lay.AlgType, c.type);
        EXPECT_EQ(lay.NoOuts, c.unpacked);
        // The edited flags deliberately differ between the two ends of a joined block, so the
        // packed result tells which end was used.
        lay.NoOuts = c.edited;
        const QByteArray r = unpacked(lay.PackAlg());
        EXPECT_EQ((std::array<int, 4>{byteAt(r, 20), byteAt(r, 21), byteAt(r, 22), byteAt(r, 23)}), c.packed);
        EXPECT_EQ((std::array<int, 3>{byteAt(r, 1), byteAt(r, 2), byteAt(r, 3)}),
                  (std::array<int, 3>{c.j1, c.j2, c.j3}));
    }
}

TEST_F(LayerAlgorithm, JoinBytesKeepBitZeroAndLoseTheHigherBits)
{
    LayerIntClass lay;
    // 3 is bit 1, the join, plus bit 0, which has no part in the pattern but must come back.
    lay.UnPackAlg(record(3, 0, 0));
    EXPECT_EQ(lay.AlgType, 1);
    EXPECT_EQ(byteAt(unpacked(lay.PackAlg()), 1), 3);

    // Bits above bit 1 join nothing and are written as 0.
    lay.UnPackAlg(record(0xFD, 0x04, 0x81));
    EXPECT_EQ(lay.AlgType, 0);
    const QByteArray r = unpacked(lay.PackAlg());
    // 0xFD has bit 0 set and bit 1 clear, so it returns as 1; 0x04 returns as 0 and 0x81 as 1.
    EXPECT_EQ((std::array<int, 3>{byteAt(r, 1), byteAt(r, 2), byteAt(r, 3)}), (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(byteAt(r, 0), 0x33);
    EXPECT_EQ(byteAt(r, 4), 0x44);
}

TEST_F(LayerAlgorithm, PackingTwiceGivesTheSameTextAndLeavesTheDiagramsNumbering)
{
    QByteArray r = record(2, 0, 2, {1, 1, 0, 0});
    r.replace(13, 2, QByteArray("\x08\x09", 2));
    LayerIntClass lay;
    lay.UnPackAlg(r);
    const Connections before = lay.ConnectIN;
    const QByteArray first = lay.PackAlg();
    // Packing must renumber into its output and not in ConnectIN. In pattern 5 with a two-output
    // first block the diagram's 2 is record 4 and its 4 is record 8, so renumbering in place would
    // turn a 2 into 4 and, on the next call, into 8.
    EXPECT_EQ(lay.ConnectIN, before);
    EXPECT_EQ(lay.PackAlg(), first);
    EXPECT_EQ(unpacked(first), r);
}

TEST_F(LayerAlgorithm, TheTextIs28EncodedBytesAndF7)
{
    LayerIntClass lay;
    // Pattern 2 with equal flags at both ends of block 1-2, so the round trip alters nothing and
    // the text can be compared with a direct packing of r.
    QByteArray r = record(0, 2, 0, {1, 1, 1, 1});
    for (int i = 15; i < 20; ++i)
        r[i] = 1;
    // Bytes with the top bit set give the check for values below 0x80 something to catch.
    r[0] = char(0xFF);
    r[4] = char(0x80);
    lay.UnPackAlg(r);
    const QByteArray text = lay.PackAlg();
    // 24 bytes are 192 bits; at seven bits to a byte they need 28 bytes, and F7 closes the text.
    ASSERT_EQ(text.size(), 29);
    EXPECT_EQ(text.back(), char(0xF7));
    for (int i = 0; i < 28; ++i)
        EXPECT_LT(byteAt(text, i), 0x80) << i;
    EXPECT_EQ(text, MIDI_codec_Module::Data_Pack(r));

    LayerIntClass fresh;
    EXPECT_EQ(fresh.PackAlg().size(), 29);
}

TEST_F(LayerAlgorithm, ShortRecordsReadZeroAndOutOfRangeValuesAreMasked)
{
    LayerIntClass lay;
    // A single byte: the join bytes are missing and read 0, which gives pattern 0, and the missing
    // connection codes read 0, the diagram's "none".
    lay.UnPackAlg(QByteArray::fromHex("05"));
    EXPECT_EQ(lay.AlgType, 0);
    EXPECT_EQ(lay.A[0], 5);
    EXPECT_EQ(lay.NoOuts, (std::array<int, 4>{}));
    EXPECT_EQ(lay.ConnectIN, Connections{});

    // Only the low eight bits reach the record: 0x101 is written as 1 and 0x1FF as 0xFF. The
    // untouched second connection, 0, goes out as 10.
    lay.NoIns[0] = 0x101;
    lay.ConnectIN[0][0] = 0x1FF;
    const QByteArray r = unpacked(lay.PackAlg());
    EXPECT_EQ(byteAt(r, 15), 1);
    EXPECT_EQ(byteAt(r, 5), 0xFF);
    EXPECT_EQ(byteAt(r, 6), 10);
}

TEST_F(LayerAlgorithm, MakeAlgTakesTheDiagramAndKeepsTheRecordsOwnBytes)
{
    // Received as pattern 1 with the joined block's flag 1 at its end.
    LayerIntClass lay;
    // Join byte 1 is 3, joined with bit 0 set; join byte 2 is 1, bit 0 alone, so it joins nothing.
    // Both values must survive MakeAlg, as the diagram supplies only a pattern number.
    lay.UnPackAlg(record(3, 1, 0, {0, 1, 0, 0}));
    EXPECT_EQ(lay.NoOuts[0], 1);

    Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
    // The reference is good only until AlgCnt is reset further down, so the comparison with
    // diagram.ConnectIN has to come before that.
    AlgControl& diagram = *Alg_Fun_Module::AlgCnt;
    diagram.AlgTypeNo = 1;
    // Block 0-1 has 0 at its first position and 1 at its last; the first one counts when the
    // record is made.
    diagram.NoOuts = {0, 1, 1, 0};
    diagram.NoIns = {1, 1, 0, 0, 1};
    diagram.ConnectIN = Connections{{{1, 0}, {0, 0}, {2, 0}, {3, 1}, {4, 5}}};
    const QByteArray r = unpacked(lay.MakeAlg());
    EXPECT_EQ(byteAt(r, 21), 0) << "the block's flag comes from its first position";
    EXPECT_EQ(byteAt(r, 22), 1);
    // Block 0-1 one output (record 4), block 2 two (6, 7), block 3 (8, 9).
    EXPECT_EQ(r.mid(5, 10).toHex(), QByteArray("010a0a0a040a06010708"));
    EXPECT_EQ(r.mid(15, 5), QByteArray::fromHex("0101000001"));
    EXPECT_EQ(byteAt(r, 0), 0x33);
    EXPECT_EQ(byteAt(r, 1), 3) << "bit 0 of the received join byte is kept";
    EXPECT_EQ(byteAt(r, 2), 1);
    EXPECT_EQ(byteAt(r, 4), 0x44);
    EXPECT_EQ(lay.AlgType, 1);
    EXPECT_EQ(lay.ConnectIN, diagram.ConnectIN);

    // With no diagram the form packs as it stands.
    Alg_Fun_Module::AlgCnt.reset();
    EXPECT_EQ(lay.MakeAlg(), lay.PackAlg());
}

TEST_F(LayerAlgorithm, FunctionCodesAreNormalised)
{
    // Codes that stand as replacements, such as 2, 45 and 60, map to themselves, so normalising
    // those a second time changes nothing. Values outside a byte's range, such as -1, pass
    // through.
    const std::pair<int, int> cases[] = {{0, 60}, {1, 60}, {108, 60}, {71, 60}, {5, 2}, {7, 3}, {9, 4}, {11, 51},
                                         {22, 15}, {23, 16}, {34, 45}, {2, 2}, {45, 45}, {61, 61}, {255, 255},
                                         {60, 60}, {36, 36}, {127, 127}, {-1, -1}};
    for (auto [code, normalised] : cases)
        EXPECT_EQ(Alg_Fun_Module::AlgFU(code), normalised) << code;
}

} // namespace
