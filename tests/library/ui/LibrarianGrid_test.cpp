// The librarian's library grid: its cells, its pop-up menu as the user sees
// it, the copy list, paste, delete, rename of library and bank programs, and
// edit, with what reaches the keyboard read from the emulator.
#include "LibrarianFixture.h"

#include "controls/ui/RenameContainer.h"
#include "device/SpoolClass.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/SpoolProgress.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"

#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace librarian_fixture;
using emulator_testing::waitFor;

// A menu as shown: "caption|code", separators "-|0".
QStringList menuShown(const AnsweringMenu& menu)
{
    // Reads what the answering menu recorded, so it is meant to be called after the pop-up has
    // been run. An empty list means that no menu opened.
    QStringList items;
    for (const Menu_Module::MenuItem& item : menu.shown)
        items << item.caption + QLatin1Char('|') + QString::number(item.code);
    return items;
}

// Tests of the library grid work on category 1 and reach the window through showing(), which fills
// the library, opens the window and selects rows in one go.
class LibrarianGrid : public LibrarianFixture {
protected:
    // Category 1 shown with its programs, rows first to last (from 0) selected.
    Prg_LIB& showing(std::initializer_list<const char*> names, int first, int last)
    {
        // Added one by one in the order given, so a name's place in the list is its grid row. The
        // library is filled before the window opens and the category is shown.
        for (const char* name : names)
            holdLibrary({{name, 1}});
        Prg_LIB& window = open();
        window.CatN_MouseDown(1);
        // setRow selects a single row, so the far end of the range is set after it; the other way
        // round the range would shrink to one row. A first row of -1 means no current row.
        window.LIBGrid->setRow(first);
        window.LIBGrid->RowSel = last;
        return window;
    }
    // Replaces the copy list with programs built from the images. The count is a field of its own
    // and has to follow the list's size, or a paste would work with a stale number.
    static void copyList(Prg_LIB& window, std::initializer_list<QByteArray> images)
    {
        window.LIB_COPY.clear();
        for (const QByteArray& image : images)
            window.LIB_COPY.append(programOf(image));
        window.LIB_COPY_COUNT = int(window.LIB_COPY.size());
    }
};

TEST_F(LibrarianGrid, EachRowShowsItsNumberNameAndSendCell)
{
    // Rows are asked for from 1, so row 2 is the second program, Upright. Column 3 lies past the
    // three columns of the grid and must give an empty text.
    Prg_LIB& window = showing({"Grand", "Upright"}, -1, -1);
    const QvsGridControl& grid = *window.LIBGrid;
    EXPECT_EQ(grid.Cols, 3);
    EXPECT_EQ((std::array{grid.ColWidth[0], grid.ColWidth[1], grid.ColWidth[2]}), (std::array{36, 150, 66}));
    EXPECT_EQ((QStringList{window.LIBGrid_GetCaption(2, 0), window.LIBGrid_GetCaption(2, 1),
                           window.LIBGrid_GetCaption(2, 2), window.LIBGrid_GetCaption(2, 3)}),
              (QStringList{"2", "Upright", "  SEND", ""}));
    EXPECT_EQ(window.LIBGrid_GetDragType(), QStringLiteral("Lib Panel"));
}

TEST_F(LibrarianGrid, ThePopUpMenuOfARowOrARange)
{
    const QByteArray organ = programImage("Organ", 4), a = programImage("A", 2), b = programImage("B", 2);
    const struct {
        const char* what;
        // The selection counts from 0 while the captions count from 1: first 2 gives "3 Grand",
        // and the range 1 to 3 gives "2 Strings ... 4 Bass".
        int first, last, column;
        std::initializer_list<QByteArray> copies;
        QStringList shown; // empty: no menu opens
    } cases[] = {
        {"row 3 with one program in the copy list", 2, 2, 1, {organ},
         {"Copy: 3 Grand|1", "Paste Organ|7", "Cut 3 Grand|3", "-|0", "Select All|13", "-|0", "Rename 3 Grand|11",
          "Delete 3 Grand|5", "-|0", "Program Property|9"}},
        {"row 3 with nothing copied", 2, 2, 0, {},
         {"Copy: 3 Grand|1", "Cut 3 Grand|3", "-|0", "Select All|13", "-|0", "Rename 3 Grand|11", "Delete 3 Grand|5",
          "-|0", "Program Property|9"}},
        {"rows 2 to 4 with two programs copied", 1, 3, 1, {a, b},
         {"Copy: 2 Strings ... 4 Bass|1", "Paste A ... B|7", "-|0", "Cut 2 Strings ... 4 Bass|3", "-|0",
          "Select All|13", "-|0"}},
        {"the SEND column", 2, 2, 2, {organ}, {}},
        {"no current row", -1, -1, 1, {organ}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The window of the previous case goes first, then the library is emptied. Without the
        // reset the four programs would pile up, and the second case would show eight.
        delete Prg_LIB::existing();
        Lib_Prg_Module::Reset();
        Prg_LIB& window = showing({"Piano", "Strings", "Grand", "Bass"}, c.first, c.last);
        copyList(window, c.copies);
        AnsweringMenu menu;
        // GetValue gives the current row counted from 1, or -1 for none, and the pop-up takes it
        // in that form.
        window.LIBGrid_Pop(window.LIBGrid->GetValue(), c.column, 10, 30);
        EXPECT_EQ(menuShown(menu), c.shown);
        // A position is recorded only if a menu was opened, so the cases that expect none skip
        // this check.
        if (!c.shown.isEmpty())
            EXPECT_EQ(menu.at, window.LIBGrid->mapToGlobal(QPoint(10, 30))) << "at the pointer";
        // Selected row 2 must still read as 3 and no selection as -1, which shows that opening and
        // dismissing the menu moves nothing.
        EXPECT_EQ(window.LIBGrid->GetValue(), c.first + (c.first >= 0 ? 1 : 0)) << "the selection stays";
    }
}

TEST_F(LibrarianGrid, AnEmptyCategoryOffersOnlyThePasteOfTheCopyList)
{
    Prg_LIB& window = open();
    window.CatN_MouseDown(6);
    AnsweringMenu menu;
    window.LIBGrid_Pop(-1, 1, 5, 5);
    EXPECT_TRUE(menu.shown.isEmpty()) << "nothing copied: no menu";

    // The first name has blanks around it on purpose: the caption shows it trimmed as "A", while
    // the pasted program keeps " A " unchanged.
    copyList(window, {programImage(" A ", 2), programImage("B", 3)});
    // Makes the menu answer with Paste, so the same call now opens the menu and carries out the
    // choice; before, no code was set and the menu would have been dismissed.
    menu.code = Prg_LIB::CodePaste;
    window.LIBGrid_Pop(-1, 1, 5, 5);
    EXPECT_EQ(menuShown(menu), QStringList{"Paste A ... B|7"});
    EXPECT_EQ(namesIn(6), (QStringList{" A ", "B"}));
    EXPECT_EQ(window.CatNu[6]->text(), QStringLiteral("(2)"));
}

TEST_F(LibrarianGrid, ThePopUpRoutineReadsItsCaptionsAsAListWithSeparators)
{
    AnsweringMenu menu;
    menu.code = 9;
    // Captions and codes run in parallel. A dash becomes a separator with code 0 whatever code is
    // given for it, here 100; a blank caption is skipped; an empty one ends the list, so "Never"
    // is not reached.
    const int chosen = Prg_LIB::LibPopMenu({"First", "-", " ", "Second", "", "Never"}, {1, 100, 0, 9, 0, 3}, 0, 0);
    EXPECT_EQ(menuShown(menu), (QStringList{"First|1", "-|0", "Second|9"}));
    EXPECT_EQ(chosen, 9);
    menu.code.reset();
    EXPECT_EQ(Prg_LIB::LibPopMenu({"First"}, {1}, 0, 0), -1) << "dismissed";
}

TEST_F(LibrarianGrid, CopiedRowsPasteIntoAnotherCategoryOnceInTheirOrder)
{
    Prg_LIB& window = showing({"A", "B", "C", "D"}, 0, 2);
    window.CopyFromLibrary();
    ASSERT_EQ(window.LIB_COPY_COUNT, 3);
    // The copies are the list's own: a later rename in the library does not reach them.
    Lib_Prg_Module::LIB_PRG[1][0].ReName("Renamed");
    // The three images are copied into the argument list before copyList empties the old list, so
    // reading them from that same list is sound. The fourth is 5 + 94 = 99 bytes long, too short
    // to be a program.
    copyList(window, {window.LIB_COPY[0].DATA, window.LIB_COPY[1].DATA, window.LIB_COPY[2].DATA,
                      QByteArray("Short") + QByteArray(94, '\0')});

    window.CatN_MouseDown(5);
    // The first paste adds A, B and C; the second meets the same three again and adds nothing. The
    // short image is refused both times.
    window.Paste_ToLib();
    window.Paste_ToLib();
    EXPECT_EQ(namesIn(5), (QStringList{"A", "B", "C"})) << "duplicates and a 99-byte image are skipped";
    // The programs were copied from category 1, so the paste has to rewrite their own category as
    // well as file them under 5.
    for (const ObjProgramClass& entry : Lib_Prg_Module::LIB_PRG[5])
        EXPECT_EQ(entry.CatM(), 5);
    EXPECT_EQ(window.CatNu[5]->text(), QStringLiteral("(3)"));
    EXPECT_EQ(window.LIBGrid->GetValue(), -1);
    EXPECT_EQ(window.LIB_COPY_COUNT, 4) << "a paste keeps the copy list";
}

TEST_F(LibrarianGrid, DeleteRemovesTheSelectedRowsWithoutAQuestion)
{
    const struct {
        const char* what;
        int first, last;
        QStringList left;
    } cases[] = {
        {"rows 1 and 2 of 3", 0, 1, {"C"}},
        {"every row", 0, 2, {}},
        {"the middle row, selected from below", 1, 1, {"A", "C"}},
        {"no current row", -1, -1, {"A", "B", "C"}},
    };
    // Each case starts from a new window and an empty library, because the delete of the case
    // before has changed both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete Prg_LIB::existing();
        Lib_Prg_Module::Reset();
        Prg_LIB& window = showing({"A", "B", "C"}, c.first, c.last);
        window.Delete_FromLib(1);
        EXPECT_EQ(namesIn(1), c.left);
        EXPECT_EQ(window.LIBGrid->getRows(), c.left.size());
        EXPECT_EQ(window.CatNu[1]->text(), Prg_LIB::CountCaption(int(c.left.size())));
        EXPECT_EQ(window.LIBGrid->GetValue(), -1) << "no current row afterwards";
    }
    // Checked after the loop, so it covers all four cases, deleting every row and deleting with no
    // current row included.
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibrarianGrid, RenameTakesTheFirstTwentyBytesOfTheNameAsTyped)
{
    const struct {
        const char* what;
        QString typed;
        // All four results are exactly 20 bytes: "Dark Pad" is 8 and gets 12 zeros, "  Wide " is 7
        // and gets 13. Of the 25 letters the first 20, A to T, remain. The accented letter becomes
        // one blank, giving 4 bytes and 16 zeros.
        QByteArray name; // the image's first 20 bytes afterwards
    } cases[] = {
        {"a short name, zero-filled", "Dark Pad", QByteArray("Dark Pad") + QByteArray(12, '\0')},
        {"25 characters", "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
        {"blanks as typed", "  Wide ", QByteArray("  Wide ") + QByteArray(13, '\0')},
        {"a character the keyboard cannot show", QString::fromUtf8("Caf\xc3\xa9"), QByteArray("Caf ") + QByteArray(16, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete Prg_LIB::existing();
        Lib_Prg_Module::Reset();
        Prg_LIB& window = showing({"Piano", "Grand"}, 1, 1);
        // Kept as a value, so the rename can't change it; the bytes after the name are compared
        // with it later.
        const QByteArray before = Lib_Prg_Module::LIB_PRG[1][1].DATA;
        window.Rename_Lib();
        RenameContainer& panel = *window.RenameCon;
        ASSERT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.geometry(), window.PRGGrid->parentWidget()->rect()) << "over the whole window";
        EXPECT_EQ(panel.EditF->text(), QStringLiteral("Grand"));
        // The old name is selected whole, so the user's first keystroke replaces it.
        EXPECT_EQ(panel.EditF->selectedText(), QStringLiteral("Grand"));
        panel.EditF->setText(c.typed);
        QTest::keyClick(panel.EditF, Qt::Key_Return);

        const QByteArray& after = Lib_Prg_Module::LIB_PRG[1][1].DATA;
        EXPECT_EQ(after.left(20), c.name);
        // Everything past the name field has to survive, the category at byte 30 included.
        EXPECT_EQ(after.mid(20), before.mid(20));
        EXPECT_FALSE(panel.isVisible());
        // The conversion from constData() stops at the first zero, so the zero fill is not
        // expected to show up in the grid.
        EXPECT_EQ(window.LIBGrid_GetCaption(2, 1), QString::fromLatin1(c.name.constData()));
    }
}

TEST_F(LibrarianGrid, ARenameThatKeepsTheNameOrIsCancelledChangesNothing)
{
    Prg_LIB& window = showing({"Grand"}, 0, 0);
    // Filling the library turned this flag on. It is switched off here so that a rename that
    // wrongly counted as a change could be seen turning it on again.
    Lib_Prg_Module::LIB_PRG_On = false;
    const auto before = libraryEntries();
    // Three ways to change nothing: the name the program already has, a panel hidden with a new
    // text not confirmed, and index 7 in a category of one program.
    window.RenameCon_RenameObj(QStringLiteral("Lib"), 0, QStringLiteral("Grand"));
    window.Rename_Lib();
    window.RenameCon->EditF->setText(QStringLiteral("Other"));
    window.RenameCon->HideMe();
    window.RenameCon_RenameObj(QStringLiteral("Lib"), 7, QStringLiteral("Past the end"));
    EXPECT_EQ(libraryEntries(), before);
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
}

TEST_F(LibrarianGrid, LibraryRowsDroppedOnTheirOwnGridStay)
{
    Prg_LIB& window = showing({"A", "B"}, 0, 1);
    const auto before = libraryEntries();
    // Each of these kinds of drag, dropped on the grid, must leave the library as it was,
    // duplicates and a changed order included.
    for (const char* kind : {"Lib Panel", "The Kid", "Top Offspring"}) {
        QMimeData item;
        item.setData(QvsGridControl::DragMimeType(), kind);
        window.LIBGrid_DropObject(item);
    }
    EXPECT_EQ(libraryEntries(), before);
}

// ---- on the keyboard emulator ----

TEST_F(LibrarianGrid, EditSendsTheProgramToTheCurrentChannelAndHidesTheWindow)
{
    // The keyboard has to be connected before the edit, since the result is read from the emulator
    // and not from the window.
    connectKeyboard();
    Declaration_Module::CUR_CHANNEL = 9;
    Prg_LIB& window = showing({"Piano", "Solo Cello"}, 1, 1);
    window.Edit_LibProg();
    EXPECT_FALSE(window.isVisible());
    // The send runs on after Edit_LibProg returns, so the emulator is asked only when the spool
    // has finished. The third number of the key, 9, is the channel set above.
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));
    EXPECT_EQ(emulator.keyboard().nameOf({2, 0, 9, 0, 0}), QByteArray("Solo Cello"));
}

TEST_F(LibrarianGrid, ABankRenameStoresTheWholeProgramAndARefusedOneLeavesTheBankAsItWas)
{
    connectKeyboard();
    SpoolProgress::install();
    // The send queue's progress panel, run as the editor runs it: the user
    // reads a refusal and closes the panel.
    dialogs.onModal = [](QObject* window) {
        // Stands in for the user at the progress panel. It waits until the send has ended or been
        // refused; if the spool is still on by then, it was refused, and Escape closes the panel
        // so that the rename can go on.
        auto* panel = qobject_cast<M_BAR_PN::Panel*>(window);
        ASSERT_NE(panel, nullptr);
        panel->show();
        ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON || Write_Module::SendSpool->Refused(); }));
        if (Write_Module::SendSpoolON)
            QTest::keyClick(panel, Qt::Key_Escape);
    };
    const QByteArray image = programImage("User Keys", 2);
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = image;
    // The program is marked as read after its data is put in place; the same pair, 138 and 1030,
    // is later used to fetch it from the emulator.
    Declaration_Module::NQ4OBJ->MarkRead(138, 1030);
    Prg_LIB& window = open();

    window.RenameCon_RenameObj(QStringLiteral("Bank"), 1030, QStringLiteral("Stage Keys"));
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));
    // The stored object is compared in two parts, the new name at its front and the untouched rest
    // from byte 20 on, to show that the whole program arrived and not just its name.
    const QByteArray held = emulator.objects().get(138, 1030);
    EXPECT_TRUE(held.startsWith("Stage Keys"));
    EXPECT_EQ(held.mid(20), image.mid(20));
    const QByteArray renamed = Declaration_Module::NQ4OBJ->Program[1030].DATA;
    EXPECT_EQ(renamed.left(20), QByteArray("Stage Keys") + QByteArray(10, '\0'));
    EXPECT_EQ(renamed.mid(20), image.mid(20));

    // The refusal is set for the next save alone. The bank must then fall back to the image kept
    // from the first rename, and the emulator must still hold that name too.
    emulator.objects().faults.refuseNextSave = true;
    window.RenameCon_RenameObj(QStringLiteral("Bank"), 1030, QStringLiteral("Refused"));
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1030].DATA, renamed) << "the bank shows what the keyboard holds";
    EXPECT_TRUE(emulator.objects().get(138, 1030).startsWith("Stage Keys"));

    // The count is taken right before the call, so equal sizes afterwards mean that not a single
    // message went out for the name already held.
    const qsizetype sent = midi.sent().size();
    window.RenameCon_RenameObj(QStringLiteral("Bank"), 1030, QStringLiteral("Stage Keys"));
    EXPECT_EQ(midi.sent().size(), sent) << "an unchanged name sends nothing";
    // The spool is dropped while the progress display is still installed, and that is removed
    // last, so neither carries over into the next test.
    Write_Module::SendSpool.reset();
    SpoolProgress::uninstall();
}

} // namespace
