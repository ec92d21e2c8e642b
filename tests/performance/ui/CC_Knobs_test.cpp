// The "Controller Knobs" window as a user meets it: a knob turned sends its
// controller on the window's channel and stores it, the channel button moves
// the knobs to another channel, controllers received on the knobs' channel
// move them, Escape closes, and the Options menu shows it.
#include "midi/ui/PianoFixture.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ui/App.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawnControlTesting.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/CCKnobsView.h"
#include "performance/ui/CC_Knobs.h"
#include "performance/ui/ParameterQVS.h"
#include "support/ScriptedSeams.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace {

using Bytes = QList<QByteArray>;

class ControllerKnobs : public PianoFixture {
protected:
    ControllerKnobs()
    {
        // These tables are static and outlive a test, so they are cleared on the way in as well as
        // on the way out.
        NQ4_MIDI_Module::CC_DATA = {};
        NQ4_MIDI_Module::MIDI_bn = {};
        // One wheel notch must change a knob by exactly 1: the messages expected below count on 0
        // becoming 1, 10 becoming 11 and 30 becoming 31.
        ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref] = 1;
    }
    ~ControllerKnobs() override
    {
        MacModule::MACX = false;
        // A test may end with its window still open; destroying it here makes the next open()
        // start with a new one.
        delete CC_Knobs::existing();
        NQ4_MIDI_Module::CC_DATA = {};
        NQ4_MIDI_Module::MIDI_bn = {};
    }

    // Opened from the Options menu and made the active window.
    CC_Knobs& open()
    {
        App::Dispatch(QStringLiteral("OptionsCC_Sliders"));
        CC_Knobs* window = CC_Knobs::existing();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(DrawnControlTesting::showExposed(*window));
        QApplication::setActiveWindow(window);
        // NoDump turning true is the sign that activation has finished. Only then is the sent list
        // emptied, so that it holds just what the test itself causes.
        EXPECT_TRUE(QTest::qWaitFor([window] { return window->NoDump; }));
        midi.clearSent();
        return *window;
    }
    // One wheel step up, as the knob takes it.
    static void wheelUp(ParameterQVS& knob)
    {
        const QPointF where(35, 40);
        // The vertical delta is -120, and the knob answers it by going up: a positive delta here
        // would not give the increases the tests expect.
        QWheelEvent turn(where, knob.mapToGlobal(where), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&knob, &turn);
    }
    static std::vector<int> shown(const CC_Knobs& window)
    {
        std::vector<int> values;
        for (const ParameterQVS* knob : window.ParS)
            values.push_back(knob->Value());
        return values;
    }
};

TEST_F(ControllerKnobs, IsLaidOutAsTwelveKnobsOnTheirControllersAndAChannelButton)
{
    CC_Knobs& window = open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Controller Knobs"));
    EXPECT_EQ(window.size(), QSize(480, 332));
    EXPECT_TRUE(Declaration_Module::CC_Knobs_Win);
    for (int i = 0; i < CC_Knobs::KnobCount; ++i) {
        const ParameterQVS& knob = *window.ParS[std::size_t(i)];
        SCOPED_TRACE(CC_Knobs::Captions[std::size_t(i)]);
        // Four knobs to a row, 75 apart and 70 wide, leaving a gap of 5. Knob 5 is in column 1 of
        // row 1, so its left edge is 29 + 75 = 104 and its top 138.
        EXPECT_EQ(knob.geometry(), QRect(29 + 75 * (i % 4), std::array{50, 138, 226}[std::size_t(i / 4)], 70, 80));
        EXPECT_EQ(knob.CCNumber, NQ4_MIDI_Module::KnobControllers[std::size_t(i)]);
        EXPECT_EQ(knob.Index, i);
        // A knob that takes no focus leaves typed keys to the window, which needs them for Escape
        // and for playing notes.
        EXPECT_EQ(knob.focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(window.ButCH->Caption(), QStringLiteral("Channel 1"));
    EXPECT_EQ(window.ButCH->geometry(), QRect(354, 64, 88, 25));
    EXPECT_EQ(window.ButCH->Style, 102);
}

TEST_F(ControllerKnobs, AWheelStepSendsTheKnobsControllerAndStoresIt)
{
    CC_Knobs& window = open();
    ParameterQVS& knob = *window.ParS[3];
    wheelUp(knob);
    // b0 is a controller change on channel 1, 4f is controller 79, the one knob 3 carries, and 01
    // is the new value.
    EXPECT_EQ(midi.sent(), Bytes{QByteArray::fromHex("b04f01")});
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[0][79], 1);
    EXPECT_EQ(knob.Value(), 1);
    EXPECT_EQ(knob.GetCaption(knob.Value()), QStringLiteral("1"));
}

TEST_F(ControllerKnobs, TheChannelButtonMovesTheKnobsToTheChosenChannelAndItsStoredValues)
{
    // Each knob gets a different value, so a knob reading another one's controller would show up
    // in the comparison.
    for (int i = 0; i < CC_Knobs::KnobCount; ++i)
        NQ4_MIDI_Module::CC_DATA[4][std::size_t(NQ4_MIDI_Module::KnobControllers[std::size_t(i)])] = 10 + i;
    CC_Knobs& window = open();
    {
        // Menu entries count from 0, so 4 picks Channel 5. The script is scoped to this one click.
        ScriptedMenu menu(4);
        QTest::mouseClick(window.ButCH, Qt::LeftButton);
    }
    EXPECT_EQ(window.ButCH->Caption(), QStringLiteral("Channel 5"));
    EXPECT_EQ(shown(window), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    wheelUp(*window.ParS[0]);
    // The low half of b4 is channel index 4; 47 is controller 71, and 0b is the stored 10 raised
    // by one step.
    EXPECT_EQ(midi.sent(), Bytes{QByteArray::fromHex("b4470b")});
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[4][71], 11);

    // Re-activated after the current channel changed elsewhere, the button
    // follows it but the knobs stay; a dismissed menu then hands them the
    // button's channel.
    Declaration_Module::CUR_CHANNEL = 2;
    NQ4_MIDI_Module::CC_DATA[2][71] = 99;
    window.Event_Activate();
    EXPECT_EQ(window.ButCH->Caption(), QStringLiteral("Channel 3"));
    // The button's caption and the knobs' channel can differ: activation refreshes the first and
    // leaves the second at 4.
    EXPECT_EQ(window.ParS[0]->Channel, 4);
    {
        ScriptedMenu menu(-1);
        QTest::mouseClick(window.ButCH, Qt::LeftButton);
    }
    EXPECT_EQ(window.ButCH->Caption(), QStringLiteral("Channel 3"));
    EXPECT_EQ(window.ParS[0]->Channel, 2);
    EXPECT_EQ(window.ParS[0]->Value(), 99);
}

// Opened on channel 7, the button's first entry moves the knobs to channel 1
// as any other entry moves them to its own.
TEST_F(ControllerKnobs, TheChannelButtonsFirstEntryMovesTheKnobsToChannel1)
{
    // Channels 1 and 7 hold different values for the same controller, so 30 on the knob proves
    // that entry 0 was taken as a choice and not as a dismissed menu, which is -1.
    NQ4_MIDI_Module::CC_DATA[0][71] = 30;
    NQ4_MIDI_Module::CC_DATA[6][71] = 60;
    Declaration_Module::CUR_CHANNEL = 6;
    CC_Knobs& window = open();
    ASSERT_EQ(window.ButCH->Caption(), QStringLiteral("Channel 7"));
    {
        ScriptedMenu menu(0);
        QTest::mouseClick(window.ButCH, Qt::LeftButton);
        EXPECT_EQ(menu.shown.value(0), QStringLiteral("Channel 1"));
    }
    EXPECT_EQ(window.ButCH->Caption(), QStringLiteral("Channel 1"));
    EXPECT_EQ(window.ParS[0]->Channel, 0);
    EXPECT_EQ(window.ParS[0]->Value(), 30);
    wheelUp(*window.ParS[0]);
    EXPECT_EQ(midi.sent(), Bytes{QByteArray::fromHex("b0471f")});
}

TEST_F(ControllerKnobs, ReceivedControllersMoveTheKnobOfThatNumberOnTheKnobsChannelOnly)
{
    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "at once");
        // Set before the window opens, so the whole pass runs in one mode: with MACX the knobs are
        // updated through TimCC, otherwise within the SysexFilter call.
        MacModule::MACX = deferred;
        CC_Knobs& window = open();
        const struct {
            const char* message;
            int knob;   // the knob that moves, -1 none
            int stored; // CC_DATA at the message's channel and controller afterwards
        } cases[] = {
            {"B0 0C 2A", 4, 42},   // FILTER 1 on the knobs' channel
            {"B0 1C 7F", 11, 127}, // REVERB
            {"B1 0D 33", -1, 51},  // another channel: stored only
            {"B0 07 40", -1, 64},  // no knob's controller: stored only
            {"B0 20 05", -1, 0},   // bank select LSB: nothing stored
            {"B0 00 05", -1, 0},   // controller 0: ignored
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            // Knobs keep what earlier rows gave them, so each row is checked against the state
            // just before it, with at most one entry changed.
            const std::vector<int> before = shown(window);
            const QByteArray message = QByteArray::fromHex(QByteArray(c.message).replace(' ', ""));
            NQ4_MIDI_Module::SysexFilter(message);
            // In the deferred mode the knobs may be read only once the timer has stopped.
            if (deferred)
                EXPECT_TRUE(QTest::qWaitFor([&] { return !window.TimCC.isActive(); }));
            std::vector<int> expected = before;
            if (c.knob >= 0)
                expected[std::size_t(c.knob)] = message.at(2);
            EXPECT_EQ(shown(window), expected);
            EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[std::size_t(message.at(0) & 0x0F)][std::size_t(message.at(1))], c.stored);
        }
        // The bank select row left its 5 here instead of in CC_DATA.
        EXPECT_EQ(NQ4_MIDI_Module::MIDI_bn[0], 5);
        EXPECT_TRUE(midi.sent().isEmpty()) << "a received value is never sent back";
        // The next pass needs a new window opened under the other mode, and empty tables so that
        // its knobs start at 0 again.
        delete &window;
        NQ4_MIDI_Module::CC_DATA = {};
    }
}

TEST_F(ControllerKnobs, ControllersReceivedWhileClosedAreShownAtTheFirstActivation)
{
    // With no window installed in the slot, the value can only wait in CC_DATA: controller 27 (1b)
    // at 33 (21), which knob 10 picks up on opening.
    NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex("b01b21"));
    EXPECT_FALSE(CCKnobsView::Slot.installed());
    EXPECT_EQ(open().ParS[10]->Value(), 0x21);
}

TEST_F(ControllerKnobs, EscapeClosesAndOtherKeysPlayNotes)
{
    CC_Knobs& window = open();
    QTest::keyClick(&window, 'z');
    // Stops the test here if nothing was sent, since front() needs a non-empty list.
    ASSERT_FALSE(midi.sent().isEmpty());
    // The mask drops the channel, leaving the note-on status.
    EXPECT_EQ(static_cast<unsigned char>(midi.sent().front().at(0)) & 0xF0, 0x90);
    EXPECT_TRUE(window.isVisible());

    const QPointer<CC_Knobs> guard(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    // A deferred deletion takes place only when its event is delivered, so it is delivered by
    // hand. From here on the window reference is dead and only the guard may be looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(Declaration_Module::CC_Knobs_Win);
    EXPECT_FALSE(CCKnobsView::Slot.installed());
}

TEST_F(ControllerKnobs, TheMenuItemShowsItCentredOnTheScreen)
{
    // Dispatched directly, without the extra showing and activating that open() does, so the
    // position checked is the one the menu item gave.
    App::Dispatch(QStringLiteral("OptionsCC_Sliders"));
    CC_Knobs* window = CC_Knobs::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Declaration_Module::CC_Knobs_Win);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On an available area of 1920 by 1080 this is (720, 374) from its corner. Adding the corner
    // matters where a panel or menu bar shifts the area away from the origin.
    EXPECT_EQ(window->pos(), screen.topLeft() + QPoint((screen.width() - 480) / 2, (screen.height() - 332) / 2));
}

TEST_F(ControllerKnobs, RendersToAPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    // One value per knob, covering both ends, their neighbours and the middle of the 0 to 127
    // range.
    const int values[12] = {0, 1, 3, 63, 64, 100, 126, 127, 32, 96, 12, 115};
    for (int i = 0; i < 12; ++i)
        NQ4_MIDI_Module::CC_DATA[0][std::size_t(NQ4_MIDI_Module::KnobControllers[std::size_t(i)])] = values[i];
    CC_Knobs& window = open();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/controller-knobs-window.png")));
}

} // namespace
