// The editor's real requests, sends and parameter messages against the
// emulator over the virtual back end: what the editor sends reaches the
// emulator as messageSent, the answers come back queued through the
// instrument input and are stored by the editor's receive engine.
#include "app/StartUpOrder.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "device/NRPN_Module_Layer.h"
#include "device/NRPN_Module_Program.h"
#include "device/Sent_Module.h"
#include "device/Write_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/MasterClass.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"
#include "emulator/EmulatorTesting.h"
#include "support/ClearedNumbers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;

using emulator_testing::hex;

using emulator_testing::waitFor;

// Lets every queued reply, and every request it leads to, play out.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

QList<QByteArray> sysexOnly(const QList<QByteArray>& messages)
{
    QList<QByteArray> out;
    for (const QByteArray& m : messages)
        if (!m.isEmpty() && uchar(m[0]) == 0xF0)
            out.append(m);
    return out;
}

class EditorConversation : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        Declaration_Module::MasterTab_Win = 0;
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        NRPN_Module::Reset_NRPNs();
        Global_Module::offline = false;
        Global_Module::Force_Quit = false;
        StartUpOrder::Reset();
        StartUpOrder::SetQuitAction([this] { ++quitRequests; });
        emulator.attach(backend);
    }
    void TearDown() override
    {
        StartUpOrder::Reset();
        MIDI_Module::setBackend(nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4MASTER.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        MIDI_Module::ON_START_Sequence = 0;
        Global_Module::offline = false;
        Global_Module::Force_Quit = false;
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
    int quitRequests = 0;
};

TEST_F(EditorConversation, StartUpChainRunsFromIdentityToTheVolumeAndPanBlock)
{
    // Recognisable master content: the SysEx ID byte of the MIDI block and
    // the user level of the edit block.
    emulator.keyboard().block({4, 0, 0, 0, 0}).data[62] = 5;
    emulator.keyboard().block({4, 0, 0, 2, 0}).data[889] = 2;

    MIDI_Module::POLL();
    ASSERT_TRUE(waitFor([] { return MIDI_Module::ON_START_Sequence == 404; }));
    ASSERT_TRUE(waitFor([] { return !Declaration_Module::NQ4MASTER->VolpData.isEmpty(); }));
    settle();

    // 101 -> 202 -> 303 -> 404: identity, then one master request per reply.
    const QList<QByteArray> expected{
        hex("f07e7f0601f7"),
        hex("f07d0a0200 04 00 00 00 00 00 00 f7"),
        hex("f07d0a0200 04 00 00 00 02 00 00 f7"),
        hex("f07d0a0200 04 00 00 00 03 00 00 f7"),
        // The volume and pan block names the program channel 1 plays; its
        // edit buffer's common block names what it holds.
        hex("f07d0a0200 02 00 00 00 00 00 00 f7"),
    };
    EXPECT_EQ(sysexOnly(emulator.received), expected);
    EXPECT_EQ(MIDI_Module::ConnectionStatus, " Zaltrove RT9 OS Software version: 1.02");
    EXPECT_TRUE(Global_Module::offline) << "the connection flag";

    // The editor's master object holds the emulator's blocks.
    const MasterClass& master = *Declaration_Module::NQ4MASTER;
    EXPECT_EQ(master.DAT_M, emulator.keyboard().block({4, 0, 0, 0, 0}).data);
    EXPECT_EQ(master.DAT_E, emulator.keyboard().block({4, 0, 0, 2, 0}).data);
    EXPECT_EQ(master.read_Master(205), 2);
    const auto volp = std::find_if(emulator.replied.begin(), emulator.replied.end(), [](const QByteArray& m) {
        return m.size() > 12 && m[5] == 4 && m[9] == 3;
    });
    ASSERT_NE(volp, emulator.replied.end());
    EXPECT_EQ(master.VolpData, volp->mid(12));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(EditorConversation, ProgramBlocksPassTheEditorsSizeChecksAndAWrongSizeIsReported)
{
    QByteArray layer(318, '\0');
    layer[0] = 36;  // somewhere to see it arrive
    layer[100] = 99;
    emulator.keyboard().block({2, 0, 3, 1, 2}).data = layer;
    emulator.keyboard().setLayerCount(0, 3, 3);

    DumpReq_Module::ASK_PROGRAM_COMM(0, 3);
    DumpReq_Module::ASK_PROGRAM_DW6(0, 3);
    DumpReq_Module::ASK_PROGRAM_LAYER(0, 3, 2);
    DumpReq_Module::ASK_ALG(0, 3, 2);
    ASSERT_TRUE(waitFor([this] { return emulator.replied.size() == 4; }));
    settle();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "no size report: " << dialogs.messages.join('\n').toStdString();
    NQ4ProgClass& program = *Program_Banks_Module::NQ4EDIT[3];
    EXPECT_EQ(program.ProgramName(), "Init 4");
    EXPECT_EQ(program.DAT_C.size(), 133);
    EXPECT_EQ(program.DAT_K.size(), 92);

    // The editor sends the layer back as it holds it: the emulator takes it
    // unchanged and acknowledges it with status 0.
    emulator.keyboard().block({2, 0, 3, 1, 2}).data = QByteArray(318, '\0');
    Sent_Module::Send_Edit_Layer(3, 2, {}, 1);
    ASSERT_TRUE(waitFor([this] { return emulator.replied.size() == 5; }));
    EXPECT_EQ(emulator.replied.last(), hex("f07d0a0200 02 00 00 03 01 02 00 f7"));
    // Exactly what the editor sent (it rebuilds a few derived bytes of its
    // own), with the byte that came from the keyboard still in it.
    const QByteArray sent = sysexOnly(emulator.received).last();
    EXPECT_EQ(emulator.keyboard().block({2, 0, 3, 1, 2}).data, wire::unpack(sent.mid(12)));
    EXPECT_EQ(emulator.keyboard().block({2, 0, 3, 1, 2}).data.at(100), 99);

    // A common block one byte too long: the editor names both sizes.
    emulator.faults.wrongSizeNext = 1;
    DumpReq_Module::ASK_PROGRAM_COMM(0, 3);
    ASSERT_TRUE(waitFor([this] { return !dialogs.messages.isEmpty(); }));
    EXPECT_EQ(dialogs.messages, QStringList{"Expected size : 184 Received: 185"});
}

TEST_F(EditorConversation, AStoreFromTheEditorIsKeptUnderItsNumberAndName)
{
    const QByteArray name = "Warm Pad";
    Write_Module::Write_Prog_Obj(name, 3, 1030);
    ASSERT_TRUE(waitFor([this] { return emulator.replied.size() == 1; }));
    EXPECT_EQ(emulator.replied.last(), hex("f07d0a0200 02 08 06 03 00 00 00 f7"));
    EXPECT_EQ(emulator.keyboard().nameOf({2, 1030, 32, 0, 0}), name);
    EXPECT_TRUE(emulator.keyboard().isUserObject(2, 1030));

    // Refused on demand: the 13-byte reply carries the refusal code.
    emulator.faults.refuseNextStore = true;
    Write_Module::Write_Prog_Obj("Other", 3, 1031);
    ASSERT_TRUE(waitFor([this] { return emulator.replied.size() == 2; }));
    EXPECT_EQ(emulator.replied.last(), hex("f07d0a0200 02 08 07 03 00 00 08 f7"));
    EXPECT_FALSE(emulator.keyboard().isUserObject(2, 1031));
}

TEST_F(EditorConversation, ParameterMessagesChangeTheEmulatorsEditBuffer)
{
    // Values as the program editing logic stores them; the keyboard gets
    // the range down negated (and keeps it as edited) and the output gain as
    // a signed byte.
    const struct {
        int parameter;
        int stored;
        int byte;
        int expected;
    } cases[] = {
        {37, 7, 37, 7},       // "Pitch Bend Range Up"
        {53, -12, 53, 0xF4},  // "Pitch Bend Range Dn": sent as 12, kept as -12
        {55, -96, 55, 160},   // "Out Gain": -96 in one byte
        {63, 20, 63, 20},     // common ASR "Delay"
        {73, 5, 73, 5},       // common LFO "Max Rate"
        {83, 1, 83, 1},       // insert slot: output flags
        {86, 110, 86, 110},   // insert slot: aux 1 "Send"
        {87, 120, 87, 120},   // insert slot: aux 2 "Send"
        {90, 3, 90, 3},       // the aux 1 send's "Mod:" source
        {98, 30, 98, 30},     // aux 1 slot: parameter 2
        {110, 9, 110, 9},     // aux 2 slot: parameter 2
    };
    NQ4ProgClass& program = *Program_Banks_Module::NQ4EDIT[2];
    for (const auto& c : cases) {
        program.CMN_E[std::size_t(c.parameter)] = c.stored;
        ASSERT_TRUE(NRPN_Module::Send_NRPN_Prg(2, 0, c.parameter, c.stored)) << c.parameter;
    }
    const QByteArray common = emulator.keyboard().block({2, 0, 2, 0, 0}).data;
    for (const auto& c : cases)
        EXPECT_EQ(uchar(common[c.byte]), c.expected) << c.parameter;
    // The address cache cut later messages short; the emulator kept up.
    EXPECT_LT(emulator.received.size(), 7 * int(std::size(cases)));
    // Other channels' edit buffers are untouched.
    EXPECT_EQ(emulator.keyboard().block({2, 0, 3, 0, 0}).data, QByteArray(133, '\0'));
}

// The keyboard's layer record and the editor's are written by two separate
// hands: every layer parameter message the editor sends leaves the emulator's
// record exactly as the editor's own collection of the same values makes it.
TEST_F(EditorConversation, LayerParameterMessagesLeaveTheRecordTheEditorWouldCollect)
{
    Program_Banks_Module::SetLayerMap();
    // Bits no parameter owns, and a timbre shift for transpose and coarse
    // pitch to be kept against.
    QByteArray record(318, '\0');
    record[4] = char(0xC0);     // above the two velocities
    record[6] = char(0x80);     // above the pedal switches
    record[7] = char(0x40);     // between the switch bits
    record[19] = char(0xA0);    // above the pan table
    record[62] = char(0x0E);    // above the amp envelope mode
    record[141] = char(0x41);   // around the alternate method
    record[159] = char(0x39);   // around the playback mode
    record[146] = 3;            // timbre shift
    record[132] = char(-5);     // transpose -2 kept as -5
    record[148] = 7;            // coarse pitch 4 kept as 7
    record[300] = 'N';
    for (int function : {163, 185, 229, 251})
        record[function] = 60;  // a function code the editor reads back as it is
    emulator.keyboard().block({2, 0, 1, 1, 1}).data = record;
    emulator.keyboard().setLayerCount(0, 1, 2);
    LayerIntClass& layer = Program_Banks_Module::NQ4EDIT[1]->LAY_X[1];
    layer.SETLayer(1, 1, record);
    ASSERT_EQ(layer.DAT_L[2], -2);
    ASSERT_EQ(layer.DAT_L[218], 4);

    const struct {
        int id;
        int value;
    } edits[] = {
        {19, -63},  {20, -1},   {106, 36},  {107, 96},  {10, 5},    {11, 2},    {17, 9},    {22, 1},
        {25, 1},    {27, 1},    {13, 1},    {21, 1},    {12, 2},    {14, 4},    {15, 20},   {16, 90},
        {83, 7},    {84, 9},    {88, 33},   {94, 12},   {121, 5},   {119, 44},  {101, -4},  {97, 120},
        {105, 64},  {41, 1},    {124, -20}, {136, 130}, {141, -3},  {138, 200}, {143, 99},  {131, -128},
        {28, 200},  {35, -50},  {144, 10},  {43, 5},    {42, 3},    {66, 255},  {75, 31},   {2, 12},
        {7, 5},     {218, -7},  {219, 50},  {227, 140}, {3, -30},   {1, 700},   {0, 1025},  {5, 1},
        {9, 77},    {8, 2},     {300, 1025}, {228, -9}, {301, 3},   {76, 100},  {80, -60},  {212, 6},
        {216, -100}, {320, 2},  {79, 63},   {323, -10}, {325, 1},   {326, -64}, {275, 1},   {290, 1},
        {277, 300}, {279, 50},  {293, 1},   {278, 127}, {280, 2},   {281, 3},   {283, 4},
    };
    for (const auto& e : edits) {
        layer.DAT_L[std::size_t(e.id)] = e.value;
        ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(1, 1, e.id, e.value)) << e.id;
    }
    const QByteArray keyboard = emulator.keyboard().block({2, 0, 1, 1, 1}).data;
    const QByteArray editor = std::as_const(layer).Collect_Layer(1, 1);
    ASSERT_EQ(keyboard.size(), 318);
    for (int at = 0; at < 318; ++at)
        EXPECT_EQ(uchar(keyboard[at]), uchar(editor[at])) << "record byte " << at;
    // A few by hand, so a fault both hands share still shows.
    EXPECT_EQ(uchar(keyboard[1]), 129) << "enable minimum -63";
    EXPECT_EQ(uchar(keyboard[4]), 0xC0 + 8 * 2 + (7 - 5)) << "velocities";
    EXPECT_EQ(uchar(keyboard[49]), 185) << "LFO 2 minimum rate -4";
    EXPECT_EQ(uchar(keyboard[85]), 200) << "an envelope time above 127";
    EXPECT_EQ(int(qint8(keyboard[132])), 12 - 5) << "transpose kept without the new timbre shift";
    EXPECT_EQ(int(qint8(keyboard[148])), -7 + 5) << "coarse pitch kept with it";
    EXPECT_EQ(uchar(keyboard[158]), 4);
    EXPECT_EQ(uchar(keyboard[160]), 1);
    EXPECT_EQ(uchar(keyboard[159]), 0x39 + 2 * 2) << "playback mode in bits 1 and 2";
    EXPECT_EQ(uchar(keyboard[222]), 255);
    EXPECT_EQ(uchar(keyboard[223]), 246);
    EXPECT_EQ(uchar(keyboard[279]), 50 + 128);
    EXPECT_EQ(keyboard[300], 'N') << "the name is no parameter's";

    // An algorithm block slot (block C, slot 6) travels as a signed byte.
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(1, 1, 236, 200));
    EXPECT_EQ(uchar(emulator.keyboard().block({2, 0, 1, 1, 1}).data[229 + 1 + 6]), 200);

    // Layer 0 and other channels are untouched; a layer the program does not
    // have is only recorded.
    EXPECT_EQ(emulator.keyboard().block({2, 0, 1, 1, 0}).data, QByteArray(318, '\0'));
    EXPECT_EQ(emulator.keyboard().block({2, 0, 2, 1, 1}).data, QByteArray(318, '\0'));
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(1, 5, 76, 100));
    EXPECT_FALSE(emulator.keyboard().contains({2, 0, 1, 1, 5}));
    using A = KeyboardState::ParameterAddress;
    EXPECT_EQ(emulator.keyboard().parameters.value(A{1, 2, 5, 11, 0, 1}, -999), 100);
}

TEST_F(EditorConversation, AnNQ4AnswersAndTheEditorSaysWhyAndQuits)
{
    emulator.setModel(Model::NQ4);
    MIDI_Module::POLL();
    ASSERT_TRUE(waitFor([this] { return quitRequests > 0; }));
    settle();
    EXPECT_EQ(dialogs.messages, QStringList{"This vesion will not work correctly with the NQ4."});
    EXPECT_TRUE(Global_Module::Force_Quit);
    EXPECT_EQ(quitRequests, 1);
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101) << "no master request follows";
    EXPECT_EQ(sysexOnly(emulator.received), QList<QByteArray>{hex("f07e7f0601f7")});
}

} // namespace
