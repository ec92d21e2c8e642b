// The edited program object: its blocks as they arrive and as they are
// packed again, the values the blocks give, the copies, the stored-program
// image and its reading back, and the read-only views over the information
// and virtual parameter blocks.
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/StoredProgramImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

// fromHex skips characters that aren't hex digits, so the blanks in some of the literals below
// merely group the bytes.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Starts from zeros and sets the listed positions, so a value read from a wrong offset usually
// comes out as 0. The positions must lie below the length.
QByteArray block(int length, std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray b(length, '\0');
    for (auto [at, value] : bytes)
        b[at] = char(value);
    return b;
}

QByteArray commonBlock(int layers, bool organ = false)
{
    QByteArray c = block(133, {{35, layers}});
    // Fills the block with a pattern and leaves out byte 35, the layer count, and byte 132, the
    // organ switch. Overwriting the count would change how many layers the program has.
    for (int i = 0; i < 133; ++i)
        if (i != 35 && i != 132)
            c[i] = char((i * 7) & 0x7F);
    // 120 means the organ is on. The 3 stands for off and is not zero, so that a lost byte can be
    // told from a switch that is off.
    c[132] = char(organ ? 120 : 3);
    return c;
}

// A layer record whose bytes tell layer and position apart.
QByteArray layerRecord(int layer)
{
    // Byte i of layer n is i + 13 * n, cut to 8 bits: layer 0 starts with 0, layer 1 with 13,
    // layer 20 with 260 - 256 = 4. No two of the 32 layers start alike.
    QByteArray r(318, '\0');
    for (int i = 0; i < 318; ++i)
        r[i] = char((i + 13 * layer) & 0xFF);
    return r;
}

// An information block of records {control, controller, text}.
struct InfoRecord {
    int control, controller;
    QByteArray text;
};
// Writes the version and the record count, then for each record four words, the last one being the
// text length, and the text itself. A record thus takes 8 bytes plus its text.
QByteArray infoBlock(const std::vector<InfoRecord>& records, int version = 2)
{
    QByteArray b;
    // Two bytes, high one first: 200 becomes 0 and 200, 300 becomes 1 and 44.
    const auto word = [&b](int v) {
        b += char(v / 256);
        b += char(v % 256);
    };
    word(version);
    word(int(records.size()));
    for (const InfoRecord& r : records) {
        word(0);
        word(r.control);
        word(r.controller);
        word(int(r.text.size()));
        b += r.text;
    }
    return b;
}

// A whole program: name, common block, organ block, layers and the four
// trailing blocks.
std::unique_ptr<NQ4ProgClass> fullProgram(int layers, bool organ = false)
{
    auto p = std::make_unique<NQ4ProgClass>();
    // The common block brings the layer count, and the records set below must match it for the
    // image to hold all of them.
    p->CopyFrom_Common("Choir Pad", commonBlock(layers, organ));
    // Byte 0 becomes 100, unlike byte 132 of the common block. The tests can see from this which
    // of the two ends up in the image.
    QByteArray organBlock(92, '\0');
    for (int i = 0; i < 92; ++i)
        organBlock[i] = char(100 + i);
    p->CopyFrom_DW6(organBlock);
    for (int i = 0; i < layers; ++i)
        p->Set_Layer(i, layerRecord(i));
    p->CopyFrom_Info(infoBlock({{1, 20, "Mod\0"}, {2, 200, "Pedal"}}));
    // Version 1, a count of 2, then two entries of four bytes.
    p->CopyFrom_VPS(hex("0001000201020304050607 08"));
    QByteArray arp(74, '\x11');
    // Byte 41 is the mode and byte 51 the step count. In mode 1 each step adds 4 bytes, so the
    // block has 74 + 8 = 82 bytes.
    arp[41] = 1;
    arp[51] = 2; // two steps: 8 more bytes
    arp += QByteArray(8, '\x22');
    p->CopyFrom_ARP(arp);
    p->CopyFrom_PAD(QByteArray(22, '\x33'));
    return p;
}

// ---- Construction and names ---------------------------------------------

TEST(ProgramObject, ANewProgramIsEmptyAndRendersTheShortestImage)
{
    NQ4ProgClass p;
    EXPECT_EQ(p.ProgramLayerNo, 0);
    EXPECT_FALSE(p.DAT_EX.has_value());
    EXPECT_TRUE(p.DAT_C.isEmpty() && p.DAT_K.isEmpty() && p.DAT_I.isEmpty() && p.DAT_VPS.isEmpty()
                && p.DAT_ARP.isEmpty() && p.DAT_PAD.isEmpty());
    for (const LayerIntClass& layer : p.LAY_X)
        EXPECT_TRUE(layer.MLbL.isEmpty());
    // 20 name bytes, the five-byte stamp and the zero that ends the layer list. Blocks that never
    // arrived are left out and not filled with zeros.
    EXPECT_EQ(p.Render_Obj(), QByteArray(20, '\0') + "NQ4" + hex("040500"));
}

TEST(ProgramObject, TheNameFieldKeepsTwentyBytesInTheImageAndSixteenInTheMessage)
{
    NQ4ProgClass p;
    const QByteArray name = "ABCDEFGHIJKLMNOPQRST"; // 20 bytes, no zero
    p.Unpack_Common(name + MIDI_codec_Module::Data_Pack(commonBlock(1)));
    EXPECT_EQ(p.pName, name);
    // The message form cuts the name to 16 bytes and fills the last four with zeros, while the
    // image below keeps all 20. A name that goes through PackCommon can therefore come back
    // shorter.
    EXPECT_EQ(p.PackCommon().left(20), name.left(16) + QByteArray(4, '\0'));
    EXPECT_EQ(p.Render_Obj().left(20), name);

    const QByteArray renamed("Lead\0Extra Text Beyond", 22);
    p.Rename(renamed);
    // ProgramName stops at the first zero, but the image writes the field as it was given,
    // including the text behind that zero, up to 20 bytes.
    EXPECT_EQ(p.ProgramName(), QByteArray("Lead"));
    EXPECT_EQ(p.Render_Obj().left(20), renamed.left(20));

    // A name field cut at its first zero byte.
    p.Unpack_Common(QByteArray("Bass") + QByteArray(16, '\0') + MIDI_codec_Module::Data_Pack(commonBlock(1)));
    EXPECT_EQ(p.pName, QByteArray("Bass"));
}

// ---- Values the blocks give ----------------------------------------------

TEST(ProgramObject, CommonBlockValues)
{
    // The effect numbers have two bytes, high one first: 1 * 256 + 44 = 300 and 31 * 256 + 100 =
    // 8036. The 4 in byte 36 is the globals bit, and it is reported as 1; the 120 in byte 132
    // turns the organ on.
    QByteArray c = block(133, {{5, 9}, {6, 4}, {31, 2}, {32, 7}, {35, 12}, {36, 4}, {84, 1}, {85, 44}, {96, 31},
                               {97, 100}, {108, 0}, {109, 77}, {132, 120}});
    NQ4ProgClass p;
    p.Unpack_Common(QByteArray(20, 'N') + MIDI_codec_Module::Data_Pack(c));
    EXPECT_EQ(p.DAT_C, c);
    const std::vector<std::pair<const char*, int>> got{
        {"ProgramCatM", p.ProgramCatM}, {"ProgramCatS", p.ProgramCatS}, {"P_VersionMj", p.P_VersionMj},
        {"P_VersionMn", p.P_VersionMn}, {"ProgramLayerNo", p.ProgramLayerNo}, {"GlobalsON", p.GlobalsON},
        {"ID_Insert", p.ID_Insert},     {"ID_Aux1", p.ID_Aux1},         {"ID_Aux2", p.ID_Aux2},
        {"DW6on", p.DW6on}};
    const std::vector<std::pair<const char*, int>> expected{
        {"ProgramCatM", 9}, {"ProgramCatS", 4}, {"P_VersionMj", 2}, {"P_VersionMn", 7}, {"ProgramLayerNo", 12},
        {"GlobalsON", 1},   {"ID_Insert", 300}, {"ID_Aux1", 8036},  {"ID_Aux2", 77},    {"DW6on", 1}};
    EXPECT_EQ(got, expected);

    // Common data of 20 bytes or fewer holds no block: nothing changes.
    p.Unpack_Common(QByteArray(20, 'X'));
    EXPECT_EQ(p.DAT_C, c);
    EXPECT_EQ(p.pName, QByteArray(20, 'N'));

    // A short block gives zeros for what it lacks, never a read past its end.
    p.CopyFrom_Common("Short", hex("0000000000050a"));
    EXPECT_EQ(p.ProgramCatM, 5);
    EXPECT_EQ(p.ProgramLayerNo, 0);
    EXPECT_FALSE(p.DW6on);
}

TEST(ProgramObject, LayerRecordValues)
{
    NQ4ProgClass p;
    // The algorithm number takes its halves from bytes 158 and 160, not from neighbouring ones: 4
    // * 256 + 9. The insert number uses 276 and 277.
    const QByteArray r = block(318, {{16, 3}, {17, 8}, {158, 4}, {160, 9}, {276, 2}, {277, 5}, {280, 1}});
    p.Set_Layer(31, r);
    EXPECT_EQ(p.LAY_X[31].MLbL, r);
    EXPECT_EQ((std::vector<int>{p.LayerCatM[31], p.LayerCatS[31], p.ID_Alg[31], p.ID_LayInsert[31], p.LayFXMode[31]}),
              (std::vector<int>{3, 8, 4 * 256 + 9, 2 * 256 + 5, 1}));

    // A short record reads 0 past its end; a layer number outside 0 to 32
    // is refused.
    p.Set_Layer(31, hex("0000000000000000000000000000000007"));
    EXPECT_EQ((std::vector<int>{p.LayerCatM[31], p.LayerCatS[31], p.ID_Alg[31], p.ID_LayInsert[31], p.LayFXMode[31]}),
              (std::vector<int>{7, 0, 0, 0, 0}));
    p.Set_Layer(33, r);
    p.Set_Layer(-1, r);
    p.Unpack_Layer(40, MIDI_codec_Module::Data_Pack(r));
    EXPECT_EQ(p.PackLayer(33), QByteArray());
    // There are 33 slots. Record 31 is the one that was set, so a refused number must not have
    // landed in any other.
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(p.LAY_X[std::size_t(i)].MLbL.isEmpty(), i != 31) << i;
}

// ---- Packing and unpacking ------------------------------------------------

TEST(ProgramObject, EveryPackedBlockUnpacksToTheSameBlock)
{
    auto source = fullProgram(3);
    NQ4ProgClass p;
    p.Unpack_Common(source->PackCommon());
    p.Unpack_DW6(source->PackDW6());
    p.Unpack_Layer(2, source->PackLayer(2));
    p.Unpack_Info(source->Pack_Info());
    p.Unpack_VPTB(source->Pack_VPS());
    EXPECT_EQ(p.DAT_C, source->DAT_C);
    EXPECT_EQ(p.DAT_K, source->DAT_K);
    // PackLayer sends what Collect_Layer builds for the channel and layer, so the arrival is
    // compared with that result and not with the stored record.
    EXPECT_EQ(p.LAY_X[2].MLbL, source->LAY_X[2].Collect_Layer(source->OwnChannel(), 2));
    EXPECT_EQ(p.DAT_I, source->DAT_I);
    EXPECT_EQ(p.DAT_VPS, source->DAT_VPS);

    // A 318-byte layer travels as 364 packed bytes and F7; the info block
    // behind its header: 0, 0, length high, length low.
    EXPECT_EQ(source->PackLayer(0).size(), 365);
    EXPECT_TRUE(source->PackLayer(0).endsWith('\xF7'));
    const QByteArray info = MIDI_codec_Module::Data_Unpack(source->Pack_Info());
    EXPECT_EQ(info.left(4), hex("0000") + char(0) + char(source->DAT_I.size()));
    EXPECT_EQ(info.mid(4), source->DAT_I);
}

TEST(ProgramObject, EmptyAndHeaderOnlyBlocks)
{
    NQ4ProgClass p;
    EXPECT_EQ(p.PackLayer(0), QByteArray()) << "an empty record packs to nothing, not a lone F7";
    // The second input is a header that announces three bytes with none following. Both inputs
    // must clear the block; keeping "old" would mix data of two programs.
    for (const QByteArray& data : {QByteArray(), MIDI_codec_Module::Data_Pack(hex("00000003"))}) {
        p.DAT_I = p.DAT_VPS = p.DAT_ARP = "old";
        p.Unpack_Info(data);
        p.Unpack_VPTB(data);
        p.Unpack_Arp(data);
        EXPECT_TRUE(p.DAT_I.isEmpty() && p.DAT_VPS.isEmpty() && p.DAT_ARP.isEmpty()) << data.toHex().toStdString();
    }
    // The extra block keeps every byte and exists only once one arrived.
    EXPECT_FALSE(p.DAT_EX.has_value());
    // Unlike the three blocks above, this one has no length header to strip: all four bytes are
    // content, including the leading zero.
    p.Unpack_Extra(MIDI_codec_Module::Data_Pack(hex("00010203")));
    EXPECT_EQ(p.DAT_EX, hex("00010203"));
    // The empty table still packs its header.
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(p.Pack_VPS()), hex("00000000"));
}

// ---- Copies ---------------------------------------------------------------

TEST(ProgramObject, CopyingAProgramReplacesOnlyTheLayersOfTheNewCount)
{
    auto ten = fullProgram(10);
    // Notes, algorithm data and the extra block are set before the copy, because they belong to
    // the target and have to survive it.
    ten->Notes = "mine";
    ten->SetAlgData(0, "alg");
    ten->Unpack_Extra(MIDI_codec_Module::Data_Pack(hex("0102")));
    auto three = fullProgram(3);
    QByteArray other = layerRecord(7);
    // Layer 1 gets the pattern of layer 7. With the usual pattern both programs would hold the
    // same record there, and the copy would prove nothing.
    three->Set_Layer(1, other);

    ten->CopyFrom_NQ4ProgClass(*three);
    EXPECT_EQ(ten->ProgramLayerNo, 3);
    EXPECT_EQ(ten->LAY_X[1].MLbL, other);
    EXPECT_EQ(ten->LAY_X[5].MLbL, layerRecord(5)) << "outside the new count the old record stays";
    EXPECT_EQ(ten->Notes, QString("mine"));
    EXPECT_EQ(ten->AlgData(0), QByteArray("alg"));
    EXPECT_EQ(ten->DAT_EX, hex("0102"));
    // Render_Obj writes as many records as the new count names, so the old ones that stay behind
    // in memory don't reach the image.
    EXPECT_EQ(ten->Render_Obj(), three->Render_Obj()) << "layers 3 to 9 are not written";
}

// ---- The stored-program image ----------------------------------------------

TEST(ProgramObject, ImageLayout)
{
    const auto p = fullProgram(2);
    const QByteArray image = p->Render_Obj();
    EXPECT_EQ(image.left(20), QByteArray("Choir Pad") + QByteArray(11, '\0'));
    EXPECT_EQ(image.mid(20, 5), QByteArray("NQ4") + hex("0405"));
    EXPECT_EQ(image.mid(25, 133), p->DAT_C);
    // Byte 0 of the organ block has no place of its own: position 157 already holds common byte
    // 132. The remaining 91 bytes fill 158 to 248.
    EXPECT_EQ(image.mid(158, 91), p->DAT_K.mid(1));
    EXPECT_EQ(image.mid(249, 318), layerRecord(0));
    EXPECT_EQ(image.mid(567, 318), layerRecord(1));
    // 249 + 2 * 318 = 885 is the end byte of the layer list, and the tail blocks follow it without
    // gaps.
    EXPECT_EQ(image.at(885), '\0');
    EXPECT_EQ(image.mid(886), p->DAT_I + p->DAT_VPS + p->DAT_ARP + p->DAT_PAD);
}

TEST(ProgramObject, ShortBlocksKeepTheImagePositionsTheReaderCountsOn)
{
    auto p = fullProgram(2);
    // The common block loses 33 bytes and layer 0 loses 118. The reader counts on fixed positions,
    // so Render_Obj has to fill both up; otherwise layer 1 would no longer start at 567.
    p->DAT_C = p->DAT_C.left(100);
    p->DAT_C[35] = 2;
    p->Set_Layer(0, layerRecord(0).left(200));
    ObjProgramClass stored;
    stored.DATA = p->Render_Obj();
    EXPECT_EQ(ProgramImage::GET_Layer(stored, 1), layerRecord(1));
    EXPECT_EQ(ProgramImage::GET_Info(stored), p->DAT_I);
    EXPECT_EQ(ProgramImage::GET_PAD(stored), p->DAT_PAD);
}

TEST(ProgramObject, RenderedImagesReadBackWhole)
{
    // 0 checks an image with no records at all; 31 and 32 check that the tail blocks are found on
    // both sides of the full layer list.
    for (int layers : {0, 1, 5, 31, 32}) {
        SCOPED_TRACE(layers);
        const auto source = fullProgram(layers);
        ObjProgramClass stored;
        stored.DATA = source->Render_Obj();

        NQ4ProgClass copy;
        copy.CopyFrom_Obj(stored);
        EXPECT_EQ(copy.pName, QByteArray("Choir Pad"));
        EXPECT_EQ(copy.DAT_C, source->DAT_C);
        EXPECT_EQ(copy.DAT_K.mid(1), source->DAT_K.mid(1));
        // The source has 100 in that byte and 3 in the common block. The copy gets 3, which is why
        // the comparison above leaves byte 0 out.
        EXPECT_EQ(copy.DAT_K.at(0), source->DAT_C.at(132)) << "the organ block's byte 0 is common byte 132";
        EXPECT_EQ(copy.ProgramLayerNo, layers);
        for (int i = 0; i < layers; ++i)
            ASSERT_EQ(copy.LAY_X[std::size_t(i)].MLbL, layerRecord(i)) << i;
        // After 32 layers as after fewer: the blocks behind the layer list.
        EXPECT_EQ(copy.DAT_I, source->DAT_I);
        EXPECT_EQ(copy.DAT_VPS, source->DAT_VPS);
        EXPECT_EQ(copy.DAT_ARP, source->DAT_ARP);
        EXPECT_EQ(copy.DAT_PAD, source->DAT_PAD);
        EXPECT_EQ(copy.Render_Obj(), stored.DATA);
    }
}

TEST(ProgramObject, AThirtyTwoLayerImageWithoutTheListEndStillReads)
{
    const auto source = fullProgram(32);
    QByteArray image = source->Render_Obj();
    // 249 + 10176 = 10425. Render_Obj writes the end byte at 32 layers too, and taking it out
    // gives the other form an image of 32 layers can have.
    const int listEnd = 249 + 318 * 32;
    ASSERT_EQ(image.at(listEnd), '\0');
    image.remove(listEnd, 1);
    ObjProgramClass stored;
    stored.DATA = image;
    EXPECT_EQ(ProgramImage::GET_Info(stored), source->DAT_I);
    EXPECT_EQ(ProgramImage::GET_VPS(stored), source->DAT_VPS);
    EXPECT_EQ(ProgramImage::GET_ARP(stored), source->DAT_ARP);
    EXPECT_EQ(ProgramImage::GET_PAD(stored), source->DAT_PAD);
}

TEST(ProgramObject, AnImageWithoutAWholeCommonBlockIsNotCopied)
{
    auto p = fullProgram(2);
    const QByteArray before = p->Render_Obj();
    // The common block ends at 25 + 133 = 158, so 100 bytes do not hold a whole one. The program
    // must keep its old content entirely, name included.
    for (const QByteArray& image : {QByteArray(), QByteArray(100, '\x05')}) {
        ObjProgramClass stored;
        stored.DATA = image;
        p->CopyFrom_Obj(stored);
        EXPECT_EQ(p->Render_Obj(), before);
    }
    // A damaged image whose block counts run past its end gives cut blocks,
    // never a read past it.
    ObjProgramClass stored;
    // Cuts behind the end byte, at 886, and appends an info header with version 1 and 65535
    // records. The info block takes the four bytes there are, and nothing remains for the three
    // behind it.
    stored.DATA = before.left(249 + 318 * 2 + 1) + hex("0001ffff");
    NQ4ProgClass copy;
    copy.CopyFrom_Obj(stored);
    EXPECT_EQ(copy.DAT_I, hex("0001ffff"));
    EXPECT_TRUE(copy.DAT_VPS.isEmpty() && copy.DAT_ARP.isEmpty() && copy.DAT_PAD.isEmpty());
}

// ---- Information and virtual parameter views ---------------------------------

TEST(ProgramObject, InformationRecords)
{
    NQ4ProgClass p;
    struct Row {
        int n;
        int control, controller;
        QByteArray text;
    };
    // Holds the program by reference, so each call reads the block that was copied in last.
    const auto check = [&p](const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            EXPECT_EQ(p.VP_ip_Cnt_No(r.n), r.control) << r.n;
            EXPECT_EQ(p.VP_ip_Cnt_Val(r.n), r.controller) << r.n;
            EXPECT_EQ(p.VP_ip_String(r.n), r.text) << r.n;
        }
    };

    // No block, and a block of no records: nothing for any n.
    check({{0, 0, 0, ""}, {1, 0, 0, ""}, {-1, 0, 0, ""}});
    p.CopyFrom_Info(infoBlock({}));
    check({{0, 0, 0, ""}, {3, 0, 0, ""}});

    // A final 0 or 0x0e is cut from the text, while 0x0f stays. Controller 127 is the highest one
    // passed on; 200 gives -1.
    p.CopyFrom_Info(infoBlock({{7, 20, QByteArray("Wheel\0", 6)}, {9, 200, "Pedal"}, {11, 64, QByteArray("Knob\x0e", 5)},
                               {12, 127, QByteArray("Sw\x0f", 3)}},
                              3));
    EXPECT_EQ(p.VP_Version_IP(), 3);
    EXPECT_EQ(p.VP_Item_Count_IP(), 4);
    check({{0, 7, 20, "Wheel"},
           {1, 9, -1, "Pedal"},
           {2, 11, 64, "Knob"},
           {3, 12, 127, QByteArray("Sw\x0f", 3)},
           {4, 0, 0, ""},
           {-2, 0, 0, ""}});

    // A count that claims more records than the block holds.
    p.CopyFrom_Info(infoBlock({{5, 1, "A"}}).replace(3, 1, "\x09"));
    check({{0, 5, 1, "A"}, {1, 0, 0, ""}, {8, 0, 0, ""}});
    // The version is there but the count is missing, so the count reads as 0.
    p.CopyFrom_Info(hex("0001"));
    EXPECT_EQ(p.VP_Item_Count_IP(), 0);
}

TEST(ProgramObject, VirtualParameterRecords)
{
    NQ4ProgClass p;
    EXPECT_EQ((std::vector<int>{p.VP_Version_VP(), p.VP_Item_Count_VP(), p.VP_vp_subsystem(0), p.VP_MostCount()}),
              (std::vector<int>{0, 0, 0, 0}));

    QByteArray vps = hex("00020005");
    // The tens digit tells the field and the ones digit the record, so a mixed-up offset is
    // visible in the number. The third byte, 30 + n, must not show up in any of the three views
    // checked here.
    for (int n = 0; n < 5; ++n)
        vps += char(10 + n) + QByteArray(1, char(20 + n)) + char(30 + n) + char(40 + n);
    p.CopyFrom_VPS(vps);
    p.CopyFrom_Info(infoBlock({{1, 1, "a"}, {2, 2, "b"}, {3, 3, "c"}}));
    EXPECT_EQ(p.VP_Version_VP(), 2);
    EXPECT_EQ(p.VP_Item_Count_VP(), 5);
    // Five table entries against three info records: the larger count wins.
    EXPECT_EQ(p.VP_MostCount(), 5);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ((std::vector<int>{p.VP_vp_subsystem(n), p.VP_vp_control_id(n), p.VP_vp_midi_cc(n)}),
                  (std::vector<int>{10 + n, 20 + n, 40 + n}))
            << n;
    for (int n : {-1, 5, 100})
        EXPECT_EQ((std::vector<int>{p.VP_vp_subsystem(n), p.VP_vp_control_id(n), p.VP_vp_midi_cc(n)}),
                  (std::vector<int>{0, 0, 0}))
            << n;

    // A count beyond the block's bytes: records it does not hold read 0.
    p.CopyFrom_VPS(hex("0001 0009 0102"));
    EXPECT_EQ((std::vector<int>{p.VP_vp_subsystem(0), p.VP_vp_control_id(0), p.VP_vp_midi_cc(0), p.VP_vp_midi_cc(8)}),
              (std::vector<int>{1, 2, 0, 0}));
}

} // namespace
