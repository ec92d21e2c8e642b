// The velocity-range capture window: the first played velocity is the low end,
// the second the high end; OK writes both through the zone table, so the
// edited multi, the keyboard and the zone page agree.
#include "CaptureFixture.h"

#include "app/ui/VeloCatch.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ZoneVelClass.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/SetupZoneCon.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <string>
#include <utility>

namespace {

using namespace ControlRuns;
using Range = std::pair<int, int>;

// Where the zone common block keeps the velocity range.
constexpr int VelocityLowAt = 31;
constexpr int VelocityHighAt = 32;

// The range the window holds and the one its control displays are read separately, low end first
// in both, so a test can tell when the two part.
Range captured(const VeloCatch& window) { return {window.ValueL, window.ValueH}; }
Range shown(const ZoneVelClass& control) { return {control.ValueB(), control.ValueT()}; }

class VeloCatchTest : public CaptureFixture {
protected:
    // The reference is good only until the window closes, since closing deletes it; a test that
    // goes on needs a QPointer or a new open().
    VeloCatch& open(const char* kind, int lIndex, int low, int high)
    {
        VeloCatch& window = VeloCatch::instance();
        window.ShowMe(QLatin1String(kind), 0, lIndex, low, high);
        return window;
    }

    void pressOK(VeloCatch& window)
    {
        // What OK sends starts with a whole address.
        NRPN_Module::NRPN_1 = 0;
        // Cleared just before the click, so what is compared later was sent by OK and not by the
        // opening.
        keyboard.clearSent();
        QPointer<VeloCatch> alive(&window);
        QTest::mouseClick(window.ButOK, Qt::LeftButton);
        // Carries out the pending deletion, without which the pointer would not be null yet.
        flushDeletes();
        EXPECT_TRUE(alive.isNull()) << "OK closes the window";
    }

    // The range in the zone of the edited multi and on the wire.
    void expectApplied(int zone, Range range)
    {
        // Compares the whole block, so a write that touches a byte other than the two ends fails
        // too.
        EXPECT_EQ(multi().DATA, multiWith(zone, {{VelocityLowAt, range.first}, {VelocityHighAt, range.second}}));
        // The low end goes out first with the whole address; the high end follows with the shorter
        // tail. This relies on pressOK() having set the remembered address to 0.
        EXPECT_EQ(sent(), full(0, 5, zone, 1, 0, 2, range.first) + tail(0, 3, range.second));
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    }
};

TEST_F(VeloCatchTest, PlayedVelocitiesSetLowThenHigh)
{
    // In the falling case 40 is below the low end 100: the status still reads "Hi 40", but the
    // range stays at 100 to 100. A third velocity drops the old pair, so 70 gives 70 to 70.
    const struct {
        const char* name;
        std::vector<int> velocities;
        // After each velocity: the status text and the range shown.
        std::vector<std::pair<const char*, Range>> after;
    } cases[] = {
        {"rising", {40, 100}, {{"Low 40", {40, 40}}, {"Hi 100", {40, 100}}}},
        {"falling: the first velocity alone", {100, 40}, {{"Low 100", {100, 100}}, {"Hi 40", {100, 100}}}},
        {"a third velocity starts again", {40, 100, 70}, {{"Low 40", {40, 40}}, {"Hi 100", {40, 100}}, {"Low 70", {70, 70}}}},
        {"velocity 0 counts", {0, 0}, {{"Low 0", {0, 0}}, {"Hi 0", {0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VeloCatch& window = open("Szone", 1, 20, 110);
        EXPECT_EQ(window.StatV->text(), QStringLiteral("-"));
        EXPECT_EQ(shown(*window.VelZone), Range(20, 110));
        for (std::size_t i = 0; i < c.velocities.size(); ++i) {
            window.SetValue(c.velocities[i]);
            EXPECT_EQ(window.StatV->text().toStdString(), std::string(c.after[i].first));
            EXPECT_EQ(shown(*window.VelZone), c.after[i].second);
            EXPECT_EQ(captured(window), c.after[i].second);
        }
        // Closes the window so that the next case starts with a new one and counts its velocities
        // from the first again.
        closeAll();
    }
}

// The fault this guards against: sending the range to the keyboard while the
// edited multi kept the old one, or neither taking it.
TEST_F(VeloCatchTest, OkWritesBothEndsIntoTheEditedMultiAndSendsThem)
{
    // The zone page has to exist before OK, because the loop also checks the range it shows
    // afterwards.
    SetupWin::showMe();
    const struct {
        const char* name;
        int zone;
        std::vector<int> velocities;
        Range range;
    } cases[] = {
        {"a zone behind one of every block", 1, {40, 100}, {40, 100}},
        {"the last zone", 3, {40, 100}, {40, 100}},
        {"the first zone, both ends at 0", 0, {0, 0}, {0, 0}},
        {"a falling pair keeps the first velocity", 2, {100, 40}, {100, 100}},
        {"one velocity alone", 2, {127}, {127, 127}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the multi and the changed flag go back to their first
        // state; otherwise an earlier case could satisfy the checks of a later one.
        multi().DATA = multiBefore;
        Win_Manage_Module::SetupHasChanged = false;
        // No case expects 1 to 127, so writing back the range handed over at the opening would be
        // noticed.
        VeloCatch& window = open("Szone", c.zone, 1, 127);
        for (int velocity : c.velocities)
            window.SetValue(velocity);
        pressOK(window);
        expectApplied(c.zone, c.range);
        EXPECT_EQ(shown(*SetupWin::existing()->ZonePanel->VelZone), c.range);
    }
}

TEST_F(VeloCatchTest, OkBeforeAnyNoteWritesWhatTheZonePageHandedOver)
{
    SetupWin::showMe();
    SetupZoneCon& page = *SetupWin::existing()->ZonePanel;
    page.VelZone->Set_VelZone(30, 90);
    // The click takes the zone from here, which is why LIndex is expected to be 2.
    Declaration_Module::CUR_Zone = 2;
    QTest::mouseClick(page.VelZone, Qt::LeftButton, {}, QPoint(27, 5)); // on the caption
    VeloCatch* window = VeloCatch::existing();
    ASSERT_NE(window, nullptr) << "a click on the zone page's velocity range opens the window";
    EXPECT_EQ(window->TypeX, QStringLiteral("Szone"));
    EXPECT_EQ(window->LIndex, 2);
    EXPECT_FALSE(window->StatUse->isVisible());

    pressOK(*window);
    expectApplied(2, {30, 90});
}

TEST_F(VeloCatchTest, OtherKindsSendNothing)
{
    VeloCatch& window = open("Lzone", 1, 0, 127);
    EXPECT_TRUE(window.StatUse->isVisible());
    window.SetValue(10);
    window.SetValue(20);
    pressOK(window);
    expectNothingApplied();
}

TEST_F(VeloCatchTest, DragInTheWindowSetsTheRangeOkApplies)
{
    // The kind is written in lower case here and must still count as the zone kind, since the
    // range is expected to be applied.
    VeloCatch& window = open("szone", 3, 40, 100);
    ZoneVelClass& control = *window.VelZone;
    // Grab the top plate and pull it 20 pixels down: one step a pixel.
    const QPoint top(control.width() / 2, 25);
    const QPoint lower(control.width() / 2, 45);
    QTest::mousePress(&control, Qt::LeftButton, {}, top);
    QTest::mouseMove(&control, lower);
    QTest::mouseRelease(&control, Qt::LeftButton, {}, lower);
    // The pull from 25 to 45 is 20 pixels, so the high end goes from 100 to 80 while the low end
    // stays at 40.
    ASSERT_EQ(control.ValueT(), 80);
    EXPECT_EQ(captured(window), Range(40, 80));

    pressOK(window);
    expectApplied(3, {40, 80});
}

TEST_F(VeloCatchTest, LifecycleFollowsTheKeyRangeWindow)
{
    // Any value but 0 will do: the check below then shows that opening and activating the window
    // reset it.
    NRPN_Module::NRPN_1 = 5;
    VeloCatch& window = open("Szone", 0, 0, 127);
    activate(window);
    EXPECT_EQ(Declaration_Module::VeloCatch_Win, 1);
    EXPECT_EQ(Declaration_Module::NoteCatch_Win, 0);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_EQ(window.size(), QSize(201, 167));
    EXPECT_EQ(window.VelZone->Caption, QStringLiteral("Vel Zone"));
    window.SetValue(40);

    // Return must not act as OK, and Escape closes without applying, although 40 has been captured
    // by then.
    QTest::keyClick(&window, Qt::Key_Return);
    QPointer<VeloCatch> alive(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(Declaration_Module::VeloCatch_Win, 0);
    expectNothingApplied();

    VeloCatch& fresh = open("Szone", 0, 0, 127);
    EXPECT_EQ(fresh.INCR, 0);
    EXPECT_EQ(fresh.ValueN, (std::array<int, 2>{0, 0}));
    activate(fresh);
    QPointer<VeloCatch> freshAlive(&fresh);
    QWidget other;
    activate(other);
    // Read before the wait, because the window deletes itself during it. Once another window is
    // active the timer closes this one, well inside the 2000 ms allowed.
    EXPECT_EQ(fresh.Timer1->interval(), 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return freshAlive.isNull(); }, 2000));
    expectNothingApplied();
}

} // namespace
