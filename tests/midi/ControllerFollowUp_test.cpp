// The controller follow-up: controller values and bank selects stored per
// channel, the controller panels following their channel at once or through
// their repaint timer, and the organ-mode window's drawbars and assigned
// parameters following the current channel.
#include "ReceiveFixture.h"

#include "organ/DW6_Module.h"

namespace {

class ControllerFollowUp : public ReceiveFixture {
protected:
    ControllerFollowUp()
    {
        using namespace Declaration_Module;
        CC_Sliders_Win = true;
        CC_Knobs_Win = true;
        DW6Win_win = true;
        CUR_CHANNEL = 3;
        slidersChannel = 3;
        knobsChannel = 3;
    }

    // Assigns controller cc to organ parameter id in the current channel's
    // virtual parameter table, through list entry `entry`.
    static void assign(int id, int entry, int cc)
    {
        auto& table = VP_Module::INFOVP[std::size_t(Declaration_Module::CUR_CHANNEL)];
        table.DW6_Map[std::size_t(id)] = entry;
        table.PVP.vp_MidiCC[std::size_t(entry)] = cc;
    }

    static int organ(int id) { return New_ProgramModule::PRG_DW6[std::size_t(Declaration_Module::CUR_CHANNEL)][std::size_t(id)]; }
};

TEST_F(ControllerFollowUp, BankSelectLSBOnlyRecordsTheBank)
{
    NQ4_MIDI_Module::CC_DATA[3][32] = 9;
    NQ4_MIDI_Module::UpdateCCcontrols(3, 32, 5);
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_bn[3], 5);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[3][32], 9);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ControllerFollowUp, EachPanelMovesTheControlBoundToTheController)
{
    const struct {
        int controller;
        QStringList events;
    } cases[] = {
        {12, {"sliders set 0=50", "knobs set 4=50", "organ Par_SetValueK 76"}},
        {24, {"sliders set 4=50"}},
        {28, {"sliders set 8=50", "knobs set 11=50"}},
        {71, {"knobs set 0=50", "organ Par_SetValueK 72"}},
        {79, {"knobs set 3=50", "organ Par_SetValueK 75"}},
        {25, {"sliders set 5=50", "knobs set 8=50", "organ Par_SetValueK 80"}},
        {7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controller);
        events.clear();
        NQ4_MIDI_Module::UpdateCCcontrols(3, c.controller, 50);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[3][std::size_t(c.controller)], 50);
    }
}

TEST_F(ControllerFollowUp, EveryControlOfBothTablesFollows)
{
    for (std::size_t i = 0; i < NQ4_MIDI_Module::SliderControllers.size(); ++i) {
        events.clear();
        NQ4_MIDI_Module::UpdateSliders(NQ4_MIDI_Module::SliderControllers[i], 1);
        EXPECT_EQ(events, QStringList{QStringLiteral("sliders set %1=1").arg(i)});
    }
    for (std::size_t i = 0; i < NQ4_MIDI_Module::KnobControllers.size(); ++i) {
        events.clear();
        NQ4_MIDI_Module::UpdateKnobs(NQ4_MIDI_Module::KnobControllers[i], 1);
        EXPECT_EQ(events, QStringList{QStringLiteral("knobs set %1=1").arg(i)});
    }
}

TEST_F(ControllerFollowUp, OnlyOpenViewsOnTheMessagesChannelFollow)
{
    using namespace Declaration_Module;
    const struct {
        const char* name;
        std::function<void()> arrange;
        int channel;
        QStringList events;
    } cases[] = {
        {"all on channel 3", [] {}, 3, {"sliders set 0=50", "knobs set 4=50", "organ Par_SetValueK 76"}},
        {"another channel", [] {}, 4, {}},
        {"sliders on the channel only", [this] { knobsChannel = 5; CUR_CHANNEL = 5; }, 3, {"sliders set 0=50"}},
        {"knobs on the channel only", [this] { slidersChannel = 5; CUR_CHANNEL = 5; }, 3, {"knobs set 4=50"}},
        {"organ window on the current channel only", [this] { slidersChannel = knobsChannel = 5; }, 3,
         {"organ Par_SetValueK 76"}},
        {"closed panels and window", [] { CC_Sliders_Win = CC_Knobs_Win = DW6Win_win = false; }, 3, {}},
        {"open flags set but no panel hooked in",
         [] { MidiFollowers::CC_Sliders.clear(); MidiFollowers::CC_Knobs.clear(); MidiFollowers::DW6Win.clear(); },
         3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.arrange();
        NQ4_MIDI_Module::UpdateCCcontrols(c.channel, 12, 50);
        EXPECT_EQ(events, c.events);
        // Stored in any case.
        EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[std::size_t(c.channel)][12], 50);
        // Back to the fixture's arrangement.
        NQ4_MIDI_Module::CC_DATA = {};
        CC_Sliders_Win = CC_Knobs_Win = DW6Win_win = true;
        CUR_CHANNEL = 3;
        slidersChannel = knobsChannel = 3;
        installRecorders();
    }
}

TEST_F(ControllerFollowUp, DeferredRepaintStoresAndStartsTheTimers)
{
    MacModule::MACX = true;
    NQ4_MIDI_Module::UpdateCCcontrols(3, 12, 50);
    EXPECT_EQ(events, (QStringList{"sliders store 0=50", "sliders TimCC", "knobs store 4=50", "knobs TimCC",
                                   "organ CC_Pending 76", "organ TimCC"}));

    // A controller no control shows still sets the panels' timers.
    events.clear();
    NQ4_MIDI_Module::UpdateCCcontrols(3, 7, 50);
    EXPECT_EQ(events, (QStringList{"sliders TimCC", "knobs TimCC"}));

    // With immediate repaint an unmatched controller does nothing.
    MacModule::MACX = false;
    events.clear();
    NQ4_MIDI_Module::UpdateCCcontrols(3, 7, 50);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ControllerFollowUp, DrawbarsFollowInNineStepsOrContinuously)
{
    const struct {
        int value;
        int step;
    } steps[] = {{0, 0}, {13, 0}, {14, 1}, {27, 1}, {28, 2}, {83, 5}, {84, 6}, {99, 6},
                 {100, 7}, {113, 7}, {114, 8}, {127, 8}};
    auto& values = New_ProgramModule::PRG_DW6[3];
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        EXPECT_EQ(New_ProgramModule::Drawbar_8_Value_Get(s.value), s.step);
        values[8] = 1;
        NQ4_MIDI_Module::UpdateCCcontrols(3, 73, s.value);
        EXPECT_EQ(values[74], s.step);
        values[8] = 0;
        NQ4_MIDI_Module::UpdateCCcontrols(3, 73, s.value);
        EXPECT_EQ(values[74], s.value);
    }

    // Any other steps setting stores nothing, and the drawbar is shown anyway.
    values[8] = 2;
    values[74] = 33;
    events.clear();
    NQ4_MIDI_Module::UpdateDW6win_RT9(73, 100);
    EXPECT_EQ(values[74], 33);
    EXPECT_EQ(events, QStringList{"organ Par_SetValueK 74"});
}

TEST_F(ControllerFollowUp, AllNineDrawbarsHaveTheirController)
{
    const int controllers[] = {71, 72, 73, 79, 12, 13, 22, 23, 25};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(controllers[i]);
        NQ4_MIDI_Module::UpdateDW6win_RT9(controllers[i], 90 + i);
        EXPECT_EQ(organ(72 + i), 90 + i);
    }
}

TEST_F(ControllerFollowUp, AssignedOrganParametersFollowTheirController)
{
    Declaration_Module::CC_Sliders_Win = false;
    Declaration_Module::CC_Knobs_Win = false;
    const struct {
        const char* name;
        int id;
        int value;
        int stored;
        const char* shownBy;
    } cases[] = {
        {"percussion on/off below 64", 43, 63, 0, "organ KBC_Percus 43"},
        {"percussion on/off from 64", 43, 64, 1, "organ KBC_Percus 43"},
        {"percussion volume", 46, 127, 1, "organ KBC_Percus 46"},
        {"percussion decay", 45, 0, 0, "organ KBC_Percus 45"},
        {"percussion harmonic", 44, 100, 1, "organ KBC_Percus 44"},
        {"key click", 9, 64, 1, "organ KBC_Percus 9"},
        {"speed control", 68, 64, 1, "organ Par_SetValueK 68"},
        {"vibrato/chorus on/off", 69, 10, 0, "organ Par_SetValueK 69"},
        {"vibrato/chorus selector 0", 70, 0, 0, "organ Par_SetValueK 70"},
        {"vibrato/chorus selector 21", 70, 21, 0, "organ Par_SetValueK 70"},
        {"vibrato/chorus selector 22", 70, 22, 1, "organ Par_SetValueK 70"},
        {"vibrato/chorus selector 63", 70, 63, 2, "organ Par_SetValueK 70"},
        {"vibrato/chorus selector 64", 70, 64, 3, "organ Par_SetValueK 70"},
        {"vibrato/chorus selector 105", 70, 105, 4, "organ Par_SetValueK 70"},
        {"vibrato/chorus selector 127", 70, 127, 5, "organ Par_SetValueK 70"},
        {"leakage unchanged", 12, 77, 77, "organ Par_SetValueK 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VP_Module::INFOVP = {};
        New_ProgramModule::PRG_DW6 = {};
        assign(c.id, 17, 80);
        events.clear();
        // Deferred repaint or not, these are shown at once.
        MacModule::MACX = true;
        NQ4_MIDI_Module::UpdateCCcontrols(3, 80, c.value);
        EXPECT_EQ(organ(c.id), c.stored);
        EXPECT_EQ(events, QStringList{QLatin1String(c.shownBy)});
    }
}

TEST_F(ControllerFollowUp, OneControllerCanDriveSeveralParameters)
{
    // Percussion on/off and key click share a controller; a drawbar
    // controller also switches the percussion volume.
    assign(43, 4, 80);
    assign(9, 5, 80);
    assign(46, 6, 71);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 100);
    EXPECT_EQ(organ(43), 1);
    EXPECT_EQ(organ(9), 1);
    EXPECT_EQ(events, (QStringList{"organ KBC_Percus 43", "organ KBC_Percus 9"}));

    events.clear();
    NQ4_MIDI_Module::UpdateCCcontrols(3, 71, 100);
    EXPECT_EQ(organ(72), 100);
    EXPECT_EQ(organ(46), 1);
    EXPECT_EQ(events, (QStringList{"knobs set 0=100", "organ Par_SetValueK 72", "organ KBC_Percus 46"}));
}

TEST_F(ControllerFollowUp, TheAssignmentIsLookedUpAfreshForEachMessage)
{
    assign(68, 4, 80);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 100);
    EXPECT_EQ(organ(68), 1);
    // A newly received program assigns another controller.
    assign(68, 4, 81);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 0);
    EXPECT_EQ(organ(68), 1);
    NQ4_MIDI_Module::UpdateCCcontrols(3, 81, 0);
    EXPECT_EQ(organ(68), 0);
}

TEST_F(ControllerFollowUp, OutOfRangeInputChangesNothing)
{
    // An organ map that points outside the list is no assignment.
    assign(43, 5, 80);
    VP_Module::INFOVP[3].DW6_Map[43] = 300;
    VP_Module::INFOVP[3].DW6_Map[9] = -4;
    const auto before = NQ4_MIDI_Module::CC_DATA;
    NQ4_MIDI_Module::UpdateCCcontrols(3, 80, 100);
    EXPECT_EQ(organ(43), 0);
    EXPECT_TRUE(events.isEmpty());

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
