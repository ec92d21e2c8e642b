// The main window's program and multi lists after the store changed under
// them: each reception, bank file load, deletion and paste lists the store
// again at once, in the view the user chose; and what the lists show when the
// main window opens. Read from the rows and cell texts of the grids
// themselves, with the keyboard emulator answering the editor.
#include "device/MultiImageFixture.h"
#include "model/ProgramImageFixture.h"
#include "main/ui/MenuFixture.h"
#include "support/GridRows.h"
#include "support/StoreChecks.h"

#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"
#include "emulator/TransferRoad.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ui/RenWin.h"
#include "controls/Global_Module.h"
#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/LCDClass.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/M_REC.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/KMAIN_Module_MltViews.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "main/KMAINView.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <limits>
#include <map>
#include <string>

namespace {

constexpr int ProgramType = 138;
constexpr int MultiType = 155;

// A stored program laid out whole, its name in its 20-byte field and its
// main category at image byte 30.
QByteArray storedImage(const QByteArray& name, int category = 1)
{
    return ProgramImageFixture::named(ProgramImageFixture::oneLayer(), name, category).image;
}
// A stored multi laid out whole, named name.
QByteArray storedMulti(const QByteArray& name) { return multi_image::multiImage(name, {{.program = 1025}}); }

using Rows = std::vector<std::string>;

class BankListRefresh : public MenuFixture {
protected:
    BankListRefresh() { Global_Module::Bank_USER_Prg_end = Global_Module::Bank_USER_Mlt_end = 2048; }
    ~BankListRefresh() override
    {
        Global_Module::Bank_USER_Prg_end = Global_Module::Bank_USER_Mlt_end = 0;
        Copy_Module::Copy_Program[0].clear();
        Copy_Module::Copy_Setup[0].clear();
    }

    static BankCont& browser() { return *KMAIN::existing()->BankCnt; }
    static QvsGridControl& programs() { return *browser().PRGGrid; }
    static QvsGridControl& multis() { return *browser().SpGrid; }

    // Two programs and two multis, one factory and one user each, listed as
    // "Found" in both lists.
    void storeAndList()
    {
        for (ObjProgramClass& p : store().ProgramsToWrite())
            p.DATA.clear();
        for (ObjMultiClass& m : store().MultisToWrite())
            m.DATA.clear();
        store().ProgramsToWrite()[5].DATA = storedImage("Grand Piano");
        store().ProgramsToWrite()[1030].DATA = storedImage("Warm Pad");
        store().MultisToWrite()[7].DATA = storedMulti("Split");
        store().MultisToWrite()[1030].DATA = storedMulti("Stack");
        // The keyboard's own, as a reception leaves them.
        store().MarkRead(ProgramType);
        store().MarkRead(MultiType);
        KMAIN_Module::BOrgClick_prg(2);
        KMAIN_Module::BOrgClick_mlt(2);
    }
};

// With the keyboard emulator answering: receptions, deletions and pastes go
// through the keyboard.
class BankListRefreshWithKeyboard : public BankListRefresh {
protected:
    BankListRefreshWithKeyboard()
    {
        // The keyboard's answers come back through the instrument input.
        midi.openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
        NQ4_MIDI_Module::MIDImex.clear();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        if (!ObjectModule::I_O_I)
            ObjectModule::I_O_I = std::make_shared<IOClass>();
        emulator.attach(midi);
        // Before a paste writes into a number the editor holds nothing under,
        // the progress panel asks the keyboard what it holds there, run as the
        // desktop runs it; every other fetch is only recorded, as without the
        // panel.
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                       [this](const M_BAR_PN::Reception&, int) {
                           if (!storeCheckAsked())
                               return;
                           const auto before = std::exchange(dialogs.onModal, emulator_testing::runUntilClosed);
                           M_BAR_PN::Panel::instance().RunFetch();
                           dialogs.onModal = before;
                       });
    }
    ~BankListRefreshWithKeyboard() override { M_BAR_PNView::Slot.remove(this); }

    // The store as storeAndList makes it, the keyboard holding the same user
    // objects, which the editor's copies are as a reception leaves them.
    void storeListAndKeyboard()
    {
        storeAndList();
        emulator.objects().clear();
        emulator.keyboard().store({2, 1030, 0, 0, 0}, "Warm Pad");
        emulator.objects().put(MultiType, 1030, storedMulti("Stack"));
        store().MarkRead(ProgramType, 1030);
        store().MarkRead(MultiType, 1030);
    }

    // The receive range dialog of kind, answered as the user does (a range
    // typed, Start clicked); the reception goes on in the event loop.
    QPointer<M_REC> startReception(int kind, const char* from, const char* to)
    {
        QPointer<M_REC> dialog;
        dialogs.onModal = [&](QObject* window) {
            dialog = qobject_cast<M_REC*>(window);
            if (!dialog)
                return;
            dialog->E_From->setText(QLatin1String(from));
            dialog->E_To->setText(QLatin1String(to));
            QTest::mouseClick(dialog->StartCom, Qt::LeftButton);
        };
        M_REC::ShowMe(kind);
        dialogs.onModal = nullptr;
        return dialog;
    }
    // The same, until the reception's end closes the dialog.
    void receive(int kind, const char* from, const char* to)
    {
        const QPointer<M_REC> dialog = startReception(kind, from, to);
        QDeadlineTimer deadline(10000);
        while (dialog && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        EXPECT_TRUE(dialog.isNull()) << "the reception never ended";
    }

    // A bank file chosen in the file dialog of the File menu's load item; the
    // offer to send it to the keyboard declined.
    void loadFile(const QByteArray& text, const std::function<void()>& openMenu, const char* item)
    {
        dialogs.chosenPath = folders.appDir() + QStringLiteral("bank");
        ASSERT_TRUE(MacModule::Save_File(dialogs.chosenPath, text));
        dialogs.answers = {Dialogs::No};
        menu.pick = QLatin1String(item);
        openMenu();
    }

    // Lets the keyboard's queued answers play out.
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    rt9emu::Emulator emulator;
};

TEST_F(BankListRefreshWithKeyboard, EveryChangeOfTheStoreShowsAtOnceInItsList)
{
    const Rows programsBefore{"5 Grand Piano", "1030 Warm Pad"};
    const Rows multisBefore{"7 Split", "1030 Stack"};
    const QByteArray fromFile = storedImage("From File");
    const struct {
        const char* what;
        bool programList; // which list the change is about; the other stays
        std::function<void()> change;
        Rows rows;
    } cases[] = {
        // The keyboard holds 1026 but no longer 1030.
        {"program reception", true,
         [&] {
             emulator.objects().put(ProgramType, 1026, storedImage("Received"));
             receive(3, "1025", "1031");
         },
         {"5 Grand Piano", "1026 Received"}},
        {"multi reception", false,
         [&] {
             emulator.objects().clear();
             emulator.objects().put(MultiType, 1031, storedMulti("Got"));
             receive(8, "1025", "1031");
         },
         {"7 Split", "1031 Got"}},
        {"user program bank file", true,
         [&] {
             ObjProgramClass program;
             program.DATA = fromFile;
             loadFile("ProgUBank>000" + program.Format_PRG(1100) + "<ProgUBank000",
                      [] { Menu_Module::PopUpPrgFile(8, 0, 0); }, "Load User Program Data ");
         },
         {"5 Grand Piano", "1030 Warm Pad", "1100 From File"}},
        {"multi bank file", false,
         [&] {
             ObjMultiClass multi;
             multi.DATA = storedMulti("From File");
             loadFile("Set**Bank>" + multi.Format_STP(1100) + "<Set**Bank", [] { Menu_Module::PopUpSetupFile(0, 0); },
                      "Load Multi User Data");
         },
         {"7 Split", "1030 Stack", "1100 From File (not read)"}},
        {"program deletion", true,
         [&] {
             dialogs.answers = {Dialogs::Yes};
             menu.pick = QStringLiteral("Delete (1030)  Warm Pad");
             Menu_Module::PopUpPrgInBank(1030, 0, 0);
             settle();
         },
         {"5 Grand Piano"}},
        {"multi deletion", false,
         [&] {
             dialogs.answers = {Dialogs::Yes};
             menu.pick = QStringLiteral("Delete (1030)  Stack");
             Menu_Module::PopUpSetupInBank(1030, 0, 0);
             settle();
         },
         {"7 Split"}},
        {"program paste", true,
         [&] {
             ObjProgramClass copied;
             copied.DATA = storedImage("Pasted");
             Copy_Module::Copy_Program[0] = copied.Format_PRG(5);
             Win_Manage_Module::Editor_ROM_Functions(ProgramType, 2, 1100);
         },
         {"5 Grand Piano", "1030 Warm Pad", "1100 Pasted"}},
        {"multi paste", false,
         [&] {
             ObjMultiClass copied;
             copied.DATA = storedMulti("Pasted");
             Copy_Module::Copy_Setup[0] = QByteArray("Pasted").leftJustified(20, ' ') + copied.Format_STP(5);
             Win_Manage_Module::Editor_ROM_Functions(MultiType, 2, 1100);
         },
         {"7 Split", "1030 Stack", "1100 Pasted (not read)"}},
        // Bank 8 holds 1025 to 1152.
        {"program bank initialised", true, [] { Menu_Module::InitializeProgramBank(8); }, {"5 Grand Piano"}},
        {"multi bank initialised", false, [] { Menu_Module::InitializeSetupBank(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeListAndKeyboard();
        ASSERT_EQ(GridRows(programs()), programsBefore);
        ASSERT_EQ(GridRows(multis()), multisBefore);
        dialogs.asked.clear();
        c.change();
        EXPECT_EQ(GridRows(programs()), c.programList ? c.rows : programsBefore);
        EXPECT_EQ(GridRows(multis()), c.programList ? multisBefore : c.rows);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    }
}

// A reception the keyboard stops answering halfway (as one switched off or
// unplugged), asked about and answered No, then cancelled: the status line
// says what it waits for, Cancel names what was not read, and the list shows
// what came without a view button pressed, the copies of what did not come
// kept.
TEST_F(BankListRefreshWithKeyboard, ACancelledReceptionListsWhatCameAndNamesWhatDidNot)
{
    storeListAndKeyboard();
    emulator.objects().put(ProgramType, 1025, storedImage("First In"));
    emulator.objects().put(ProgramType, 1026, storedImage("Second In"));
    emulator.objects().put(ProgramType, 1027, storedImage("Never In"));
    // Every answer about 1027 is lost: its open, its repeat and the repeat
    // Yes asks for.
    for (int nth = 1; nth <= 3; ++nth)
        emulator.objects().lostAnswers.lose(rt9emu::ObjectAnswer::Info, 1027, nth);
    ClockWin& clock = ClockWin::instance();
    clock.nOb_ID = clock.nOb_Type = 0;
    clock.TimerRR->setInterval(std::numeric_limits<int>::max());  // fired by hand
    const auto repeat = [&] {
        rt9emu::road::fireRepeat();
        settle();
    };

    const QPointer<M_REC> dialog = startReception(3, "1025", "1032");
    settle();
    ASSERT_TRUE(dialog);
    dialogs.answers = {Dialogs::Yes, Dialogs::No};
    for (int period = 0; period <= 2 * ClockWin::QuietPeriodsBeforeAsking; ++period)
        repeat();
    EXPECT_EQ(dialogs.asked, (QStringList{QStringLiteral("Request object ID# 1027 again?"),
                                          QStringLiteral("Request object ID# 1027 again?")}));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Stat->text(), QStringLiteral("No answer for 1027: Cancel ends the reception"));
    EXPECT_FALSE(clock.TimerRR->isActive()) << "nothing more is asked of the keyboard";

    QTest::mouseClick(dialog->CancelCom, Qt::LeftButton);
    settle();
    clock.TimerRR->setInterval(1000);
    EXPECT_TRUE(!dialog || !dialog->isVisible()) << "the dialog stayed open";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The reception was cancelled: Programs 1027 to 1032 were "
                                                           "not read; the editor's copies are kept as they were.")});
    EXPECT_EQ(GridRows(programs()), (Rows{"5 Grand Piano", "1025 First In", "1026 Second In", "1030 Warm Pad"}));
}

// Rename from the program list's context menu: one common block goes into
// the stored program, and once the keyboard has taken the name the list
// (listed anew, so a list by name takes the new order), the program display
// and the channel's button show it; until then they name the program as it
// was.
TEST_F(BankListRefreshWithKeyboard, ARenameFromTheProgramListShowsInTheListTheDisplayAndTheKeyboardOnceTaken)
{
    storeListAndKeyboard();
    KMAIN_Module::BOrgClick_prg(1);
    ASSERT_EQ(GridRows(programs()), (Rows{"5 Grand Piano", "1030 Warm Pad"}));
    const int channel = Declaration_Module::CUR_CHANNEL;
    // A contextual click selects the row's program first.
    NQ4_Program_Setup_Module::Select_Prg_Program(channel, 1030);
    ASSERT_EQ(browser().LCD_prg->Caption[0], QStringLiteral("1030   Warm Pad"));

    menu.pick = QStringLiteral("Rename (1030)  Warm Pad");
    Menu_Module::PopUpPrgInBank(1030, 0, 0);
    RenWin* rename = RenWin::existing();
    ASSERT_NE(rename, nullptr);
    ASSERT_TRUE(rename->isVisible());
    EXPECT_EQ(rename->RenText->text(), QStringLiteral("Warm Pad"));
    rename->RenText->selectAll();
    QTest::keyClicks(rename->RenText, QStringLiteral("Alto Pad"));
    midi.clearSent();
    QTest::keyClick(rename->RenText, Qt::Key_Return);
    ASSERT_EQ(midi.sent().size(), 1) << "one common block, into the stored program";
    EXPECT_EQ(GridRows(programs()), (Rows{"5 Grand Piano", "1030 Warm Pad"})) << "not before the keyboard took it";
    EXPECT_EQ(browser().LCD_prg->Caption[0], QStringLiteral("1030   Warm Pad"));
    settle();

    EXPECT_EQ(emulator.keyboard().nameOf({2, 1030, 32, 0, 0}), QByteArray("Alto Pad"));
    EXPECT_EQ(GridRows(programs()), (Rows{"1030 Alto Pad", "5 Grand Piano"}));
    EXPECT_EQ(programs().GetValue(), 1030) << "the renamed row stays selected";
    EXPECT_EQ(browser().LCD_prg->Caption[0], QStringLiteral("1030   Alto Pad"));
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/renamed-in-the-program-list.png")));
    EXPECT_EQ(browser().SETCHANNEL->ChanBut[std::size_t(channel)]->mCaption,
              QStringLiteral("%1:  1030   Alto Pad").arg(channel + 1, 2, 10, QLatin1Char('0')));

    // A stored multi's rename: its list, by name, takes the new order too.
    KMAIN_Module::BOrgClick_mlt(1);
    ASSERT_EQ(GridRows(multis()), (Rows{"7 Split", "1030 Stack"}));
    Declaration_Module::CUR_SetNo = 1030;
    menu.pick = QStringLiteral("Rename (1030)  Stack");
    Menu_Module::PopUpSetupInBank(1030, 0, 0);
    rename = RenWin::existing();
    ASSERT_NE(rename, nullptr);
    rename->RenText->selectAll();
    QTest::keyClicks(rename->RenText, QStringLiteral("Alpine Stack"));
    QTest::keyClick(rename->RenText, Qt::Key_Return);
    settle();
    EXPECT_EQ(GridRows(multis()), (Rows{"1030 Alpine Stack", "7 Split"}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// While a range is received the list keeps the programs it listed and is
// not drawn again for each one, as the list is drawn once for the whole
// range; the program display names the current channel's program as it
// arrives; once the reception ends the list shows everything that came.
TEST_F(BankListRefreshWithKeyboard, DuringARangeReceptionTheListKeepsItsRowsAndTheDisplayFollowsEachProgram)
{
    storeListAndKeyboard();
    emulator.objects().put(ProgramType, 1026, storedImage("Received"));
    emulator.objects().put(ProgramType, 1027, storedImage("Third"));
    // The first answer about 1027 is lost, so the reception waits there
    // until its open is repeated, by hand.
    emulator.objects().lostAnswers.lose(rt9emu::ObjectAnswer::Info, 1027, 1);
    ClockWin& clock = ClockWin::instance();
    clock.nOb_ID = clock.nOb_Type = 0;  // no repeat before this one
    clock.TimerRR->setInterval(std::numeric_limits<int>::max());
    NQ4_Program_Setup_Module::Select_Prg_Program(Declaration_Module::CUR_CHANNEL, 1026);
    ASSERT_EQ(browser().LCD_prg->Caption[0], QStringLiteral("1026   "));
    const auto listed = [] {
        std::vector<int> numbers;
        for (int r = 0; r < programs().getRows(); ++r)
            numbers.push_back(programs().ValueOfRow(r));
        return numbers;
    };
    ASSERT_EQ(listed(), (std::vector<int>{5, 1030}));
    // The main window's own drawing, counted on its way.
    int repaints = 0;
    const KMAINView::Hooks shown = KMAINView::Slot.current();
    struct GiveBack {
        const KMAINView::Hooks& hooks;
        ~GiveBack() { KMAINView::Slot.install(KMAINView::Slot.owner(), hooks); }
    } giveBack{shown};
    KMAINView::Hooks counted = shown;
    counted.RepaintProgramGrid = [&] { ++repaints; shown.RepaintProgramGrid(); };
    counted.RefreshBankList = [&](KMAINView::BankList list) { ++repaints; shown.RefreshBankList(list); };
    KMAINView::Slot.install(KMAINView::Slot.owner(), counted);

    const QPointer<M_REC> dialog = startReception(3, "1025", "1031");
    settle();
    ASSERT_TRUE(dialog) << "the reception is still under way";
    ASSERT_FALSE(store().Program[1026].DATA.isEmpty()) << "1026 never came";
    EXPECT_TRUE(store().Program[1027].DATA.isEmpty()) << "1027 waits for its repeat";
    EXPECT_EQ(listed(), (std::vector<int>{5, 1030}));
    EXPECT_EQ(repaints, 0) << "the list is not drawn again for each program";
    EXPECT_EQ(browser().LCD_prg->Caption[0], QStringLiteral("1026   Received"));

    rt9emu::road::fireRepeat();
    clock.TimerRR->setInterval(1000);
    QDeadlineTimer deadline(10000);
    while (dialog && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    ASSERT_TRUE(dialog.isNull()) << "the reception never ended";
    EXPECT_EQ(repaints, 1) << "once, at the end";
    // The keyboard holds no 1030 any more.
    EXPECT_EQ(GridRows(programs()), (Rows{"5 Grand Piano", "1026 Received", "1027 Third"}));
    EXPECT_EQ(browser().LCD_prg->Caption[0], QStringLiteral("1026   Received"));
}

TEST_F(BankListRefresh, AListIsListedAgainInTheViewTheUserChose)
{
    // A bank's rows: every number, present or not.
    const auto bank8 = [](const std::map<int, std::string>& names) {
        Rows rows;
        for (int n = 1025; n <= 1152; ++n)
            rows.push_back(std::to_string(n) + ' ' + (names.count(n) ? names.at(n) : std::string()));
        return rows;
    };
    const struct {
        const char* what;
        bool programList;
        std::function<void()> choose;
        Rows rows; // after 1100 "Added" arrived and 7 and 130 went
    } cases[] = {
        {"Found", true, [] { KMAIN_Module::BOrgClick_prg(2); }, {"5 Grand Piano", "1030 Warm Pad", "1100 Added"}},
        {"A...Z", true, [] { KMAIN_Module::BOrgClick_prg(1); }, {"1100 Added", "5 Grand Piano", "1030 Warm Pad"}},
        {"USER", true, [] { KMAIN_Module::Org_User_Prg(); }, {"1030 Warm Pad", "1100 Added"}},
        {"a bank", true, [] { KMAIN_Module::BBankClick_prg(8); }, bank8({{1030, "Warm Pad"}, {1100, "Added"}})},
        {"a bank by name", true, [] { KMAIN_Module::BBankClick_prg(8); KMAIN_Module::BOrgClick_prg(1); },
         {"1100 Added", "1030 Warm Pad"}},
        {"a category", true, [] { KMAIN_Module::BCatClick_prg(2); }, {"1030 Warm Pad", "1100 Added"}},
        {"a category by name", true, [] { KMAIN_Module::BCatClick_prg(2); KMAIN_Module::BOrgClick_prg(1); },
         {"1100 Added", "1030 Warm Pad"}},
        {"multis A...Z", false, [] { KMAIN_Module::BOrgClick_mlt(1); }, {"1100 Added", "1030 Stack"}},
        {"user multis", false, [] { KMAIN_Module::Org_User_Mlt(); }, {"1030 Stack", "1100 Added"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeAndList();
        store().ProgramsToWrite()[130].DATA = storedImage("Mid", 2);
        store().ProgramsToWrite()[1030].DATA = storedImage("Warm Pad", 2);
        c.choose();
        QvsGridControl& grid = c.programList ? programs() : multis();
        grid.SetValue(1030, false);
        const QString heading = grid.Heading;

        store().ProgramsToWrite()[130].DATA.clear();
        store().ProgramsToWrite()[1100].DATA = storedImage("Added", 2);
        store().MultisToWrite()[7].DATA.clear();
        store().MultisToWrite()[1100].DATA = storedImage("Added");
        store().MarkRead(MultiType, 1100);
        KMAINView::ShowInBankList(c.programList ? KMAINView::BankList::Programs
                                                    : KMAINView::BankList::Multis);
        EXPECT_EQ(GridRows(grid), c.rows);
        EXPECT_EQ(grid.Heading, heading);
        EXPECT_EQ(grid.GetValue(), 1030) << "the selected row stays selected";
    }
}

TEST_F(BankListRefresh, TheMainWindowOpensOnThePresentProgramsAndEveryMultiNumber)
{
    delete KMAIN::existing();
    store().ProgramsToWrite()[5].DATA = storedImage("Grand Piano");
    store().ProgramsToWrite()[1030].DATA = storedImage("Warm Pad");
    store().MultisToWrite()[7].DATA = storedMulti("Split");
    // No main window: nothing to list in, and nothing breaks.
    KMAINView::ShowInBankList(KMAINView::BankList::Programs);

    KMAIN::showMe();
    EXPECT_EQ(GridRows(programs()), (Rows{"5 Grand Piano", "1030 Warm Pad"}));
    const Rows multiRows = GridRows(multis());
    ASSERT_EQ(multiRows.size(), 2048u);
    EXPECT_EQ(multiRows[6], "7 Split");
    EXPECT_EQ(multiRows[2047], "2048 (not read)") << "a user number the keyboard has not spoken for";
}

} // namespace
