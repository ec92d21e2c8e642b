// The box menu of the FX chain window over the virtual back end to the
// keyboard emulator: a box inserted, removed and moved from the menu changes
// the keyboard's chain edit slot, and the rack then shows the chain as the
// keyboard holds it.
#include "ChainWindowRoadFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/ui/CommandModule.h"

#include <gtest/gtest.h>

namespace fx_box_menu_road {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::waitFor;

constexpr int Slot = 4; // the insert chain of layer 5

using chain_window_road_fixture::boxBlock;

class FXBoxMenuRoad : public chain_window_road_fixture::ChainWindowRoadTest {
protected:
    FXBoxMenuRoad() : ChainWindowRoadTest(Slot) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChainWindowRoadTest::SetUp());
        // The two boxes told apart; row 0 modulates box 1.
        k().block(slotPart(0)).data.replace(50, 2, hex("0001"));
        k().block(slotPart(16)).data = boxBlock(7, 0xA1);
        k().block(slotPart(17)).data = boxBlock(600, 0xB2);
    }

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
