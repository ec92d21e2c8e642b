// The edited effects chain: chain and box texts taken apart into the values
// the editors show, and single edits mirrored into the chain block and sent.
#include "ControlRuns.h"
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "effects/New_FXModule_Values.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"

#include <gtest/gtest.h>

namespace {

using namespace device_wire;
using namespace ControlRuns;

// Algorithm 3 of the small catalogue: 4 parameters from value slot 2 on.
constexpr int Alg = 3;

FXAlgTables catalogueTables()
{
    FXAlgTables t;
    t.paramNum = QByteArray(8, '\0');
    t.paramNum[Alg] = char(4);
    t.parOffset = QByteArray(16, '\0');
    t.parOffset[2 * Alg + 1] = char(2);
    t.categories = QByteArray(32, ' ');
    t.categories.replace(4 * Alg, 4, "rvrb");
    return t;
}

// An unpacked chain block, every row empty (FF FF ...), with a box count.
QByteArray emptyRows(int boxes)
{
    QByteArray block(384, '\0');
    for (int k = 0; k < 30; ++k)
        block.replace(50 + 10 * k, 10, QByteArray(10, char(0xFF)));
    block[351] = char(boxes);
    return block;
}

QByteArray chainText(const QByteArray& name, const QByteArray& block)
{
    return nameField(name) + MIDI_codec_Module::Data_Pack(block);
}

// A box block of algorithm Alg whose value slots (two bytes each, from byte
// 6) hold the given raw words.
QByteArray boxBlock(std::initializer_list<int> words, int algorithm = Alg)
{
    QByteArray block = bytes({0, 0, algorithm / 256, algorithm % 256, 0, 0});
    for (int w : words)
        block += bytes({w / 256, w % 256});
    return block;
}

class FXChainEdits : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(catalogueTables());
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_LAYER = 1;
        NRPN_Module::Reset_NRPNs();
    }
    void TearDown() override
    {
        FXALGModule::FX_Alg_Obj.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        ObjectModule::Cur_Chain = 0;
        New_FXModule::QVS_FXR = {};
        New_FXModule::QVS_FXM = {};
        KeyboardOutput::TearDown();
    }

    Controls sent() const { return asControls(backend.sent()); }

    FXChainClass chain;
};

TEST_F(FXChainEdits, ANewChainHasZeroBlocksAndNoRows)
{
    EXPECT_EQ(chain.DAT_C, QByteArray(500, '\0'));
    EXPECT_EQ(chain.DAT_X[15], QByteArray(500, '\0'));
    for (int k = 0; k <= 32; ++k)
        EXPECT_EQ(chain.ModExists[std::size_t(k)], -1) << k;
    EXPECT_EQ(chain.NoOfBoxes(), 0);
    EXPECT_TRUE(chain.ChainName().isEmpty());
}

TEST_F(FXChainEdits, TheChainsRowsAndBoxesAreReadFromItsBlock)
{
    QByteArray block = emptyRows(2);
    // Row 0 in use: box 5, parameter 300, adjust FF 80, source 00 FF, depth 80 00.
    block.replace(50, 10, hex("0005012cff8000ff8000"));
    // Row 29 in use, the last one.
    block.replace(340, 10, hex("000f0000000100020003"));
    block.replace(352, 4, hex("01020007"));
    chain.SetChain(chainText("Big Hall", block), 4);

    EXPECT_EQ(ObjectModule::Cur_Chain, 4) << "the slot taken becomes the edited one";
    EXPECT_EQ(chain.ChainName(), "Big Hall");
    EXPECT_EQ(chain.DAT_C, block);
    EXPECT_EQ((std::array{chain.ModExists[0], chain.ModNo[0], chain.ModAdj[0], chain.ModSrc[0], chain.ModDph[0]}),
              (std::array{5, 300, -128, 255, -256}));
    EXPECT_EQ((std::array{chain.ModExists[29], chain.ModNo[29], chain.ModAdj[29], chain.ModSrc[29], chain.ModDph[29]}),
              (std::array{15, 0, 1, 2, 3}));
    // An empty row still has its adjust, source and depth read: FF FF is -1.
    EXPECT_EQ((std::array{chain.ModExists[1], chain.ModNo[1], chain.ModAdj[1], chain.ModSrc[1], chain.ModDph[1]}),
              (std::array{-1, -1, -1, -1, -1}));
    EXPECT_EQ(chain.FXID[0], 0x0102);
    EXPECT_EQ(chain.FXID[1], 7);
    EXPECT_EQ(chain.FXID[2], 0) << "beyond the box count";

    // The modulation-row value table shows the rows taken.
    using New_FXModule::QVS_FXM;
    EXPECT_EQ((std::array{QVS_FXM[0], QVS_FXM[30], QVS_FXM[60], QVS_FXM[90], QVS_FXM[120]}),
              (std::array{5, 300, -128, 255, -256}));
    EXPECT_EQ((std::array{QVS_FXM[29], QVS_FXM[59], QVS_FXM[89], QVS_FXM[119], QVS_FXM[149]}),
              (std::array{15, 0, 1, 2, 3}));
    EXPECT_EQ(QVS_FXM[1], -1);
}

// A count above 16 from the keyboard or a file reads the 16 boxes the chain
// has room for, and a block that ends early reads its missing bytes as 0.
TEST_F(FXChainEdits, ABoxCountAboveSixteenOrAShortBlockReadsNoFurther)
{
    QByteArray block = emptyRows(200);
    block.resize(352 + 2 * 20);
    block.replace(352, 40, QByteArray(40, char(0x01)));
    chain.SetChain(chainText("Many", block), 0);
    EXPECT_EQ(chain.NoOfBoxes(), 200);
    EXPECT_EQ(chain.FXID[15], 0x0101);

    chain.SetChain(chainText("Short", hex("0000")), 0);
    EXPECT_EQ(chain.NoOfBoxes(), 0);
    EXPECT_EQ(chain.ModExists[0], 0) << "missing bytes read as 0";
    EXPECT_EQ(chain.ModAdj[0], 0);
}

TEST_F(FXChainEdits, ChainNameIsTheFirstTwentyBytesUpToAZero)
{
    const struct {
        QByteArray text;
        QString name;
    } cases[] = {
        {"Short name", ""},
        {"Twenty bytes of name", "Twenty bytes of name"},
        {"Twenty bytes of name and more", "Twenty bytes of name"},
        {nameField("Big Hall") + "xyz", "Big Hall"},
    };
    for (const auto& c : cases) {
        chain.Chain = c.text;
        EXPECT_EQ(chain.ChainName(), c.name) << c.text.toStdString();
    }
}

TEST_F(FXChainEdits, BoxValuesComeFromTheAlgorithmsOffsetOn)
{
    // Two unread value slots (the algorithm's offset), then the values.
    chain.SetChainBox(MIDI_codec_Module::Data_Pack(boxBlock({0x1111, 0x2222, 0x7D00, 0x7D01, 0xFFFF, 0x0005, 0})), 3);
    EXPECT_EQ(chain.FXAlg[3], Alg);
    EXPECT_EQ(chain.NoOfBoxParam[3], 4);
    EXPECT_EQ(chain.POffset[3], 2);
    EXPECT_EQ(chain.AlgCat[3], "RVRB");
    const auto& values = New_FXModule::QVS_FXR[3];
    // The last value slot's second byte is the block's last byte: not a value.
    EXPECT_EQ((std::array{values[0], values[1], values[2], values[3], values[4]}),
              (std::array{32000, -33535, -1, 5, 0}));
}

// A 12-byte box of an algorithm with offset 0 holds two values: bytes 6-7
// and 8-9; bytes 10 and 11 are never read.
TEST_F(FXChainEdits, TheLastValueEndsBeforeTheBlocksLastByte)
{
    New_FXModule::QVS_FXR[0].fill(77);
    QByteArray block = boxBlock({0x0001, 0x0002, 0x0003}, 9);
    ASSERT_EQ(block.size(), 12);
    chain.SetChainBox(MIDI_codec_Module::Data_Pack(block), 0);
    const auto& values = New_FXModule::QVS_FXR[0];
    EXPECT_EQ((std::array{values[0], values[1], values[2]}), (std::array{1, 2, 77}));
}

TEST_F(FXChainEdits, ABoxOfMoreThan71ValuesOrOutsideTheChainIsKeptInBounds)
{
    QByteArray block = boxBlock({}, 9);
    for (int i = 0; i < 100; ++i)
        block += bytes({0, i});
    block += bytes({0});
    chain.SetChainBox(MIDI_codec_Module::Data_Pack(block), 15);
    EXPECT_EQ(New_FXModule::QVS_FXR[15][70], 70) << "values stop at 71";

    for (int box : {-1, 16, 1000}) {
        chain.SetChainBox(MIDI_codec_Module::Data_Pack(boxBlock({1, 2})), box);
        EXPECT_EQ(chain.FXAlg, (std::array<int, 16>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9})) << box;
    }
    // A box text too short for its algorithm field reads it as 0.
    chain.SetChainBox(hex("01f7"), 2);
    EXPECT_EQ(chain.FXAlg[2], 0);
}

TEST_F(FXChainEdits, GetModsAndGetModCutTheRowsOut)
{
    QByteArray block = emptyRows(0);
    block.replace(340, 10, hex("00010203040506070809"));
    chain.SetChain(chainText("Rows", block), 0);
    EXPECT_EQ(chain.GET_MODS(), block.mid(50, 300));
    EXPECT_EQ(chain.GET_MOD(29), hex("00010203040506070809"));
    chain.DAT_C.resize(345);
    EXPECT_EQ(chain.GET_MOD(29), hex("0001020304")) << "fewer bytes where the block ends";
}

// Each edit: the slot edited, the offset and value, the block bytes written
// at the offset, and the message sent (none for an offset or slot without
// one).
TEST_F(FXChainEdits, AnEditIsWrittenIntoTheBlockAndSent)
{
    const struct {
        const char* what;
        int slot, offset, value;
        QByteArray written;
        Controls message;
    } cases[] = {
        {"row 0 adjust, negative", 0, 54, -3, hex("fffd"), full(2, 8, 1, 3, 0, 2, -3)},
        {"row 13 box", 0, 180, 2, hex("0002"), full(2, 8, 1, 3, 13, 0, 2)},
        {"row 0 box cleared", 31, 50, -1, hex("ffff"), full(2, 8, 1, 3, 0, 0, -1)},
        {"row 0 parameter", 0, 52, 300, hex("012c"), full(2, 8, 1, 3, 0, 1, 300)},
        {"row 29 depth", 0, 348, 255, hex("00ff"), full(2, 8, 1, 3, 29, 4, 255)},
        {"row 29 last byte", 0, 349, 4, hex("04"), {}},
        {"unaddressed byte", 0, 9, 5, hex("05"), {}},
        {"LFO 1 rate control", 32, 4, 7, hex("07"), full(2, 7, 0, 0, 0, 2, 7)},
        {"LFO 2 shape", 33, 16, 1, hex("01"), full(2, 7, 1, 0, 1, 3, 1)},
        {"ASR 2 release", 35, 33, 9, hex("09"), full(2, 7, 3, 1, 1, 4, 9)},
        {"FUNCTION 4 input b", 0, 49, 300, hex("2c"), full(2, 8, 1, 2, 3, 2, 300)},
        {"image-only slot 34", 34, 54, -3, hex("fffd"), {}},
        {"image-only slot 100", 100, 180, 2, hex("0002"), {}},
    };
    for (const auto& c : cases) {
        FXChainClass edited;
        ObjectModule::Cur_Chain = c.slot;
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
        edited.UpdChain(c.offset, c.value);
        EXPECT_EQ(edited.DAT_C.mid(c.offset, c.written.size()), c.written) << c.what;
        EXPECT_EQ(edited.DAT_C.size(), 500) << c.what;
        EXPECT_EQ(sent(), c.message) << c.what;
    }
}

TEST_F(FXChainEdits, AnEditOfARowKeepsTheRowArraysInStep)
{
    chain.UpdChain(54, -3);
    chain.UpdChain(180, 2);
    chain.UpdChain(52, 300);
    chain.UpdChain(56, 128);
    chain.UpdChain(58, -256);
    EXPECT_EQ(chain.ModAdj[0], -3);
    EXPECT_EQ(chain.ModExists[13], 2);
    EXPECT_EQ(chain.ModNo[0], 300);
    EXPECT_EQ(chain.ModSrc[0], 128);
    EXPECT_EQ(chain.ModDph[0], -256);
    EXPECT_EQ(chain.DAT_C.mid(56, 4), hex("0080ff00"));
    // An edit beyond a short block's end changes nothing there, yet the
    // value still reaches the keyboard.
    chain.DAT_C.resize(100);
    backend.clearSent();
    chain.UpdChain(180, 3);
    EXPECT_EQ(chain.DAT_C.size(), 100);
    EXPECT_EQ(chain.ModExists[13], 3);
    EXPECT_FALSE(sent().empty());
}

} // namespace
