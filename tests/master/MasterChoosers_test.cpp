// A click on a master value box: what flips at once, which menu or chooser
// opens, the SysEx ID warning, and what a choice stores and sends.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "master/MasterEditFixture.h"
#include "master/MasterEQTimer.h"

#include "program/New_ProgramModule_Menus.h"
#include "program/PatIntEdit.h"
#include "program/ProgramChoosers.h"

#include "support/ScriptedSeams.h"

#include <QTimer>

namespace {

using namespace ControlRuns;

// Drives clicks on master entries and follows each one to its end: the value put in the entry, the
// value the master object reads back and the controls the keyboard received. Menus are answered by
// a scripted AnsweringMenu that follows a path of captions, while the two choosers record their
// requests for the test to inspect. A click starts from the value stored in the master object, so
// tests that need a certain start write it there first.
constexpr int NotPut = -999;

// The pointer at (100, 200).
class MasterChoosers : public MasterEditFixture {
protected:
    void SetUp() override
    {
        MasterEditFixture::SetUp();
        New_ProgramModule::PointerPosition = [] { return QPoint(100, 200); };
        // The request counters outlive a test, so they start from zero here; the checks for
        // exactly one request, or none, depend on it.
        FXSelect::Chooser.Requests = PatIntEdit::Chooser.Requests = 0;
    }
    void TearDown() override
    {
        New_ProgramModule::PointerPosition = nullptr;
        // An edit of an EQ field, such as 189 below, starts this shared timer instead of sending.
        // Left running, it could fire during a later test.
        MasterEQTimer::TimerEQ()->stop();
        MasterEditFixture::TearDown();
    }

    // The click as a value box hands it on.
    void click(int id)
    {
        // Comes before the click, so that keyboard.sent() afterwards holds just what this click
        // caused.
        freshStart();
        QvSVirPRGCont& c = entry(id);
        // The last two arguments are an offset added to the pointer: 100 + 5 and 200 + 7 put a
        // menu at (105, 207).
        c.CEXE_Show_Menu(0, 0, id, c.mValue, 5, 7);
    }
    // NotPut is passed as the fallback and comes back when the entry has had no value put. At -999
    // it cannot be mistaken for a value these tests expect.
    int put(int id) const { return entry(id).StoredValue(0, 0, NotPut); }
};

TEST_F(MasterChoosers, TheSysExIdWarnsOnceThenOffersItsValuesAndIsNeverSent)
{
    ScriptedDialogs dialogs;
    {
        AnsweringMenu menu;
        // An answer is ready, yet the first click must show the warning alone and leave it unused.
        menu.path = {"17"};
        click(58);
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Changing this setting may cause a loss of communication with the RT9")});
        EXPECT_TRUE(menu.shown.isEmpty());
        EXPECT_EQ(put(58), NotPut);
    }
    for (const char* pick : {"17", "127"}) {
        AnsweringMenu menu;
        menu.path = {pick};
        click(58);
        // One item for each value from 0 to 127.
        EXPECT_EQ(menu.shown.size(), 128);
        EXPECT_EQ(menu.at, QPoint(105, 207));
        EXPECT_EQ(master().read_Master(58), QString::fromLatin1(pick).toInt());
        EXPECT_TRUE(keyboard.sent().isEmpty());
    }
    // Still one message after three clicks.
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// The step depends on the id. Override 3167 goes from 2 straight to 0, as anything but 0 counts as
// on, whereas SC Input 233 runs 0, 1, 2 and back to 0.
TEST_F(MasterChoosers, SwitchesFlipOrStepFromTheStoredValueWithoutAMenu)
{
    const struct {
        const char* name;
        int id;
        int stored; // written to the master object first; NotPut: left at 0
        int put;
        Controls sent;
    } cases[] = {
        {"override at 2 goes off", 3167, 2, 0, full(0, 15, 0, 0, 0, 2, 0)},
        {"override at 0 goes on", 3169, 0, 1, full(0, 15, 0, 0, 0, 3, 1)},
        {"out clock on", 80, 0, 1, full(0, 14, 0, 0, 0, 13, 1)},
        {"out clock off", 80, 1, 0, full(0, 14, 0, 0, 0, 13, 0)},
        {"allocation flips and the block is asked for", 3004, NotPut, 1,
         full(0, 15, 0, 1, 4, 0, 1)
             + Controls{"not a control change: " + device_wire::dumpRequest(4, 0, 0, 1, 0).toHex(' ').toStdString()}},
        // The EQ and compressor switches reach the effects block twice.
        {"SC Input 0 to 1", 233, 0, 1, full(0, 15, 0, 5, 0, 4, 1) + tail(0, 4, 1)},
        {"SC Input 1 to 2", 233, 1, 2, full(0, 15, 0, 5, 0, 4, 2) + tail(0, 4, 2)},
        {"SC Input 2 to 0", 233, 2, 0, full(0, 15, 0, 5, 0, 4, 0) + tail(0, 4, 0)},
        {"characteristic 1 to 2", 239, 1, 2, full(0, 15, 0, 5, 0, 7, 2) + tail(0, 7, 2)},
        {"compressor in", 231, 0, 1, full(0, 15, 0, 5, 0, 3, 1) + tail(0, 3, 1)},
        {"feedback off", 235, 1, 0, full(0, 15, 0, 5, 0, 5, 0) + tail(0, 5, 0)},
        {"order", 282, 0, 1, full(0, 15, 0, 0, 0, 8, 1) + tail(0, 8, 1)},
        {"bypass off", 283, 1, 0, full(0, 15, 0, 0, 0, 9, 0) + tail(0, 9, 0)},
        {"EQ in waits for the block", 189, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored != NotPut)
            master().write_Master(c.id, c.stored);
        // The control's own value plays no part.
        entry(c.id).mValue = 1 - c.put;
        AnsweringMenu menu;
        click(c.id);
        EXPECT_TRUE(menu.shown.isEmpty());
        EXPECT_EQ(put(c.id), c.put);
        EXPECT_EQ(master().read_Master(c.id), c.put);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
    }
}

// The value put and the value sent can differ. LCD contrast "-30" is put as 2 and sent as 2 - 32 =
// -30; a power-off time of "8 hours" is put as 5 and sent as 480, its length in minutes.
TEST_F(MasterChoosers, TwoStateSettingsToggleAndTheOthersOpenTheirValueMenu)
{
    const struct {
        const char* name;
        int id;
        QStringList path; // empty: no menu
        int put;
        Controls sent;
        // Left empty, the captions are not compared, so a row needs this only where the whole menu
        // matters.
        QStringList offered = {};
    } cases[] = {
        {"clock source", 24, {}, 1, full(0, 14, 0, 0, 0, 12, 1)},
        {"FX mode", 70, {}, 1, full(0, 14, 0, 0, 0, 22, 1)},
        {"auto power off", 105, {}, 1, full(0, 14, 0, 0, 0, 24, 1)},
        {"organ rotary", 211, {}, 1, full(0, 14, 0, 0, 0, 29, 1)},
        {"LCD contrast", 103, {"-30"}, 2, full(0, 14, 0, 7, 0, 6, -30)},
        {"multi change", 301, {"AllKeysUp"}, 2, full(0, 14, 0, 1, 0, 5, 2), {"Immediate", "AllKeysUp"}},
        {"velocity map", 8, {"8 Piano Touch"}, 8, full(0, 14, 0, 0, 0, 3, 8)},
        {"key", 14, {"F#"}, 6, full(0, 14, 0, 0, 0, 6, 6)},
        {"local channel", 60, {"NONE"}, 0, full(0, 14, 0, 1, 0, 14, 0)},
        {"bank mode", 59, {"Ctl 32"}, 2, full(0, 14, 0, 1, 0, 13, 2), {"Ctl 0", "Ctl 32", "Ctl 0/32"}},
        {"power-off time", 106, {"8 hours"}, 5, full(0, 14, 0, 0, 0, 25, 480)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnsweringMenu menu;
        menu.path = c.path;
        click(c.id);
        EXPECT_EQ(menu.shown.isEmpty(), c.path.isEmpty());
        if (!c.offered.isEmpty()) {
            QStringList texts;
            for (const auto& item : menu.shown)
                texts << item.caption;
            EXPECT_EQ(texts, c.offered);
        }
        EXPECT_EQ(put(c.id), c.put);
        EXPECT_EQ(master().read_Master(c.id), c.put);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
    }
}

TEST_F(MasterChoosers, AClosedMenuAndTheRowsWithoutAChooserChangeNothing)
{
    // 8, 60, 106 and 3174 open menus in the other tests here, so for them this covers a menu
    // closed without a pick.
    for (int id : {8, 60, 106, 3174, 3301, 3100, 3200, 3415, 3171, 3173, 3500, 3600, 400, 87, 4}) {
        SCOPED_TRACE(id);
        AnsweringMenu menu; // closes any menu shown
        click(id);
        EXPECT_EQ(put(id), NotPut);
        EXPECT_TRUE(keyboard.sent().isEmpty());
    }
    EXPECT_EQ(FXSelect::Chooser.Requests + PatIntEdit::Chooser.Requests, 0);
}

TEST_F(MasterChoosers, ChoosersOpenOnTheStoredValueAndTheirPickIsStoredAndSent)
{
    // Written before the click, so that the chooser can be seen to open on chain 37.
    master().write_Master(3164, 37);
    click(3164);
    EXPECT_EQ(FXSelect::Chooser.Requests, 1);
    EXPECT_EQ(FXSelect::Chooser.Last.kind, 702);
    EXPECT_EQ(FXSelect::Chooser.Last.chain, 37);
    EXPECT_EQ(FXSelect::Chooser.Last.title, QStringLiteral("Master AUX 2 Override"));
    EXPECT_EQ(FXSelect::Title(701, 0, 0), QStringLiteral("Master AUX 1 Override"));
    EXPECT_TRUE(keyboard.sent().isEmpty());

    click(12);
    EXPECT_EQ(PatIntEdit::Chooser.Requests, 1);
    EXPECT_EQ(PatIntEdit::Chooser.Last.mode, 14);
    EXPECT_EQ(PatIntEdit::Chooser.Last.family, 711);
    EXPECT_EQ(PatIntEdit::Chooser.Last.title, QStringLiteral("Intonation Select"));
    EXPECT_TRUE(keyboard.sent().isEmpty());
    // Stands for the user's pick in the chooser that the click on 12 opened, so it has to follow
    // that click.
    PatIntEdit::Choose(7);
    EXPECT_EQ(master().read_Master(12), 7);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 14, 0, 0, 0, 5, 7));

    AnsweringMenu menu;
    // Two captions, one for each menu level: the submenu, then the item in it.
    menu.path = {"RT9 KNOBS", "KNOB DELAY"};
    click(3174);
    EXPECT_EQ(menu.at, QPoint(105, 207));
    EXPECT_EQ(master().read_Master(3174), 27);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 0, 0, 6, 27));
}

} // namespace
