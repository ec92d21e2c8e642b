// The road of an effects chain over the virtual back end: the editor takes a
// chain and its boxes from a keyboard edit slot, edits chain-wide settings
// and modulation rows (which the keyboard applies to the slot), asks for the
// chain again, and sends it back through the send queue as a stored chain,
// which then holds the editor's chain byte for byte.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "effects/New_FXModule_Values.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"
#include "support/ClearedNumbers.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int Slot = 2;     // the chain of layer 3
constexpr int Stored = 77;  // where the chain is sent back

wire::Address chainSlotPart(int part) { return {13, 0, 0, part, Slot}; }
wire::Address storedChainPart(int part) { return {13, Stored, 32, part, 0}; }

class ChainRoad : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        Declaration_Module::NQ4Chain.clear();
        for (int slot = 0; slot <= 35; ++slot)
            Declaration_Module::NQ4Chain.push_back(std::make_unique<FXChainClass>());
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = Slot;
        ObjectModule::Cur_Chain = Slot;
        holdChain();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        Write_Module::SendSpool.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4Chain.clear();
        Declaration_Module::CUR_LAYER = 0;
        ObjectModule::Cur_Chain = 0;
        New_FXModule::QVS_FXR = {};
        New_FXModule::QVS_FXM = {};
        MIDI_Module::setBackend(nullptr);
    }

    // A two-box chain in the keyboard's slot: row 0 modulates box 1's
    // parameter 3, the other rows are out of use.
    void holdChain()
    {
        KeyboardState::Block& base = emulator.keyboard().block(chainSlotPart(0));
        base.name = QByteArray("Wide Hall").leftJustified(20, '\0');
        base.data[4] = char(3);
        base.data.replace(50, 10, emulator_testing::hex("0001 0003 0005 000c ff9c"));
        base.data[351] = char(2);
        base.data.replace(352, 4, emulator_testing::hex("0102 0007"));
        for (int box = 0; box < 2; ++box) {
            QByteArray& data = emulator.keyboard().block(chainSlotPart(16 + box)).data;
            for (int i = 0; i < data.size(); ++i)
                data[i] = char(i * 7 + box);
        }
    }

    FXChainClass& chain() { return *Declaration_Module::NQ4Chain[Slot]; }

    // Asks the keyboard for the slot's chain; true once a new chain text
    // has arrived.
    bool receiveChain()
    {
        const QByteArray before = chain().Chain;
        DumpReq_Module::ASK_FX_CHAIN(0, 0, Slot);
        return waitFor([&] { return chain().Chain != before; });
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(ChainRoad, AnEditedChainGoesBackToTheKeyboardWhole)
{
    ASSERT_TRUE(receiveChain());
    for (int box = 0; box < 2; ++box) {
        DumpReq_Module::ASK_FX_CHAINBOX(0, 0, box, Slot);
        ASSERT_TRUE(waitFor([&] { return !chain().ChainBox[std::size_t(box)].isEmpty(); })) << box;
    }
    KeyboardState& keyboard = emulator.keyboard();
    ASSERT_TRUE(sameBytes(chain().DAT_C, keyboard.block(chainSlotPart(0)).data));
    EXPECT_EQ(chain().ChainName(), "Wide Hall");
    EXPECT_EQ(chain().NoOfBoxes(), 2);
    EXPECT_EQ(chain().ModExists[0], 1);
    EXPECT_EQ(chain().ModDph[0], -100);

    // Edits of every kind of setting: LFO 1's minimum rate, ASR 2's
    // release, function 3's first input, and row 0's parameter, adjust,
    // source and depth. Each is mirrored into the editor's block at once.
    const std::pair<int, int> edits[] = {{5, 9}, {33, 120}, {44, 17}, {52, 300}, {54, -3}, {56, 255}, {58, -256}};
    for (const auto& [offset, value] : edits)
        chain().UpdChain(offset, value);
    const QByteArray edited = chain().DAT_C;
    EXPECT_EQ(chain().ModAdj[0], -3);
    // The keyboard applies the parameter messages to its slot: its block is
    // then the editor's.
    ASSERT_TRUE(waitFor([&] { return keyboard.parameters.size() >= std::size(edits); }));
    EXPECT_TRUE(sameBytes(keyboard.block(chainSlotPart(0)).data, edited));

    // The modulation editor asks for the chain again after an edit; what
    // comes back is what the editor holds.
    ASSERT_TRUE(receiveChain());
    EXPECT_TRUE(sameBytes(chain().DAT_C, edited));

    chain().Send_FX(Stored, 0, true);
    ASSERT_TRUE(Write_Module::SendSpool);
    EXPECT_EQ(Write_Module::SendSpool->ItemDesc,
              (QStringList{"0077 Wide Hall FX Box 1", "0077 Wide Hall FX Box 2", "0077 Wide Hall FX Base"}));
    // The queue ends on the acknowledgement of its last entry.
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpool->Running(); }));
    EXPECT_FALSE(Write_Module::SendSpool->Refused());

    EXPECT_EQ(keyboard.block(storedChainPart(0)).name, chain().Chain.left(20));
    EXPECT_TRUE(sameBytes(keyboard.block(storedChainPart(0)).data, chain().DAT_C));
    for (int box = 0; box < 2; ++box)
        EXPECT_TRUE(sameBytes(keyboard.block(storedChainPart(16 + box)).data, chain().DAT_X[std::size_t(box)])) << box;
}

} // namespace
