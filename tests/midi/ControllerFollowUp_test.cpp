// The controller follow-up: controller values and bank selects stored per
// channel, and the organ-mode drawbars and assigned parameters of the current
// channel following them while the organ window is open.
#include "ReceiveFixture.h"

#include "app/MacModule.h"
#include "midi/MidiFollowers.h"
#include "organ/DW6_Module.h"

#include <QStringList>

namespace {

class ControllerFollowUp : public ReceiveFixture {
protected:
    ControllerFollowUp()
    {
        using namespace Declaration_Module;
        DW6Win_win = true;
        CUR_CHANNEL = 3;
    }

    // Assigns controller cc to organ parameter id in the current channel's
    // virtual parameter table, through list entry `entry`.
    static void assign(int id, int entry, int cc)
    {
        // Two links make an assignment: the organ parameter names a list entry, and the entry
        // holds the controller number. assign(43, 4, 80) puts 4 in DW6_Control[43] and 80 in
        // vp_MidiCC[4]; controller 80 moves parameter 43 only with both.
        auto& table = VP_Module::INFOVP[std::size_t(Declaration_Module::CUR_CHANNEL)];
        table.DW6_Control[std::size_t(id)] = entry;
        table.PVP.vp_MidiCC[std::size_t(entry)] = cc;
    }

    static int organ(int id) { return New_ProgramModule::PRG_DW6[std::size_t(Declaration_Module::CUR_CHANNEL)][std::size_t(id)]; }
};

TEST_F(ControllerFollowUp, BankSelectLSBOnlyRecordsTheBank)
{
    // The 9 is a marker: the bank must end up in MIDI_bn alone, and the 5 would overwrite it if
    // controller 32 were stored like an ordinary controller.
    NQ4_MIDI_Module::CC_DATA[3][32] = 9;
    NQ4_MIDI_Module::UpdateCCcontrols(3, 32, 5);
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_bn[3], 5);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[3][32], 9);
}

TEST_F(ControllerFollowUp, ControllersAreStoredAndDrawbarsFollowOnTheCurrentChannel)
{
    using namespace Declaration_Module;
    const struct {
        const char* name;
        std::function<void()> arrange;
        int channel;
        int drawbar; // organ parameter 76 afterwards
    } cases[] = {
        {"organ window open on the current channel", [] {}, 3, 50},
        {"another channel", [] {}, 4, 0},
        {"organ window closed", [] { DW6Win_win = false; }, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        NQ4_MIDI_Module::UpdateCCcontrols(c.channel, 12, 50);
        // Stored in any case.
        EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[std::size_t(c.channel)][12], 50);
        EXPECT_EQ(organ(76), c.drawbar);
        // Back to the fixture's arrangement.
        NQ4_MIDI_Module::CC_DATA = {};
        // Without this the 50 from the first case would still sit in parameter 76, and the two
        // cases that expect 0 would fail.
        New_ProgramModule::PRG_DW6 = {};
        DW6Win_win = true;
    }
}

TEST_F(ControllerFollowUp, DrawbarsFollowInNineStepsOrContinuously)
{
    // Values on both sides of step boundaries. The steps are not equally wide: steps 0 and 1 take
    // 14 values each, but step 6 runs from 84 to 99, so a plain division by 14, which already
    // gives 7 at 98, would fail on the 99 row.
    const struct {
        int value;
        int step;
    } steps[] = {{0, 0}, {13, 0}, {14, 1}, {27, 1}, {28, 2}, {83, 5}, {84, 6}, {99, 6},
                 {100, 7}, {113, 7}, {114, 8}, {127, 8}};
    auto& values = New_ProgramModule::PRG_DW6[3];
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        EXPECT_EQ(New_ProgramModule::Drawbar_8_Value_Get(s.value), s.step);
        // Parameter 8 picks how a drawbar is stored: 1 gives the nine steps, 0 the raw value. With
        // 100 arriving on controller 73, parameter 74 becomes 7 first and then 100.
        values[8] = 1;
        NQ4_MIDI_Module::UpdateCCcontrols(3, 73, s.value);
        EXPECT_EQ(values[74], s.step);
        values[8] = 0;
        NQ4_MIDI_Module::UpdateCCcontrols(3, 73, s.value);
        EXPECT_EQ(values[74], s.value);
    }

    // Any other steps setting stores nothing.
    values[8] = 2;
    // 33 is neither 7 nor 100, the results the other two settings give for this message, so
    // finding it unchanged shows that nothing was stored.
    values[74] = 33;
    NQ4_MIDI_Module::UpdateDW6win_RT9(73, 100);
    EXPECT_EQ(values[74], 33);
}

TEST_F(ControllerFollowUp, AllNineDrawbarsHaveTheirController)
{
    // Position in this list decides the parameter: entry i belongs to 72 + i, so 71 drives 72, 12
    // drives 76 and 25 drives 80.
    const int controllers[] = {71, 72, 73, 79, 12, 13, 22, 23, 25};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(controllers[i]);
        NQ4_MIDI_Module::UpdateDW6win_RT9(controllers[i], 90 + i);
        EXPECT_EQ(organ(72 + i), 90 + i);
    }
}

TEST_F(ControllerFollowUp, AssignedOrganParametersFollowTheirController)
{
    // Percussion on/off turns on from 64, while the vibrato/chorus selector divides 0 to 127 into
    // six positions, with 22 the first value of position 1 and 64 the first of position 3.
    const struct {
        const char* name;
        int id;
        int value;
        int stored;
    } cases[] = {
        {"percussion on/off below 64", 43, 63, 0},
        {"percussion on/off from 64", 43, 64, 1},
        {"percussion volume", 46, 127, 1},
        {"percussion decay", 45, 0, 0},
        {"percussion harmonic", 44, 100, 1},
        {"key click", 9, 64, 1},
        {"speed control", 68, 64, 1},
        {"vibrato/chorus on/off", 69, 10, 0},
        {"vibrato/chorus selector 0", 70, 0, 0},
        {"vibrato/chorus selector 21", 70, 21, 0},
        {"vibrato/chorus selector 22", 70, 22, 1},
        {"vibrato/chorus selector 63", 70, 63, 2},
        {"vibrato/chorus selector 64", 70, 64, 3},
        {"vibrato/chorus selector 105", 70, 105, 4},
        {"vibrato/chorus selector 127", 70, 127, 5},
        {"leakage unchanged", 12, 77, 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VP_Module::INFOVP = {};
        New_ProgramModule::PRG_DW6 = {};
        assign(c.id, 17, 80);
        NQ4_MIDI_Module::UpdateCCcontrols(3, 80, c.value);
        EXPECT_EQ(organ(c.id), c.stored);
    }
}

TEST_F(ControllerFollowUp, OneControllerCanDriveSeveralParameters)
{
    // Percussion on/off and key click share a controller; a drawbar
    // controller also switches the percussion volume.
    assign(43, 4, 80);
    // A second entry with the same controller number: a lookup that stopped at the first match
    // would leave one of the two parameters at 0.
    assign(9, 5, 80);
    assign(46, 6, 71);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 100);
    EXPECT_EQ(organ(43), 1);
    EXPECT_EQ(organ(9), 1);

    NQ4_MIDI_Module::UpdateCCcontrols(3, 71, 100);
    EXPECT_EQ(organ(72), 100);
    EXPECT_EQ(organ(46), 1);
}

TEST_F(ControllerFollowUp, TheAssignmentIsLookedUpAfreshForEachMessage)
{
    assign(68, 4, 80);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 100);
    EXPECT_EQ(organ(68), 1);
    // A newly received program assigns another controller.
    assign(68, 4, 81);
    // The 0 on the old controller must not reach parameter 68; a remembered link from 80 would
    // switch it off here.
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 0);
    EXPECT_EQ(organ(68), 1);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 81, 0);
    EXPECT_EQ(organ(68), 0);
}

TEST_F(ControllerFollowUp, OutOfRangeInputChangesNothing)
{
    // An organ map that points outside the list is no assignment.
    assign(43, 5, 80);
    VP_Module::INFOVP[3].DW6_Control[43] = 300;
    VP_Module::INFOVP[3].DW6_Control[9] = -4;
    // Taken before the valid message on channel 3, whose 100 is rightly stored. That one cell is
    // put back later, so that comparing the whole table exposes a write by any of the four dropped
    // messages.
    const auto before = NQ4_MIDI_Module::CC_DATA;
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 100);
    EXPECT_EQ(organ(43), 0);

    // Channels and controllers that index nothing are dropped.
    for (auto [channel, controller] : {std::pair{16, 7}, {-1, 7}, {3, 128}, {3, -1}})
        NQ4_MIDI_Module::UpdateCCcontrols(channel, controller, 1);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[3][80], 100);
    NQ4_MIDI_Module::CC_DATA[3][80] = before[3][80];
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA, before);
    EXPECT_EQ(DW6_Module::VP_DW6_Map(101), -1);
    EXPECT_EQ(DW6_Module::VibChorSelect_get(-1), 0);
    EXPECT_EQ(DW6_Module::VibChorSelect_get(128), 0);
}

} // namespace

namespace controller_follow_up_redraws {

// The organ window's follow-up as the window installs it, recording what it
// is asked to redraw.
class ControllerRedraws : public ControllerFollowUp {
protected:
    ControllerRedraws()
    {
        MidiFollowers::OrganFollower window;
        window.Par_SetValueK = [this](int id) { asked << QStringLiteral("K %1").arg(id); };
        window.Percus_SetValue = [this](int id) { asked << QStringLiteral("percussion %1").arg(id); };
        window.SetPending = [this](int id) { asked << QStringLiteral("pending %1").arg(id); };
        window.StartTimCC = [this] { asked << QStringLiteral("tick"); };
        MidiFollowers::DW6Win.install(this, window);
    }
    ~ControllerRedraws() override
    {
        // Must happen before the fixture goes, since the callbacks capture it and write into its
        // list. MACX is global too and would stay true for later tests.
        MidiFollowers::DW6Win.remove(this);
        MacModule::MACX = false;
    }
    QStringList asked;
};

TEST_F(ControllerRedraws, EachFollowedParameterIsRedrawnWhereTheWindowShowsIt)
{
    assign(43, 4, 80);
    assign(12, 5, 80);
    assign(70, 6, 81);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 100);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 81, 100);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 72, 5);
    EXPECT_EQ(asked, (QStringList{"percussion 43", "K 12", "K 70", "K 73"}));

    // On macOS a drawbar waits for the window's next tick.
    asked.clear();
    // From here a drawbar message gives a pending request and then a tick, with no immediate
    // redraw, yet the value itself is stored at once, as the 7 in parameter 80 shows.
    MacModule::MACX = true;
    NQ4_MIDI_Module::UpdateCCcontrols(3, 72, 6);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 25, 7);
    EXPECT_EQ(asked, (QStringList{"pending 73", "tick", "pending 80", "tick"}));
    EXPECT_EQ(organ(80), 7);

    // Another channel, or the window closed: nothing is asked.
    asked.clear();
    NQ4_MIDI_Module::UpdateCCcontrols(4, 72, 6);
    Declaration_Module::DW6Win_win = false;
    NQ4_MIDI_Module::UpdateCCcontrols(3, 72, 6);
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace controller_follow_up_redraws
