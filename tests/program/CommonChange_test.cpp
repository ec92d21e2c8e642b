// One edited program-common value: which open views show it (the program
// common window or the organ window by the program's mode, and the mixer
// strip of its channel), what the edited program keeps and what reaches the
// keyboard: its parameter message at once, or the channel's whole common
// block a moment later when the value has no message of its own.
#include "device/ControlRuns.h"

#include "ProgramEditWire.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgComm_Module.h"
#include "program/ProgramEditViews.h"
#include "support/StandInHooks.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace New_ProgramModule;
using ControlRuns::Controls;

// The rows of the three refresh tables: the program's mode, the windows
// open, the edit, and what the views show and the program's Globals flag
// after it.
struct RefreshCase {
    const char* name;
    bool organ;
    bool commonOpen, organOpen, mixerOpen;
    int id, value;
    // The log of view calls joined with " | " in call order; an empty string means that no view
    // was told.
    const char* views;
    bool globalsOn;
};

// Every channel gets a program, since the tests also edit channels other than the current one. The
// hooks of the three windows write into one shared log, so a case checks the order of the calls
// along with their content.
class CommonChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(road.opened);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        clock = &ClockWin::instance();
        disarm();
        openWindows(true, true, true);
    }
    void TearDown() override
    {
        // The flush in here runs the real send action, so it comes before the programs are
        // released.
        disarm();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        using namespace Declaration_Module;
        GONOT = false;
        CUR_CHANNEL = 0;
        DW6_MODE = {};
        PrgCOMM_Win = MixerP_Win = LAYR_Win = 0;
        DW6Win_win = false;
        CommonPageView::Slot.clear();
        OrganPageView::Slot.clear();
        MixerPView::Slot.clear();
    }

    // No deferred block left pending from an earlier edit.
    void disarm()
    {
        clock->PrgCOMM_snd->stop();
        // Stopping the timer leaves the channel list filled, and the next test would find those
        // channels. Running the send action empties the list; the backend is taken away meanwhile
        // so that nothing lands in the recorded wire, and put back at once.
        if (!clock->PrgCOMM_Channels().isEmpty()) {
            MIDI_Module::setBackend(nullptr);
            clock->PrgCOMM_snd_Action();
            MIDI_Module::setBackend(&backend);
        }
    }

    NQ4ProgClass& program(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }

    // The open windows' stand-ins hold their hooks; a closed one holds none.
    void openWindows(bool common, bool organ, bool mixer)
    {
        Declaration_Module::PrgCOMM_Win = common ? 1 : 0;
        Declaration_Module::DW6Win_win = organ;
        Declaration_Module::MixerP_Win = mixer ? 1 : 0;
        // The hooks copy note, which holds this and no local variable, so they stay valid after
        // openWindows returns.
        auto note = [this](std::string text) { views.push_back(std::move(text)); };
        setStandInOpen(CommonPageView::Slot, this,
                       {.Par_SetValueC = [=](int id) { note("common:" + std::to_string(id)); }}, common);
        setStandInOpen(OrganPageView::Slot, this,
                       {.Par_SetValueC = [=](int id) { note("organ:" + std::to_string(id)); }}, organ);
        setStandInOpen(MixerPView::Slot, this,
                       {.xMIX_Parameter =
                            [=](int ch, int id, int v) {
                                note("mixer" + std::to_string(ch) + ":" + std::to_string(id) + "=" + std::to_string(v));
                            },
                        .Set_dbt =
                            [=](int ch, int index, int v) {
                                note("mixer" + std::to_string(ch) + ":dbt" + std::to_string(index) + "="
                                     + std::to_string(v));
                            }},
                       mixer);
    }

    Controls wire() const { return road.controls(); }

    // Each case's edit of channel 4, as the change handler hands it on.
    template <std::size_t N>
    void expectRefreshes(const RefreshCase (&cases)[N])
    {
        for (const RefreshCase& c : cases) {
            SCOPED_TRACE(c.name);
            views.clear();
            Declaration_Module::DW6_MODE[4] = c.organ;
            openWindows(c.commonOpen, c.organOpen, c.mixerOpen);
            // Cleared for each case, so that a flag set by an earlier Globals row cannot carry
            // over.
            program(4).GlobalsON = false;
            // Called directly instead of through PCMN_ValueChanged: these cases cover the refresh
            // and check neither the stored value nor the wire.
            ProgComm_Module::COM_Parameter(4, c.id, c.value);
            EXPECT_EQ(joined(views), c.views);
            EXPECT_EQ(program(4).GlobalsON, c.globalsOn);
        }
    }

    ProgramEditWire road;
    // Bound to a member of road, so road has to be declared, and thereby constructed, first.
    VirtualMidiBackend& backend = road.backend;
    ClockWin* clock = nullptr;
    std::vector<std::string> views;
};

// The whole parameter message on the wire.
Controls commonMessage(int ch, int c112, int c113, int c114, int value)
{
    // Monophonic, id 102, on channel 3 becomes full(3, 1, 0, 1, 0, 24, 1). The id itself is not
    // part of the message, so each case spells out the three address numbers.
    return ControlRuns::full(ch, 1, 0, c112, c113, c114, value);
}

TEST_F(CommonChange, AValueWithAMessageIsStoredInTheEditedProgramAndSentAtOnce)
{
    const struct {
        const char* name;
        int channel, id, value;
        bool filling; // GONOT
        Controls wire;
    } cases[] = {
        {"monophonic", 0, 102, 1, false, commonMessage(0, 1, 0, 24, 1)},
        {"another channel than the current one", 3, 102, 1, false, commonMessage(3, 1, 0, 24, 1)},
        {"an id the windows do not show specially", 0, 40, 2, false, commonMessage(0, 1, 0, 6, 2)},
        {"while controls are being filled", 0, 102, 1, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearSent();
        // Without the reset a repeated address could go out shortened, and what a case sees would
        // depend on the case before it.
        NRPN_Module::Reset_NRPNs();
        Declaration_Module::GONOT = c.filling;
        PCMN_ValueChanged(c.channel, c.id, c.value);
        EXPECT_EQ(PRG_COM[std::size_t(c.channel)][std::size_t(c.id)], c.value);
        EXPECT_EQ(program(c.channel).CMN_E[std::size_t(c.id)], c.value);
        EXPECT_EQ(wire(), c.wire);
        // A value with its own message must not arm the timer as well, or the whole block would
        // follow a moment later.
        EXPECT_FALSE(clock->PrgCOMM_snd->isActive());
    }
}

TEST_F(CommonChange, AValueWithoutAMessageArmsOneDeferredBlockPerEditedChannel)
{
    // The three edits below have to fall within this period. The test runs no event loop between
    // them, so the timer does not fire before the checks.
    ASSERT_EQ(clock->PrgCOMM_snd->interval(), 300);
    ASSERT_TRUE(clock->PrgCOMM_snd->isSingleShot());
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::DW6_MODE[5] = true;
    // Three edits within the period, of a standard program on another
    // channel than the current one and of an organ-mode program.
    PCMN_ValueChanged(2, 10, 4);
    PCMN_ValueChanged(5, 69, 1);
    PCMN_ValueChanged(2, 76, 9);
    EXPECT_EQ(wire(), Controls{}) << "nothing goes out at once";
    EXPECT_TRUE(clock->PrgCOMM_snd->isActive());
    // Channel 2 was edited twice but is listed once, and the channels stand in the order of their
    // first edit.
    EXPECT_EQ(clock->PrgCOMM_Channels(), (QList<int>{2, 5}));
    EXPECT_EQ(program(2).CMN_E[10], 4);
    EXPECT_EQ(program(2).CMN_E[76], 9);
    EXPECT_EQ(program(5).CMN_E[69], 1);
    disarm();

    // While controls are being filled the value is kept and nothing is
    // armed.
    Declaration_Module::GONOT = true;
    PCMN_ValueChanged(2, 10, 6);
    EXPECT_EQ(program(2).CMN_E[10], 6);
    EXPECT_FALSE(clock->PrgCOMM_snd->isActive());
    EXPECT_TRUE(clock->PrgCOMM_Channels().isEmpty());
    // The open views show it all the same; a value with a message stays
    // home too.
    openWindows(true, false, true);
    // The first three entries match what the refresh tables below expect of id 176 in each window:
    // the type, its level, the mixer strip. The last shows the type once more, after the strip.
    // Channel 2 is edited while channel 0 is current, so these views do not wait for the current
    // channel.
    PCMN_ValueChanged(2, 176, 1);
    EXPECT_EQ(joined(views), "common:176 | common:86 | mixer2:dbt4=1 | common:176");
    EXPECT_EQ(program(2).CMN_E[176], 1);
    EXPECT_EQ(wire(), Controls{});
}

TEST_F(CommonChange, ASendTypeClearsTheEditedProgramsSendLevelWhateverWindowIsOpen)
{
    // The clearing belongs to the data and not to the views, so the result has to be the same with
    // all three windows closed.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "windows open" : "windows closed");
        openWindows(open, open, open);
        Declaration_Module::CUR_CHANNEL = 0;
        // Planted afresh in each pass, since the first pass leaves the levels at 0 and the second
        // would then prove nothing. Type 176 clears level 86, type 177 clears level 87.
        program(3).CMN_E[86] = 50;
        program(3).CMN_E[87] = 60;
        PRG_COM[3][86] = 50;
        PCMN_ValueChanged(3, 176, 1);
        PCMN_ValueChanged(3, 177, 1);
        EXPECT_EQ(program(3).CMN_E[86], 0);
        EXPECT_EQ(program(3).CMN_E[87], 0);
        // The level has to go in both copies, or PRG_COM would still hold 50 for a send that the
        // program has at 0.
        EXPECT_EQ(PRG_COM[3][86], 0);
        EXPECT_EQ(program(0).CMN_E[86], 0) << "the current channel's program is not the edited one";
    }
}

TEST_F(CommonChange, TheProgramCommonWindowShowsSendTypesWithTheirLevelAndGlobals)
{
    // Organ mode is off in all rows, so an open organ window is told nothing. Id 102 gives no call
    // even with the program common window open, and with that window closed a Globals edit leaves
    // the flag as it was.
    const RefreshCase cases[] = {
        {"aux 1 type, then its level", false, true, false, false, 176, 1, "common:176 | common:86", false},
        {"aux 2 type, then its level", false, true, false, false, 177, 1, "common:177 | common:87", false},
        {"Globals sets the program's flag", false, true, false, false, 100, 1, "common:100", true},
        {"Globals off", false, true, false, false, 100, 0, "common:100", false},
        {"others wait for the group refresh", false, true, true, false, 102, 1, "", false},
        {"closed: Globals keeps the flag", false, false, true, false, 100, 1, "", false},
        {"closed: nothing", false, false, false, false, 176, 1, "", false},
    };
    expectRefreshes(cases);
}

TEST_F(CommonChange, TheOrganWindowShowsItsOwnIdsAndTheProgramCommonWindowOnlyWhenOpen)
{
    // In organ mode the organ window decides: while it is closed nothing is shown, even with the
    // program common window open. While it is open, ids 104 and 199 go to the program common
    // window instead, and 102 shows nowhere when that one is closed.
    const RefreshCase cases[] = {
        {"bend range up", true, false, true, false, 37, 12, "organ:37", false},
        {"pre/post of aux 2", true, false, true, false, 187, 1, "organ:187", false},
        {"aux 1 type, then its level", true, false, true, false, 176, 1, "organ:176 | organ:86", false},
        {"Globals sets the program's flag", true, false, true, false, 100, 1, "organ:100", true},
        {"portamento on the open program common window", true, true, true, false, 104, 1, "common:104", false},
        {"monophonic with the program common window closed", true, false, true, false, 102, 1, "", false},
        {"mono sample crossfade", true, true, true, false, 199, 1, "common:199", false},
        {"an id of neither window", true, true, true, false, 40, 1, "", false},
        {"organ window closed: not even Globals", true, true, false, false, 100, 1, "", false},
        {"organ window closed: nor portamento", true, true, false, false, 104, 1, "", false},
    };
    expectRefreshes(cases);
}

TEST_F(CommonChange, TheMixerStripOfTheEditedChannelShowsItsIdsInEitherMode)
{
    // The two other windows are closed, so the log holds the strip's calls alone. The types go to
    // a dbt index, 176 to 4 and 177 to 8, while the other ids shown keep their number. Globals
    // reaches the strip, yet the program's flag stays off.
    const RefreshCase cases[] = {
        {"aux 1 type into dbt 4, no repaint", false, false, false, true, 176, 1, "mixer4:dbt4=1", false},
        {"aux 2 type into dbt 8", true, false, false, true, 177, 1, "mixer4:dbt8=1", false},
        {"aux 1 send", false, false, false, true, 86, 70, "mixer4:86=70", false},
        {"Globals", true, false, false, true, 100, 1, "mixer4:100=1", false},
        {"output gain", false, false, false, true, 55, -6, "mixer4:55=-6", false},
        {"insert chain of an organ-mode program", true, false, false, true, 84, 3, "mixer4:84=3", false},
        {"an id the strip does not show", false, false, false, true, 57, 1, "", false},
        {"mixer closed", false, false, false, false, 86, 70, "", false},
    };
    expectRefreshes(cases);
}

} // namespace
