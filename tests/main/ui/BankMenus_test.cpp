// The File and MIDI menus of the program and multi banks: what they offer,
// what each choice opens or writes, and the two bank initialisers.
#include "main/ui/MenuFixture.h"

#include "device/MultiImageFixture.h"
#include "library/ProgCont.h"
#include "library/SetProgCont.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SetupLoader.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/Menu_Module_Windows.h"
#include "model/NQ4Class.h"
#include "program/ProgramInfoWindow.h"
#include "program/ui/VinfoP.h"

#include <QPointer>

#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

using Menu_Module::MenuItem;

// A test chooses an item by putting its exact caption in menu.pick. The pick stays set from one
// menu to the next, and an empty pick dismisses the menu.
class BankMenus : public MenuFixture {
protected:
    // The file of the folder whose name starts with stem.
    QString savedFile(const QString& stem) const
    {
        // Matches on the stem alone, so a test need not know how the save completes the file name.
        // No match and several matches both give an empty string, so a stem must fit one file
        // only.
        const QStringList files = QDir(folders.appDir()).entryList({stem + QLatin1Char('*')}, QDir::Files);
        return files.size() == 1 ? folders.appDir() + files.first() : QString();
    }

    // Nothing asked, opened, written or sent.
    void expectNothingRan() const
    {
        // The records add up over a test, so these checks cover everything since it began, not
        // just the last call. A test that expects a question or a message must clear it before
        // calling this.
        EXPECT_TRUE(dialogs.asked.isEmpty());
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_TRUE(dialogs.modalWindows.isEmpty());
        EXPECT_TRUE(dialogs.proposedNames.isEmpty());
        EXPECT_TRUE(midi.sent().isEmpty());
        // The loader windows can still be open after the menu call has returned, so they are
        // looked up by name as well.
        for (const char* window : {"ProgramLoader", "SetupLoader"})
            EXPECT_FALSE(windowOpen(window)) << window;
    }
};

TEST_F(BankMenus, EachMenuOffersItsItemsInOrderAtTheGivenPointAndDismissingRunsNothing)
{
    // Captions are compared to the letter, trailing and double spaces included. A code has a
    // meaning only within its own menu: 3 saves an arrangement in multi File but sends the multis
    // in multi MIDI.
    const struct {
        const char* menu;
        std::function<void()> open;
        QList<MenuItem> items;
    } cases[] = {
        {"program File", [] { Menu_Module::PopUpPrgFile(9, 40, 50); },
         {{"Load User Program Data ", 500}, {"Save User Program Data ", 600}, Sep, {"Program Object Loader ", 900}}},
        {"program MIDI", [] { Menu_Module::PopUpPrgMIDI(9, 40, 50); },
         {{"Receive USER programs ", 200}, {"Send USER programs ", 300}}},
        {"multi File", [] { Menu_Module::PopUpSetupFile(40, 50); },
         {{"Load Multi User Data", 5},
          {"Save Multi User Data", 6},
          Sep,
          {"Load/Write Multi Arrangement from File", 4},
          {"Save Multi Arrangement As...", 3}}},
        {"multi MIDI", [] { Menu_Module::PopUpSetupMIDI(40, 50); },
         {{"Receive Multi All  Data", 2}, Sep, {"Send Multi All Data ", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        menu.shows = 0;
        c.open();
        EXPECT_EQ(menu.shows, 1);
        EXPECT_EQ(menu.shown, c.items);
        EXPECT_EQ(menu.at, QPoint(40, 50));
        EXPECT_FALSE(menu.noDumpWhileShown);
        expectNothingRan();

        // The separator, where there is one, runs nothing either.
        menu.pick = "-";
        c.open();
        // The next case starts by opening its menu to dismiss it, so the separator must not stay
        // picked.
        menu.pick.clear();
        expectNothingRan();
    }
}

TEST_F(BankMenus, TheRangeWindowsAlwaysOfferTheWholeUserRangeWhateverTheBank)
{
    struct Shown {
        QString window, status, from, to;
        bool operator==(const Shown&) const = default;
    };
    QList<Shown> shown;
    // Runs while the range window is up and copies its texts out, since the window may be gone
    // once the menu call returns. It clicks nothing, so no transfer is started.
    dialogs.onModal = [&shown](QObject* window) {
        // A field that is not found reads as an empty string, so a missing one shows up as a
        // failed comparison and not as a null dereference.
        auto text = [window](const char* name) {
            if (auto* field = window->findChild<QLineEdit*>(QLatin1String(name)))
                return field->text();
            return QString();
        };
        const auto* status = window->findChild<QLabel*>(QStringLiteral("StatT"));
        shown.append({window->objectName(), status ? status->text() : QString(), text("E_From"), text("E_To")});
    };
    // The banks differ so that a range taken from the bank would show: bank 12 alone would be 12 *
    // 128 + 1 = 1537 to 1664, yet 1025 to 2048 is expected.
    const struct {
        const char* item;
        int bank;
        Shown window;
    } cases[] = {
        {"Receive USER programs ", 0, {"M_REC", "Receive Programs:", "1025", "2048"}},
        {"Receive USER programs ", 12, {"M_REC", "Receive Programs:", "1025", "2048"}},
        {"Send USER programs ", 3, {"M_TRN", "Transmit USER Programs:", "1025", "2048"}},
        {"Send USER programs ", 15, {"M_TRN", "Transmit USER Programs:", "1025", "2048"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " bank " + std::to_string(c.bank));
        shown.clear();
        menu.pick = c.item;
        Menu_Module::PopUpPrgMIDI(c.bank, 0, 0);
        // Comparing with a list of one also proves that the choice opened a single window.
        EXPECT_EQ(shown, QList<Shown>{c.window});
    }

    // std::pair decays both captions to const char*, so literals of different lengths still give
    // one element type, which the braced list needs.
    for (const auto& [item, window] : {std::pair{"Receive Multi All  Data", Shown{"M_REC", "Receive Multi:", "1025", "2048"}},
                                       std::pair{"Send Multi All Data ", Shown{"M_TRN", "Transmit Multi", "1025", "2048"}}}) {
        SCOPED_TRACE(item);
        shown.clear();
        menu.pick = item;
        Menu_Module::PopUpSetupMIDI(0, 0);
        EXPECT_EQ(shown, QList<Shown>{window});
    }
    EXPECT_TRUE(midi.sent().isEmpty()) << "nothing moves until the window is started";
}

TEST_F(BankMenus, SavingTheUserProgramBankProposesTheBanksNameAndLoadingItBringsTheProgramsBack)
{
    // 2048 is the last user number, so a range that stops one short loses it; 5 lies below 1025
    // and must stay out of the file.
    store().ProgramsToWrite()[1030].DATA = wholeProgram("Warm Pad");
    store().ProgramsToWrite()[2048].DATA = wholeProgram("Last One");
    store().ProgramsToWrite()[5].DATA = wholeProgram("Factory");

    // Only the proposed name follows the bank, a ROM bank's name included.
    for (const auto& [bank, name] : {std::pair{2, "ROM Bank 3"}, std::pair{10, "USER Bank 3"}}) {
        // The number in the name counts from one within its group. Bank 2 is the third ROM bank;
        // bank 10 is the third user bank, as user programs start at 1025, in bank 8. No path is
        // chosen yet, so each save dialog counts as cancelled.
        dialogs.proposedNames.clear();
        Menu_Module::HandlerPopUpBank(bank, 600);
        EXPECT_EQ(dialogs.proposedNames, QStringList{name});
    }
    EXPECT_TRUE(savedFile("user").isEmpty()) << "a cancelled save dialog writes nothing";

    dialogs.chosenPath = folders.appDir() + "user";
    menu.pick = "Save User Program Data ";
    Menu_Module::PopUpPrgFile(8, 0, 0);
    const QString file = savedFile("user");
    ASSERT_FALSE(file.isEmpty());

    // Emptied first, so that whatever the store holds after the load can only have come from the
    // file.
    for (int number : {1030, 2048, 5})
        store().ProgramsToWrite()[std::size_t(number)] = ObjProgramClass();
    dialogs.chosenPath = file;
    dialogs.asked.clear();
    menu.pick = "Load User Program Data ";
    Menu_Module::PopUpPrgFile(8, 0, 0);
    EXPECT_EQ(store().Program[1030].DATA, wholeProgram("Warm Pad"));
    EXPECT_EQ(store().Program[2048].DATA, wholeProgram("Last One"));
    EXPECT_FALSE(store().Program[5].OK()) << "the user bank file holds user programs only";
    EXPECT_EQ(dialogs.asked, QStringList{"Transmit Program Data to USER Bank \n"
                                            "This will replace existing programs in USER Bank."});
    EXPECT_TRUE(midi.sent().isEmpty()) << "the offer was not taken";
}

TEST_F(BankMenus, SavingAndLoadingTheMultiBank)
{
    // Unlike the program bank file, the multi file also carries numbers below 1025, so multi 3 has
    // to come back as well.
    store().MultisToWrite()[3].DATA = wholeMulti("Split Keys");
    store().MultisToWrite()[1030].DATA = wholeMulti("Stack");

    dialogs.chosenPath = folders.appDir() + "multis";
    menu.pick = "Save Multi User Data";
    Menu_Module::PopUpSetupFile(0, 0);
    const QString file = savedFile("multis");
    ASSERT_FALSE(file.isEmpty());

    // Code 7 empties the multi bank, which makes the checks after the load prove that the file was
    // read.
    Menu_Module::HandlerPopUpSetupBank(7);
    ASSERT_FALSE(store().Multi[1030].OK());
    dialogs.asked.clear();
    dialogs.chosenPath = file;
    menu.pick = "Load Multi User Data";
    Menu_Module::PopUpSetupFile(0, 0);
    EXPECT_EQ(store().Multi[3].DATA, wholeMulti("Split Keys"));
    EXPECT_EQ(store().Multi[1030].DATA, wholeMulti("Stack"));
    EXPECT_EQ(dialogs.asked, QStringList{"Transmit Multi Data?\nThis may replace existing Multis."});
}

TEST_F(BankMenus, TheArrangementItemsOpenTheArrangementWindows)
{
    // The loader takes its channel and program from these two and not from the bank given to the
    // menu: bank 0 is passed below, while 1030 lies in bank 8.
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::CUR_Prg[3] = 1030;
    menu.pick = "Program Object Loader ";
    Menu_Module::PopUpPrgFile(0, 0, 0);
    EXPECT_TRUE(windowOpen("ProgramLoader"));
    EXPECT_EQ(ProgCont::mCHAN, 3);
    EXPECT_EQ(ProgCont::mPrgID, 1030);
    ProgramLoader::existing()->close();

    // The load opens the arrangement file dialog first (cancelled here: the
    // window closes unseen); the save gathers the multi and, its save
    // cancelled, stays shown for another try; code 8 shows the window.
    Declaration_Module::CUR_SetNo = 1031;
    store().MultisToWrite()[1031].DATA = multi_image::multiImage("Stack", {{.program = 500}}, true);
    menu.pick = "Load/Write Multi Arrangement from File";
    Menu_Module::PopUpSetupFile(0, 0);
    EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("Load RT9 Multi Arrangement "));
    // Deferred deletions wait for an event loop, and none runs here; without this the closed
    // window could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windowOpen("SetupLoader"));
    menu.pick = "Save Multi Arrangement As...";
    Menu_Module::PopUpSetupFile(0, 0);
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Stack")});
    EXPECT_TRUE(windowOpen("SetupLoader"));
    SetupLoader::existing()->close();
    Menu_Module::HandlerPopUpSetupBank(8);
    EXPECT_TRUE(windowOpen("SetupLoader"));
    EXPECT_EQ(SetProgCont::mSetID, 1031);
    SetupLoader::existing()->close();
}

TEST_F(BankMenus, CodesNoMenuItemCarriesDoNothing)
{
    // Both numbers are filled so that a code wrongly taken for one of the emptying codes would
    // show as a lost object.
    store().ProgramsToWrite()[1030].DATA = image("Warm Pad");
    store().MultisToWrite()[1030].DATA = image("Stack");
    for (int code : {0, 1, 100, 400, 701, 800, 901})
        Menu_Module::HandlerPopUpBank(8, code);
    for (int code : {0, 1, 4, 9, 200})
        Menu_Module::HandlerPopUpSetupBank(code);
    expectNothingRan();
    EXPECT_TRUE(store().Program[1030].OK());
    EXPECT_TRUE(store().Multi[1030].OK());
}

TEST_F(BankMenus, EmptyingAProgramBankTouchesOnlyItsOwnProgramsAndRepaintsTheList)
{
    QvsGridControl& grid = *KMAIN::existing()->BankCnt->PRGGrid;
    grid.ChangeMode(0, {}, 2048, QString());
    int captionsAsked = 0;
    // Kept for the counting wrapper to call and to be put back at the end. The wrapper refers to
    // locals of this test, so it must not stay in the grid after they are gone.
    const auto caption = grid.GetCaption;
    grid.GetCaption = [&](int value, int column) {
        ++captionsAsked;
        return caption ? caption(value, column) : QString();
    };
    // The numbers sit on both sides of the bank edges. Bank 8 runs from 8 * 128 + 1 = 1025 to
    // 1152, so 1024 and 1153 must survive it; 2048 closes bank 15.
    const int numbers[] = {1, 128, 129, 1024, 1025, 1100, 1152, 1153, 2048};
    // Banks 16 and -1 do not exist: nothing is emptied.
    for (int bank : {8, 0, 15, 16, -1}) {
        SCOPED_TRACE(bank);
        for (int number : numbers)
            store().ProgramsToWrite()[std::size_t(number)].DATA = image("P" + QByteArray::number(number));
        // Reset only once the store is filled, so that the count covers the emptying alone.
        captionsAsked = 0;
        Menu_Module::HandlerPopUpBank(bank, 700);
        const bool exists = bank >= 0 && bank <= 15;
        for (int number : numbers) {
            const bool inBank = exists && number > bank * 128 && number <= bank * 128 + 128;
            EXPECT_EQ(store().Program[std::size_t(number)].OK(), !inBank) << number;
        }
        if (exists)
            EXPECT_GT(captionsAsked, 0) << "the list is repainted";
    }
    grid.GetCaption = caption;
    expectNothingRan();

    // A channel that plays an emptied number names what the store now holds
    // there: nothing.
    store().ProgramsToWrite()[1100].DATA = image("P1100");
    Declaration_Module::CUR_Prg[3] = 1100;
    NQ4_Program_Setup_Module::Show_Stored_Program(1100);
    // A reference, so the second comparison reads the caption as it is after the emptying. Channel
    // index 3 shows as 04, and the spaces after the number remain when the name goes.
    const QString& button = KMAIN::existing()->BankCnt->SETCHANNEL->ChanBut[3]->mCaption;
    ASSERT_EQ(button.toStdString(), "04:  1100   P1100");
    Menu_Module::HandlerPopUpBank(8, 700);
    EXPECT_EQ(button.toStdString(), "04:  1100   ");
}

TEST_F(BankMenus, EmptyingTheMultiBankEmptiesEveryMultiUpTo2048AndNothingElse)
{
    // 2048 is the last number emptied and 2049 the first one kept. The numbers below 1025 go too.
    for (int number : {1, 1024, 1025, 2048, 2049})
        store().MultisToWrite()[std::size_t(number)].DATA = image("M" + QByteArray::number(number));
    store().ProgramsToWrite()[1030].DATA = image("Warm Pad");

    Menu_Module::InitializeSetupBank();

    for (int number : {1, 1024, 1025, 2048})
        EXPECT_FALSE(store().Multi[std::size_t(number)].OK()) << number;
    EXPECT_TRUE(store().Multi[2049].OK());
    EXPECT_TRUE(store().Program[1030].OK());
    expectNothingRan();
}

TEST_F(BankMenus, FullScreenTogglesBackAfterTwoChoices)
{
    // A window of its own, so the main window's state is left alone.
    QWidget window;
    window.show();
    menu.pick = "Full Screen ON/OFF";
    Menu_Module::PopNAMM(&window, 5, 6);
    EXPECT_EQ(menu.shown, (QList<MenuItem>{{"Full Screen ON/OFF", 1}}));
    EXPECT_TRUE(window.isFullScreen());
    Menu_Module::PopNAMM(&window, 5, 6);
    EXPECT_FALSE(window.isFullScreen());

    menu.pick.clear();
    Menu_Module::PopNAMM(&window, 5, 6);
    EXPECT_FALSE(window.isFullScreen()) << "dismissed";
    Menu_Module::PopNAMM(nullptr, 5, 6);
}

} // namespace

namespace {

TEST_F(BankMenus, TheProgramInfoHooksOpenAndCloseTheInfoWindow)
{
    // Emptied first, so that the hooks run below are the ones Install puts in.
    ProgramInfoWindow::Slot.clear();
    Menu_Module::Windows::Install();

    ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::ShowMeObj, 1030, Declaration_Module::NQ4OBJ->Program[1030]);
    // A QPointer turns null when the window is deleted, which lets the test see the deletion
    // without touching freed memory.
    QPointer<VinfoP> info = VinfoP::existing();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(Declaration_Module::VinfoP_Win, 1);
    ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::Close);
    // The window goes through a deferred deletion, which has to be delivered by hand before the
    // pointer and the flag are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(info);
    EXPECT_EQ(Declaration_Module::VinfoP_Win, 0);
    EXPECT_EQ(VinfoP::existing(), nullptr);

    ProgramInfoWindow::Slot.clear();
}

} // namespace
