// The editor's real requests, sends and parameter messages against the
// emulator over the virtual back end: what the editor sends reaches the
// emulator as messageSent, the answers come back queued through the
// instrument input and are stored by the editor's receive engine.
#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "device/NRPN_Module_Program.h"
#include "device/Sent_Module.h"
#include "device/Write_Module.h"
#include "main/Program_Banks_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/MasterClass.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;

QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

template<typename F>
bool waitFor(F condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return condition();
}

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
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        ASSERT_TRUE(backend.openInstrumentInput(QStringLiteral("RT9 Virtual Out")));
        MIDI_Module::setBackend(&backend);
        // The instrument input's road into the editor.
        QObject::connect(&backend, &MidiBackend::instrumentPacket, &backend,
                         [](const QByteArray& packet) { NQ4_MIDI_Module::SysexFilter(packet); });
        NQ4_MIDI_Module::MIDImex.clear();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        Declaration_Module::MasterTab_Win = 0;
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        NRPN_Module::Reset_NRPNs();
        Global_Module::offline = false;
        Global_Module::Force_Quit = false;
        FIFOClass::QuitEditor = [this] { ++quitRequests; };
        emulator.attach(backend);
    }
    void TearDown() override
    {
        FIFOClass::QuitEditor = nullptr;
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
    };
    EXPECT_EQ(sysexOnly(emulator.received), expected);
    EXPECT_EQ(MIDI_Module::ConnectionStatus, " Zaltrove RT9 OS Software version: 1.02");
    EXPECT_TRUE(Global_Module::offline) << "the connection flag";

    // The editor's master object holds the emulator's blocks.
    const MasterClass& master = *Declaration_Module::NQ4MASTER;
    EXPECT_EQ(master.DAT_M, emulator.keyboard().block({4, 0, 0, 0, 0}).data);
    EXPECT_EQ(master.DAT_E, emulator.keyboard().block({4, 0, 0, 2, 0}).data);
    EXPECT_EQ(master.read_Master(205), 2);
    EXPECT_EQ(master.VolpData, emulator.replied.last().mid(12));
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
    // the range down negated and the output gain as a signed byte.
    const struct {
        int parameter;
        int stored;
        int byte;
        int expected;
    } cases[] = {
        {37, 7, 37, 7},       // "Pitch Bend Range Up"
        {53, -12, 53, 12},    // "Pitch Bend Range Dn", sent negated
        {55, -96, 55, 160},   // "Out Gain": -96 in one byte
        {63, 20, 63, 20},     // common ASR "Delay"
        {73, 5, 73, 5},       // common LFO "Max Rate"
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
