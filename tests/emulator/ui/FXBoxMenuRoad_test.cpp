// The box menu of the FX chain window over the virtual back end to the
// keyboard emulator: a box inserted, removed and moved from the menu changes
// the keyboard's chain edit slot, and the rack then shows the chain as the
// keyboard holds it.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/ui/CommandModule.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FXWindows.h"
#include "effects/FX_Module_Chains.h"
#include "effects/FX_menu_Module.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Values.h"
#include "effects/ui/FXRackCon.h"
#include "effects/ui/FXWin.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXCatalogueFixture.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace fx_box_menu_road {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::waitFor;

constexpr int Slot = 4; // the insert chain of layer 5

wire::Address slotPart(int part) { return {13, 0, 0, part, Slot}; }

// A box block of an algorithm, told apart by its last byte.
QByteArray boxBlock(int algorithm, int mark)
{
    QByteArray block = hex("0001") + QByteArray(1, char(algorithm / 256)) + QByteArray(1, char(algorithm % 256))
                       + hex("000c") + QByteArray(40, '\0');
    block[45] = char(mark);
    return block;
}

class FXBoxMenuRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        ParameterControlDrawing::Install();
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        for (int slot = 0; slot <= 35; ++slot)
            Declaration_Module::NQ4Chain.push_back(std::make_unique<FXChainClass>());
        Declaration_Module::CUR_CHANNEL = 0;
        FXWin::Install();

        // Two boxes: preset 1 with algorithm 7, preset 8 with algorithm 600;
        // row 0 modulates box 1.
        KeyboardState::Block& base = k().block(slotPart(0));
        base.name = QByteArray("Wide Hall").leftJustified(20, '\0');
        base.data[351] = char(2);
        base.data.replace(352, 4, hex("0001 0008"));
        base.data.replace(50, 2, hex("0001"));
        k().block(slotPart(16)).data = boxBlock(7, 0xA1);
        k().block(slotPart(17)).data = boxBlock(600, 0xB2);
    }
    void TearDown() override
    {
        delete FXWin::existing();
        FXWindows::ChainWindow.clear();
        RecFX::Close();
        RecFX::FlagX = 0;
        FX_menu_Module::Exchange_FXBox.reset();
        Opcode_Module::Clear_ACK();
        FX_Module::FXCHANGED = false;
        Declaration_Module::FXWin_Win = 0;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4Chain.clear();
        ObjectModule::Cur_Chain = 0;
        New_FXModule::QVS_FXR = {};
        FXALGModule::FX_Alg_Obj.reset();
        QvSVirPRGCont::Painter = nullptr;
        MIDI_Module::setBackend(nullptr);
    }

    KeyboardState& k() { return emulator.keyboard(); }
    QByteArray keyboardBox(int box) { return k().block(slotPart(16 + box)).data; }
    int keyboardBoxes() { return static_cast<unsigned char>(k().block(slotPart(0)).data[351]); }
    // Requests for the slot's chain base the keyboard took from message
    // `from` on.
    int chainRequestsSince(qsizetype from)
    {
        int requests = 0;
        for (qsizetype i = from; i < emulator.received.size(); ++i) {
            const std::optional<wire::Dump> dump = wire::parseDump(emulator.received[i]);
            if (dump && dump->opcode == wire::Request && dump->address.type == 13 && dump->address.part == 0
                && dump->address.index == Slot)
                ++requests;
        }
        return requests;
    }
    static FXRackCon& unit(int box) { return *FXWin::instance().FXRack[std::size_t(box)]; }
    static const FXChainClass& edited() { return *Declaration_Module::NQ4Chain[Slot]; }

    // The box menu of a unit, answered with the entry of that tag; true once
    // the transfer the entry started has ended.
    bool choose(int box, int tag)
    {
        menu.code = tag;
        unit(box).ButC[1]->Click();
        return waitFor([] { return !New_FXModule::RecFX_ON; });
    }
    // The rack shows n boxes, each unit its box's algorithm.
    bool rackShows(const QStringList& algorithms)
    {
        return waitFor([&] {
            for (int box = 0; box < 16; ++box) {
                const bool shown = box < algorithms.size();
                if (unit(box).exists != shown)
                    return false;
                if (shown && !unit(box).LCD->Caption[1].startsWith(algorithms[box]))
                    return false;
            }
            return edited().NoOfBoxes() == algorithms.size();
        });
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
    AnsweringMenu menu;
};

TEST_F(FXBoxMenuRoad, InsertRemoveAndMoveChangeTheKeyboardsChainAndTheRackFollows)
{
    bool opened = false, inserted = false, removed = false, moved = false;
    dialogs.onModal = [&](QObject*) {
        opened = rackShows({"0007", "0600"});

        // "Insert FX Box after..." on box 2: an empty box at position 2.
        const qsizetype before = emulator.received.size();
        EXPECT_TRUE(choose(1, FX_menu_Module::InsertAfter));
        inserted = waitFor([&] { return keyboardBoxes() == 3; }) && rackShows({"0007", "0600", "0000"});
        // The chain is asked for by the menu and again once the keyboard
        // has acknowledged the insertion.
        EXPECT_TRUE(waitFor([&] { return chainRequestsSince(before) == 2; }));
        EXPECT_EQ(k().block(slotPart(0)).data.mid(352, 6), hex("0001 0008 0000"));
        EXPECT_EQ(keyboardBox(2), QByteArray(100, '\0'));

        // "Remove FX 1": the boxes behind move up, the row follows its box.
        EXPECT_TRUE(choose(0, FX_menu_Module::RemoveBox));
        removed = waitFor([&] { return keyboardBoxes() == 2; }) && rackShows({"0600", "0000"});
        EXPECT_EQ(k().block(slotPart(0)).data.mid(50, 2), hex("0000"));
        EXPECT_EQ(keyboardBox(0), boxBlock(600, 0xB2));

        // "Move Down" on box 1: the two boxes change places on the keyboard,
        // preset numbers and rows with them.
        EXPECT_TRUE(choose(0, FX_menu_Module::MoveDown));
        moved = waitFor([&] { return keyboardBox(1) == boxBlock(600, 0xB2); }) && rackShows({"0000", "0600"});
        EXPECT_EQ(keyboardBox(0).left(100), QByteArray(100, '\0'));
        EXPECT_EQ(k().block(slotPart(0)).data.mid(352, 4), hex("0000 0008"));
        EXPECT_EQ(k().block(slotPart(0)).data.mid(50, 2), hex("0001"));
        FXWin::instance().reject();
    };
    CommandModule::Edit_FXChains(504, Slot);

    EXPECT_TRUE(opened);
    EXPECT_TRUE(inserted);
    EXPECT_TRUE(removed);
    EXPECT_TRUE(moved);
    EXPECT_EQ(dialogs.asked, QStringList{"Save FX Chain? "}) << "the chain was changed";
}

} // namespace fx_box_menu_road
