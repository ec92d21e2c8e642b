// The edited effects chain as a data-file record, read back from a file or a
// clipboard entry, and sent to the keyboard through the send queue.
#include "DeviceWire.h"

#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "effects/New_FXModule_Values.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainClass.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace device_wire;

// An unpacked chain block with a box count; every other byte differs from
// its neighbours, so a misplaced byte shows.
QByteArray recordBlock(int boxes)
{
    QByteArray block = pattern(384, boxes);
    block[351] = char(boxes);
    return block;
}

QByteArray recordChain(const QByteArray& name, int boxes)
{
    return nameField(name) + MIDI_codec_Module::Data_Pack(recordBlock(boxes));
}

QByteArray recordBox(int seed) { return MIDI_codec_Module::Data_Pack(pattern(30, 100 + seed)); }

QByteArray boxSection(int box, const QByteArray& text)
{
    const QByteArray ii = QByteArray::number(box).rightJustified(2, '0');
    return "FXBX*Data>" + ii + text + "<FXBX*Data" + ii;
}

class FXChainRecord : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        ObjectModule::Cur_Chain = 0;
        Write_Module::SendSpool.reset();
    }
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        New_FXModule::QVS_FXR = {};
        ObjectModule::Cur_Chain = 0;
        KeyboardOutput::TearDown();
    }

    // A chain received from the keyboard: its base and the given boxes.
    static void receive(FXChainClass& chain, const QByteArray& name, int boxes, const std::map<int, QByteArray>& texts)
    {
        chain.SetChain(recordChain(name, boxes), 0);
        for (const auto& [box, text] : texts)
            chain.SetChainBox(text, box);
    }

    // Acknowledges every entry of the running queue; what went out.
    QList<QByteArray> sendAll()
    {
        for (int i = 0; i < 40 && Write_Module::SendSpool && Write_Module::SendSpool->Running(); ++i)
            Write_Module::SendSpool->Acknowledge();
        return backend.sent();
    }
};

TEST_F(FXChainRecord, TheRecordHoldsTheBaseAndEveryPresentBoxBelowTheCount)
{
    FXChainClass chain;
    // Box 1 has no text; box 4 has one but lies beyond the count of 3.
    receive(chain, "Big Hall", 3, {{0, recordBox(0)}, {2, recordBox(2)}, {4, recordBox(4)}});

    const QByteArray body = "FXCh*Data>" + recordChain("Big Hall", 3) + "<FXCh*Data" + boxSection(0, recordBox(0))
        + boxSection(2, recordBox(2));
    EXPECT_EQ(chain.Format_FXC(0), "FX***Data>0000" + body + "<FX***Data0000");
    EXPECT_EQ(chain.Format_FXC(12), "FX***Data>0012" + body + "<FX***Data0012");

    FXChainClass empty;
    empty.ChainBox[0] = recordBox(0);
    EXPECT_EQ(empty.Format_FXC(0), QByteArray()) << "no base, no record, whatever the boxes hold";
}

// Read back from a file's whole text or a clipboard entry (a 20-character
// name in front), the base and the record's boxes are taken; a box the
// record lacks keeps its text, and no box is decoded: the values on screen
// and the box blocks stay as they were.
TEST_F(FXChainRecord, ARecordIsReadBackFromAFileOrAClipboardEntry)
{
    FXChainClass written;
    receive(written, "Big Hall", 3, {{0, recordBox(0)}, {2, recordBox(2)}});
    const QByteArray record = written.Format_FXC(0);

    const std::pair<const char*, QByteArray> cases[] = {
        {"data file", "file head " + record + " file tail"},
        {"clipboard entry", QByteArray("Big Hall").leftJustified(20, ' ') + record},
        {"record alone", record},
    };
    for (const auto& [name, text] : cases) {
        FXChainClass read;
        receive(read, "Old Chain", 3, {{0, recordBox(10)}, {1, recordBox(11)}});
        const QByteArray oldBlock = read.DAT_X[0];
        New_FXModule::QVS_FXR[0].fill(77);

        read.U_Format_FXC(text);
        EXPECT_EQ(read.Chain, written.Chain) << name;
        EXPECT_EQ(read.ChainName(), "Big Hall") << name;
        EXPECT_EQ(read.DAT_C, recordBlock(3)) << name;
        EXPECT_EQ(read.ChainBox[0], recordBox(0)) << name;
        EXPECT_EQ(read.ChainBox[1], recordBox(11)) << name << ": the record has no box 1";
        EXPECT_EQ(read.ChainBox[2], recordBox(2)) << name;
        EXPECT_EQ(read.DAT_X[0], oldBlock) << name;
        EXPECT_EQ(New_FXModule::QVS_FXR[0][0], 77) << name;
    }
}

TEST_F(FXChainRecord, TextsWithoutAWholeRecordNeverReadPastWhatTheyHold)
{
    FXChainClass many;
    receive(many, "Many", 40, {});
    QByteArray tooMany = "FXCh*Data>" + many.Chain + "<FXCh*Data";
    for (int box = 0; box <= 20; ++box)
        tooMany += boxSection(box, recordBox(box));

    struct Case {
        const char* name;
        QByteArray text;
        QByteArray chain; // the chain text afterwards
        int boxesTaken;   // boxes 0 to this - 1 hold the record's texts
    };
    const Case cases[] = {
        {"no base section", boxSection(0, recordBox(0)), "Old", 0},
        {"base not closed", "FXCh*Data>" + recordChain("Cut", 2), "Old", 0},
        {"base shorter than its name", "FXCh*Data>Short Name<FXCh*Data" + boxSection(0, recordBox(0)), "Short Name", 0},
        {"a box count above 16", tooMany, many.Chain, 16},
    };
    for (const Case& c : cases) {
        FXChainClass chain;
        chain.SetChain("Old", 0);
        chain.U_Format_FXC(c.text);
        EXPECT_EQ(chain.Chain, c.chain) << c.name;
        for (int box = 0; box < FXChainClass::BoxCount; ++box)
            EXPECT_EQ(chain.ChainBox[std::size_t(box)], box < c.boxesTaken ? recordBox(box) : QByteArray())
                << c.name << ", box " << box;
        EXPECT_LE(chain.Format_FXC(0).count("FXBX*Data>"), FXChainClass::BoxCount) << c.name;
    }
}

// Each present box below the count goes first as a store of that box (part
// 16 + box, status 3), then the base (part 0, status 1) closes the chain;
// one message at a time, the next on the keyboard's acknowledgement.
TEST_F(FXChainRecord, AChainIsSentAsItsBoxesThenItsBase)
{
    struct Case {
        const char* name;
        int boxes;
        std::vector<int> present;
        QStringList descriptions;
        QList<int> kinds;
        std::vector<int> parts;
    };
    const Case cases[] = {
        {"two boxes", 2, {0, 1},
         {"0000 Big Hall FX Box 1", "0000 Big Hall FX Box 2", "0000 Big Hall FX Base"}, {12, 12, 13}, {16, 17, 0}},
        {"box 2 of 3 missing", 3, {0, 2},
         {"0000 Big Hall FX Box 1", "0000 Big Hall FX Box 3", "0000 Big Hall FX Base"}, {12, 12, 13}, {16, 18, 0}},
        {"no boxes", 0, {}, {"0000 Big Hall FX Base"}, {13}, {0}},
    };
    for (const Case& c : cases) {
        backend.clearSent();
        FXChainClass chain;
        std::map<int, QByteArray> texts;
        for (int box : c.present)
            texts[box] = recordBox(box);
        receive(chain, "Big Hall", c.boxes, texts);

        chain.Send_FX(0, 5, true);
        ASSERT_TRUE(Write_Module::SendSpool) << c.name;
        const SpoolClass& queue = *Write_Module::SendSpool;
        EXPECT_EQ(queue.ItemDesc, c.descriptions) << c.name;
        EXPECT_EQ(queue.itemType, c.kinds) << c.name;

        QList<QByteArray> expected;
        for (std::size_t i = 0; i < c.present.size(); ++i)
            expected << dumpReply(13, 0, 32, c.parts[i], 0, 3, recordBox(c.present[i]));
        expected << dumpReply(13, 0, 32, 0, 0, 1, recordChain("Big Hall", c.boxes));
        EXPECT_EQ(queue.Item, expected) << c.name;
        EXPECT_EQ(backend.sent(), QList<QByteArray>{expected.first()}) << c.name << ": one message, then a wait";
        EXPECT_EQ(sendAll(), expected) << c.name;
    }
}

TEST_F(FXChainRecord, SpoolAddsToTheQueueThereAndSendFXStartsIt)
{
    FXChainClass chain;
    receive(chain, "Plate", 1, {{0, recordBox(0)}});
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    Write_Module::SendSpool->Add(dumpReply(13, 7, 32, 0, 0, 1, recordChain("Earlier", 0)), "earlier", 13);

    EXPECT_TRUE(chain.Spool(120, 0));
    EXPECT_EQ(Write_Module::SendSpool->ItemDesc,
              (QStringList{"earlier", "0120 Plate FX Box 1", "0120 Plate FX Base"}));
    EXPECT_FALSE(Write_Module::SendSpool->Running());
    EXPECT_TRUE(backend.sent().isEmpty()) << "Spool does not start the queue";

    chain.Send_FX(121, 0, false);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 5);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Write_Module::SendSpool->Item.first()});
    EXPECT_EQ(Write_Module::SendSpool->Item[4], dumpReply(13, 121, 32, 0, 0, 1, recordChain("Plate", 1)));
}

// A chain that never came from the keyboard or a file would send a base
// message without a block or F7; a number the message cannot carry would
// send part of the chain. Neither queues anything.
TEST_F(FXChainRecord, AChainThatCannotGoWholeQueuesNothing)
{
    FXChainClass never;
    EXPECT_FALSE(never.Spool(0, 0));
    never.Send_FX(0, 0, true);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0);

    FXChainClass chain;
    receive(chain, "Plate", 1, {{0, recordBox(0)}});
    EXPECT_FALSE(chain.Spool(16384, 0));
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0);
    EXPECT_TRUE(backend.sent().isEmpty());
}

} // namespace
