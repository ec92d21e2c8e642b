// Algorithms from the keyboard: a layer's algorithm into the edited program
// and the diagram, a stored algorithm into the object store (and the current
// layer when asked for alone), every stored algorithm up to the bank's end,
// and replies of the wrong size reported instead of stored.
#include "DeviceWire.h"
#include "model/AlgorithmFixture.h"

#include "algorithm/AlgControl.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/LayerIntClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "program/ModToVP_module.h"
#include "support/ScriptedSeams.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace device_wire;

// The stored algorithm request: type 5, source 32, part 0, index 0.
QByteArray askStored(int number) { return dumpRequest(5, number, 32, 0, 0); }

// A 24-byte algorithm record: blocks A and B joined and C and D joined
// (bytes 1 and 3 set, pattern 5), input modes 5..14, inputs 1..5, outputs
// 6..9, first byte a marker.
QByteArray algorithmRecord(int marker = 0x11)
{
    QByteArray r(24, '\0');
    r[0] = char(marker);
    r[1] = 2;
    r[3] = 3;
    for (int i = 5; i <= 14; ++i)
        r[i] = char(i * 3);
    for (int i = 0; i < 5; ++i)
        r[15 + i] = char(1 + i);
    for (int i = 0; i < 4; ++i)
        r[20 + i] = char(6 + i);
    return r;
}

// A 24-byte algorithm record laid out whole, as the keyboard sends one:
// blocks A and B joined and C and D joined (bytes 1 and 3 set, pattern 5),
// connection codes 5, 6, 7, 8, 9, 10, 0, 1, 2, 3, input flags 1, 0, 1, 1, 0,
// output flags 0, 1, 1, 0, first byte a marker.
QByteArray wholeRecord(int marker = 0x11)
{
    QByteArray r = QByteArray::fromHex("0002000300 05060708090a00010203 0100010100 00010100");
    r[0] = char(marker);
    return r;
}

// An algorithm reply: 41 bytes for a 24-byte record.
QByteArray algorithmReply(int number, int source, int index, const QByteArray& data)
{
    return dumpReply(5, number, source, 0, index, 1, MIDI_codec_Module::Data_Pack(data));
}
QByteArray editReply(int channel, int layer, const QByteArray& data = wholeRecord())
{
    return algorithmReply(0, channel, layer, data);
}
QByteArray storedReply(int number, const QByteArray& data = wholeRecord()) { return algorithmReply(number, 32, 0, data); }

class AlgorithmReceptions : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        ModToVP_module::Mod_A_Box = {};
        ModToVP_module::Mod_B_Box = {};
        ModToVP_module::Mod_C_Box = {};
        ModToVP_module::Mod_D_Box = {};
    }
    void TearDown() override
    {
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::NQ4OBJ.reset();
        Alg_Fun_Module::AlgCnt.reset();
        KeyboardOutput::TearDown();
    }

    FIFOClass& fifo() { return *NQ4_MIDI_Declarations_Module::FIFO; }
    void receive(const QByteArray& message) { fifo().Receive(message); }
    LayerIntClass& layer(int channel, int index)
    {
        return Program_Banks_Module::NQ4EDIT[std::size_t(channel)]->LAY_X[std::size_t(index)];
    }
    NQ4ProgClass& program(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    QByteArray storedImage(int number) { return Declaration_Module::NQ4OBJ->Alg[std::size_t(number)].DATA; }

    ScriptedDialogs dialogs;
};

TEST(AlgorithmRecord, JoinedBlocksShowTheOutputsOfTheirLastBlock)
{
    // Outputs 6, 7, 8, 9 on blocks A to D; the pattern joins blocks.
    const struct {
        int byte1, byte2, byte3;
        int type;
        std::array<int, 4> outputs;
    } cases[] = {
        {0, 0, 0, 0, {6, 7, 8, 9}}, {2, 0, 0, 1, {7, 7, 8, 9}}, {0, 3, 0, 2, {6, 8, 8, 9}},
        {2, 2, 0, 3, {8, 7, 8, 9}}, {1, 1, 2, 4, {6, 7, 9, 9}}, {2, 0, 2, 5, {7, 7, 9, 9}},
        {0, 2, 2, 6, {6, 9, 8, 9}}, {2, 2, 2, 7, {9, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        QByteArray r = algorithmRecord();
        r[1] = char(c.byte1);
        r[2] = char(c.byte2);
        r[3] = char(c.byte3);
        LayerIntClass lay;
        lay.UnPackAlg(r);
        EXPECT_EQ(lay.AlgType, c.type);
        EXPECT_EQ(lay.NoOuts, c.outputs) << "type " << c.type;
        EXPECT_EQ(lay.NoIns, (std::array<int, 5>{1, 2, 3, 4, 5}));
        EXPECT_EQ(lay.ConnectIN[0], (std::array<int, 2>{15, 18}));
        EXPECT_EQ(lay.ConnectIN[4], (std::array<int, 2>{39, 42}));
        EXPECT_EQ(lay.A[0], 0x11);
        // Packed again, each block's output flag stands at its last position.
        QByteArray packed = r;
        for (int p = 0; p < 4; ++p)
            packed[20 + p] = char(c.outputs[std::size_t(p)]);
        EXPECT_EQ(lay.PackAlg(), MIDI_codec_Module::Data_Pack(packed)) << "type " << c.type;
    }
    // A record too short for every field reads the missing bytes as 0.
    LayerIntClass lay;
    lay.UnPackAlg(hex("05"));
    EXPECT_EQ(lay.AlgType, 0);
    EXPECT_EQ(lay.NoOuts, (std::array<int, 4>{}));
}

TEST_F(AlgorithmReceptions, EditBufferAlgorithmGoesIntoTheLayerAndAFreshDiagram)
{
    ModToVP_module::Mod_A_Box[3][2][14] = 31;
    ModToVP_module::Mod_B_Box[3][2][14] = 32;
    ModToVP_module::Mod_C_Box[3][2][14] = 33;
    ModToVP_module::Mod_D_Box[3][2][14] = 34;
    Alg_Fun_Module::AlgCnt->Caption.fill(QStringLiteral("old"));

    const QByteArray message = editReply(3, 2);
    ASSERT_EQ(message.size(), 41);
    receive(message);

    EXPECT_EQ(program(3).AlgData(2), message.mid(12)) << "the packed data, F7 included";
    const LayerIntClass& lay = layer(3, 2);
    EXPECT_EQ(lay.AlgType, 5);
    EXPECT_EQ(lay.NoIns, (std::array<int, 5>{1, 0, 1, 1, 0}));
    // Each joined block shows the output flag of its last position.
    EXPECT_EQ(lay.NoOuts, (std::array<int, 4>{1, 1, 0, 0}));

    const AlgControl& diagram = *Alg_Fun_Module::AlgCnt;
    EXPECT_EQ(diagram.AlgTypeNo, 5);
    EXPECT_EQ(diagram.NoIns, lay.NoIns);
    EXPECT_EQ(diagram.NoOuts, (std::array<int, 4>{1, 0, 0, 0})) << "the redraw clears positions inside a wide box";
    EXPECT_EQ(diagram.ConnectIN, lay.ConnectIN);
    // Each block is captioned by its first position's function: the wide
    // block of two inputs and two outputs has a list that holds no function
    // 31, the wide block of two inputs and one output no list at all.
    EXPECT_EQ(diagram.Caption, (std::array<QString, 4>{"NONE", {}, "NONE", {}}));

    EXPECT_TRUE(program(0).AlgData(2).isEmpty());
    EXPECT_TRUE(layer(3, 1).NoIns == (std::array<int, 5>{}));
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(AlgorithmReceptions, EveryReceivedAlgorithmReplacesTheDiagram)
{
    const struct {
        const char* name;
        int channel, layer;
    } cases[] = {
        {"current channel and layer", 0, 1},
        {"another layer", 0, 3},
        {"another channel", 5, 1},
    };
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 1;
    for (const auto& c : cases) {
        const AlgControl* before = Alg_Fun_Module::AlgCnt.get();
        receive(editReply(c.channel, c.layer));
        EXPECT_NE(Alg_Fun_Module::AlgCnt.get(), before) << c.name << ": the diagram is always replaced";
        EXPECT_EQ(Alg_Fun_Module::AlgCnt->NoOuts, (std::array<int, 4>{1, 0, 0, 0})) << c.name;
    }
}

TEST_F(AlgorithmReceptions, RepliesOfTheWrongSizeAreReportedAndNeverStored)
{
    const QByteArray good = editReply(1, 0);
    const AlgControl* before = Alg_Fun_Module::AlgCnt.get();
    // Each answers a request for the layer's algorithm.
    for (const QByteArray& wrong : {good.left(39) + char(0xF7),      // 40 bytes
                                    good.left(40) + hex("00f7"),     // 42 bytes
                                    good.left(39) + char(0xF7)}) {   // 40 bytes again
        DumpReq_Module::ASK_ALG(0, 1, 0);
        receive(wrong);
    }
    EXPECT_EQ(dialogs.messages, (QStringList{"Expected size : 40 Received: 39", "Expected size : 40 Received: 39"}))
        << "the first and third wrong sizes are reported, the second is not";
    EXPECT_TRUE(program(1).AlgData(0).isEmpty());
    EXPECT_EQ(layer(1, 0).AlgType, 0);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt.get(), before);
}

TEST_F(AlgorithmReceptions, ChannelOrLayerOutsideTheProgramIsIgnored)
{
    receive(editReply(16, 0));
    receive(editReply(2, 33));
    receive(editReply(2, 127));
    for (int ch = 0; ch < 16; ++ch)
        for (int l = 0; l < 33; ++l)
            ASSERT_TRUE(program(ch).AlgData(l).isEmpty()) << ch << "/" << l;
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(AlgorithmReceptions, OneStoredAlgorithmGoesIntoTheStoreAndTheCurrentLayer)
{
    Declaration_Module::CUR_CHANNEL = 4;
    Declaration_Module::CUR_LAYER = 6;
    StaticText status;
    ProgressBar progress;
    QTimer timer;
    fifo().StartRec(201, 0, 0, &status, &progress, &timer);
    fifo().RequestOne(201, 1200);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{askStored(1), askStored(1200)}));
    backend.clearSent();

    receive(storedReply(1200));

    EXPECT_EQ(storedImage(1200), wholeRecord());
    EXPECT_EQ(layer(4, 6).NoOuts, (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_EQ(program(4).AlgData(6), MIDI_codec_Module::Data_Pack(wholeRecord()));
    EXPECT_FALSE(fifo().FON) << "later stored replies are not part of this reception";
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_TRUE(backend.sent().isEmpty()) << "nothing more is asked";
    EXPECT_EQ(status.Caption(), QString()) << "the status line is the window's";
}

TEST_F(AlgorithmReceptions, AllAlgorithmsAreAskedOneByOneUpToTheBankEnd)
{
    StaticText status;
    ProgressBar progress;
    QTimer timer;
    fifo().StartRec(200, 0, 0, &status, &progress, &timer);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{askStored(1)});
    EXPECT_EQ(progress.Maximum(), 2561);

    for (int number : {1, 2, 3}) {
        backend.clearSent();
        receive(storedReply(number, wholeRecord(number)));
        EXPECT_EQ(storedImage(number), wholeRecord(number));
        EXPECT_EQ(progress.Value(), number);
        EXPECT_EQ(status.Caption(), QStringLiteral("Received: Algorithm %1").arg(number));
        EXPECT_EQ(backend.sent(), QList<QByteArray>{askStored(number + 1)});
    }
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(layer(0, 0).AlgType, 0) << "stored algorithms of a bank reception stay out of the layers";

    // The last algorithm of the bank ends the reception instead of asking on.
    backend.clearSent();
    receive(storedReply(FIFOClass::LastStoredAlgorithm, wholeRecord(9)));
    EXPECT_EQ(storedImage(FIFOClass::LastStoredAlgorithm), wholeRecord(9));
    EXPECT_EQ(status.Caption(), "Received: Algorithm 2560");
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(AlgorithmReceptions, AWrongSizeDuringAReceptionStopsItWithoutStoring)
{
    StaticText status;
    ProgressBar progress;
    QTimer timer;
    fifo().StartRec(200, 0, 0, &status, &progress, &timer);
    backend.clearSent();

    receive(storedReply(1).left(40) + hex("00f7"));
    EXPECT_EQ(dialogs.messages, QStringList{"Expected size : 40 Received: 41"});
    EXPECT_TRUE(storedImage(1).isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty()) << "the reception waits at that item";
    EXPECT_EQ(progress.Value(), 0);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(AlgorithmReceptions, AReplyThatGivesNoWholeAlgorithmLeavesTheStoredOneAsItWas)
{
    // Replies of the right size whose data does not unpack to an algorithm:
    // a byte with its top bit set inside the packed data, and a reply whose
    // last data byte stands where its F7 belongs (29 packed bytes, 25 data
    // bytes).
    QByteArray highBit = storedReply(7);
    highBit[20] = char(0x85);
    QByteArray noEnd = storedReply(7);
    noEnd[noEnd.size() - 1] = 0x01;
    const struct {
        const char* name;
        QByteArray message;
    } cases[] = {{"byte above 7F", highBit}, {"no closing F7", noEnd}};

    for (const auto& c : cases) {
        Declaration_Module::NQ4OBJ->Alg[7].DATA = wholeRecord(0x33);
        StaticText status;
        ProgressBar progress;
        QTimer timer;
        fifo().StartRec(200, 0, 0, &status, &progress, &timer);
        ASSERT_EQ(c.message.size(), 41) << c.name;
        receive(c.message);
        EXPECT_EQ(progress.Value(), 7) << c.name << ": the reply reached the store";
        EXPECT_EQ(storedImage(7), wholeRecord(0x33)) << c.name;
    }
    // A good reply still replaces it.
    receive(storedReply(7, wholeRecord(0x44)));
    EXPECT_EQ(storedImage(7), wholeRecord(0x44));
}

TEST_F(AlgorithmReceptions, ADamagedStoredAlgorithmNeverReachesTheEditedLayer)
{
    Declaration_Module::CUR_CHANNEL = 4;
    Declaration_Module::CUR_LAYER = 6;
    receive(editReply(4, 6, wholeRecord(0x22)));
    StaticText status;
    ProgressBar progress;
    QTimer timer;
    fifo().StartRec(201, 0, 0, &status, &progress, &timer);
    fifo().RequestOne(201, 9);
    QByteArray damaged = storedReply(9);
    damaged[20] = char(0x85);
    receive(damaged);
    EXPECT_EQ(program(4).AlgData(6), MIDI_codec_Module::Data_Pack(wholeRecord(0x22)));
    EXPECT_EQ(layer(4, 6).A[0], 0x22);
    EXPECT_TRUE(storedImage(9).isEmpty());
}

// Each field of a received record at the last value it allows and one past
// it: a stored algorithm asked for alone, and the layer's own, are taken
// only when every field holds what the record allows there. One that does
// not changes nothing (the store, the layer, the diagram) and is named, in
// the words of any object a reception could not read.
TEST_F(AlgorithmReceptions, EveryFieldOfAReceivedAlgorithmIsHeldToWhatItsRecordAllows)
{
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_LAYER = 1;
    const QString notWhole = QStringLiteral(" could not be read from the keyboard (its data is not laid out whole); the "
                                            "editor's copy is kept as it was.");
    for (const algorithm_fixture::FieldCase& c : algorithm_fixture::FieldCases) {
        SCOPED_TRACE(c.field);
        const QByteArray record = algorithm_fixture::withField(c);
        Declaration_Module::NQ4OBJ->Alg[9].DATA = wholeRecord(0x33);
        receive(editReply(2, 1, wholeRecord(0x22)));
        dialogs.messages.clear();
        const AlgControl* diagram = Alg_Fun_Module::AlgCnt.get();

        StaticText status;
        ProgressBar progress;
        QTimer timer;
        fifo().StartRec(201, 0, 0, &status, &progress, &timer);
        fifo().RequestOne(201, 9);
        receive(storedReply(9, record));
        receive(editReply(2, 1, record));

        if (c.whole) {
            EXPECT_EQ(storedImage(9), record);
            EXPECT_EQ(program(2).AlgData(1), MIDI_codec_Module::Data_Pack(record));
            EXPECT_EQ(layer(2, 1).A[std::size_t(c.at)], c.value);
            EXPECT_TRUE(dialogs.messages.isEmpty());
        } else {
            EXPECT_EQ(storedImage(9), wholeRecord(0x33));
            EXPECT_EQ(program(2).AlgData(1), MIDI_codec_Module::Data_Pack(wholeRecord(0x22)));
            EXPECT_EQ(layer(2, 1).A[0], 0x22);
            EXPECT_EQ(Alg_Fun_Module::AlgCnt.get(), diagram) << "the diagram stays";
            EXPECT_EQ(dialogs.messages,
                      (QStringList{"Algorithm 9" + notWhole, "The algorithm of Layer 2" + notWhole}));
        }
    }
}

TEST_F(AlgorithmReceptions, AStoredAlgorithmDuringAnotherKindOfReceptionIsLeftAlone)
{
    StaticText status;
    ProgressBar progress;
    QTimer timer;
    fifo().StartRec(300, 0, 0, &status, &progress, &timer);
    receive(storedReply(7));
    EXPECT_TRUE(storedImage(7).isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(layer(0, 0).AlgType, 0);
}

} // namespace
