// Effects chain replies: the edited chain's base, boxes and modulation block
// stored in the chain edit objects and driving the FX transfer steps, and
// the walk over stored chains during a reception.
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "effects/FXBoxObjClass.h"
#include "effects/New_FXModule.h"
#include "model/FXChainClass.h"
#include "model/NQ4Class.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace device_wire;

// The third argument says where the chain lives: an edit channel here and in boxRequest, 32 for
// the stored chains below. Part 0 is a chain's base and part 16 + box is one of its boxes, so box
// 2 travels as part 18. An edited chain is picked by its slot in the last argument, a stored one
// by its number in the second.
QByteArray chainRequest(int channel, int slot) { return dumpRequest(13, 0, channel, 0, slot); }
QByteArray boxRequest(int channel, int box, int slot) { return dumpRequest(13, 0, channel, 16 + box, slot); }
QByteArray storedChainRequest(int number) { return dumpRequest(13, number, 32, 0, 0); }
QByteArray storedBoxRequest(int number, int box) { return dumpRequest(13, number, 32, 16 + box, 0); }

// A data reply (status 1) with its data field (ending in F7).
QByteArray dataReply(int type, int number, int source, int part, int index, const QByteArray& data)
{
    return dumpReply(type, number, source, part, index, 1, data);
}

// An unpacked chain block: box count, the boxes' effect ids, and modulation
// row r naming box r % 3.
QByteArray chainBlock(int boxes, std::initializer_list<int> ids = {})
{
    // The thirty ten-byte rows fill bytes 50 to 349, the count sits at 351, and sixteen two-byte
    // ids fit exactly into 352 to 383.
    QByteArray block(384, '\0');
    block[351] = char(boxes);
    int box = 0;
    for (int id : ids) {
        // High byte first: id 300 becomes 1 and 44, and 0x0102 becomes 1 and 2.
        block[352 + 2 * box] = char(id / 256);
        block[353 + 2 * box] = char(id % 256);
        ++box;
    }
    // Only the low byte of each row's box word is set, so row 4 names box 1. No row holds the FF
    // FF that marks an empty one.
    for (int row = 0; row < 30; ++row)
        block[50 + 10 * row + 1] = char(row % 3);
    return block;
}

QByteArray baseData(const QByteArray& name, const QByteArray& block)
{
    // The name stays plain while the block alone is packed, so a stored base compares equal to
    // this text and its DAT_C to the bare block.
    return nameField(name) + MIDI_codec_Module::Data_Pack(block);
}

// A box block: preset, algorithm (bytes 2, 3), value count and values.
QByteArray boxBlock(int algorithm, int fill)
{
    // The result is 14 bytes: a six-byte head and eight fill bytes, which make four two-byte
    // values. Algorithm 0x0203 puts 2 and 3 into bytes 2 and 3, so a swap of the two would show.
    QByteArray block = bytes({0, 0, algorithm / 256, algorithm % 256, 0, 4});
    block.append(8, char(fill));
    return block;
}

// A stored chain image: name, chain block bytes 0 and 1, then the block
// from its byte 2 (which is 20) with the box count 349 bytes further on.
QByteArray storedImage(const QByteArray& name, int boxes)
{
    QByteArray image = nameField(name) + bytes({0, 0, 20});
    image.append(400, '\0');
    // Image byte 22 is block byte 2, so 22 + 349 = 371 is block byte 351, the same count position
    // that chainBlock writes.
    image[22 + 349] = char(boxes);
    return image;
}

// Gives each test eight empty edit chains, an empty store and a new engine. The engine, the chains
// and the step state are globals, so whatever a test changes in them has to be put back in
// TearDown or it reaches the next test.
class FXChainReceptions : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal assertion only returns from the function it is in. The wrapper makes this SetUp
        // stop as well, instead of going on with a base fixture that is not ready.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4Chain.clear();
        for (int slot = 0; slot < 8; ++slot)
            Declaration_Module::NQ4Chain.push_back(std::make_unique<FXChainClass>());
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        // Channel 3 and slot 2 differ from each other and from 0, so a request that mixes them up
        // fails its comparison.
        Declaration_Module::CUR_CHANNEL = 3;
        ObjectModule::Cur_Chain = 2;
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::NQ4Chain.clear();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::FXMODWin_Win = 0;
        ObjectModule::Cur_Chain = 0;
        New_FXModule::RecFX_ON = false;
        // The step numbers and the boxes being exchanged steer how the next reply is handled, so a
        // step left over here would make a later test send requests of its own.
        RecFX::FlagX = RecFX::Exchange_A = RecFX::Exchange_B = 0;
        FX_menu_Module::Copy_FXBox.reset();
        FX_menu_Module::Exchange_FXBox.reset();
        KeyboardOutput::TearDown();
    }

    // As the MIDI transport hands a message over: it holds the engine, which
    // a step may replace meanwhile.
    void feed(const QByteArray& message)
    {
        const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO;
        engine->Receive(message);
    }
    FIFOClass& engine() { return *NQ4_MIDI_Declarations_Module::FIFO; }
    FXChainClass& chain(int slot) { return *Declaration_Module::NQ4Chain[std::size_t(slot)]; }
    ObjFXChainClass& stored(int number) { return Declaration_Module::NQ4OBJ->FXXChain[std::size_t(number)]; }

    // Starts a step as the progress window does, then forgets its requests.
    void startStep(int step, int a, int b)
    {
        // a and b are zero-based box numbers, the boxes A and B of the step cases below. Clearing
        // afterwards leaves backend.sent() with just what the next reply causes.
        RecFX::ShowMe(step, a, b);
        backend.clearSent();
    }

    ScriptedDialogs dialogs;
};

// ---- edited chain ----------------------------------------------------------

TEST_F(FXChainReceptions, TheBaseIsStoredWholeAndItsSlotBecomesCurrent)
{
    ObjectModule::Cur_Chain = 5;
    const QByteArray data = baseData("Big Hall", chainBlock(3, {0x0102, 7, 300}));
    feed(dataReply(13, 0, 3, 0, 5, data));

    const FXChainClass& edited = chain(5);
    EXPECT_EQ(edited.Chain, data);
    EXPECT_EQ(edited.DAT_C, chainBlock(3, {0x0102, 7, 300}));
    EXPECT_EQ(edited.ChainName(), "Big Hall");
    EXPECT_EQ(edited.NoOfBoxes(), 3);
    EXPECT_EQ(edited.FXID[0], 0x0102);
    EXPECT_EQ(edited.FXID[2], 300);
    EXPECT_EQ(edited.FXID[3], 0) << "beyond the box count";
    EXPECT_EQ(ObjectModule::Cur_Chain, 5);

    // A base too short to hold a block replaces the whole chain base: nothing
    // of the chain before is left behind.
    feed(dataReply(13, 0, 3, 0, 5, QByteArray::fromHex("4142f7")));
    // Three bytes are fewer than the twenty of a name field, so the name reads as empty too,
    // although the raw text is kept.
    EXPECT_EQ(edited.Chain, QByteArray::fromHex("4142f7"));
    EXPECT_TRUE(edited.DAT_C.isEmpty());
    EXPECT_EQ(edited.FXID, (std::array<int, 16>{}));
    EXPECT_EQ(edited.NoOfBoxes(), 0);
    EXPECT_TRUE(edited.ChainName().isEmpty());
}

// The reply is stored in the chain being edited, and its index then names the
// current chain.
TEST_F(FXChainReceptions, TheBaseGoesToTheCurrentChainBeforeItsIndexBecomesCurrent)
{
    // Slot 1 is current while the reply names slot 4, so the two orders give different results:
    // switching the slot first would put the base into chain 4.
    ObjectModule::Cur_Chain = 1;
    const QByteArray data = baseData("Other", chainBlock(1));
    feed(dataReply(13, 0, 3, 0, 4, data));
    EXPECT_EQ(chain(1).Chain, data);
    EXPECT_TRUE(chain(4).Chain.isEmpty());
    EXPECT_EQ(ObjectModule::Cur_Chain, 4);
}

// The same RequestBox step with this window closed answers a base with a box request. The flag
// therefore has to be set before the reply is fed, and TearDown sets it back to 0.
TEST_F(FXChainReceptions, WithTheModulationWindowOpenTheBaseLeavesTheBoxStepsAlone)
{
    const QByteArray data = baseData("Echo", chainBlock(2));

    // The box steps are left alone and the modulation block is asked for
    // next.
    Declaration_Module::FXMODWin_Win = 1;
    startStep(RecFX::RequestBox, 0, 0);
    feed(dataReply(13, 0, 3, 0, 2, data));
    EXPECT_EQ(RecFX::Stat, "Base: Echo");
    EXPECT_EQ(backend.sent(), QList<QByteArray>{dumpRequest(13, 0, 3, 4, 2)});

    // Step 1015 sends the modulation information and waits at 1014.
    startStep(RecFX::SendModInfo, 0, 0);
    feed(dataReply(13, 0, 3, 0, 2, data));
    EXPECT_EQ(RecFX::FlagX, RecFX::ModInfoSent);
}

// Parts 16 and 31 are the first and last box, so they land in entries 0 and 15. Part 32 would be
// box 16, one past the end, and must leave the chain as it was.
TEST_F(FXChainReceptions, BoxesSixteenToThirtyOneAreStoredUnpacked)
{
    feed(dataReply(13, 0, 3, 16, 2, MIDI_codec_Module::Data_Pack(boxBlock(0x0203, 9))));
    feed(dataReply(13, 0, 3, 31, 2, MIDI_codec_Module::Data_Pack(boxBlock(44, 1))));
    feed(dataReply(13, 0, 3, 32, 2, MIDI_codec_Module::Data_Pack(boxBlock(55, 2))));

    EXPECT_EQ(chain(2).DAT_X[0], boxBlock(0x0203, 9));
    EXPECT_EQ(chain(2).FXAlg[0], 0x0203);
    EXPECT_EQ(chain(2).DAT_X[15], boxBlock(44, 1));
    EXPECT_EQ(chain(2).FXAlg[15], 44);
    for (int box = 1; box < 15; ++box)
        EXPECT_TRUE(chain(2).ChainBox[std::size_t(box)].isEmpty()) << box;

    // A box number no chain has is refused by the handler too.
    engine().Receive_Edit_FX_ChainBox(MIDI_codec_Module::Data_Pack(boxBlock(1, 1)), 16);
    engine().Receive_Edit_FX_ChainBox(MIDI_codec_Module::Data_Pack(boxBlock(1, 1)), -1);
    EXPECT_EQ(chain(2).DAT_X[15], boxBlock(44, 1));
}

// Unlike the base, this reply is filed under its own index: slot 6 is filled while slot 2 stays
// current and empty.
TEST_F(FXChainReceptions, TheModulationBlockGoesToTheSlotItNamesAndEndsTheStep)
{
    Declaration_Module::FXMODWin_Win = 1;
    const QByteArray info = QByteArray::fromHex("0001020304050607");
    startStep(RecFX::ModInfoSent, 0, 0);
    // A nonzero reception type is set so that its return to 0 proves that the reply ended the
    // reception as well as the step.
    engine().RecType = 502;

    feed(dataReply(13, 0, 3, 4, 6, MIDI_codec_Module::Data_Pack(info)));
    EXPECT_EQ(chain(6).DAT_FVP, info);
    EXPECT_TRUE(chain(2).FVP.isEmpty()) << "not the current chain";
    EXPECT_FALSE(New_FXModule::RecFX_ON) << "the step is complete";
    EXPECT_EQ(engine().RecType, 0);
}

// ---- FX transfer steps on box replies ----------------------------------------

TEST_F(FXChainReceptions, TheBaseReplyStartsTheBoxRequestsOfItsStep)
{
    const QByteArray data = baseData("Steps", chainBlock(4));
    // A is box 2 and B is box 3, yet the base reply asks for A alone. B is asked for later, when
    // A's reply arrives.
    for (int step : {RecFX::ExchangeBoxes, RecFX::RequestBoxes, RecFX::RequestBox}) {
        startStep(step, 2, 3);
        feed(dataReply(13, 0, 3, 0, 2, data));
        EXPECT_EQ(backend.sent(), QList<QByteArray>{boxRequest(3, 2, 2)}) << step;
        EXPECT_EQ(RecFX::Stat, "Base: Steps") << step;
    }
    startStep(RecFX::CopyBox, 2, 3);
    feed(dataReply(13, 0, 3, 0, 2, data));
    EXPECT_TRUE(backend.sent().isEmpty()) << "copying waits for its box alone";
}

// The base fed first sets the count to four, which makes box 3 the last one. A reply for the last
// box closes the step even if nobody asked for that box, except while box B is still owed: with A
// = 3 and B = 0, the reply for box 3 asks for box 0 and the step stays open.
TEST_F(FXChainReceptions, BoxRepliesAdvanceEachStep)
{
    feed(dataReply(13, 0, 3, 0, 2, baseData("Four", chainBlock(4, {11, 12, 13, 14}))));
    const struct {
        const char* name;
        int step, a, b, box;
        QList<QByteArray> sent;
        bool closes;
    } cases[] = {
        {"request two: box A asks B", RecFX::RequestBoxes, 1, 2, 1, {boxRequest(3, 2, 2)}, false},
        {"request two: box B ends", RecFX::RequestBoxes, 1, 2, 2, {}, true},
        {"request two: last box A still waits for B", RecFX::RequestBoxes, 3, 0, 3, {boxRequest(3, 0, 2)}, false},
        {"request two: another box", RecFX::RequestBoxes, 1, 2, 0, {}, false},
        {"request two: another box, the last", RecFX::RequestBoxes, 1, 2, 3, {}, true},
        {"request one: box A ends", RecFX::RequestBox, 1, 0, 1, {}, true},
        {"request one: another box", RecFX::RequestBox, 1, 0, 2, {}, false},
        {"request one: another box, the last", RecFX::RequestBox, 1, 0, 3, {}, true},
        {"no step: the last box ends", 0, 0, 0, 3, {}, true},
        {"no step: an earlier box", 0, 0, 0, 2, {}, false},
    };
    for (const auto& c : cases) {
        // The step is started again for each case, since a closing case leaves RecFX_ON false and
        // the next one may expect it true.
        startStep(c.step, c.a, c.b);
        feed(dataReply(13, 0, 3, 16 + c.box, 2, MIDI_codec_Module::Data_Pack(boxBlock(7, c.box))));
        EXPECT_EQ(backend.sent(), c.sent) << c.name;
        EXPECT_EQ(New_FXModule::RecFX_ON, !c.closes) << c.name;
        // Boxes count from 0 in the messages and from 1 in the text, so box 3 is shown as 4.
        EXPECT_EQ(RecFX::Stat, QStringLiteral("Receiving FX Box: %1").arg(c.box + 1)) << c.name;
    }
}

// The clipboard draws on three places: the preset id comes from the chain's id list (box 2 has
// 13), the name from the store's preset 13, and the data from the reply. The reply's algorithm 77
// differs from 13, so taking the id from the box block would fail.
TEST_F(FXChainReceptions, CopyingPutsBoxAIntoTheClipboard)
{
    Declaration_Module::NQ4OBJ->FX_Box[13].DATA = QByteArray("Stairwell Echo") + QByteArray(10, '\0');
    feed(dataReply(13, 0, 3, 0, 2, baseData("Four", chainBlock(4, {11, 12, 13, 14}))));
    startStep(RecFX::CopyBox, 2, 0);
    feed(dataReply(13, 0, 3, 18, 2, MIDI_codec_Module::Data_Pack(boxBlock(77, 5))));

    // Has to be fatal, as the next line dereferences the pointer.
    ASSERT_TRUE(FX_menu_Module::Copy_FXBox);
    const FXBoxObjClass& clipboard = *FX_menu_Module::Copy_FXBox;
    EXPECT_EQ(clipboard.FromBX[0], 2);
    EXPECT_EQ(clipboard.FID[0], 13);
    EXPECT_EQ(clipboard.NameX[0], "Stairwell Echo") << "the preset's name from the store";
    EXPECT_EQ(clipboard.DATAX[0], boxBlock(77, 5));
    EXPECT_FALSE(New_FXModule::RecFX_ON);
}

// Box 0 is the last box of a one-box chain, the reply that would close a running step. With no
// step started it is stored and nothing is sent.
TEST_F(FXChainReceptions, BoxRepliesOutsideAStepOnlyStore)
{
    feed(dataReply(13, 0, 3, 0, 2, baseData("One", chainBlock(1))));
    feed(dataReply(13, 0, 3, 16, 2, MIDI_codec_Module::Data_Pack(boxBlock(3, 3))));
    EXPECT_EQ(chain(2).DAT_X[0], boxBlock(3, 3));
    EXPECT_TRUE(backend.sent().isEmpty());
    // Stat is not among the values this fixture's TearDown resets, so text from an earlier test is
    // accepted as long as no step is running.
    EXPECT_TRUE(RecFX::Stat.isEmpty() || !New_FXModule::RecFX_ON);
}

// ---- stored chains in a reception ------------------------------------------

TEST_F(FXChainReceptions, OneStoredChainIsWalkedBoxByBoxThenTheTimerFires)
{
    // The name and the box count of the walk come from this stored image, not from the replies,
    // whose bytes are mere filler.
    stored(7).DATA = storedImage("Strings", 3);
    StaticText stat;
    ProgressBar bar;
    QTimer timer;
    // The controls are lent by pointer and are locals of the test, gone before TearDown runs.
    // Messages for the walk must therefore be fed inside the test body.
    engine().StartRec(501, 0, 7, &stat, &bar, &timer);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{storedChainRequest(7)});

    backend.clearSent();
    // 288 data bytes and the F7 make a reply of 300 bytes, the size a stored base must have.
    feed(dataReply(13, 7, 32, 0, 0, QByteArray(288, '\x11') + char(0xF7)));
    EXPECT_EQ(bar.Value(), 7);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{storedBoxRequest(7, 0)});
    EXPECT_TRUE(stat.Caption().isEmpty()) << "a one-chain reception shows no base text";

    QList<QByteArray> asked;
    for (int box = 0; box < 3; ++box) {
        backend.clearSent();
        EXPECT_FALSE(timer.isActive()) << box;
        feed(dataReply(13, 7, 32, 16 + box, 0, QByteArray::fromHex("0102f7")));
        EXPECT_EQ(engine().ZoneNo, box);
        EXPECT_EQ(stat.Caption(), QStringLiteral("Received: No.  7   Strings Box %1").arg(box + 1));
        asked += backend.sent();
    }
    // Three boxes give two requests here: box 0 was already asked for by the base reply, and the
    // last box starts the timer instead of asking.
    EXPECT_EQ(asked, (QList<QByteArray>{storedBoxRequest(7, 1), storedBoxRequest(7, 2)}));
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_TRUE(stored(7).DATA == storedImage("Strings", 3)) << "stored replies are counted, not kept";
}

// Chain 1 has a count of 0 and is still asked for its first box, whose reply then moves the walk
// to chain 2. Chain 2 has two boxes, so its box 0 asks for box 1 and only box 1 leads on to chain
// 3. Unlike a one-chain reception, base replies show a caption here.
TEST_F(FXChainReceptions, AllChainsMoveOnAfterTheLastBoxAndStopAtTheBankEnd)
{
    stored(1).DATA = storedImage("Pad", 0);
    stored(2).DATA = storedImage("Lead", 2);
    StaticText stat;
    ProgressBar bar;
    QTimer timer;
    engine().StartRec(13, 0, 0, &stat, &bar, &timer);
    EXPECT_EQ(bar.Maximum(), 8101);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{storedChainRequest(1)});

    const QByteArray base = QByteArray(288, '\x22') + char(0xF7);
    const QByteArray box = QByteArray::fromHex("0102f7");
    const struct {
        QByteArray reply;
        QByteArray asks;
        const char* caption;
    } steps[] = {
        {dataReply(13, 1, 32, 0, 0, base), storedBoxRequest(1, 0), "Received: No.  1   Pad"},
        {dataReply(13, 1, 32, 16, 0, box), storedChainRequest(2), "Received: No.  1   Pad Box 1"},
        {dataReply(13, 2, 32, 0, 0, base), storedBoxRequest(2, 0), "Received: No.  2   Lead"},
        {dataReply(13, 2, 32, 16, 0, box), storedBoxRequest(2, 1), "Received: No.  2   Lead Box 1"},
        {dataReply(13, 2, 32, 17, 0, box), storedChainRequest(3), "Received: No.  2   Lead Box 2"},
    };
    for (const auto& s : steps) {
        backend.clearSent();
        feed(s.reply);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{s.asks}) << s.caption;
        EXPECT_EQ(stat.Caption(), s.caption);
    }
    EXPECT_FALSE(timer.isActive());

    // The last chain of the bank: nothing beyond it is asked for and the
    // reception ends.
    backend.clearSent();
    // Chain 8100 has no image in the store, so its count reads as none and box 0 is already its
    // last. Asking for 8101 would leave the bank, so the timer starts instead.
    feed(dataReply(13, 8100, 32, 16, 0, box));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(bar.Value(), 8100);
    EXPECT_TRUE(timer.isActive());
}

// Calls the two text builders directly, with no reception running and no controls lent. Number 12
// has a name that fills all twenty bytes without a closing zero, so the field's length has to end
// it.
TEST_F(FXChainReceptions, DescriptionTextsOfStoredChains)
{
    stored(12).DATA = storedImage("Twenty Characters!!!", 1);
    stored(13).DATA = QByteArray(30, '\0') + storedImage("", 1);
    const struct {
        int number, box;
        QString expected;
    } cases[] = {
        {12, -1, "No.  12   Twenty Characters!!!"},
        {12, 0, "No.  12   Twenty Characters!!! Box 1"},
        {5, -1, "No.  5   "},          // an empty slot has an empty name
        {5, 15, "No.  5    Box 16"},
        {13, -1, "No.  13   "},        // a name field that starts with a zero byte
        {9000, 2, "No.  9000    Box 3"}, // beyond the store
    };
    for (const auto& c : cases) {
        // A negative box in the table selects the text of the chain itself; other values are
        // zero-based, so 15 reads as Box 16.
        const QString text = c.box < 0 ? engine().Receive_ROM_FX_Chain(c.number, {}, false)
                                       : engine().Receive_ROM_FX_ChainBox(c.number, c.box, {}, 0);
        EXPECT_EQ(text, c.expected) << c.number << " " << c.box;
    }
}

// Reply size is the data plus one F7 and 11 bytes of framing, so 287 gives 299. The short replies
// are each reported, the 301-byte one brings no message, and none of the three moves the walk on.
TEST_F(FXChainReceptions, AStoredBaseOfTheWrongSizeIsReportedAndTheWalkWaits)
{
    StaticText stat;
    ProgressBar bar;
    QTimer timer;
    engine().StartRec(13, 0, 0, &stat, &bar, &timer);
    backend.clearSent();

    // Each reply answers a request for the chain (the first one's, then
    // the user's asking again).
    for (int data : {287, 289, 287}) { // reply blocks of 299, 301, 299 bytes
        DumpReq_Module::ASK_FX_CHAIN(1, 0, 0);
        // Drops the request just made, so the check after the loop sees only what the last reply
        // sent. The bar and the caption are never reset and so cover all three replies.
        backend.clearSent();
        feed(dataReply(13, 1, 32, 0, 0, QByteArray(data, '\x33') + char(0xF7)));
    }
    EXPECT_EQ(dialogs.messages,
              (QStringList{"Expected size : 300 Received: 299", "Expected size : 300 Received: 299"}));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_TRUE(stat.Caption().isEmpty());
}

// Type 300 follows the replies in the bar and the caption but asks for nothing: box 0 of two would
// lead to box 1 in a walk. Nothing is cleared in this test, so StartRec and RequestOne must not
// send anything here either.
TEST_F(FXChainReceptions, StoredRepliesOfOtherKindsOrWithoutControlsOnlyGoSoFar)
{
    stored(4).DATA = storedImage("Keys", 2);
    StaticText stat;
    ProgressBar bar;
    QTimer timer;
    engine().StartRec(300, 0, 0, &stat, &bar, &timer);
    feed(dataReply(13, 4, 32, 0, 0, QByteArray(288, '\x44') + char(0xF7)));
    feed(dataReply(13, 4, 32, 16, 0, QByteArray::fromHex("01f7")));
    EXPECT_EQ(bar.Value(), 4);
    EXPECT_EQ(stat.Caption(), "Received: No.  4   Keys Box 1");
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(timer.isActive());

    // The lending window has gone: the walk stops without a request.
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    // The new engine has been lent no label, bar or timer. Setting the type to 501 by hand makes
    // the replies look like part of a one-chain walk, so the missing controls are what stops it.
    engine().RequestOne(501, 0);
    engine().RecType = 501;
    feed(dataReply(13, 4, 32, 0, 0, QByteArray(288, '\x44') + char(0xF7)));
    feed(dataReply(13, 4, 32, 16, 0, QByteArray::fromHex("01f7")));
    EXPECT_TRUE(backend.sent().isEmpty());
}

} // namespace
