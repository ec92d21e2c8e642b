// A stored program sent by the editor lands in the keyboard: the dump form
// into an edit buffer or a stored number, read back by the emulator's own
// framing and codec, and the object form through the object server.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"
#include "emulator/Wire.h"
#include "model/ProgramImageFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"
#include "emulator/EmulatorTesting.h"
#include "support/ClearedNumbers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using ProgramImageFixture::Program;

QByteArray nameField(const QByteArray& name) { return name + QByteArray(20 - name.size(), '\0'); }

Program program(const QByteArray& name, int layers, bool organ = false)
{
    ProgramImageFixture::Options o;
    o.layers = layers;
    o.organ = organ;
    Program p = ProgramImageFixture::build(o);
    p.name = nameField(name);
    p.image.replace(0, 20, p.name);
    return p;
}

ObjProgramClass objectOf(const QByteArray& image)
{
    ObjProgramClass object;
    object.DATA = image;
    return object;
}

using emulator_testing::waitFor;

// What the keyboard holds of a program at number (0: the channel's edit
// buffer), compared block by block with the program that was sent.
void expectProgramHeld(KeyboardState& keyboard, int number, int source, const Program& p, bool organ)
{
    const auto at = [&](int part, int index) { return wire::Address{2, number, source, part, index}; };
    EXPECT_EQ(keyboard.block(at(0, 0)).name, p.name);
    EXPECT_EQ(keyboard.block(at(0, 0)).data, p.common);
    const int layers = organ ? 1 : int(p.layers.size());
    for (int i = 0; i < layers; ++i)
        EXPECT_EQ(keyboard.block(at(1, i)).data, p.layers[std::size_t(i)]) << "layer " << i;
    EXPECT_EQ(keyboard.layerCount(number, source), layers) << "the zero layer ends the layers";
    EXPECT_EQ(keyboard.block(at(2, 0)).data, organ ? p.organ : QByteArray(92, '\0'));
    EXPECT_EQ(keyboard.payloadBlock(at(4, 0)), std::optional<QByteArray>(p.info));
    EXPECT_EQ(keyboard.payloadBlock(at(5, 0)), std::optional<QByteArray>(p.vps));
}

} // namespace

// The queued messages handed to the emulator one by one: each is accepted
// and the blocks land where the address says.
TEST(ProgramDumpReception, EveryQueuedMessageIsAcceptedAndItsBlockLands)
{
    Model_Module::SetRT9();
    Emulator emulator;
    QList<QByteArray> replies;
    emulator.send = [&](const QByteArray& m) { replies.append(m); };

    const struct {
        const char* what;
        Program program;
        int number, channel, source;
        bool organ;
    } cases[] = {
        {"three layers into stored program 130", program("Grand", 3), 130, 9, 32, false},
        {"five layers into channel 5's edit buffer", program("Pad", 5), 0, 5, 5, false},
        {"32 layers into stored program 2048", program("Full", 32), 2048, 0, 32, false},
        {"an organ program with 3 layers in its image", program("Drawbars", 3, true), 1025, 0, 32, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A program held there before with more layers than the new one.
        emulator.keyboard().setLayerCount(c.number, c.source, 32);
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        objectOf(c.program.image).Spool_PRG(c.number, c.channel);
        const QList<QByteArray> messages = Write_Module::SendSpool->Item;
        ASSERT_FALSE(messages.isEmpty());

        replies.clear();
        for (const QByteArray& m : messages)
            emulator.receive(m);
        ASSERT_TRUE(waitFor([&] { return replies.size() == messages.size(); }));
        for (qsizetype i = 0; i < replies.size(); ++i) {
            const std::optional<wire::Dump> reply = wire::parseDump(replies[i]);
            ASSERT_TRUE(reply) << i;
            EXPECT_EQ(reply->opcode, wire::Accepted) << "message " << i;
            EXPECT_EQ(reply->address.number, c.number);
            EXPECT_EQ(reply->address.source, c.source);
        }
        expectProgramHeld(emulator.keyboard(), c.number, c.source, c.program, c.organ);
    }
    Write_Module::SendSpool.reset();
}

// The editor's whole road: the queue sends, the emulator answers over the
// virtual back end, the receive engine takes each acknowledgement and the
// queue sends the next message.
class ProgramSendToKeyboard : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited = std::make_unique<NQ4ProgClass>();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        emulator.attach(backend);
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited.reset();
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
};

TEST_F(ProgramSendToKeyboard, SendEditFillsTheChannelsEditBuffer)
{
    const Program grand = program("Grand", 3);
    emulator.keyboard().setLayerCount(0, 4, 6);

    objectOf(grand.image).Send_EDIT(4);
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));

    EXPECT_EQ(emulator.received.size(), 8);
    for (const QByteArray& reply : emulator.replied)
        EXPECT_EQ(wire::parseDump(reply)->opcode, wire::Accepted);
    expectProgramHeld(emulator.keyboard(), 0, 4, grand, false);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ProgramSendToKeyboard, SendRomWritesTheWholeImageAsStoredObject138)
{
    const Program grand = program("Grand", 2);
    objectOf(grand.image).Send_ROM(1100, true);
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));

    const QByteArray held = emulator.objects().get(138, 1100);
    EXPECT_EQ(held.left(5), "Grand");
    EXPECT_EQ(held.mid(20), grand.image.mid(20));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1100].DATA, grand.image) << "acknowledged: the store keeps it";
}
