// The controller knobs window of a started editor against the keyboard
// emulator: a knob turned reaches the keyboard as a control change on the
// knobs' channel, and a controller the keyboard sends moves the knob of that
// number on that channel only.
#include "e2e/ui/EmulatedKeyboard.h"

#include "app/Declaration_Module.h"
#include "controls/ControlPreferences.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/ui/CC_Knobs.h"
#include "performance/ui/ParameterQVS.h"

#include <QWheelEvent>

namespace {

using namespace e2e;

class ControllerKnobsRoad : public EmulatedKeyboard {
protected:
    ~ControllerKnobsRoad() override { NQ4_MIDI_Module::CC_DATA = {}; }

    bool keyboardTook(const QByteArray& message) const { return emulator.received.contains(message); }
};

TEST_F(ControllerKnobsRoad, AKnobTurnReachesTheKeyboardAndTheKeyboardsControllersMoveTheKnobs)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::CUR_CHANNEL = 2;
    ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref] = 1;
    runCommand("OptionsCC_Sliders");
    ASSERT_NE(CC_Knobs::existing(), nullptr);
    CC_Knobs& window = *CC_Knobs::existing();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitFor([&] { return window.NoDump; }));

    // "DELAY" (controller 27) one wheel step up from 0 on channel 3.
    ParameterQVS& delay = *window.ParS[10];
    const QPointF where(35, 40);
    QWheelEvent turn(where, delay.mapToGlobal(where), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&delay, &turn);
    EXPECT_TRUE(waitFor([&] { return keyboardTook(QByteArray::fromHex("b21b01")); }));

    // "FILTER 2" (controller 13) from the keyboard on another channel, then
    // on the knobs' channel.
    emulator.sendUnsolicited(QByteArray::fromHex("b30d50"));
    EXPECT_TRUE(waitFor([] { return NQ4_MIDI_Module::CC_DATA[3][13] == 0x50; }));
    EXPECT_EQ(window.ParS[5]->Value(), 0);
    emulator.sendUnsolicited(QByteArray::fromHex("b20d31"));
    EXPECT_TRUE(waitFor([&] { return window.ParS[5]->Value() == 0x31; }));
    EXPECT_EQ(delay.Value(), 1);
}

} // namespace
