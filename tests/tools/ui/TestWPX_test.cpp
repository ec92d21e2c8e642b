// The throughput test: each step gives "Out Gain" and "Out Pan" their next
// values on all sixteen channels as an edit does (stored, shown, sent), the
// two cycles and where they wrap, the count and the clock, Start and Stop.
#include "TrafficWindowFixture.h"
#include "device/ControlRuns.h"
#include "program/ProgramEditWire.h"
#include "support/StandInHooks.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "controls/ui/LabelClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/MixerPView.h"
#include "tools/ui/TestWPX.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using ControlRuns::Parameter;

constexpr int Channels = 16;
// This id and the next serve twice: as the index into a program's CMN_E and as the id the mixer's
// hook is called with.
constexpr int OutGain = 55;
constexpr int OutPan = 58;

// Follows each step to three places: the programs' stored values, the mixer's hook and the back
// end. Most steps are direct calls of Timer1_Action, so their number does not depend on the clock.
class TestWPXTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wire.opened);
        // A step writes into the edit program of each channel, so all of them must exist before
        // the first one.
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        // The mixer shows every channel's gain and pan.
        setStandInHook(MixerPView::Slot, this, &MixerPView::Hooks::xMIX_Parameter,
                       [this](int channel, int id, int value) { shown.insert({channel, id, value}); });
    }
    // The window goes first, while the programs its steps write to still exist. The hook captures
    // this fixture, so it has to be removed before the fixture is destroyed. GONOT is cleared here
    // so that a test that sets it does not affect the next.
    void TearDown() override
    {
        if (TestWPX* window = TestWPX::existing())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MixerPView::Slot.remove(this);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::GONOT = false;
    }

    static TestWPX& open() { return openWindow<TestWPX>("DebugWPXIOTest"); }
    static int stored(int channel, int id) { return Program_Banks_Module::NQ4EDIT[std::size_t(channel)]->CMN_E[id]; }
    std::vector<Parameter> sent() const { return ControlRuns::parameters(wire.backend.sent()); }

    ProgramEditWire wire;
    // A set, so it tells that a value was shown on a channel, not how often.
    std::set<std::tuple<int, int, int>> shown;
};

TEST_F(TestWPXTest, AStepChangesGainAndPanOnEveryChannelAsAnEditDoes)
{
    TestWPX& window = open();
    EXPECT_EQ(window.windowTitle(), "Test I/O WPX");
    EXPECT_EQ(window.size(), QSize(462, 126));
    EXPECT_EQ(window.StaticText1->text(), "Number of wpx messages sent: ");
    EXPECT_EQ(window.NumS->Caption(), "");
    EXPECT_EQ(window.TimeS->Caption(), "");

    window.Timer1_Action();
    const std::vector<Parameter> messages = sent();
    // Sixteen channels with two parameters each make 32. It is an assertion that ends the test
    // because the loop below indexes into the list.
    ASSERT_EQ(messages.size(), std::size_t(2 * Channels));
    for (int channel = 0; channel < Channels; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(stored(channel, OutGain), 1);
        EXPECT_EQ(stored(channel, OutPan), 1);
        EXPECT_TRUE(shown.count({channel, OutGain, 1}));
        EXPECT_TRUE(shown.count({channel, OutPan, 1}));
        // Gain, then pan, channel after channel, each to an address of its
        // own, the same on every channel.
        const Parameter& gain = messages[std::size_t(2 * channel)];
        const Parameter& pan = messages[std::size_t(2 * channel + 1)];
        EXPECT_EQ(gain.channel, channel);
        EXPECT_EQ(pan.channel, channel);
        EXPECT_EQ(gain.value, 1);
        EXPECT_EQ(pan.value, 1);
        // The first check keeps gain and pan from sharing an address; the second holds each
        // channel's gain to the address used on channel 0.
        EXPECT_NE(std::tie(gain.page, gain.c111, gain.c112, gain.c113, gain.c114),
                  std::tie(pan.page, pan.c111, pan.c112, pan.c113, pan.c114));
        EXPECT_EQ(std::tie(gain.page, gain.c111, gain.c112, gain.c113, gain.c114),
                  std::tie(messages[0].page, messages[0].c111, messages[0].c112, messages[0].c113, messages[0].c114));
    }
    EXPECT_EQ(window.NumS->Caption(), "32");
    // The elapsed time differs from run to run, so only the unit at the end is compared.
    EXPECT_TRUE(window.TimeS->Caption().endsWith(" sec.")) << window.TimeS->Caption().toStdString();
}

TEST_F(TestWPXTest, GainCyclesFromMinus96To24AndPanFromMinus63To63)
{
    TestWPX& window = open();
    // Both values rise by one a step from 0. Gain reaches 24 at step 24, restarts at -96 and
    // repeats every 121 steps, so it wraps again at 146. Pan reaches 63 at step 63, restarts at
    // -63 and repeats every 127, wrapping again at 191. The steps must be listed in rising order,
    // as the counter runs on from case to case.
    const struct {
        int step, gain, pan;
    } cases[] = {
        {1, 1, 1}, {24, 24, 24}, {25, -96, 25}, {63, -58, 63}, {64, -57, -63},
        {145, 24, 18}, {146, -96, 19}, {190, -52, 63}, {191, -51, -63},
    };
    int step = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        while (step < c.step) {
            // Cleared before each step, so sent() below holds the last step's 32 messages alone.
            wire.backend.clearSent();
            window.Timer1_Action();
            ++step;
        }
        EXPECT_EQ(stored(15, OutGain), c.gain);
        EXPECT_EQ(stored(15, OutPan), c.pan);
        const std::vector<Parameter> last = sent();
        ASSERT_EQ(last.size(), std::size_t(2 * Channels));
        // Messages 30 and 31 are the gain and pan of channel 15, the last pair of the step.
        EXPECT_EQ(last[30].value, c.gain);
        EXPECT_EQ(last[31].value, c.pan);
        EXPECT_EQ(window.NumS->Caption(), QString::number(32 * c.step));
    }
}

TEST_F(TestWPXTest, PanNeverReachesEitherEndOfItsRange)
{
    TestWPX& window = open();
    std::set<int> pans;
    // Two whole cycles of 127 steps, so the wrap is passed twice and each value from -63 to 63
    // turns up.
    for (int step = 0; step < 2 * 127; ++step) {
        window.Timer1_Action();
        pans.insert(stored(0, OutPan));
    }
    EXPECT_EQ(pans.size(), std::size_t(127));
    EXPECT_EQ(*pans.begin(), -63);
    EXPECT_EQ(*pans.rbegin(), 63);
}

TEST_F(TestWPXTest, WhileControlsAreFilledStepsStoreAndCountButSendNothing)
{
    TestWPX& window = open();
    // The flag holds back only the sending. Two steps still store 2 in both parameters and add 32
    // each to the count, which gives 64.
    Declaration_Module::GONOT = true;
    window.Timer1_Action();
    window.Timer1_Action();
    EXPECT_TRUE(wire.backend.sent().isEmpty());
    EXPECT_EQ(stored(7, OutGain), 2);
    EXPECT_EQ(stored(7, OutPan), 2);
    EXPECT_EQ(window.NumS->Caption(), "64");
}

TEST_F(TestWPXTest, StartCountsAfreshStopHaltsAndClosingEndsTheTimer)
{
    TestWPX& window = open();
    // Opening the window does not start the test; the timer waits for the Start button.
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 1);
    QTest::mouseClick(window.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(window.Timer1->isActive());
    QTest::mouseClick(window.PushButton2, Qt::LeftButton);
    EXPECT_FALSE(window.Timer1->isActive());

    // The buttons' actions from here on, with no event loop to run the
    // timer between the steps the test takes.
    window.PushButton1_Action();
    EXPECT_EQ(window.NumS->Caption(), "") << "the labels wait for the first step";
    window.Timer1_Action();
    window.Timer1_Action();
    EXPECT_EQ(window.NumS->Caption(), "64");
    window.PushButton2_Action();
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(window.NumS->Caption(), "64");

    // Started again: the count anew, the values on from the last ones.
    window.PushButton1_Action();
    // Start resets the count but not the label, which keeps the old 64 until the next step writes
    // 32.
    EXPECT_EQ(window.NumS->Caption(), "64");
    window.Timer1_Action();
    EXPECT_EQ(window.NumS->Caption(), "32");
    // Two steps were taken before Stop, so this third one stores 3: the values run on although the
    // count began again.
    EXPECT_EQ(stored(0, OutGain), 3);
    EXPECT_EQ(stored(0, OutPan), 3);

    QPointer<QTimer> timer(window.Timer1);
    window.close();
    // Closing must stop the timer itself, since the window and its timer live on until the
    // deferred deletion runs. The assertion guards the dereference that follows.
    ASSERT_FALSE(timer.isNull()) << "the window is deleted later";
    EXPECT_FALSE(timer->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull());
}

} // namespace
