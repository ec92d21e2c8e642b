// The FX chain window over the virtual back end to the keyboard emulator:
// opening it on an edit slot starts box editing on the keyboard and shows the
// keyboard's boxes, switching a box off reaches the keyboard, and closing the
// window ends box editing.
#include "ChainWindowRoadFixture.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/ui/CommandModule.h"

#include <gtest/gtest.h>

namespace chain_window_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Slot = 2; // the insert chain of layer 3

class ChainWindowRoad : public chain_window_road_fixture::ChainWindowRoadTest {
protected:
    ChainWindowRoad() : ChainWindowRoadTest(Slot) {}
};

TEST_F(ChainWindowRoad, OpeningShowsTheKeyboardsBoxesASwitchBypassesAndClosingLeaves)
{
    KeyboardState& k = emulator.keyboard();
    bool shown = false;
    int editing = KeyboardState::NoChain;
    bool bypassed = false;
    bool backOn = false;
    dialogs.onModal = [&](QObject*) {
        // While the window runs, the keyboard's chain and boxes arrive.
        shown = waitFor([&] { return unit(1).LCD->Caption[1] == "0600 Tilt EQ"; });
        editing = k.editedChain[0];
        unit(1).OnOff->Click();
        bypassed = waitFor([&] { return k.bypassedBoxes[Slot] == std::set<int>{1}; });
        unit(1).OnOff->Click();
        backOn = waitFor([&] { return k.bypassedBoxes[Slot].empty(); });
        FXWin::instance().reject();
    };
    CommandModule::Edit_FXChains(504, Slot);

    EXPECT_TRUE(shown);
    EXPECT_EQ(editing, Slot) << "box editing started on the slot";
    EXPECT_TRUE(bypassed);
    EXPECT_TRUE(backOn);
    EXPECT_TRUE(waitFor([&] { return k.editedChain[0] == KeyboardState::NoChain; })) << "and ended on closing";
    EXPECT_EQ(unit(0).LCD->Caption[1], "0007 Velvet Hall");
    EXPECT_EQ(FXWin::instance().LCD->Caption[0], "Wide Hall");
    EXPECT_TRUE(unit(1).exists);
    EXPECT_FALSE(unit(2).exists);
}

} // namespace chain_window_road
