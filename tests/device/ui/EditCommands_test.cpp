// The edit and select commands: what each one sends the keyboard, the editing
// state it leaves, the Edit menu it relabels, the windows it shows, and the
// deferred layer and zone requests of quick switches.
#include "program/ProgramTables.h"

#include "../DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/PopUpMenu.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "organ/ui/DW6Win.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/LEDClass.h"
#include "device/ClockWin.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/ui/CommandModule.h"
#include "main/KMAINView.h"
#include "main/Win_Manage_Module.h"
#include "controls/ui/Button_Class.h"
#include "multi/ui/SetupWin.h"
#include "program/Layer_Module.h"
#include "program/ui/LAYR.h"
#include "program/ui/PrgCOMM.h"
#include "support/StandInHooks.h"

#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using namespace device_wire;

// Keyboard commands (header, code, fields, F7).
QByteArray command(std::initializer_list<int> fields) { return Header + bytes(fields) + bytes({0xF7}); }
QByteArray channelChange(int channel) { return command({0x40, channel}); }
// The number travels as two values below 128: program 130 becomes 1 and 2.
QByteArray programChange(int channel, int number) { return command({0x20, channel, number / 128, number % 128}); }
QByteArray multiChange(int number) { return command({0x11, number / 128, number % 128}); }
QByteArray enterChain(int channel, int slot) { return command({0x12, channel, slot}); }

// Dump requests: 0 for the edit buffer (source = the channel), any other
// number for the stored object (source 32).
constexpr int Stored = 32;
QByteArray programCommon(int channel) { return dumpRequest(2, 0, channel, 0, 0); }
QByteArray layerSummary(int channel) { return dumpRequest(2, 0, channel, 3, 0); }
QByteArray storedSummary(int number) { return dumpRequest(2, number, Stored, 3, 0); }
QByteArray organBlock(int channel) { return dumpRequest(2, 0, channel, 2, 0); }
QByteArray layerRecordRequest(int channel, int layer) { return dumpRequest(2, 0, channel, 1, layer); }
QByteArray layerAlgorithm(int channel, int layer) { return dumpRequest(5, 0, channel, 1, layer); }
// Number 0 has to go with source 0 to mean the multi edit buffer; multiBase(3) names stored multi
// 3 with source 32.
QByteArray multiBase(int number) { return dumpRequest(11, number, number ? Stored : 0, 0, 0); }
QByteArray multiZone(int zone) { return dumpRequest(11, 0, 0, 2, zone); }
QByteArray multiSummary(int number) { return dumpRequest(11, number, Stored, 3, 0); }

// Fetching a layer takes two requests, the record and then its algorithm. The tests compare whole
// lists, so this order is part of what they check.
QList<QByteArray> layerRequest(int channel, int layer) { return {layerRecordRequest(channel, layer), layerAlgorithm(channel, layer)}; }

// A stored program image: name, common block with the layer count, and that
// many empty layer records.
QByteArray storedProgram(const QByteArray& name, int layers)
{
    NQ4ProgClass program;
    QByteArray common(133, '\0');
    // Byte 35 of the common block carries the layer count, which the tests read back as
    // ProgramLayerNo once the program is loaded.
    common[35] = char(layers);
    program.CopyFrom_Common(name, common);
    for (int layer = 0; layer < layers; ++layer)
        program.CopyFrom_Layer(layer, QByteArray(318, '\0'));
    return program.Render_Obj();
}

// Puts the global editing state into a known condition around each test. The tests with case
// tables also call SetUp and TearDown themselves for each case, so SetUp must work when run twice
// in a row and must reset whatever a case can change.
class EditCommands : public KeyboardOutput {
protected:
    // The program windows show the parameter tables as start-up builds them.
    FreshProgramTables tables;

    // One object store serves the whole suite, so what a test writes into it outlives that test.
    // SetUp empties the program images; tests that depend on a program counting as read or unread
    // set that mark themselves.
    static void SetUpTestSuite() { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    static void TearDownTestSuite() { Declaration_Module::NQ4OBJ.reset(); }

    void SetUp() override
    {
        // A fatal failure inside the base's SetUp leaves just that function; the wrapper makes
        // this one stop as well.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        using namespace Declaration_Module;
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        for (auto& stored : NQ4OBJ->ProgramsToWrite())
            stored.DATA.clear();
        CUR_CHANNEL = CUR_LAYER = CUR_Zone = 0;
        DW6_MODE = {};
        ALG_Win = FXSelect_Win = 0;
        Layer_Module::SoloL_ON = {};
        Layer_Module::MuteL_ON = {};
        Win_Manage_Module::NQ4_Mode = 0;
        Win_Manage_Module::FRMcur = 0;
        // A value other than 0, so that the commands' reset of NRPN_1 to 0 can be seen.
        NRPN_Module::NRPN_1 = 7;
        // A slot the Edit_FXChains cases can recognise: a mode that sets no slot must leave 12 in
        // place.
        ObjectModule::Cur_Chain = 12;
        // Keeps the one-time selection of program 1 out of the message lists. The test of that
        // first selection sets this back to false.
        CommandModule::Loaded_PN = true;
        shownChannels.clear();
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::ShowChannel, [this](int channel, const QString& caption) {
            shownChannels.append(QString::number(channel) + " " + caption);
        });
        // The clock window is a shared instance, so a timer started by an earlier test could still
        // fire during this one and add a request to its list.
        clock = &ClockWin::instance();
        for (QTimer* timer : clock->findChildren<QTimer*>())
            timer->stop();
        // Drops layer and zone requests left recorded by an earlier test.
        clock->A_CPL_Action();
        clock->A_CSZ_Action();
        // Comes after the two actions above because they may send the requests they drop, and
        // those must not count as this test's messages.
        backend.clearSent();
    }
    void TearDown() override
    {
        // Stopped first, so that no deferred request fires while the windows and edited programs
        // are being taken away.
        for (QTimer* timer : clock->findChildren<QTimer*>())
            timer->stop();
        // Not every test opens each window; existing() is then null, and deleting null does
        // nothing. The windows go before the edited programs they show.
        delete LAYR::existing();
        delete SetupWin::existing();
        delete PrgCOMM::existing();
        delete DW6Win::existing();
        KMAINView::Slot.remove(this);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        using namespace Declaration_Module;
        CUR_CHANNEL = CUR_LAYER = CUR_Zone = 0;
        DW6_MODE = {};
        ALG_Win = FXSelect_Win = LAYR_Win = Setup_Win = PrgCOMM_Win = 0;
        ObjectModule::Cur_Chain = 0;
        KeyboardOutput::TearDown();
    }

    // Waits for a deferred request; the timer is off once it has fired.
    void waitForTimer(QTimer* timer)
    {
        // Waiting runs the event loop, which lets the timer fire. A timer that is not running
        // passes at once, so callers check the sent messages afterwards. A timeout ends just this
        // helper, hence the ASSERT_NO_FATAL_FAILURE around the calls.
        ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 5000));
    }

    ClockWin* clock = nullptr;
    QStringList shownChannels;
};

// ---- Edit_Program, Select_ProgramChannel, Request_PRG_COM -------------------------

TEST_F(EditCommands, EditProgramWithoutWindowAsksForTheCommonBlockAndRelabelsTheEditMenu)
{
    using namespace Declaration_Module;
    // Where the common block is expected twice, the first request belongs to the channel selection
    // and the second to the edit command itself, which adds the layer summary unless the program
    // is an organ program.
    const struct {
        const char* name;
        int channel;
        int organChannel; // whose program is in organ mode, or -1
        int mode;         // 0 program, 1 multi
        QList<QByteArray> expected;
        int menu;
        int layer; // CUR_LAYER after (3 before)
        QStringList shown;
    } cases[] = {
        {"same channel", 0, -1, 0, {programCommon(0), layerSummary(0)}, 100, 3, {}},
        {"other channel: selection first, then common block and layer summary",
         5, -1, 0, {channelChange(5), programCommon(5), programCommon(5), layerSummary(5)}, 100, 3, {"5 Channel: 6"}},
        {"organ program on the new channel: no layer summary, layer 0",
         5, 5, 0, {channelChange(5), programCommon(5), programCommon(5)}, 102, 0, {"5 Channel: 6"}},
        {"organ program on the channel left: the new channel decides",
         5, 0, 0, {channelChange(5), programCommon(5), programCommon(5), layerSummary(5)}, 100, 3, {"5 Channel: 6"}},
        {"multi mode: the keyboard's channel is not switched",
         9, -1, 1, {programCommon(9), programCommon(9), layerSummary(9)}, 100, 3, {"9 Channel: 10"}},
        {"organ program on the current channel", 0, 0, 0, {programCommon(0)}, 102, 0, {}},
    };
    for (const auto& c : cases) {
        // The framework has already run SetUp once; running it again for each case keeps one
        // case's channel, organ marks and windows out of the next.
        SetUp();
        if (c.organChannel >= 0)
            DW6_MODE[std::size_t(c.organChannel)] = true;
        // In multi mode the channel change message is missing, but CUR_CHANNEL and the main window
        // still move to the new channel.
        Win_Manage_Module::NQ4_Mode = c.mode;
        // Starts away from 0, so that an organ program's reset to layer 0 differs from a layer
        // left alone.
        CUR_LAYER = 3;

        CommandModule::Edit_Program(c.channel, false);

        EXPECT_EQ(backend.sent(), c.expected) << c.name;
        EXPECT_EQ(CUR_CHANNEL, c.channel) << c.name;
        EXPECT_EQ(CUR_LAYER, c.layer) << c.name;
        // The menu number tells what is being edited: 100 for a program and 102 for an organ
        // program here, 101 after a layer edit and 200 after a multi edit.
        EXPECT_EQ(Win_Manage_Module::FRMcur, c.menu) << c.name;
        EXPECT_EQ(NRPN_Module::NRPN_1, 0) << c.name;
        EXPECT_EQ(shownChannels, c.shown) << c.name;
        EXPECT_EQ(PrgCOMM::existing(), nullptr) << c.name << ": no window without show";
        EXPECT_EQ(DW6Win::existing(), nullptr) << c.name;
        TearDown();
    }
    // The last pass has already taken the fixture down and the framework will do so once more
    // after the body, so it is set up again for that.
    SetUp();
}

TEST_F(EditCommands, EditProgramWithWindowShowsTheCommonOrTheOrganWindow)
{
    using namespace Declaration_Module;
    // Layer 2 must survive opening the common window and drop to 0 when the organ window opens
    // further down.
    CUR_LAYER = 2;
    CommandModule::Edit_Program(0, true);
    ASSERT_NE(PrgCOMM::existing(), nullptr);
    EXPECT_TRUE(PrgCOMM::existing()->isVisible());
    EXPECT_EQ(PrgCOMM_Win, 1);
    EXPECT_EQ(DW6Win::existing(), nullptr);
    EXPECT_EQ(CUR_LAYER, 2);
    EXPECT_TRUE(backend.sent().isEmpty()) << "the window asks for its data itself";

    DW6_MODE[0] = true;
    CommandModule::Edit_Program(0, true);
    DW6Win* organ = DW6Win::existing();
    ASSERT_NE(organ, nullptr);
    EXPECT_TRUE(organ->isVisible());
    EXPECT_EQ(CUR_LAYER, 0);
    EXPECT_TRUE(backend.sent().isEmpty());
}

// The channel is selected first, so the window and the organ-mode choice
// follow the new channel.
TEST_F(EditCommands, EditProgramWithWindowOnAnOtherChannelSelectsItFirst)
{
    using namespace Declaration_Module;
    // Channel 5 is in organ mode and the current channel 0 is not, so choosing the window before
    // switching channels would open the common window instead.
    DW6_MODE[5] = true;
    CommandModule::Edit_Program(5, true);
    // The single common block request comes from the channel selection. With a window to show, the
    // command adds no request of its own, unlike the calls without one.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{channelChange(5), programCommon(5)}));
    EXPECT_EQ(CUR_CHANNEL, 5);
    EXPECT_NE(DW6Win::existing(), nullptr);
    EXPECT_EQ(PrgCOMM::existing(), nullptr);

    backend.clearSent();
    CommandModule::Edit_Program(0, true);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{channelChange(0), programCommon(0)}));
    EXPECT_NE(PrgCOMM::existing(), nullptr);
}

TEST_F(EditCommands, TheFirstEditProgramSelectsAndLoadsProgramOneOnce)
{
    using namespace Declaration_Module;
    // Arms the one-time selection that SetUp switches off.
    CommandModule::Loaded_PN = false;
    NQ4OBJ->ProgramsToWrite()[1].DATA = storedProgram("First Program", 2);
    // Marked as read so that the stored copy is enough; an unread program would add a request for
    // the channel's common block after the program change.
    NQ4OBJ->MarkRead(ObjProgramClass::ObjectType, 1);
    CommandModule::Edit_Program(0, false);

    // The selection of program 1 comes first, with its stored summary, and the usual pair of an
    // edit command follows.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{programChange(0, 1), storedSummary(1), programCommon(0), layerSummary(0)}));
    EXPECT_TRUE(CommandModule::Loaded_PN);
    EXPECT_EQ(CUR_Prg[0], 1);
    const NQ4ProgClass& edited = *Program_Banks_Module::NQ4EDIT[0];
    // The comparison covers the 13 characters of the name and leaves out whatever follows them in
    // the name field.
    EXPECT_EQ(edited.ProgramName().left(13), QByteArray("First Program"));
    EXPECT_EQ(edited.ProgramLayerNo, 2);

    backend.clearSent();
    CommandModule::Edit_Program(0, false);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{programCommon(0), layerSummary(0)})) << "no second selection";
}

// The program change leaves first, followed by the stored summary or, for an organ program, the
// organ block of the channel's edit buffer. A program not yet read puts a common block request
// between the two.
TEST_F(EditCommands, SelectProgramChangesTheProgramLoadsItAndAsksForItsSummaryOrOrganBlock)
{
    using namespace Declaration_Module;
    const struct {
        const char* name;
        int number;
        bool organ;
        QList<QByteArray> expected;
        bool loaded;
        bool read = true;
    } cases[] = {
        {"program", 130, false, {programChange(4, 130), storedSummary(130)}, true},
        {"organ program", 7, true, {programChange(4, 7), organBlock(4)}, true},
        {"empty stored program: selected, the summary still asked", 9, false, {programChange(4, 9), storedSummary(9)}, true},
        {"negative number: nothing at all", -1, false, {}, false},
        // The store's copy may not be what the keyboard holds: the channel's
        // edit buffer is asked for, which names what it plays.
        {"program never read", 130, false, {programChange(4, 130), programCommon(4), storedSummary(130)}, true, false},
        {"organ program never read", 7, true, {programChange(4, 7), programCommon(4), organBlock(4)}, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        // Starts false, so that a selection which goes through is seen to set it and the refused
        // number -1 is seen to leave it alone.
        CommandModule::Loaded_PN = false;
        CUR_CHANNEL = 4;
        NQ4OBJ->ProgramsToWrite()[130].DATA = storedProgram("Strings 130", 3);
        // Program 9 gets no image: SetUp emptied it, which makes it the empty stored program of
        // the table.
        NQ4OBJ->ProgramsToWrite()[7].DATA = storedProgram("Organ 7", 1);
        // The marks live in the store shared by the suite, so each case sets them for all three
        // programs, one way or the other, instead of relying on what the case before left.
        for (const int number : {130, 7, 9}) {
            if (c.read)
                NQ4OBJ->MarkRead(ObjProgramClass::ObjectType, number);
            else
                NQ4OBJ->MarkUnread(ObjProgramClass::ObjectType, number);
        }

        CommandModule::Select_Program(4, c.number, c.organ);

        EXPECT_EQ(backend.sent(), c.expected) << c.name;
        EXPECT_EQ(CommandModule::Loaded_PN, c.loaded) << c.name;
        TearDown();
    }
    // This SetUp serves two ends: a fresh state for the loading check below, and a fixture for the
    // framework's final TearDown.
    SetUp();
    CUR_CHANNEL = 4;
    NQ4OBJ->ProgramsToWrite()[130].DATA = storedProgram("Strings 130", 3);
    CommandModule::Select_Program(4, 130, false);
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[4]->ProgramName().left(11), QByteArray("Strings 130"));
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[4]->ProgramLayerNo, 3);
    // Channel 0's edited program was newly made by SetUp, so a layer count of 0 shows that nothing
    // was loaded into it.
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo, 0) << "only the current channel's program is loaded";
}

TEST_F(EditCommands, SelectProgramChannelSwitchesAndAsksForTheCommonBlock)
{
    CommandModule::Select_ProgramChannel(11);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{channelChange(11), programCommon(11)}));
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 11);
    EXPECT_EQ(shownChannels, QStringList{"11 Channel: 12"});

    backend.clearSent();
    CommandModule::Select_ProgramChannel(11);
    // Selecting the same channel again still sends both messages; what is skipped is the call that
    // moves the main window.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{channelChange(11), programCommon(11)}));
    EXPECT_EQ(shownChannels.size(), 1) << "the main window moves only on a change";

    backend.clearSent();
    CommandModule::Request_PRG_COM(11);
    // Asking for the program data alone sends no channel change, and it adds the layer summary
    // that selecting a channel leaves out.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{programCommon(11), layerSummary(11)}));
}

// ---- Edit_Layer ------------------------------------------------------------------

TEST_F(EditCommands, QuickLayerSwitchesSendOneRequestForTheLastLayer)
{
    using namespace Declaration_Module;
    // The first switch sends its request and starts a period during which further switches are
    // just recorded. When the timer fires, the last one recorded is sent and the period ends.
    CommandModule::Edit_Layer(0, 1, false);
    EXPECT_EQ(backend.sent(), layerRequest(0, 1)) << "the first switch is asked for at once";
    EXPECT_TRUE(clock->A_CPL_ON);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 101);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);

    backend.clearSent();
    // Layers 2 and 3 are overwritten before the timer fires, so the keyboard is asked for layer 4
    // alone, although CUR_LAYER follows each switch at once.
    for (int layer : {2, 3, 4})
        CommandModule::Edit_Layer(0, layer, false);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(clock->A_CPL->isActive());
    EXPECT_EQ(CUR_LAYER, 4);

    ASSERT_NO_FATAL_FAILURE(waitForTimer(clock->A_CPL));
    EXPECT_EQ(backend.sent(), layerRequest(0, 4));
    EXPECT_FALSE(clock->A_CPL_ON);

    backend.clearSent();
    CommandModule::Edit_Layer(0, 5, false);
    EXPECT_EQ(backend.sent(), layerRequest(0, 5)) << "after the timer the next switch goes out at once";
}

// The deferred request is for the layer the user switched to, even when the
// channel or the current layer changed before the timer fired.
TEST_F(EditCommands, TheDeferredLayerRequestKeepsTheLayerSwitchedTo)
{
    using namespace Declaration_Module;
    CommandModule::Edit_Layer(0, 1, false);
    // Falls within the period opened by the call above, so channel 0 and layer 4 are recorded
    // rather than sent.
    CommandModule::Edit_Layer(0, 4, false);
    DW6_MODE[6] = true;
    CommandModule::Edit_Program(6, false); // an organ program: layer 0
    EXPECT_EQ(CUR_LAYER, 0);
    backend.clearSent();

    ASSERT_NO_FATAL_FAILURE(waitForTimer(clock->A_CPL));
    // By now the current channel is 6 and the current layer 0. A request built from those when the
    // timer fires would ask for the wrong layer, so the recorded pair has to be used.
    EXPECT_EQ(backend.sent(), layerRequest(0, 4));
}

TEST_F(EditCommands, EditLayerOnAnOtherChannelSelectsItFirst)
{
    using namespace Declaration_Module;
    CommandModule::Edit_Layer(3, 2, false);
    // The channel selection brings its common block request, then the layer's two requests follow
    // at once, as no earlier switch has opened a period.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{channelChange(3), programCommon(3)} + layerRequest(3, 2)));
    EXPECT_EQ(CUR_CHANNEL, 3);
    EXPECT_EQ(CUR_LAYER, 2);
}

TEST_F(EditCommands, EditLayerDoesNothingForAnOrganProgramOrWhileTheAlgorithmWindowIsOpen)
{
    using namespace Declaration_Module;
    const struct {
        const char* name;
        bool organ;
        int algWindow;
        bool show;
        bool layerWindowHidden;
    } cases[] = {
        {"organ program, layer window open", true, 0, false, true},
        {"organ program, opening", true, 0, true, true},
        {"algorithm window open", false, 1, false, false},
        {"algorithm window open, opening", false, 1, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        // The layer window is open before each case, so the test can tell an organ program, which
        // hides it, from an open algorithm window, which leaves it visible.
        LAYR::showMe();
        ASSERT_EQ(LAYR_Win, 1);
        CUR_LAYER = 1;
        // The organ mark is on channel 0, the current one, while the call below asks for channel
        // 8: the channel being left decides, before any switch takes place.
        DW6_MODE[0] = c.organ;
        ALG_Win = c.algWindow;
        const QString title = LAYR::existing()->windowTitle();

        // Channel 8 and layer 5 both differ from the current 0 and 1, so a call that did part of
        // its work before giving up would show in the checks.
        CommandModule::Edit_Layer(8, 5, c.show);

        EXPECT_TRUE(backend.sent().isEmpty()) << c.name;
        EXPECT_EQ(CUR_CHANNEL, 0) << c.name;
        EXPECT_EQ(CUR_LAYER, 1) << c.name;
        EXPECT_FALSE(clock->A_CPL_ON) << c.name;
        EXPECT_EQ(LAYR::existing()->isVisible(), !c.layerWindowHidden) << c.name;
        EXPECT_EQ(LAYR::existing()->windowTitle(), title) << c.name;
        TearDown();
    }
    SetUp();
}

TEST_F(EditCommands, EditLayerWithWindowOpensTheLayerWindowAndAsksNothing)
{
    using namespace Declaration_Module;
    CommandModule::Edit_Layer(0, 2, true);
    ASSERT_NE(LAYR::existing(), nullptr);
    EXPECT_TRUE(LAYR::existing()->isVisible());
    EXPECT_EQ(CUR_LAYER, 2);
    // Nothing leaves during the call itself, because the layer window asks for its layer when it
    // becomes active. The deferral period is not opened either.
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(clock->A_CPL_ON);
}

TEST_F(EditCommands, EditLayerRefreshesTheOpenLayerWindow)
{
    using namespace Declaration_Module;
    // Layers count from 0, so four layers give the switcher the range 0 to 3, while the title and
    // label count from 1.
    Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 4;
    // Solo and mute sit on different layers, and the last step goes to a layer with neither, so
    // each button must be seen to switch both on and off.
    Layer_Module::SoloL_ON[0][2] = true;
    Layer_Module::MuteL_ON[0][3] = true;
    LAYR::showMe();
    LAYR& window = *LAYR::existing();

    const struct {
        int layer;
        const char* title;
        bool solo;
        bool mute;
    } steps[] = {{2, "Layer 3", true, false}, {3, "Layer 4", false, true}, {0, "Layer 1", false, false}};
    for (const auto& s : steps) {
        // The second and third steps fall within the first one's period, so their requests are
        // held back, yet the window has to show the new layer at once.
        CommandModule::Edit_Layer(0, s.layer, false);
        EXPECT_EQ(window.windowTitle(), QLatin1String(s.title));
        EXPECT_EQ(window.SwLayer->Min, 0);
        EXPECT_EQ(window.SwLayer->Max, 3);
        EXPECT_EQ(window.SwLayer->Value(), s.layer);
        EXPECT_EQ(window.SwLayer->ValueLabel, QStringLiteral("Layer %1").arg(s.layer + 1));
        EXPECT_EQ(window.SoloL->Value, s.solo) << s.title;
        EXPECT_EQ(window.MuteL->Value, s.mute) << s.title;
    }
    EXPECT_EQ(Win_Manage_Module::FRMcur, 101);
}

// Stepping the layer window's switcher edits the next layer without opening
// anything, deferred like any quick switch.
TEST_F(EditCommands, TheLayerSwitcherEditsTheChosenLayer)
{
    using namespace Declaration_Module;
    Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 3;
    CommandModule::Edit_Layer(0, 0, true);
    LAYR& window = *LAYR::existing();
    // Its activation asks for the layer it opens on, before the switches.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CommandModule::Edit_Layer(0, 0, false); // the switcher takes its range
    clock->A_CPL_Action();                  // as if that request's period had passed
    backend.clearSent();

    // The label's list offers the program's three layers; the second is taken.
    QStringList offered;
    PopUpMenu::setPresenter([&offered](const QList<PopUpMenu::Entry>& entries, int, int) {
        for (const auto& e : entries)
            offered << e.text;
        // The presenter stands in for the popup and answers with the index of the chosen entry,
        // counted from 0: 1 picks "Layer 2".
        return 1;
    });
    QTest::mouseClick(window.SwLayer, Qt::LeftButton, {}, QPoint(100, 10));
    // Removed before the test goes on, since the presenter refers to a list local to this test.
    PopUpMenu::setPresenter(nullptr);
    EXPECT_EQ(offered, QStringList({"Layer 1", "Layer 2", "Layer 3"}));
    EXPECT_EQ(CUR_LAYER, 1);
    EXPECT_EQ(window.SwLayer->ValueLabel, QStringLiteral("Layer 2"));
    // Sent without waiting, because the period left by opening the window was ended above. This
    // request opens a new one.
    EXPECT_EQ(backend.sent(), layerRequest(0, 1));
    // The wheel steps on, one layer a notch, and stops at the last layer.
    Win_Manage_Module::Pref_Control[0] = 1;
    // From layer 1 the first notch reaches layer 2, the last of three; the second notch has
    // nowhere to go and leaves it there.
    for (int notch = 0; notch < 2; ++notch) {
        // An angle of 120 is one notch of a usual wheel; the negative sign steps towards higher
        // layers.
        QWheelEvent wheel(QPointF(100, 10), window.SwLayer->mapToGlobal(QPointF(100, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.SwLayer, &wheel);
    }
    EXPECT_EQ(CUR_LAYER, 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Layer 3"));
    ASSERT_NO_FATAL_FAILURE(waitForTimer(clock->A_CPL));
    // The list was not cleared after the click, so it holds both requests: layer 1 from the click
    // and layer 2 from the timer, once despite the two notches.
    EXPECT_EQ(backend.sent(), layerRequest(0, 1) + layerRequest(0, 2));
}

// ---- Edit_Zone, Edit_Setup, Select_Setup ------------------------------------------

TEST_F(EditCommands, QuickZoneSwitchesSendOneRequestForTheLastZone)
{
    using namespace Declaration_Module;
    // Zones follow the same pattern as layers with a timer and flag of their own: the first switch
    // is sent, later ones replace each other until the timer fires.
    CommandModule::Edit_Zone(2);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{multiZone(2)});
    EXPECT_EQ(CUR_Zone, 2);
    EXPECT_TRUE(clock->A_CSZ_ON);

    backend.clearSent();
    CommandModule::Edit_Zone(3);
    CommandModule::Edit_Zone(5);
    CUR_Zone = 0; // changed elsewhere before the timer fires
    EXPECT_TRUE(backend.sent().isEmpty());
    ASSERT_NO_FATAL_FAILURE(waitForTimer(clock->A_CSZ));
    // The request names the recorded zone 5, not the CUR_Zone value of 0 that was set in the
    // meantime, and zone 3 is dropped.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{multiZone(5)});
    EXPECT_FALSE(clock->A_CSZ_ON);

    backend.clearSent();
    // The timer has ended the earlier period, so the first of these calls is sent at once and the
    // second is deferred. The repeat is not discarded for naming the same zone.
    CommandModule::Edit_Zone(0);
    CommandModule::Edit_Zone(0);
    ASSERT_NO_FATAL_FAILURE(waitForTimer(clock->A_CSZ));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{multiZone(0), multiZone(0)})) << "the same zone is asked for again";
    EXPECT_EQ(SetupWin::existing(), nullptr) << "never opens the multi window";
}

TEST_F(EditCommands, EditZoneShowsTheZoneInTheOpenMultiWindow)
{
    SetupWin::showMe();
    ASSERT_EQ(Declaration_Module::Setup_Win, 1);
    CommandModule::Edit_Zone(7);
    EXPECT_TRUE(SetupWin::existing()->ButZ[7]->mValue);
    EXPECT_FALSE(SetupWin::existing()->ButZ[0]->mValue) << "the zone left is released";
    // A single request in the whole list also shows that opening the multi window sent nothing up
    // to this point.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{multiZone(7)});
}

TEST_F(EditCommands, EditSetupShowsTheMultiWindowOrAsksForBaseAndZone)
{
    // A zone other than 0, to show that the zone request follows CUR_Zone.
    Declaration_Module::CUR_Zone = 4;
    CommandModule::Edit_Setup(false);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{multiBase(0), multiZone(4)}));
    EXPECT_EQ(Win_Manage_Module::FRMcur, 200);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_EQ(SetupWin::existing(), nullptr);

    backend.clearSent();
    CommandModule::Edit_Setup(true);
    ASSERT_NE(SetupWin::existing(), nullptr);
    EXPECT_TRUE(SetupWin::existing()->isVisible());
    // As with the program windows, showing the multi window replaces the command's own requests
    // for base and zone.
    EXPECT_TRUE(backend.sent().isEmpty());
}

// Selecting a multi asks for the stored object by its number, where editing asks for the edit
// buffer. Number 300 does not fit into seven bits and leaves as 2 and 44, since 2 * 128 + 44 =
// 300; a negative number sends nothing.
TEST_F(EditCommands, SelectSetupSelectsTheMultiAndAsksForBaseAndSummary)
{
    const struct {
        int number;
        QList<QByteArray> expected;
    } cases[] = {
        {3, {multiChange(3), multiBase(3), multiSummary(3)}},
        {300, {multiChange(300), multiBase(300), multiSummary(300)}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        CommandModule::Select_Setup(c.number);
        EXPECT_EQ(backend.sent(), c.expected) << c.number;
    }
}

// ---- Edit_FXChains ----------------------------------------------------------------

TEST_F(EditCommands, EditFXChainsSetsTheSlotAndTellsTheKeyboard)
{
    // Mode 504 takes its slot from the chain number, here 3, while 501, 502 and 503 lead to slots
    // 32, 33 and 35. Mode 601 sets no slot: the 12 from SetUp stays and is still sent to the
    // keyboard.
    const struct {
        int mode;
        int chain;
        int slot;
    } cases[] = {
        {503, 9, 35}, {504, 3, 3}, {501, 0, 32}, {502, 0, 33}, {601, 9, 12},
    };
    for (const auto& c : cases) {
        SetUp();
        // A channel other than 0 shows that the message carries the current channel, which the
        // command is not given as an argument.
        Declaration_Module::CUR_CHANNEL = 2;

        CommandModule::Edit_FXChains(c.mode, c.chain);

        EXPECT_EQ(ObjectModule::Cur_Chain, c.slot) << c.mode;
        EXPECT_EQ(backend.sent(), QList<QByteArray>{enterChain(2, c.slot)}) << c.mode;
        TearDown();
    }
    SetUp();
}

} // namespace
