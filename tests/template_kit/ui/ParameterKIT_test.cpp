// The placed kit control: editing its value with the mouse and the wheel,
// the events it raises, and the values it sends to the layer parameters of
// the current channel, proven by the bytes on the virtual keyboard.
#include "template_kit/ui/ParameterKIT.h"

#include "app/Declaration_Module.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/Visual_Par_Module.h"
#include "device/NRPN_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ui/ProgramWindowFixture.h"
#include "template_kit/KitFixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

using kit_fixture::Row;

// A layer parameter of 0 to 255 on every layer.
constexpr int Bound = 15;
// Counted from 0: its messages start with b3, which is MIDI channel 4.
constexpr int Channel = 3;

// Drives one shown control with mouse and wheel events and compares what reaches the backend with
// what the layer table sends for the same values. wireOf() records the expected bytes, and
// freshWire() puts both sides at the same starting point, since a message is shorter when part of
// its address is unchanged. The current channel and the preferences are static state, so the
// constructor sets them before any control exists.
class ParameterKITTest : public ProgramWindowFixture {
protected:
    ParameterKITTest()
    {
        Visual_Par_Module::LoadLEDs();
        NRPN_Module::Reset_NRPNs();
        New_ProgramModule::InstallChangeHandlers();
        Declaration_Module::CUR_CHANNEL = Channel;
        // Saved before the wheel step is changed, so that the destructor also undoes what
        // knobMode() and the tests write to this shared array.
        prefs = ControlPreferences::Pref_Control;
        ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref] = 1;
    }
    ~ParameterKITTest() override
    {
        removeChangeHandlers();
        ControlPreferences::Pref_Control = prefs;
    }

    // A shown control of kind type, 59 x 100 unless told otherwise.
    ParameterKIT& control(int type, int min, int max, std::vector<KitBinding> rows = {}, QSize size = {59, 100})
    {
        // This destroys the control made before, so a reference from an earlier call must not be
        // used after the next one.
        kit = std::make_unique<ParameterKIT>();
        kit->Settings = kit_fixture::Control("K", min, max, type, std::move(rows));
        kit->resize(size);
        kit->Init();
        kit->show();
        // Last, so that anything sent while the control was set up does not count as the test's
        // own output.
        freshWire();
        return *kit;
    }
    static void knobMode(int mode) { ControlPreferences::Pref_Control[ControlPreferences::KnobModePref] = mode; }
    // What the layer parameter table itself sends for these values.
    QList<QByteArray> wireOf(const std::vector<std::pair<int, int>>& layerValues)
    {
        // The values go through the real table, so it already holds them when the control sends
        // the same ones. The tests rely on an unchanged value still being sent.
        freshWire();
        for (auto [layer, value] : layerValues)
            New_ProgramModule::QVSLAY[Bound].PutValue(Channel, layer, value);
        QList<QByteArray> sent = backend.sent();
        // Without this second reset the control's first message could leave out address bytes that
        // the messages above had just set.
        freshWire();
        return sent;
    }
    // Nothing sent yet, and the next parameter message names its parameter
    // in full.
    void freshWire()
    {
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
    }
    void drag(QPoint from, std::initializer_list<QPoint> through, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(kit.get(), Qt::LeftButton, keys, from);
        QPoint last = from;
        for (QPoint at : through) {
            QTest::mouseMove(kit.get(), at);
            // The release comes where the last move ended, or at the press when there were no
            // moves. The LED test needs this, as the place of the release decides whether it
            // toggles.
            last = at;
        }
        QTest::mouseRelease(kit.get(), Qt::LeftButton, keys, last);
    }
    bool wheel(int deltaY)
    {
        // The fourth argument is the angle turned, where 120 is one notch of a common wheel and a
        // negative number scrolls down. The accepted flag tells whether the control kept the event
        // for itself.
        QWheelEvent event(QPointF(10, 10), kit->mapToGlobal(QPointF(10, 10)), {}, {0, deltaY}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(kit.get(), &event);
        return event.isAccepted();
    }

    // Holds one control at a time; drag() and wheel() act on whichever was made last.
    std::unique_ptr<ParameterKIT> kit;
    std::array<int, 11> prefs{};
};

TEST_F(ParameterKITTest, TurningAKnobSendsEveryActiveBindingScaledInOrder)
{
    // Knob value 50 of 100 gives layer 0 a share of 50 * 127 / 100 = 63.5, cut to 63. The binding
    // that runs from 127 down to 0 gets 127 - 63 = 64.
    const QList<QByteArray> expected = wireOf({{0, 63}, {1, 64}});
    // At the knob's far end each binding reaches its own far end: layer 1's
    // parameter at 127, then layer 2's reversed one at 0, on channel 4 (the
    // second message leaves out the first byte of the address, unchanged).
    const QList<QByteArray> atEnd{
        QByteArray::fromHex("b36e02"), QByteArray::fromHex("b36f00"), QByteArray::fromHex("b37001"),
        QByteArray::fromHex("b37100"), QByteArray::fromHex("b3720c"), QByteArray::fromHex("b37640"),
        QByteArray::fromHex("b3777f"), QByteArray::fromHex("b36f01"), QByteArray::fromHex("b37001"),
        QByteArray::fromHex("b37100"), QByteArray::fromHex("b3720c"), QByteArray::fromHex("b37640"),
        QByteArray::fromHex("b37700")};
    // An empty list would also match a knob that sends nothing, and two equal lists would not show
    // that the bytes follow the value.
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_NE(expected, atEnd);
    knobMode(ControlPreferences::CircularKnob);
    // Only the first and last rows may send. The others have a last argument of 0, parameter -1,
    // parameter 1001 and layer 32, and each must be passed over without stopping the rows after
    // it.
    ParameterKIT& knob = control(3, 0, 100,
                                 {Row(Bound, 0, 0, 127), Row(Bound, 2, 0, 127, 0), Row(-1, 0, 0, 127),
                                  Row(1001, 0, 0, 127), Row(Bound, 32, 0, 127), Row(Bound, 1, 127, 0)});
    QSignalSpy changes(&knob, &ParameterKIT::ValueChange);

    QTest::mousePress(&knob, Qt::LeftButton, {}, {0, 29});
    EXPECT_EQ(knob.mValue, 0) << "the press alone";
    QTest::mouseMove(&knob, {0, 29});
    EXPECT_EQ(knob.mValue, 18) << "straight left";
    // Drops the bytes sent for 18, so that the list below holds those of the move to 50 alone.
    freshWire();
    QTest::mouseMove(&knob, {29, 0});
    EXPECT_EQ(knob.mValue, 50) << "straight up";
    EXPECT_EQ(backend.sent(), expected);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][1][Bound], 64);
    QTest::mouseMove(&knob, {58, 29});
    EXPECT_EQ(knob.mValue, 81) << "straight right";
    freshWire();
    QTest::mouseMove(&knob, {31, 58});
    EXPECT_EQ(knob.mValue, 100) << "the dead zone's right side";
    EXPECT_EQ(backend.sent(), atEnd);
    freshWire();
    // (27, 58) is just left of the bottom and (31, 58) just right of it. (0, 40) lies below the
    // point that gave 18, so by its angle alone it would pull the value from 100 down to the low
    // end.
    QTest::mouseMove(&knob, {27, 58});
    QTest::mouseMove(&knob, {0, 40});
    EXPECT_EQ(knob.mValue, 100) << "no jump across the dead zone";
    EXPECT_TRUE(backend.sent().isEmpty());
    QTest::mouseMove(&knob, {29, 29});
    EXPECT_EQ(knob.mValue, 100) << "the centre has no angle";
    QTest::mouseRelease(&knob, Qt::LeftButton, {}, {29, 29});
    // One event for each new value: the press, the moves across the dead zone and the move to the
    // centre add none.
    QList<int> changed;
    for (const QList<QVariant>& change : changes)
        changed << change[0].toInt();
    EXPECT_EQ(changed, (QList<int>{18, 50, 81, 100}));
}

TEST_F(ParameterKITTest, TheVerticalKnobStepsByPixelsSetByItsMax)
{
    knobMode(ControlPreferences::VerticalKnob);
    // At max 127 one pixel is one step, and right counts like up. At max 40 a step takes 2 pixels,
    // so 5 pixels give 2 steps. At max 10 it takes 15: 14 pixels change nothing and 15 give one
    // step.
    const struct {
        int max, up, right, value;
    } cases[] = {{127, 5, 0, 25}, {127, 0, 3, 23}, {40, 5, 0, 22}, {10, 14, 0, 5}, {10, 15, 0, 6}};
    for (const auto& c : cases) {
        ParameterKIT& knob = control(3, 0, c.max);
        knob.SetValue(c.max == 10 ? 5 : 20);
        drag({20, 40}, {{20 + c.right, 40 - c.up}});
        EXPECT_EQ(knob.mValue, c.value) << "max " << c.max << ", up " << c.up << ", right " << c.right;
    }
}

TEST_F(ParameterKITTest, TheValueBoxTellsAClickFromADrag)
{
    ParameterKIT& box = control(5, 0, 100, {Row(Bound, 0, 0, 100)});
    box.SetValue(20);
    QSignalSpy pops(&box, &ParameterKIT::Pop_Cnt);
    QSignalSpy ups(&box, &ParameterKIT::Mouse_UP);
    QTest::mouseClick(&box, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(pops.size(), 1);
    EXPECT_EQ(box.mValue, 20);
    EXPECT_TRUE(backend.sent().isEmpty());

    const QList<QByteArray> expected = wireOf({{0, 32}});
    // The first move stays on the press point and adds nothing; the second is 12 pixels to the
    // right, so 20 becomes 32.
    drag({20, 20}, {{20, 20}, {32, 20}});
    EXPECT_EQ(box.mValue, 32);
    EXPECT_EQ(backend.sent(), expected);
    // The spy was there for the click too, so a single event means that the click raised no
    // Mouse_UP.
    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(ups[0][0].toInt(), 32);
    EXPECT_EQ(pops.size(), 1);
}

TEST_F(ParameterKITTest, TheLedTogglesOnAClickReleasedOnIt)
{
    ParameterKIT& led = control(1, 0, 100, {Row(Bound, 0, 0, 127)});
    EXPECT_EQ(led.Max(), 1) << "an LED is off or on";
    const QPoint on(led.KnLeft + 2, led.KnTop + 2);
    // With only the values 0 and 1, on is the far end of the range and sends the binding's far
    // end, 127.
    const QList<QByteArray> sendsOn = wireOf({{0, 127}});
    QTest::mouseClick(&led, Qt::LeftButton, {}, on);
    EXPECT_EQ(led.mValue, 1);
    EXPECT_EQ(backend.sent(), sendsOn);
    EXPECT_EQ(led.ValueLabel, QStringLiteral("ON"));
    QTest::mouseClick(&led, Qt::LeftButton, {}, on);
    EXPECT_EQ(led.mValue, 0);
    EXPECT_EQ(led.ValueLabel, QStringLiteral("OFF"));

    freshWire();
    // The first click misses the picture altogether; the drag starts on the picture and lets go
    // beside it. Both must leave the LED off.
    QTest::mouseClick(&led, Qt::LeftButton, {}, {0, 0});
    drag(on, {{50, 90}});
    EXPECT_EQ(led.mValue, 0) << "outside, or released outside";
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(ParameterKITTest, ASliderMovesOnTheFirstDragReportNotThePress)
{
    ParameterKIT& slider = control(2, 0, 100, {Row(Bound, 0, 0, 100)}, {200, 40});
    const QPoint at(slider.KnLeft + 50, slider.KnTop + 5);
    QTest::mousePress(&slider, Qt::LeftButton, {}, at);
    EXPECT_EQ(slider.mValue, 0);
    EXPECT_EQ(slider.DownB, 1);
    EXPECT_TRUE(backend.sent().isEmpty());
    // A move to the very point of the press is enough to set the value.
    QTest::mouseMove(&slider, at);
    // 21 of the 50 pixels come off, as on the vertical slider below, and 29 * 100 / 57 = 50.9 is
    // cut to 50.
    EXPECT_EQ(slider.mValue, 50);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);
    EXPECT_EQ(slider.DownB, 0);

    ParameterKIT& vertical = control(4, 0, 100, {}, {59, 100});
    drag({29, vertical.KnTop + 50}, {{29, vertical.KnTop + 50}});
    EXPECT_EQ(vertical.mValue, 0) << "29 pixels of a 27-pixel scale: clamped to the bottom";
    // 20 - 21 is -1, above the top of the scale, so the value is held at the maximum. A vertical
    // slider grows upwards.
    drag({29, vertical.KnTop + 20}, {{29, vertical.KnTop + 20}});
    EXPECT_EQ(vertical.mValue, 100);
}

TEST_F(ParameterKITTest, AClickOnTheValueLabelAsksForTheValueMenu)
{
    knobMode(ControlPreferences::VerticalKnob);
    const struct {
        const char* what;
        int type;
        QPoint at;
        int pops, menus;
    } cases[] = {
        {"knob label strip", 3, {29, 70}, 1, 0},
        {"knob face", 3, {29, 30}, 0, 0},
        {"vertical slider label", 4, {29, 95}, 1, 0},
        {"panel value bar", 0, {29, 20}, 0, 1},
        {"panel caption", 0, {29, 5}, 0, 0},
    };
    for (const auto& c : cases) {
        ParameterKIT& kit = control(c.type, 0, 100);
        QSignalSpy pops(&kit, &ParameterKIT::Pop_Cnt);
        QSignalSpy menus(&kit, &ParameterKIT::ShowMenu);
        QTest::mouseClick(&kit, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(pops.size(), c.pops) << c.what;
        EXPECT_EQ(menus.size(), c.menus) << c.what;
        EXPECT_EQ(kit.mValue, 0) << c.what;
    }
}

TEST_F(ParameterKITTest, ShiftOrAltLeavesThePressToTheSurface)
{
    knobMode(ControlPreferences::CircularKnob);
    for (Qt::KeyboardModifier key : {Qt::ShiftModifier, Qt::AltModifier}) {
        ParameterKIT& knob = control(3, 0, 100, {Row(Bound, 0, 0, 127)});
        QSignalSpy in(&knob, &ParameterKIT::MouseIn);
        QSignalSpy right(&knob, &ParameterKIT::Right_Click);
        // Without the key this drag would take the knob to 50, as straight up does on a circular
        // knob.
        drag({0, 29}, {{29, 0}}, key);
        QTest::mouseClick(&knob, Qt::RightButton, key, {10, 10});
        // One event for the left press and one for the right; the moves and releases add none.
        EXPECT_EQ(in.size(), 2);
        EXPECT_EQ(right.size(), 0);
        EXPECT_EQ(knob.mValue, 0);
        EXPECT_TRUE(backend.sent().isEmpty());
        QTest::mouseClick(&knob, Qt::RightButton, {}, {10, 10});
        EXPECT_EQ(right.size(), 1);
    }
}

TEST_F(ParameterKITTest, TheWheelStepsOnlyAMemberOfASetAndIsNeverHandled)
{
    ParameterKIT& knob = control(3, 0, 100, {Row(Bound, 0, 0, 100)});
    knob.SetValue(99);
    // The event must stay unaccepted even when the value changes, so that Qt can offer it to a
    // parent that scrolls.
    EXPECT_FALSE(wheel(-120));
    EXPECT_EQ(knob.mValue, 99) << "not a member of a set";

    knob.Index = 9;
    EXPECT_FALSE(wheel(-120)) << "scrolling down";
    EXPECT_EQ(knob.mValue, 100);
    freshWire();
    EXPECT_FALSE(wheel(-120));
    EXPECT_EQ(knob.mValue, 100) << "a step past Max is dropped";
    EXPECT_TRUE(backend.sent().isEmpty());
    // A negative step turns the direction round: the same scroll that raised the value now takes 1
    // off.
    ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref] = -1;
    wheel(-120);
    EXPECT_EQ(knob.mValue, 99);
}

TEST_F(ParameterKITTest, EveryValueOfTheRangeIsReachedWhateverTheControlsPlace)
{
    for (int index : {9, 104, 300}) {
        ParameterKIT& box = control(5, 0, 255, {Row(Bound, 0, 0, 255)});
        box.Index = index;
        // 127 to 128 is where a value no longer fits one 7-bit MIDI data byte. Index is the
        // control's place in a set and must not affect the value, its label or the bytes.
        for (auto [from, to] : {std::pair{37, 38}, {127, 128}, {252, 253}}) {
            box.SetValue(from);
            // Comes after SetValue, because its resets also clear anything that call sent.
            const QList<QByteArray> expected = wireOf({{0, to}});
            box.Increment(1);
            EXPECT_EQ(box.mValue, to) << "index " << index;
            EXPECT_EQ(box.ValueLabel, QString::number(to)) << "index " << index;
            EXPECT_EQ(backend.sent(), expected) << "index " << index;
        }
    }
}

TEST_F(ParameterKITTest, NoScaleKeepsTheValueAndSendsNothing)
{
    knobMode(ControlPreferences::CircularKnob);
    // A range of width 0 has no scale to divide by, so even a drag past straight up must leave 7
    // alone.
    ParameterKIT& knob = control(3, 7, 7, {Row(Bound, 0, 0, 127)});
    drag({0, 29}, {{29, 0}, {58, 29}});
    EXPECT_EQ(knob.mValue, 7) << "an empty range";
    EXPECT_TRUE(backend.sent().isEmpty());

    ParameterKIT& shortTrack = control(2, 0, 100, {Row(Bound, 0, 0, 127)}, {200, 40});
    shortTrack.SliderSize = 43;
    // Init works out the travel again from the new SliderSize; 43 leaves none, so there is no
    // value per pixel to apply.
    shortTrack.Init();
    drag({shortTrack.KnLeft + 30, 20}, {{shortTrack.KnLeft + 40, 20}});
    EXPECT_EQ(shortTrack.mValue, 0) << "a track with no travel";
    EXPECT_TRUE(backend.sent().isEmpty());
}

} // namespace
