// Keyboard commands byte for byte, with the state each one records first.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/Master_Module.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "device/Opcode_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"

#include "ControlRuns.h"
#include "DeviceWire.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ControlRuns;
using namespace Master_Module;

using device_wire::Header;

// Five bytes are replaced by five, so the image keeps the asked size and a test can sit right on a
// length limit. The fill letter tells one image from another in a comparison.
QByteArray filledImage(int size, char fill)
{
    QByteArray bytes(size, fill);
    bytes.replace(0, 5, "Multi");
    return bytes;
}

// The commands work on global state, so SetUp gives that state known values and points MIDI output
// at a virtual backend whose record of sent messages the tests compare. TearDown undoes this, as
// the globals outlive the fixture.
class KeyboardCommands : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        Model_Module::SetRT9();
        // A failed open ends SetUp before the module is given the backend. GoogleTest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        NQ4_Program_Setup_Module::InitializeNQ4Class();
        Declaration_Module::CUR_CHANNEL = 0;
        Opcode_Module::Clear_ACK();
        // The last address sent is remembered here, and a later message leaves out address
        // controls that have not changed. Left over from another test, it would shorten the first
        // message of this one.
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = 0;
        NRPN_Module::NRPN_3 = NRPN_Module::NRPN_4 = NRPN_Module::NRPN_5 = 0;
        NQ4_MIDI_Module::CC_DATA = {};
    }
    void TearDown() override
    {
        // The module holds a plain pointer to a member of this fixture, so it is dropped before
        // the fixture is destroyed.
        MIDI_Module::setBackend(nullptr);
        Opcode_Module::Clear_ACK();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4SET.reset();
    }

    QList<QByteArray> sysex(const char* afterHeader) const
    {
        return {Header + QByteArray::fromHex(afterHeader)};
    }

    VirtualMidiBackend backend;
};

TEST_F(KeyboardCommands, SystemExclusiveCommands)
{
    // Program, multi and preset numbers travel as two data bytes of seven bits, high part first:
    // program 200 is 1 * 128 + 72, sent as 01 48, and multi 5120 is 40 * 128, sent as 28 00. A
    // small number still takes both bytes, so preset 127 is 00 7f. Program 16383 fills both bytes,
    // and 16384 is refused.
    const struct {
        const char* name;
        int currentChannel;
        // Held as a function so that the command runs inside the loop, after CUR_CHANNEL is set;
        // the chain commands take their channel from there and not from an argument.
        std::function<void()> send;
        const char* afterHeader; // empty: nothing is sent
    } cases[] = {
        {"program 200 on channel 3", 0, [] { COM_ChangeProgram(3, 200); }, "20030148f7"},
        {"program 0 on channel 0", 0, [] { COM_ChangeProgram(0, 0); }, "20000000f7"},
        {"program 16383 on channel 15", 0, [] { COM_ChangeProgram(15, 16383); }, "200f7f7ff7"},
        {"program on channel 16", 0, [] { COM_ChangeProgram(16, 5); }, ""},
        {"program on channel -1", 0, [] { COM_ChangeProgram(-1, 5); }, ""},
        {"program -1", 0, [] { COM_ChangeProgram(0, -1); }, ""},
        {"program 16384", 0, [] { COM_ChangeProgram(0, 16384); }, ""},
        {"multi 1025", 0, [] { COM_ChangeSetup(1025); }, "110801f7"},
        {"multi 5120", 0, [] { COM_ChangeSetup(5120); }, "112800f7"},
        {"channel 9", 0, [] { COM_ChangeChannel(9); }, "4009f7"},
        {"channel 128 cannot be a data byte", 0, [] { COM_ChangeChannel(128); }, ""},
        {"which channel", 0, [] { COM_GetChannel(); }, "33f7"},
        {"enter chain 32 on channel 4", 4, [] { COM_FXBOXenter(32); }, "120420f7"},
        {"leave chain 35 on channel 15", 15, [] { COM_FXBOXleave(35); }, "130f23f7"},
        {"insert at 15 of layer chain 0", 2, [] { COM_FXBOXInsert(0, 15); }, "2302000ff7"},
        {"insert at 16", 2, [] { COM_FXBOXInsert(0, 16); }, ""},
        {"delete box 3 of chain 33", 1, [] { COM_FXBOXdelete(33, 3); }, "24012103f7"},
        {"bypass box 0", 0, [] { COM_FXBOXbypass(31, 0); }, "25001f00f7"},
        {"switch box 15 on again", 7, [] { COM_FXBOXunbypass(32, 15); }, "2607200ff7"},
        {"preset 300 into box 2", 3, [] { COM_FXBOXChange(35, 2, 300); }, "48032302022cf7"},
        {"preset 127", 0, [] { COM_FXBOXChange(32, 0, 127); }, "48002000007ff7"},
        {"preset 128", 0, [] { COM_FXBOXChange(32, 0, 128); }, "480020000100f7"},
        {"preset -1 has no number bytes", 0, [] { COM_FXBOXChange(32, 0, -1); }, ""},
        {"a slot above 127 cannot be a data byte", 0, [] { COM_FXBOXenter(200); }, ""},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        Declaration_Module::CUR_CHANNEL = c.currentChannel;
        c.send();
        const QByteArray tail = QByteArray::fromHex(c.afterHeader);
        // A refused case expects an empty list. Without this choice it would expect a message made
        // of the header alone.
        const QList<QByteArray> expected = tail.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{Header + tail};
        EXPECT_EQ(backend.sent(), expected) << c.name;
    }
}

// A selection is stored under the channel it is sent to, whether or not that is the current one. A
// refused selection leaves the stored numbers as they were.
TEST_F(KeyboardCommands, ProgramSelectionRecordsTheProgramAndFollowsOnTheCurrentChannel)
{
    using Declaration_Module::CUR_Prg;
    Declaration_Module::CUR_CHANNEL = 0;

    COM_ChangeProgram(3, 200);
    EXPECT_EQ(CUR_Prg[3], 200);
    EXPECT_EQ(CUR_Prg[0], 1) << "another channel's selection leaves the current channel alone";

    COM_ChangeProgram(0, 57);
    EXPECT_EQ(CUR_Prg[0], 57) << "the main window shows the program just selected, not its neighbour";

    backend.clearSent();
    // The array has an entry past the sixteen channels, so index 16 can be read here. Comparing it
    // before and after shows that a refused channel number does not write into it.
    const int unused = CUR_Prg[16];
    COM_ChangeProgram(16, 9);
    COM_ChangeProgram(0, -4);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(CUR_Prg[16], unused);
    EXPECT_EQ(CUR_Prg[0], 57);
}

TEST_F(KeyboardCommands, MultiSelectionBringsTheStoredMultiIntoTheEditBuffer)
{
    auto& edited = Program_Banks_Module::NQ4SET->DATA;
    auto& multis = Declaration_Module::NQ4OBJ->MultisToWrite();
    const QByteArray before = filledImage(120, 'e');
    edited = before;

    // An empty stored multi: selected, and the edit buffer stays.
    COM_ChangeSetup(1025);
    EXPECT_EQ(backend.sent(), sysex("110801f7"));
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 1025);
    EXPECT_EQ(edited, before);

    // Too short to be a multi: ignored by the edit buffer.
    multis[7].DATA = filledImage(99, 's');
    COM_ChangeSetup(7);
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 7);
    EXPECT_EQ(edited, before);

    // 100 bytes are accepted where 99 were ignored, which puts the limit between the two.
    multis[8].DATA = filledImage(100, 'm');
    COM_ChangeSetup(8);
    EXPECT_EQ(edited, multis[8].DATA);

    multis[5120].DATA = filledImage(300, 'z');
    COM_ChangeSetup(5120);
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 5120);
    EXPECT_EQ(edited, multis[5120].DATA);
}

TEST_F(KeyboardCommands, MultiNumbersOutsideTheStoreChangeNothing)
{
    Program_Banks_Module::NQ4SET->DATA = filledImage(120, 'e');
    // The limit is the store and not the wire: 5121 and 16383 would still fit in two seven-bit
    // bytes, yet they are refused just like -1 and 16384.
    for (int number : {-1, 5121, 8192, 16383, 16384}) {
        backend.clearSent();
        Declaration_Module::CUR_SetNo = 12;
        COM_ChangeSetup(number);
        EXPECT_TRUE(backend.sent().isEmpty()) << number;
        EXPECT_EQ(Declaration_Module::CUR_SetNo, 12) << number;
        EXPECT_EQ(Program_Banks_Module::NQ4SET->DATA, filledImage(120, 'e')) << number;
    }
}

TEST_F(KeyboardCommands, BoxInsertRegistersTheChainRequestBeforeSending)
{
    using namespace Opcode_Module;
    Declaration_Module::CUR_CHANNEL = 5;

    // A deletion's re-read was waiting; the insert replaces it.
    Register_ACK(3011, 11, 1030);
    COM_FXBOXInsert(32, 3);
    EXPECT_EQ(backend.sent(), sysex("23052003f7"));
    EXPECT_EQ(ACK_OPCODE, 1301);
    EXPECT_EQ(ACK_LayerPlus, 32);
    EXPECT_EQ(ACK_BoxPos, 3);
    // The keyboard acknowledges the command under its code; the
    // acknowledgement of a chain send (type 13) is not the insert's.
    EXPECT_TRUE(ACK_Matches(0, 0x23));
    EXPECT_TRUE(ACK_Matches(5, 0x23)) << "the command's acknowledgement names no stored object";
    EXPECT_FALSE(ACK_Matches(0, 13));

    COM_FXBOXInsert(7, 15);
    EXPECT_EQ(ACK_OPCODE, 1301);
    EXPECT_EQ(ACK_LayerPlus, 7);
    EXPECT_EQ(ACK_BoxPos, 15);

    // Nothing leaves, so nothing is registered.
    for (int position : {16, 100, -1}) {
        // The inserts above left 1301 registered, so without this clear the check for 0 would fail
        // even when nothing new is registered.
        Clear_ACK();
        backend.clearSent();
        COM_FXBOXInsert(32, position);
        EXPECT_TRUE(backend.sent().isEmpty()) << position;
        EXPECT_EQ(ACK_OPCODE, 0) << position;
    }
    Clear_ACK();
    COM_FXBOXInsert(300, 1);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(ACK_OPCODE, 0);
}

TEST_F(KeyboardCommands, OtherChainCommandsRegisterNoFollowUp)
{
    COM_FXBOXenter(32);
    COM_FXBOXdelete(32, 1);
    COM_FXBOXbypass(32, 1);
    COM_FXBOXunbypass(32, 1);
    COM_FXBOXChange(32, 1, 300);
    COM_FXBOXleave(32);
    // Six messages prove that none of the commands was refused; otherwise the 0 below could simply
    // mean that nothing was sent.
    EXPECT_EQ(backend.sent().size(), 6);
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
}

TEST_F(KeyboardCommands, AlgorithmCommandsArePage11Messages)
{
    // The fifth number of full is the stage plus one, so stage 0 goes out as 1 and stage 3 as 4;
    // commands without a stage send 0 there. For inputs and outputs, direction 1 becomes +1 and 0
    // becomes -1, and the other directions tried are refused, while a connection step is sent as
    // given.
    const struct {
        const char* name;
        std::function<void()> send;
        Controls expected;
    } cases[] = {
        {"enter", [] { COM_ALGEnter(2, 5); }, full(2, 11, 5, 0, 0, 6, 0)},
        {"save as algorithm 300", [] { COM_ALGSave(2, 5, 300); }, full(2, 11, 5, 0, 0, 7, 300)},
        {"leave", [] { COM_ALGLeave(15, 31); }, full(15, 11, 31, 0, 0, 8, 0)},
        {"one input more at stage 0", [] { AL_Input_no(0, 1, 0, 1); }, full(0, 11, 1, 0, 1, 1, 1)},
        {"one input fewer at stage 3", [] { AL_Input_no(0, 1, 3, 0); }, full(0, 11, 1, 0, 4, 1, -1)},
        {"input direction 5", [] { AL_Input_no(0, 1, 0, 5); }, {}},
        {"input direction -1", [] { AL_Input_no(0, 1, 0, -1); }, {}},
        {"one output more at stage 2", [] { AL_Output_no(3, 0, 2, 1); }, full(3, 11, 0, 0, 3, 3, 1)},
        {"one output fewer at stage 0", [] { AL_Output_no(3, 0, 0, 0); }, full(3, 11, 0, 0, 1, 3, -1)},
        {"output direction 2", [] { AL_Output_no(3, 0, 0, 2); }, {}},
        {"output mode", [] { AL_Out_Mode(1, 4, 1); }, full(1, 11, 4, 0, 0, 4, 1)},
        {"connection -1 at stage 1", [] { AL_Connect_no(1, 4, 1, -1); }, full(1, 11, 4, 0, 2, 5, -1)},
        {"connection +1 at stage 3", [] { AL_Connect_no(1, 4, 3, 1); }, full(1, 11, 4, 0, 4, 5, 1)},
    };
    for (const auto& c : cases) {
        // Enter and save share an address, so without this reset the second would go out without
        // its address controls and would not match the full message.
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
        c.send();
        EXPECT_EQ(asControls(backend.sent()), c.expected) << c.name;
    }
}

TEST_F(KeyboardCommands, AlgorithmEditingSendsOnlyTheAddressThatChanged)
{
    COM_ALGEnter(0, 1);
    AL_Input_no(0, 1, 0, 1);
    AL_Input_no(0, 1, 2, 1);
    AL_Output_no(0, 1, 2, 0);
    AL_Connect_no(0, 2, 2, 1);
    // Stage 2 changes control 113 to 3, and the output command at the same stage then needs no
    // address control before its tail. A new value on 111 makes 112 and 113 go out again, although
    // they still hold 0 and 3.
    const Controls expected = full(0, 11, 1, 0, 0, 6, 0)
                              + Controls{cc(0, 113, 1)} + tail(0, 1, 1)
                              + Controls{cc(0, 113, 3)} + tail(0, 1, 1)
                              + tail(0, 3, -1)
                              + Controls{cc(0, 111, 2), cc(0, 112, 0), cc(0, 113, 3)} + tail(0, 5, 1);
    EXPECT_EQ(asControls(backend.sent()), expected);
}

TEST_F(KeyboardCommands, ModeSwitchAlwaysCarriesItsWholeAddress)
{
    // Program mode, then multi mode, then program mode again: each message
    // is whole although the address has not changed in between.
    COM_Mode(0);
    COM_Mode(1);
    COM_Mode_Trv(0);
    // Written out control by control so that the layout is also checked without the full helper.
    // The value is sent with 8192 added: 1 becomes 8193, which is 64 * 128 + 1, hence 64 on 118
    // and 1 on 119.
    const Controls literal = {cc(0, 110, 12), cc(0, 111, 0), cc(0, 112, 0), cc(0, 113, 0),
                              cc(0, 114, 11), cc(0, 118, 64), cc(0, 119, 1)};
    EXPECT_EQ(asControls(backend.sent()),
              literal + full(0, 12, 0, 0, 0, 11, 2) + full(0, 12, 0, 0, 0, 11, 1));

    // Song mode sends nothing, yet the next parameter message repeats its
    // whole address.
    backend.clearSent();
    COM_Mode(2);
    EXPECT_TRUE(backend.sent().isEmpty());
    NRPN_Module::Send_NRPN_Any(0, 12, 0, 0, 0, 11, 2);
    EXPECT_EQ(asControls(backend.sent()), full(0, 12, 0, 0, 0, 11, 2));

    backend.clearSent();
    // -1 and 3 lie just outside the modes 0 to 2.
    COM_Mode(-1);
    COM_Mode(3);
    EXPECT_TRUE(backend.sent().isEmpty());
}

} // namespace
