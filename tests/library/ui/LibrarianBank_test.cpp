// The librarian's bank grid and the moves between bank and library as the
// user meets them: the bank shown and the menu items that follow it, the
// rows, the context menu, copy, the questions of paste and move with what No
// and Cancel leave, the ROM test, delete's question, and the fills of the
// library from the bank. What Yes stores is proven against the keyboard
// emulator (tests/emulator/ui/LibrarianBankRoad_test.cpp).
#include "model/ProgramRefsFixture.h"
#include "program/ui/ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "app/PopUpMenu.h"
#include "app/ui/MenuBars.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/RenameContainer.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/Prg_LIB.h"
#include "main/Program_Banks_Module.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

constexpr const char* RomRefused = "Writing to ROM BANK is disabeld.";

// The category passed here is the byte the tests later read back at offset 30 of the image.
QByteArray imageOf(const QByteArray& name, int category) { return ProgramRefsFixture::image({.name = name, .catM = category}); }

// Only DATA is filled in, so name and category as read through this object come from the image
// alone.
ObjProgramClass programOf(const QByteArray& name, int category)
{
    ObjProgramClass p;
    p.DATA = imageOf(name, category);
    return p;
}

// The menu shown, entry by entry: its text and the code it hands back (-1
// for a separator).
struct ShownEntry {
    QString text;
    // The code is the menu entry's tag less one: tag 14 is recorded as 13, and tag 0, which a
    // separator has, as -1.
    int code;
    // With member-wise equality a whole menu can be compared as a list, so the order of the items
    // and the place of each separator count as well.
    bool operator==(const ShownEntry&) const = default;
};

// GoogleTest finds this overload by argument lookup and prints a differing menu as text and code
// instead of raw bytes.
void PrintTo(const ShownEntry& e, std::ostream* os) { *os << e.text.toStdString() << " (" << e.code << ")"; }

// Library, category names and pop-up presenter are static state shared by the whole process, so
// the fixture sets them before each test and puts them back afterwards. A test stores programs in
// the editor's bank, opens the window, selects rows and calls a window method. It then reads the
// outcome from the bank, the library, `dialogs` and `menu`.
class LibrarianBank : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        // The user bank then runs from 1025 to 2048, so row r of that bank is program 1025 + r:
        // row 5 is 1030 and row 1022 is 2047.
        Global_Module::Bank_USER_Prg_end = 2048;
        // A category's number is its index in this list: 1 is PIANO and 4 is ORGAN. A category
        // number past 4 has no name here.
        Program_Banks_Module::CategoryPrg_M = {"-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN"};
        Lib_Prg_Module::Reset();
        // The presenter records the entries instead of opening a menu that would wait for a user.
        // Its answer, -1, is no selectable item's code, so no menu action follows.
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int, int) {
            // Each pop-up replaces the one before, so `menu` describes the last one shown.
            menu.clear();
            for (const PopUpMenu::Entry& e : entries)
                menu.append({e.text, e.tag > 0 ? e.tag - 1 : -1});
            return -1;
        });
    }
    void TearDown() override
    {
        // The presenter holds this fixture's `this` pointer and would dangle if it stayed
        // installed after the test.
        PopUpMenu::setPresenter(nullptr);
        Lib_Prg_Module::Reset();
        Program_Banks_Module::CategoryPrg_M.clear();
    }

    Prg_LIB& window()
    {
        Prg_LIB& w = Prg_LIB::instance();
        w.Show_Me();
        return w;
    }
    // The bank grid's rows first to last (from 0) selected, first current.
    static void select(QvsGridControl& grid, int first, int last)
    {
        // Row is the current row and RowSel the other end of the range, so equal values select a
        // single row.
        grid.Row = first;
        grid.RowSel = last;
    }
    // A program the keyboard holds, as a reception leaves it.
    static void store(int number, const QByteArray& name, int category = 1)
    {
        storeUnread(number, name, category);
        // The read mark is the one difference from storeUnread: without it the row's category
        // reads "(not read)".
        Declaration_Module::NQ4OBJ->MarkRead(138, number);
    }
    // A program the editor's copy holds that it never read from the keyboard.
    static void storeUnread(int number, const QByteArray& name, int category = 1)
    {
        // This writes straight into the editor's copy of the bank. Nothing is sent and no read
        // mark is set.
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA = imageOf(name, category);
    }
    // The bytes come back by value, so a result taken before an operation keeps the old contents
    // for a later comparison.
    static QByteArray stored(int number) { return Declaration_Module::NQ4OBJ->Program[number].DATA; }
    // The shown category holds these programs, the library grid shows them
    // and its rows first to last are selected.
    static void library(Prg_LIB& w, const QList<QByteArray>& names, int first, int last)
    {
        // Category 2 is made the shown one because the grid's selected rows are looked up in the
        // shown category. The images carry category 2 too, so image and place agree.
        Lib_Prg_Module::Cur_LPrgCat = 2;
        for (const QByteArray& name : names)
            Lib_Prg_Module::AppendCopy(programOf(name, 2), 2);
        // AppendCopy is called past the window, so the grid's row count has to be set by hand.
        // Programs are added to what the category already holds; a test that wants a fresh list
        // calls Reset first.
        w.LIBGrid->setRows(int(names.size()));
        select(*w.LIBGrid, first, last);
    }

    TempFolders folders;
    // Answers are scripted here beforehand, and the questions, messages and file dialogs that came
    // up are recorded here.
    ScriptedDialogs dialogs;
    QList<ShownEntry> menu;
};

TEST_F(LibrarianBank, TheBankButtonAndTheHeaderMenuSwitchBanksAndTheUserBankItemsFollow)
{
    Prg_LIB& w = window();
    // The window's own menu bar holds the items by name.
    auto* bar = new QMenuBar(&w);
    // The items start with the text "old", so the captions checked further down can only have been
    // set by the switch to the user bank.
    for (const char* name : Prg_LIB::BankMenuItems)
        bar->addAction(QStringLiteral("old"))->setObjectName(QLatin1String(name));
    const auto item = [bar](const char* name) { return FindMenuItem(bar, QLatin1String(name)); };
    const auto anyShown = [&] {
        return std::any_of(std::begin(Prg_LIB::BankMenuItems), std::end(Prg_LIB::BankMenuItems),
                           [&](const char* name) { return item(name)->isVisible(); });
    };
    w.Bank_DisplayAllx(0);
    EXPECT_EQ(w.LibCur_objBank, 0);
    EXPECT_EQ(w.PRGGrid->getRows(), 1024);
    EXPECT_EQ(w.PRGGrid->ValueOfRow(0), 1);
    EXPECT_EQ(w.PRGGrid->Heading, QStringLiteral("ROM Bank"));
    EXPECT_EQ(w.ButBankF->Caption(), QStringLiteral("ROM Bank"));
    EXPECT_FALSE(anyShown());

    w.ButBankF_Click();
    EXPECT_EQ(w.LibCur_objBank, 1);
    EXPECT_EQ(w.PRGGrid->ValueOfRow(0), 1025);
    // The last of the 1024 rows is 1025 + 1023 = 2048, which is also the upper limit checked
    // below.
    EXPECT_EQ(w.PRGGrid->ValueOfRow(1023), 2048);
    EXPECT_EQ(w.ButBankF->Caption(), QStringLiteral("USER Bank"));
    EXPECT_EQ(w.UpperLimit(), 2048);
    for (const char* name : Prg_LIB::BankMenuItems)
        EXPECT_TRUE(item(name)->isVisible()) << name;
    EXPECT_EQ(item("mnuBankLoadUserBank")->text(), QStringLiteral("Load to USER Bank "));
    EXPECT_EQ(item("mnuBankSaveUserBank")->text(), QStringLiteral("Save USER Bank"));
    EXPECT_EQ(item("MidiTransmitUserBank")->text(), QStringLiteral("Send USER Bank"));
    EXPECT_EQ(item("MidiReceiveUserBank")->text(), QStringLiteral("Receive USER Bank"));

    w.ButBankF_Click();
    EXPECT_EQ(w.LibCur_objBank, 0);
    EXPECT_FALSE(anyShown());

    // The header menu: exactly the two banks; choosing one reloads it and
    // drops the selection.
    ScriptedMenu header(1);
    // The selection is made before the header menu so that the final GetValue of -1 shows that
    // reloading the bank dropped it.
    select(*w.PRGGrid, 3, 5);
    w.PRGGrid_PopHeader(0);
    EXPECT_EQ(header.shown, (QStringList{"ROM Bank", "USER Bank"}));
    EXPECT_EQ(w.LibCur_objBank, 1);
    EXPECT_EQ(w.PRGGrid->GetValue(), -1);
}

// A number the editor never read is drawn as such beside the copy's name,
// where it holds a program, in place of a category that is not known.
TEST_F(LibrarianBank, RowsShowNumberNameAndCategoryAndAnEmptySlotItsNumberAlone)
{
    // The numbers cover the combinations of read mark and contents: 1026 and 1027 have both, 1028
    // has contents only, 1030 has the mark only and 1031 has neither.
    store(1026, "Grand", 1);
    store(1027, "Hammond", 4);
    storeUnread(1028, "Factory Pad", 2);
    Declaration_Module::NQ4OBJ->MarkRead(138, 1030);
    Prg_LIB& w = window();
    const struct {
        int number;
        QStringList cells;
    } cases[] = {
        {1026, {"1026", "Grand", "PIANO"}},
        {1027, {"1027", "Hammond", "ORGAN"}},
        {1028, {"1028", "Factory Pad", "(not read)"}},
        {1030, {"1030", "", "-----------"}},
        {1031, {"1031", "(not read)", ""}},
    };
    // Captions are asked for by program number, not by grid row, so no bank has to be chosen
    // first.
    for (const auto& c : cases)
        EXPECT_EQ((QStringList{w.PRGGrid_GetCaption(c.number, 0), w.PRGGrid_GetCaption(c.number, 1),
                               w.PRGGrid_GetCaption(c.number, 2)}),
                  c.cells)
            << c.number;
}

TEST_F(LibrarianBank, TheContextMenuOffersWhatTheSelectionAndTheBankAllow)
{
    store(5, "Rom Piano");
    store(1026, "Grand");
    store(1029, "Organ");
    Prg_LIB& w = window();
    // The copies and their count are separate members of the window, so both are set together; a
    // stale count would describe another list.
    const auto copyList = [&w](const QList<QByteArray>& names) {
        w.LIB_COPY.clear();
        for (const QByteArray& name : names)
            w.LIB_COPY.append(programOf(name, 1));
        w.LIB_COPY_COUNT = int(names.size());
    };
    const ShownEntry sep{"-", -1};
    // Rows count from 0, so row 1 of the user bank is 1026 and row 4 of the ROM bank is 5. In the
    // first case rows 0 to 5 cover 1025 to 1030, yet the label names 1026 and 1029: the first and
    // last programs found, not the ends of the selection. The ROM case holds copies and still gets
    // no Paste, Rename or Delete.
    const struct {
        const char* name;
        int bank, first, last;
        QList<QByteArray> copies;
        QList<ShownEntry> shown;
    } cases[] = {
        {"six user rows, two programs", 1, 0, 5, {},
         {{"Copy: 1026 Grand ... 1029 Organ", 1}, {"Select All", 13}, sep}},
        {"one user program, one copy", 1, 1, 1, {"Bass"},
         {{"Copy: 1026 Grand", 1}, {"Paste Bass", 7}, {"Select All", 13}, sep, {"Rename 1026 Grand", 11},
          {"Delete 1026 Grand", 5}, sep, {"Program Property", 9}}},
        {"one user program, three copies", 1, 1, 1, {"Bass", "Lead", "Pad"},
         {{"Copy: 1026 Grand", 1}, {"Paste Bass ... Pad", 7}, sep, {"Select All", 13}, sep,
          {"Rename 1026 Grand", 11}, {"Delete 1026 Grand", 5}, sep, {"Program Property", 9}}},
        {"an empty user slot", 1, 2, 2, {}, {{"Select All", 13}, sep}},
        {"one ROM program, copies held", 0, 4, 4, {"Bass", "Lead"},
         {{"Copy: 5 Rom Piano", 1}, {"Select All", 13}, sep, sep, {"Program Property", 9}}},
    };
    for (const auto& c : cases) {
        w.Bank_DisplayAllx(c.bank);
        copyList(c.copies);
        select(*w.PRGGrid, c.first, c.last);
        // Without this, a call that showed no menu would be compared against the previous case's
        // entries.
        menu.clear();
        w.PRGGrid_Pop(w.PRGGrid->GetValue(), 1, 10, 10);
        EXPECT_EQ(menu, c.shown) << c.name;
    }

    // No menu in the category column, nor while no row is current.
    menu.clear();
    // Column 2 is refused although the number is valid; the call after it has a valid column but
    // no current row.
    w.PRGGrid_Pop(1026, 2, 10, 10);
    w.PRGGrid->setRow(-1);
    w.PRGGrid_Pop(-1, 0, 10, 10);
    EXPECT_TRUE(menu.isEmpty());
}

TEST_F(LibrarianBank, CopyTakesSnapshotsOfTheSelectedProgramsOnly)
{
    store(1026, "Grand");
    store(1029, "Organ");
    Prg_LIB& w = window();
    w.Bank_DisplayAllx(1);
    // Rows 0 to 5 are 1025 to 1030, of which only 1026 and 1029 hold a program, hence two copies.
    select(*w.PRGGrid, 0, 5);
    w.CopyFromBank();
    ASSERT_EQ(w.LIB_COPY_COUNT, 2);
    EXPECT_EQ(w.LIB_COPY[0].DATA, stored(1026));
    EXPECT_EQ(w.LIB_COPY[1].DATA, stored(1029));
    // Overwriting the slot after the copy shows that LIB_COPY holds its own data and not a
    // reference into the bank.
    store(1026, "Changed");
    EXPECT_EQ(w.LIB_COPY[0].DisplayName(), QStringLiteral("Grand"));

    // Rows 2 and 3 are the empty slots 1027 and 1028. Copying them does not keep the earlier two
    // copies but leaves the list empty.
    select(*w.PRGGrid, 2, 3);
    w.CopyFromBank();
    EXPECT_EQ(w.LIB_COPY_COUNT, 0);
}

TEST_F(LibrarianBank, PasteAsksAndNoOrCancelWriteNothing)
{
    store(2047, "Old 47");
    store(2048, "Old 48");
    Prg_LIB& w = window();
    w.Bank_DisplayAllx(1);
    // An empty slot has an empty name, which leaves two blanks in a row in the question, and the
    // name of " Bass " is trimmed. Three copies at 2047 would reach 2049, so the question ends at
    // 2048, the last slot of the bank.
    const struct {
        const char* name;
        int row;
        QList<QByteArray> copies;
        QString question;
    } cases[] = {
        {"one copy onto an empty slot", 5, {" Bass "}, "Write/Replace Program:  with Bass?"},
        {"one copy onto a program", 1022, {"Bass"}, "Write/Replace Program: Old 47 with Bass?"},
        {"three copies at 2047", 1022, {"Bass", "Lead", "Pad"}, "Write/Replace Programs: Old 47...Old 48 in the Bank?"},
    };
    for (const auto& c : cases) {
        // Each case runs once per refusing answer, with copies, selection and records set up anew,
        // so neither run depends on the other.
        for (int answer : {int(Dialogs::No), int(Dialogs::Cancel)}) {
            w.LIB_COPY.clear();
            for (const QByteArray& name : c.copies)
                w.LIB_COPY.append(programOf(name, 1));
            w.LIB_COPY_COUNT = int(c.copies.size());
            select(*w.PRGGrid, c.row, c.row);
            dialogs.asked.clear();
            dialogs.answers = {answer};
            // Dropping what was sent earlier means that sysex() below sees this paste alone.
            backend.clearSent();
            w.Paste_ToBank();
            EXPECT_EQ(dialogs.asked, QStringList{c.question}) << c.name;
            EXPECT_TRUE(sysex().isEmpty()) << c.name;
            EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[2047].DisplayName(), QStringLiteral("Old 47"));
            // 1030 is the empty slot of the first case; it must still hold no program after a
            // refusal.
            EXPECT_FALSE(Declaration_Module::NQ4OBJ->Program[1030].OK());
            EXPECT_EQ(w.LIB_COPY_COUNT, int(c.copies.size())) << "the copies stay for another paste";
        }
    }
}

TEST_F(LibrarianBank, TheRomTestComesBeforeAnyQuestionAndChangesNothing)
{
    store(200, "Rom 200");
    store(1000, "Rom 1000");
    Prg_LIB& w = window();
    // Both sources are filled, a copy for Paste and a library row for Move, so that the ROM test
    // is what stops the operations and not a lack of anything to write.
    w.LIB_COPY = {programOf("Bass", 1)};
    w.LIB_COPY_COUNT = 1;
    library(w, {"Bass"}, 0, 0);
    const QByteArray before = stored(1000);
    // Rows 199 and 999 are programs 200 and 1000. Both are stored above, so Rename and Delete have
    // a program to work on too.
    for (int row : {199, 999}) {
        const std::function<void()> operations[] = {
            [&] { w.Paste_ToBank(); },
            [&] { w.Move_LibToBank(); },
            [&] { w.Rename_Bank(); },
            [&] { w.Delete_FromBank(w.PRGGrid->GetValue()); },
        };
        for (const auto& operation : operations) {
            select(*w.PRGGrid, row, row);
            // Clearing before each operation makes the list comparison demand exactly one message
            // per call.
            dialogs.messages.clear();
            operation();
            EXPECT_EQ(dialogs.messages, QStringList{RomRefused}) << "row " << row;
        }
    }
    // Questions are not cleared inside the loops, so this covers all eight calls.
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(sysex().isEmpty());
    EXPECT_EQ(stored(1000), before);
    EXPECT_FALSE(w.RenameCon->isVisible());
}

TEST_F(LibrarianBank, MoveToBankAsksWithTheDestinationNamesAndNoChangesOnlyTheEditorsBank)
{
    // The blanks around the name tell the two uses apart: the question shows it trimmed between
    // its own two blanks on each side, while the slot keeps the name as it was.
    store(1030, "  Dest  ");
    store(2046, "Old 46");
    store(2048, "Old 48");
    Prg_LIB& w = window();
    w.Bank_DisplayAllx(1);

    select(*w.PRGGrid, 5, 5);
    library(w, {"Bass"}, 0, 0);
    dialogs.answers = {Dialogs::Cancel};
    w.Move_LibToBank();
    // value(0) yields an empty string when nothing was asked, so a missing question fails the
    // comparison instead of indexing past the end.
    EXPECT_EQ(dialogs.asked.value(0).toStdString(),
              "Write/Replace Program:  Dest  in the Bank? Yes: store in the keyboard as well; No: change only the "
              "editor's bank.");
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1030].DisplayName(), QStringLiteral("  Dest  "));

    // Five programs at 2046: the question names 2046 and 2048, No fills
    // 2046 to 2048 and sends nothing.
    Lib_Prg_Module::Reset();
    // The Reset above matters because library() appends: "Bass" would otherwise still be the first
    // entry and the slots would be off by one.
    library(w, {"A", "B", "C", "D", "E"}, 0, 4);
    // Row 1021 is 1025 + 1021 = 2046, which leaves three slots for the five selected programs.
    select(*w.PRGGrid, 1021, 1021);
    // The slot just before the destination is kept to show that the write does not start one too
    // early.
    const QByteArray before2045 = stored(2045);
    dialogs.asked.clear();
    dialogs.answers = {Dialogs::No};
    w.Move_LibToBank();
    EXPECT_EQ(dialogs.asked.join('|').toStdString(),
              "Write/Replace Programs:  Old 46...Old 48  in the Bank? Yes: store in the keyboard as well; No: change "
              "only the editor's bank.");
    const QList<ObjProgramClass>& shown = Lib_Prg_Module::LIB_PRG[2];
    // A, B and C land in 2046, 2047 and 2048, while D and E find no slot. The entries are still in
    // the library for this comparison, so the move leaves them there.
    EXPECT_EQ(stored(2046), shown[0].DATA);
    EXPECT_EQ(stored(2047), shown[1].DATA);
    EXPECT_EQ(stored(2048), shown[2].DATA);
    EXPECT_EQ(stored(2045), before2045);
    EXPECT_TRUE(sysex().isEmpty());
    // What only the editor's bank holds is nothing the keyboard gave.
    for (int number : {2046, 2047, 2048})
        EXPECT_FALSE(Declaration_Module::NQ4OBJ->Read(TransferType::Program, number)) << number;

    // No current library row: nothing at all.
    dialogs.asked.clear();
    w.LIBGrid->setRow(-1);
    w.Move_LibToBank();
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(LibrarianBank, ADropFromTheLibraryMovesAndADropOfBankRowsDoesNothing)
{
    Prg_LIB& w = window();
    w.Bank_DisplayAllx(1);
    select(*w.PRGGrid, 5, 5);
    library(w, {"Bass"}, 0, 0);
    // The drag's kind travels as the payload of the grid's own MIME type. Both kinds are dropped
    // in turn and the questions joined, so a question from the bank drag would show up in the
    // text.
    for (const char* kind : {Prg_LIB::BankKind, Prg_LIB::LibraryKind}) {
        QMimeData item;
        item.setData(QvsGridControl::DragMimeType(), QByteArray(kind));
        w.PRGGrid_DropObject(item);
    }
    // The destination, 1030, is empty, so the two blanks before and the two after the name stand
    // side by side as four.
    EXPECT_EQ(dialogs.asked.join('|').toStdString(),
              "Write/Replace Program:    in the Bank? Yes: store in the keyboard as well; No: change only the editor's "
              "bank.");
}

TEST_F(LibrarianBank, MovingBankProgramsToTheLibraryFilesEachUnderItsOwnCategoryOnce)
{
    store(1025, "Hammond", 4);
    store(1026, "Grand", 1);
    store(1028, "Odd", 30);
    Prg_LIB& w = window();
    w.Bank_DisplayAllx(1);
    // Rows 0 to 3 are 1025 to 1028; 1027 is empty and is passed over.
    select(*w.PRGGrid, 0, 3);
    w.Move_BankToLib();
    // The repeated move must find the copies already there, including the one whose category was
    // changed from 30 to 0 on filing.
    w.Move_BankToLib();
    using Lib_Prg_Module::LIB_PRG;
    ASSERT_EQ(LIB_PRG[4].size(), 1);
    ASSERT_EQ(LIB_PRG[1].size(), 1);
    ASSERT_EQ(LIB_PRG[0].size(), 1) << "a category outside the library's goes under category 0, once";
    EXPECT_EQ(LIB_PRG[4][0].DATA, stored(1025));
    EXPECT_EQ(LIB_PRG[0][0].CatM(), 0);
    EXPECT_EQ(stored(1028)[30], char(30)) << "the bank's program keeps its own category";
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);

    // After New, a move that adds nothing leaves the library not the working
    // one, so the saved library is not written over at quit.
    Lib_Prg_Module::Libra_ClearStore();
    // Row 2 is the empty slot 1027, so this move has nothing to add.
    select(*w.PRGGrid, 2, 2);
    w.Move_BankToLib();
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
}

TEST_F(LibrarianBank, FillingTheLibraryFromTheBankSortsOrFilesUnderTheShownCategory)
{
    store(1025, "Hammond", 4);
    store(1026, "Grand", 1);
    Prg_LIB& w = window();
    using Lib_Prg_Module::LIB_PRG;

    // The question comes with each fill, so two answers are lined up for two calls.
    dialogs.answers = {Dialogs::Yes, Dialogs::Yes};
    w.Load_LibFromBank(1);
    w.Load_LibFromBank(1);
    EXPECT_EQ(dialogs.asked.value(0), QStringLiteral("Sort bank programs into corresponding library categories?"));
    EXPECT_EQ(LIB_PRG[4].size(), 1) << "a second fill adds nothing";
    EXPECT_EQ(LIB_PRG[1].size(), 1);

    Lib_Prg_Module::Reset();
    // With Cancel the programs are not sorted but go under the shown category, here 3, whatever
    // their own category is.
    Lib_Prg_Module::Cur_LPrgCat = 3;
    dialogs.answers = {Dialogs::Cancel, Dialogs::Cancel};
    w.Load_LibFromBank(1);
    w.Load_LibFromBank(1);
    // Two programs after two fills: a repeat is recognised although the library's copies now carry
    // 3 and the bank's images 4 and 1.
    ASSERT_EQ(LIB_PRG[3].size(), 2);
    EXPECT_EQ(LIB_PRG[3][0].CatM(), 3);
    // The programs are filed in bank order, 1025 before 1026, so "Grand" comes second.
    EXPECT_EQ(LIB_PRG[3][1].DisplayName(), QStringLiteral("Grand"));
    EXPECT_EQ(stored(1025)[30], char(4));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
}

TEST_F(LibrarianBank, DeleteAsksFirstAndRenameShowsThePanelWithTheName)
{
    store(1026, "Grand");
    Prg_LIB& w = window();
    w.Bank_DisplayAllx(1);
    select(*w.PRGGrid, 1, 1);
    dialogs.answers = {Dialogs::Cancel};
    w.Delete_FromBank(1026);
    ASSERT_EQ(dialogs.asked.size(), 1);
    // Only the start and the end of the question are fixed here; the wording between them is left
    // open.
    EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("Delete "))) << dialogs.asked[0].toStdString();
    EXPECT_TRUE(dialogs.asked[0].endsWith(QStringLiteral("Grand?"))) << dialogs.asked[0].toStdString();
    EXPECT_TRUE(sysex().isEmpty());
    EXPECT_EQ(w.PRGGrid_GetCaption(1026, 1), QStringLiteral("Grand"));

    w.Rename_Bank();
    EXPECT_TRUE(w.RenameCon->isVisible());
    // TypeX and PatchNum tell the rename panel what it is renaming: a bank program, and which one.
    EXPECT_EQ(w.RenameCon->TypeX, QStringLiteral("Bank"));
    EXPECT_EQ(w.RenameCon->PatchNum, 1026);
    EXPECT_EQ(w.RenameCon->nText, QStringLiteral("Grand"));
}

TEST_F(LibrarianBank, TheUserBankIsReceivedAndSentThroughTheRangeDialogsOfTheUserPrograms)
{
    Prg_LIB& w = window();
    w.Bank_DisplayAllx(1);
    QStringList ranges;
    // The hook runs in place of the user while a modal dialog is up. The casts find out which of
    // the two dialogs it is, and the range is read from its fields before it goes away.
    dialogs.onModal = [&ranges](QObject* window) {
        if (auto* receive = qobject_cast<M_REC*>(window))
            ranges << receive->E_From->text() + QLatin1Char('-') + receive->E_To->text();
        if (auto* transmit = qobject_cast<M_TRN*>(window))
            ranges << transmit->E_From->text() + QLatin1Char('-') + transmit->E_To->text();
    };
    w.M_Receive_Bank(w.LibCur_objBank);
    w.M_Transmit_Bank(w.LibCur_objBank);
    // The hook refers to the local `ranges`, so it is removed before that list goes out of scope.
    dialogs.onModal = nullptr;
    EXPECT_EQ(ranges, (QStringList{"1025-2048", "1025-2048"}));
    EXPECT_TRUE(sysex().isEmpty()) << "nothing goes before the dialog's start button";
}

TEST_F(LibrarianBank, RendersTheUserBank)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    store(1025, "Concert Grand", 1);
    store(1026, "Suitcase EP", 2);
    // Together with 1025 and 1026 the picture gets a row of each sort: read, not read but with
    // contents, read and empty (1029), and neither (1027).
    storeUnread(1028, "Full Drawbars", 4);
    Declaration_Module::NQ4OBJ->MarkRead(138, 1029);
    Prg_LIB& w = window();
    w.Bank_DisplayAllx(1);
    select(*w.PRGGrid, 1, 2);
    w.PRGGrid->PaintMe();
    // Only the writing of the picture is tested; what it shows is left to whoever looks at it.
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/librarian-user-bank.png")));
}

} // namespace
