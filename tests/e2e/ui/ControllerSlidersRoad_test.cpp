// The controller sliders window in a started editor against the keyboard
// emulator: a slider move reaches the keyboard as its control change, and a
// controller the keyboard sends moves the slider of that number on the
// sliders' channel only.
#include "e2e/ui/EmulatedKeyboard.h"

#include "app/Declaration_Module.h"
#include "controls/ui/ParameterANY.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/ui/CC_Sliders.h"

namespace {

using namespace e2e;

class ControllerSlidersRoad : public EmulatedKeyboard {};

TEST_F(ControllerSlidersRoad, SliderMovesReachTheKeyboardAndItsControllersMoveTheSlidersOfTheirChannel)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::CUR_CHANNEL = 3;
    CC_Sliders& window = CC_Sliders::showMe();
    window.Event_Activate();
    settle();

    const int before = int(emulator.received.size());
    window.ParS[3]->PutValue(90);
    ASSERT_TRUE(waitFor([&] { return emulator.received.mid(before).contains(QByteArray::fromHex("b3175a")); }))
        << "slider D's move never reached the keyboard";

    // The keyboard's controller 26 on another channel first, then on the
    // sliders' own: only the second moves slider G.
    emulator.sendUnsolicited(QByteArray::fromHex("b41a33"));
    emulator.sendUnsolicited(QByteArray::fromHex("b31a44"));
    ASSERT_TRUE(waitFor([&] { return window.ParS[6]->Value() == 0x44; })) << "slider G never followed";
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[4][26], 0x33);
    for (int i = 0; i < CC_Sliders::Sliders; ++i)
        EXPECT_EQ(window.ParS[std::size_t(i)]->Value(), i == 3 ? 90 : i == 6 ? 0x44 : 0) << i;

    window.close();
}

} // namespace
