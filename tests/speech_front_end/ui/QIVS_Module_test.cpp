// The speaking front end's commands: the spoken lines of a layer, the master
// writes that store only on Yes, and the requests the program and multi
// editing items send, in their order, on the wire.
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4Class.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/QivCommands.h"
#include "speech_front_end/ui/QIVS_Module.h"
#include "speech_front_end/ui/QIVmenu.h"

namespace {

using Bytes = QList<QByteArray>;

// Runs the front end's commands with no window, against an output port that keeps what is sent and
// dialogs that answer from a script. The fixture installs a fresh front end object and data model
// in their global owners, and the tests set globals such as the current channel, zone and mode
// before a command reads them. Where requests matter, the expected bytes are recorded by calling
// the request functions directly, then compared with what the command sends. Other tests look at
// returned lines, the question asked or the menu shown.
class FrontEndCommands : public ShellFixture {
protected:
    FrontEndCommands()
    {
        midi.setPorts({}, {"Keyboard"});
        midi.openOutput("Keyboard");
        QIVS_Module::QIVC = std::make_unique<QivClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        nameKeyMap(12, "Bright Grand");
        nameKeyMap(13, "Bright Grand R");
    }
    ~FrontEndCommands() override
    {
        // The current zone is a global that outlives the test, so a zone set here would otherwise
        // be the next test's starting point.
        Declaration_Module::CUR_Zone = 0;
        QIVS_Module::QIVC.reset();
        Declaration_Module::NQ4OBJ.reset();
    }
    static void nameKeyMap(int number, const QByteArray& name)
    {
        // The name fills a 20-byte field padded with nulls: "Bright Grand" is 12 characters and
        // gets 8. The "data" after it shows that a reader stops at the field's end. Names must not
        // exceed 20 characters.
        Declaration_Module::NQ4OBJ->KeyMap[number].DATA = name + QByteArray(20 - name.size(), '\0') + "data";
    }
    static PrgCOMMView::LayerSummary layer(const QByteArray& name, int keyMap1, int keyMap2, int low, int high)
    {
        PrgCOMMView::LayerSummary s;
        s.name = name + QByteArray(20 - name.size(), '\0');
        s.keyMap1 = keyMap1;
        s.keyMap2 = keyMap2;
        s.lowKey = low;
        s.highKey = high;
        return s;
    }
    // What a call sends, on its own.
    template <typename F>
    Bytes sentBy(F&& call)
    {
        // Cleared before the call so earlier traffic is not counted, and again after the copy so
        // that the next check starts empty.
        midi.clearSent();
        call();
        Bytes sent = midi.sent();
        midi.clearSent();
        return sent;
    }
};

TEST_F(FrontEndCommands, ALayersLinesSayItsNameStereoKeyMapsAndKeyZone)
{
    // Three summaries, indexes 0 to 2. A second key map of 0 means none, which gives "Stereo No "
    // and an empty fourth line; the list keeps its five lines either way. Layer numbers are spoken
    // one higher than the index, and key 0 is C-1, so 36 to 60 reads C2 to C4.
    QIVS_Module::QIVC->LayerSummaries = {
        layer("Grand", 12, 0, 0, 127),
        layer("Wide", 12, 13, 36, 60),
        layer("   ", 12, 0, 21, 108),
    };
    const struct {
        int layer;
        QStringList lines;
    } rows[] = {
        {0, {" Layer 1 Grand", "Stereo No ", "KeyMap 1 12 Bright Grand", "", "Key Zone C-1 to G9"}},
        {1, {" Layer 2 Wide", "Stereo Yes", "KeyMap 1 12 Bright Grand", "KeyMap 2 13 Bright Grand R",
             "Key Zone C2 to C4"}},
        // A blank name is said by its first key map's name.
        {2, {" Layer 3 Bright Grand", "Stereo No ", "KeyMap 1 12 Bright Grand", "", "Key Zone A0 to C8"}},
        // No summary has come for this layer.
        {3, {" Layer 4 ", "Stereo No ", "KeyMap 1 ", "", "Key Zone C-1 to C-1"}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(QIVS_Module::CMD_LAY_LayerInfo(r.layer), r.lines) << "layer " << r.layer;

    // The summaries are still loaded, so it is the current channel's mode flag alone that changes
    // the answer: one empty line, not an empty list.
    Declaration_Module::CUR_CHANNEL = 5;
    Declaration_Module::DW6_MODE[5] = true;
    EXPECT_EQ(QIVS_Module::CMD_LAY_LayerInfo(0), QStringList{QString()}) << "an organ-mode program has no layers";
}

TEST_F(FrontEndCommands, TheMasterWritesAskAndStoreTheMasterSettingsOnlyOnYes)
{
    // Must not be empty: otherwise a command that sent nothing on Yes would match it as well.
    const Bytes store = sentBy([] { DumpReq_Module::WRITE_MASTER(); });
    ASSERT_FALSE(store.isEmpty());
    for (auto command : {&QIVS_Module::CMD_MST_WriteMasterTable, &QIVS_Module::CMD_MST_WriteMasterMIDI}) {
        for (int answer : {int(Dialogs::Yes), int(Dialogs::No), int(Dialogs::Cancel)}) {
            // The question list grows with each command, so it is emptied to show exactly one
            // question per run.
            dialogs.asked.clear();
            dialogs.answers = {answer};
            EXPECT_EQ(sentBy(command), answer == Dialogs::Yes ? store : Bytes{}) << "answer " << answer;
            EXPECT_EQ(dialogs.asked, QStringList{"Write Master Settings?"});
            EXPECT_EQ(dialogs.buttons.last(), Dialogs::Buttons::YesNoCancel);
        }
    }
}

TEST_F(FrontEndCommands, EditSetupAsksForTheBaseBeforeTheSummaryWithTheWholeAddressAgain)
{
    const Bytes expected = sentBy([] {
        DumpReq_Module::ASK_SETUP_BASE(0);
        DumpReq_Module::ASK_SUMMARY_SETUP(0);
    });
    ASSERT_EQ(expected.size(), 2);
    // A leftover value, so the 0 checked at the end can only come from running the command.
    NRPN_Module::NRPN_1 = 7;
    EXPECT_EQ(sentBy(&QIVS_Module::CMD_SetupEdit), expected);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
}

TEST_F(FrontEndCommands, TheSetupWindowPokeAsksForTheBaseAndTheCurrentZone)
{
    Declaration_Module::CUR_Zone = 2;
    const Bytes expected = sentBy([] {
        DumpReq_Module::ASK_SETUP_BASE(0);
        DumpReq_Module::ASK_SETUP_ZONE(0, 2);
    });
    ASSERT_EQ(expected.size(), 2);
    NRPN_Module::NRPN_1 = 7;
    // The zone asked for comes from the current zone, 2, and not from the 0 passed as the item's
    // number.
    EXPECT_EQ(sentBy([] { QIVS_Module::RunCommand(QivCommands::AskSetupData, 0); }), expected);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
}

TEST_F(FrontEndCommands, EditProgramInMultiModeMakesTheZonesChannelCurrentFirst)
{
    const struct {
        // Starting from channel 2 and zone 6, program mode keeps channel 2, while multi mode takes
        // the zone's number, 6, as the channel.
        int mode;
        int channelAfter;
    } rows[] = {{Win_Manage_Module::ProgramMode, 2}, {Win_Manage_Module::MultiMode, 6}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        Win_Manage_Module::NQ4_Mode = r.mode;
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_Zone = 6;
        const Bytes summary = sentBy([&] { DumpReq_Module::ASK_SUMMARY_PROGRAM(0, r.channelAfter); });
        ASSERT_EQ(summary.size(), 1);
        const Bytes sent = sentBy(&QIVS_Module::CMD_ProgramEdit);
        EXPECT_EQ(Declaration_Module::CUR_CHANNEL, r.channelAfter);
        // Checked before the position, because a missing request has index -1, which would pass
        // for "not after the first" in program mode.
        ASSERT_TRUE(sent.contains(summary.first()));
        // In multi mode the channel's selection goes out before the summary
        // request; in program mode the summary request comes first.
        EXPECT_EQ(sent.indexOf(summary.first()) > 0, r.mode == Win_Manage_Module::MultiMode);
    }
}

TEST_F(FrontEndCommands, TheMenuCommandsShowTheSpokenMenuOfTheirObject)
{
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::CUR_Prg[3] = 1030;
    Declaration_Module::CUR_SetNo = 12;
    // The program and setup commands take their number from the globals set above: channel 3 holds
    // program 1030, and the setup is 12. The layer and zone commands are given theirs, so small
    // lambdas supply it.
    const struct {
        void (*command)();
        const QString& menu;
        int number;
    } rows[] = {
        {&QIVS_Module::CMD_PRG_ProgramMenu, QIVmenu::ProgramMenu, 1030},
        {&QIVS_Module::CMD_STP_SetupMenu, QIVmenu::SetupMenu, 12},
        {[] { QIVS_Module::CMD_LAY_LayerMenu(2); }, QIVmenu::LayerMenu, 2},
        {[] { QIVS_Module::CMD_ZON_ZoneMenu(1); }, QIVmenu::ZoneMenu, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.menu.toStdString());
        r.command();
        // Looked up again after each command, so the test does not depend on one menu window being
        // kept or replaced.
        QIVmenu* menu = QIVmenu::existing();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->TypeX, r.menu);
        EXPECT_EQ(menu->PNN, r.number);
        EXPECT_TRUE(menu->isVisible());
    }
}

TEST_F(FrontEndCommands, ATreeItemRunsTheCommandOfItsName)
{
    Declaration_Module::CUR_Prg[0] = 1030;
    QIVS_Module::RunCommand(QStringLiteral("Channel"), 5);
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 5);
    QIVS_Module::RunCommand(QStringLiteral("Zone"), 3);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 3);
    QIVS_Module::RunCommand(QStringLiteral("Zone Menu"), 2);
    ASSERT_NE(QIVmenu::existing(), nullptr);
    EXPECT_EQ(QIVmenu::existing()->TypeX, QIVmenu::ZoneMenu);
    EXPECT_EQ(QIVmenu::existing()->PNN, 2);
    // The first channel, zone and zone menu: number 0 names them too.
    QIVS_Module::RunCommand(QStringLiteral("Channel"), 0);
    // Channel 5 was current until now, so 0 proves the number was applied and not taken as "none
    // given". The zone, 3 before, and the menu's number, 2 before, are checked the same way.
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 0);
    QIVS_Module::RunCommand(QStringLiteral("Zone"), 0);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 0);
    QIVS_Module::RunCommand(QStringLiteral("Zone Menu"), 0);
    EXPECT_EQ(QIVmenu::existing()->PNN, 0);
    QIVS_Module::RunCommand(QStringLiteral("Write Master MIDI"), 0);
    EXPECT_EQ(dialogs.asked, QStringList{"Write Master Settings?"});
    // Another text, or the same in another case, runs nothing.
    const Bytes nothing = sentBy([] {
        QIVS_Module::RunCommand(QStringLiteral("write master midi"), 0);
        QIVS_Module::RunCommand(QStringLiteral("Program Common"), 0);
    });
    EXPECT_TRUE(nothing.isEmpty());
    // Still the one question from the correctly spelled command: had the lower-case name matched,
    // a second would be listed.
    EXPECT_EQ(dialogs.asked.size(), 1);
}

} // namespace
