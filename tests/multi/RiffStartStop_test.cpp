// A riff's start and stop, edited as bar, beat and fraction: stored in the
// edited multi as one tick position, sent as its two 13-bit halves, and
// shown on the riff page while that page is shown.
#include "device/ControlRuns.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "model/MultiClass.h"
#include "model/RiffPosition.h"
#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Riff.h"
#include "multi/SetupView.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ControlRuns;
using RiffPosition::Parts;

// Bars and beats count from 1 and the fraction from 0. A beat is 960 ticks and a bar four beats,
// 3840 ticks. So {3, 2, 100} is 2 * 3840 + 1 * 960 + 100 = 8740 ticks, which splits into high half
// 1 and low half 8740 - 8192 = 548.
TEST(RiffPosition, BarBeatAndFractionAreTicksSentInTwoHalves)
{
    const struct {
        Parts parts;
        int ticks;
        int high;
        int low;
    } cases[] = {
        {{1, 1, 0}, 0, 0, 0},
        {{2, 3, 480}, 6240, 0, 6240},
        {{3, 1, 0}, 7680, 0, 7680},
        {{3, 1, 511}, 8191, 0, 8191}, // the last low half before a carry
        {{3, 1, 512}, 8192, 1, 0},
        {{3, 2, 100}, 8740, 1, 548},
        {{4, 1, 0}, 11520, 1, 3328},
        {{1, 4, 959}, 3839, 0, 3839}, // one tick before bar 2
        {{100, 4, 959}, 383999, 46, 7167},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(RiffPosition::Ticks(c.parts), c.ticks);
        // The way back must give the same parts, so tick positions and parts map one to one over
        // these cases, including the last fraction before a new bar.
        EXPECT_EQ(RiffPosition::PartsOf(c.ticks), c.parts);
        EXPECT_EQ(RiffPosition::HighHalf(c.ticks), c.high);
        EXPECT_EQ(RiffPosition::LowHalf(c.ticks), c.low);
        // Checks the table's own columns against each other, so a mistyped half shows up as a
        // wrong row and not as a fault of the functions.
        EXPECT_EQ(c.high * 8192 + c.low, c.ticks);
    }
}

// Sets up an edited multi of three zones, so 0 to 2 are the valid zone numbers, with a virtual
// keyboard that collects what is sent. The multi, the back end pointer, the page hooks and the
// window flag are globals that outlive a test, which is why TearDown resets them.
class RiffStartStop : public ::testing::Test {
protected:
    void SetUp() override
    {
        New_SetupModule::Initialize_QVSSTP();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        multi().DATA = multi_image::multiImage("Riffs", std::vector<multi_image::ZoneSpec>(3), true);
        // A fatal failure here keeps the test body from running, so no case is judged without an
        // open output.
        ASSERT_TRUE(keyboard.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&keyboard);
        Win_Manage_Module::SetupHasChanged = false;
    }
    void TearDown() override
    {
        // The installed hooks capture this fixture, so they must go before it is destroyed.
        SetupView::SetupRiff.clear();
        Declaration_Module::Setup_Win = 0;
        // The back end is a member of the fixture; a pointer left behind would dangle once the
        // test ends.
        MIDI_Module::setBackend(nullptr);
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        Program_Banks_Module::NQ4SET.reset();
        Win_Manage_Module::SetupHasChanged = false;
    }

    static MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }
    // Reads whole positions and single parts alike: the id decides whether the tick count or a
    // bar, beat or fraction split from it comes back.
    static int stored(int zone, int id) { return multi().r_MULTI_PAR_VALUE(SetupGroup::Riff, zone, id); }
    // Writes straight into the multi, past the change functions. The ASSERT leaves only this
    // helper when it fails; the calling test is marked failed but runs on.
    static void storePosition(int zone, int id, int ticks)
    {
        ASSERT_TRUE(multi().w_MULTI_PAR_VALUE(SetupGroup::Riff, zone, id, ticks));
    }
    // Starts from a whole address, so each case shows its full first message.
    void freshWire()
    {
        NRPN_Module::NRPN_1 = 0;
        keyboard.clearSent();
    }

    // A riff page that records what it is asked to show.
    void openPage(bool shown)
    {
        // The editor window counts as open from here; a test that wants it closed must set this
        // back after the call.
        Declaration_Module::Setup_Win = 1;
        using SetupView::RiffField;
        SetupView::RiffPageHooks hooks;
        // The answer is fixed when the page is opened; another one needs another openPage call.
        hooks.SetupRiffON = [shown] { return shown; };
        // Start fields as "start 0..2", stop fields as "stop 0..2".
        const auto name = [](RiffField f) {
            const bool stop = f >= RiffField::StopBar;
            // Relies on the bar, beat and fraction fields being consecutive, with the stop fields
            // after the start fields: one past StopBar becomes "stop 1".
            const int i = int(f) - int(stop ? RiffField::StopBar : RiffField::StartBar);
            return std::string(stop ? "stop " : "start ") + std::to_string(i);
        };
        // The naming lambda is captured by copy because the hook is called after openPage has
        // returned.
        hooks.SetValue = [this, name](RiffField f, int v) { page.push_back(name(f) + "=" + std::to_string(v)); };
        hooks.SetMinMax = [this, name](RiffField f, int lo, int hi) {
            page.push_back(name(f) + " range " + std::to_string(lo) + ".." + std::to_string(hi));
        };
        // The fixture's address is the key under which the hooks are held, and the same key
        // removes them.
        SetupView::SetupRiff.install(this, hooks);
    }

    VirtualMidiBackend keyboard;
    std::vector<std::string> page;
};

TEST_F(RiffStartStop, PositionIsStoredAndSentAsItsHighAndLowHalf)
{
    const struct {
        const char* name;
        bool stop;
        int zone;
        Parts parts;
        int ticks;
        Controls sent;
    } cases[] = {
        {"start at the very beginning", false, 0, {1, 1, 0}, 0, full(0, 5, 0, 6, 0, 17, 0) + tail(0, 18, 0)},
        {"start past one low half", false, 1, {3, 2, 100}, 8740, full(0, 5, 1, 6, 0, 17, 1) + tail(0, 18, 548)},
        {"start on the carry", false, 2, {3, 1, 512}, 8192, full(0, 5, 2, 6, 0, 17, 1) + tail(0, 18, 0)},
        {"stop at the last tick", true, 2, {100, 4, 959}, 383999, full(0, 5, 2, 6, 0, 19, 46) + tail(0, 20, 7167)},
        {"stop inside the first half", true, 0, {2, 3, 480}, 6240, full(0, 5, 0, 6, 0, 19, 0) + tail(0, 20, 6240)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshWire();
        const auto [bar, beat, fraction] = c.parts;
        if (c.stop)
            New_SetupModule::Change_Riff_Stop(c.zone, bar, beat, fraction);
        else
            New_SetupModule::Change_Riff_Start(c.zone, bar, beat, fraction);

        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        // The beat and fraction ids follow the bar id directly, so first + 1 and first + 2 read
        // the other two parts.
        const int first = c.stop ? New_SetupModule::RiffStopBarId : New_SetupModule::RiffStartBarId;
        EXPECT_EQ(stored(c.zone, c.stop ? New_SetupModule::RiffStopId : New_SetupModule::RiffStartId), c.ticks);
        EXPECT_EQ((Parts{stored(c.zone, first), stored(c.zone, first + 1), stored(c.zone, first + 2)}), c.parts)
            << "the page's readers split the stored position";
        // These functions leave the changed flag alone. It is not reset between cases, so one case
        // setting it would fail the later ones too.
        EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
    }
}

// The stop lies at least two bars after the start; from bar 99 on that
// would be past the last bar and leave no stop the control could take.
TEST_F(RiffStartStop, LowestStopBarFollowsTheStartAndStaysSettable)
{
    QvSVirPRGCont& stopBar = New_SetupModule::MLT_RIFF[New_SetupModule::RiffStopBarId];
    const struct {
        int startBar;
        int lowest;
    } cases[] = {{1, 3}, {50, 52}, {98, 100}, {99, 100}, {100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startBar);
        New_SetupModule::Change_Riff_Start(1, c.startBar, 1, 0);
        // Start bar 50 gives 52 and 98 gives 100, but 99 gives 100 and not 101. No page is open
        // here, so the control's range follows the start even without one.
        EXPECT_EQ(stopBar.Min, c.lowest);
        EXPECT_EQ(stopBar.Max, 100);
    }
}

TEST_F(RiffStartStop, RiffPageShowsThePositionOnlyWhileItIsShown)
{
    using Lines = std::vector<std::string>;
    const struct {
        const char* name;
        bool windowOpen;
        bool pageShown;
        int storedStopBar;
        bool stop;
        Parts parts;
        Lines shown;
    } cases[] = {
        {"start: lowest stop, stored stop, start parts", true, true, 60, false, {3, 2, 100},
         {"stop 0 range 5..100", "stop 0=60", "start 0=3", "start 1=2", "start 2=100"}},
        {"start behind the stored stop: the stop field keeps the stored stop", true, true, 2, false, {10, 1, 0},
         {"stop 0 range 12..100", "stop 0=2", "start 0=10", "start 1=1", "start 2=0"}},
        {"start at the last bar", true, true, 100, false, {100, 4, 959},
         {"stop 0 range 100..100", "stop 0=100", "start 0=100", "start 1=4", "start 2=959"}},
        {"stop", true, true, 1, true, {7, 3, 15}, {"stop 0=7", "stop 1=3", "stop 2=15"}},
        {"another page shown", true, false, 60, false, {3, 2, 100}, {}},
        {"editor window closed", false, true, 60, true, {3, 2, 100}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stop is stored first because a new start makes the page show the stop bar again,
        // read from the zone. With start bar 10 and stored stop bar 2 the range becomes 12..100
        // while the field still shows 2.
        storePosition(0, New_SetupModule::RiffStopId, RiffPosition::Ticks({c.storedStopBar, 1, 0}));
        openPage(c.pageShown);
        Declaration_Module::Setup_Win = c.windowOpen ? 1 : 0;
        // A closed editor's page holds no hooks.
        if (!c.windowOpen)
            SetupView::SetupRiff.remove(this);
        // The record grows over the whole test, so each case has to begin with an empty one.
        page.clear();
        freshWire();
        const auto [bar, beat, fraction] = c.parts;
        if (c.stop)
            New_SetupModule::Change_Riff_Stop(0, bar, beat, fraction);
        else
            New_SetupModule::Change_Riff_Start(0, bar, beat, fraction);
        // The order counts too: the stop bar's range comes before its value, and the start parts
        // come last.
        EXPECT_EQ(page, c.shown);
        // The ten are the high half with its whole address and the shorter run for the low half;
        // freshWire makes the count the same in each case.
        EXPECT_EQ(keyboard.sent().size(), 10u) << "sent whether shown or not";
    }
}

// The handler's road for an edit of one part: the other two come from the
// position the zone holds, brought into the ranges the page can set.
TEST_F(RiffStartStop, EditedPartJoinsTheOtherTwoOfTheStoredPosition)
{
    const struct {
        const char* name;
        int storedStart;
        int storedStop;
        int id;
        int value;
        int start;
        int stop;
    } cases[] = {
        {"start bar", 8740, 0, 250, 10, RiffPosition::Ticks({10, 2, 100}), 0},
        {"start beat", 8740, 0, 251, 4, RiffPosition::Ticks({3, 4, 100}), 0},
        {"start fraction", 8740, 0, 252, 959, RiffPosition::Ticks({3, 2, 959}), 0},
        {"stop bar", 0, 8740, 253, 100, 0, RiffPosition::Ticks({100, 2, 100})},
        {"stop beat", 0, 8740, 254, 1, 0, RiffPosition::Ticks({3, 1, 100})},
        {"stop fraction", 0, 8740, 255, 0, 0, RiffPosition::Ticks({3, 2, 0})},
        {"stored start past the last bar", 400000, 0, 251, 2, RiffPosition::Ticks({100, 2, 640}), 0},
        {"stored stop before the song", 0, -5, 254, 3, 0, RiffPosition::Ticks({1, 3, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both positions are stored anew for each case, so the checks below also show that editing
        // one leaves the other as it was.
        storePosition(1, New_SetupModule::RiffStartId, c.storedStart);
        storePosition(1, New_SetupModule::RiffStopId, c.storedStop);
        // Ids 250 to 252 edit the start and 253 to 255 the stop. A stored 400000 ticks is bar 105,
        // beat 1, fraction 640; the bar is held to 100, the new beat 2 goes in, and {100, 2, 640}
        // is stored as 381760 ticks.
        New_SetupModule::Change_Riff_Part(1, c.id, c.value);
        EXPECT_EQ(stored(1, New_SetupModule::RiffStartId), c.start);
        EXPECT_EQ(stored(1, New_SetupModule::RiffStopId), c.stop);
    }
}

TEST_F(RiffStartStop, ZoneTheMultiDoesNotHoldTakesNothing)
{
    QvSVirPRGCont& stopBar = New_SetupModule::MLT_RIFF[New_SetupModule::RiffStopBarId];
    // Earlier tests may have moved this minimum in the shared table, so it is compared with its
    // value on entry and not with a constant.
    const int lowest = stopBar.Min;
    // With the page shown, an empty record means that the edit was refused, not merely hidden.
    openPage(true);
    const QByteArray before = multi().DATA;
    // The first number past the three zones and the first below them.
    for (int zone : {3, -1}) {
        SCOPED_TRACE(zone);
        New_SetupModule::Change_Riff_Start(zone, 50, 2, 3);
        New_SetupModule::Change_Riff_Stop(zone, 60, 2, 3);
        New_SetupModule::Change_Riff_Part(zone, 251, 2);
        EXPECT_EQ(multi().DATA, before);
        EXPECT_TRUE(keyboard.sent().isEmpty());
        EXPECT_TRUE(page.empty());
        // Start bar 50 would have raised the minimum to 52, so the zone has to be refused before
        // the control's range is touched.
        EXPECT_EQ(stopBar.Min, lowest);
    }
}

} // namespace
