// The librarian window's life: what its first and later openings read and
// show, the move-to-category arrow under the mouse, Esc, resizing, and the
// store's changes reaching the window only while it is open.
#include "LibrarianFixture.h"

#include "controls/ui/Button_Class.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "library/ui/MenuBank.h"
#include "main/Program_Banks_Module.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace librarian_fixture;

class LibrarianWindow : public LibrarianFixture {
protected:
    // Closed as Esc closes it, and gone as a closed window goes.
    static void pressEsc(Prg_LIB& window)
    {
        QPointer<Prg_LIB> alive(&window);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive) << "a closed librarian ends";
    }
    // A default library file of programs, as an earlier run left it.
    void writeDefaultLibrary(std::initializer_list<std::pair<const char*, int>> programs)
    {
        QByteArray text;
        int number = 0;
        for (const auto& [name, category] : programs)
            text += programOf(programImage(name, category)).Format_LIB(number++);
        folders.writePref(QLatin1String(Lib_Prg_Module::LibraryFileName), text);
    }
};

TEST_F(LibrarianWindow, FirstOpeningWithoutADefaultFileShowsAnEmptyLibraryAndTheNextOpeningReadsAgain)
{
    Prg_LIB& window = open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("RT9 Programs Manager"));
    // The sizes are the controls' area's; the window's own menu bar comes
    // on top of them.
    const int bar = MenuBank::shared().parentWidget() == &window ? MenuBank::shared().height() : 0;
    EXPECT_EQ(window.size(), QSize(901, 566 + bar));
    // No smaller than every control shows whole: the library grid's right
    // edge and the last category row, each 6 pixels in.
    EXPECT_EQ(window.minimumSize(), QSize(887, 467 + bar));
    EXPECT_EQ(window.maximumSize(), QSize(1000, 3200 + bar));
    const QStringList names{"-----------",   "PIANO",         "E. PIANO",      "CLAV",
                            "ORGAN",         "STRINGS / PADS", "BRASS / WINDS", "VOICES / MISC",
                            "LEADS / SYNTH", "GUITAR / BASS", "DRUMS / PERC"};
    for (int i = 0; i < Prg_LIB::Categories; ++i)
        EXPECT_EQ(window.CatN[i]->text(), names.value(i)) << "category " << i;
    EXPECT_EQ(counts(window), countsWith({}));
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    pressEsc(window);
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 0);
    writeDefaultLibrary({{"Grand", 1}, {"Rhodes", 2}, {"Upright", 1}});
    Prg_LIB& again = open();
    EXPECT_EQ(counts(again), countsWith({{1, "(2)"}, {2, "(1)"}}));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
}

TEST_F(LibrarianWindow, OpeningWithTheLibraryLoadedDoesNotReadTheFileAgain)
{
    writeDefaultLibrary({{"On Disk", 4}});
    holdLibrary({{"In Memory", 3}});
    Prg_LIB& window = open();
    EXPECT_EQ(counts(window), countsWith({{3, "(1)"}}));
    EXPECT_EQ(libraryEntries().size(), 1);
}

TEST_F(LibrarianWindow, TheArrowColumnTakesPressesOnARowAndDragsToTheLastRowReached)
{
    Prg_LIB& window = open();
    const int left = window.MoveToCatBut->x();
    const int inColumn = left + 1;
    const auto top = [&](int row) { return window.CatNu[row]->y(); };
    const struct {
        const char* what;
        int x, y;
        bool taken;
        int row; // the row the arrow stands on afterwards
    } presses[] = {
        {"one below row 4's top", inColumn, top(4) + 1, true, 4},
        {"16 below row 4's top, between two rows", inColumn, top(4) + 16, true, 4},
        {"row 0's last position", inColumn, top(0) + 15, true, 0},
        {"the arrow's left edge", left, top(9) + 5, false, 0},
        {"the arrow's right edge", left + window.MoveToCatBut->width(), top(9) + 5, false, 0},
        {"the column's last position", left + window.MoveToCatBut->width() - 1, top(20) + 5, true, 20},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(window.Window_MouseDown(p.x, p.y), p.taken);
        EXPECT_EQ(window.Cur_MoveTo, p.row);
        EXPECT_EQ(window.MoveToCatBut->y(), top(p.row));
    }

    // A mouse pressed in the column and moved with the button held: the
    // arrow follows the mouse's height alone, wherever it is across, to the
    // last row reached. The mouse's x read as a height would land on another
    // row (row 4 for the second move) or on none.
    QWidget* area = window.CatNu[0]->parentWidget();
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(inColumn, top(12) + 2));
    EXPECT_EQ(window.Cur_MoveTo, 12);
    const struct {
        const char* what;
        QPoint to;
        int row;
    } moves[] = {
        {"down the column", QPoint(inColumn, top(13) + 8), 13},
        {"left of the column", QPoint(top(4) + 1, top(9) + 8), 9},
        {"below the last row", QPoint(inColumn, top(20) + 40), 9},
        {"up the column", QPoint(inColumn + 1, top(2) + 14), 2},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        QTest::mouseMove(area, m.to);
        EXPECT_EQ(window.Cur_MoveTo, m.row);
        EXPECT_EQ(window.MoveToCatBut->y(), top(m.row));
    }
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(inColumn + 1, top(2) + 14));
    // Without the button held the mouse moves nothing.
    QTest::mouseMove(area, QPoint(inColumn, top(6) + 8));
    EXPECT_EQ(window.Cur_MoveTo, 2);
}

TEST_F(LibrarianWindow, EscClosesItAndTheStoresAddsThenLeaveItUncreated)
{
    pressEsc(open());
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 0);
    EXPECT_FALSE(LibrarianView::Slot.installed());

    Lib_Prg_Module::Add_Program_To_Lib(programOf(programImage("Received", 5)), 5);
    Lib_Prg_Module::Libra_Program_AddItem(programOf(programImage("Pasted", 5)), 5);
    EXPECT_EQ(Prg_LIB::existing(), nullptr);
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 0);
    EXPECT_EQ(namesIn(5), (QStringList{"Received", "Pasted"}));
}

TEST_F(LibrarianWindow, AnAddFromOutsideRedrawsAnOpenWindow)
{
    holdLibrary({{"Grand", 1}, {"Upright", 1}, {"Rhodes", 2}});
    Prg_LIB& window = open();
    window.CatN_MouseDown(1);
    window.LIBGrid->setRow(1);

    // Into another category: its count alone, the selection stays.
    Lib_Prg_Module::Add_Program_To_Lib(programOf(programImage("Morphed", 7)), 7);
    EXPECT_EQ(counts(window), countsWith({{1, "(2)"}, {2, "(1)"}, {7, "(1)"}}));
    EXPECT_EQ(window.LIBGrid->GetValue(), 2);

    // Into the category shown: listed at once.
    Lib_Prg_Module::Add_Program_To_Lib(programOf(programImage("Received", 1)), 1);
    EXPECT_EQ(window.CatNu[1]->text(), QStringLiteral("(3)"));
    EXPECT_EQ(window.LIBGrid->getRows(), 3);
    EXPECT_EQ(window.LIBGrid_GetCaption(3, 1), QStringLiteral("Received"));
}

TEST_F(LibrarianWindow, AnAddThatFirstReadsTheDefaultFileShowsEveryCategoryItBrought)
{
    Prg_LIB& window = open();
    writeDefaultLibrary({{"Saved Pad", 5}, {"Saved Lead", 8}});
    Lib_Prg_Module::Add_Program_To_Lib(programOf(programImage("Received", 2)), 2);
    EXPECT_EQ(counts(window), countsWith({{2, "(1)"}, {5, "(1)"}, {8, "(1)"}}));
}

TEST_F(LibrarianWindow, AProgramBankImportedIntoTheLibraryIsShownAtOnce)
{
    Prg_LIB& window = open();
    window.CatN_MouseDown(2);
    // The bank file as a whole read leaves it (the file an earlier test read
    // may have been one that could not be read).
    HLQ_FileM_Module::FILEMANData = "Prog*Bank>000" + programOf(programImage("Bank Keys", 2)).Format_PRG(1)
        + programOf(programImage("Bank Bass", 9)).Format_PRG(2) + "<Prog*Bank";
    HLQ_FileM_Module::FILEMANRead = HLQ_FileM_Module::FileRead::Whole;
    dialogs.answers = {Dialogs::Yes};
    ASSERT_TRUE(NQ4_File_Module::LoadTo_Bank_Program_Data_To_Lib());
    EXPECT_EQ(counts(window), countsWith({{2, "(1)"}, {9, "(1)"}}));
    EXPECT_EQ(window.LIBGrid_GetCaption(1, 1), QStringLiteral("Bank Keys"));
}

TEST_F(LibrarianWindow, AResizeFitsBothGridsToTheContentHeight)
{
    Prg_LIB& window = open();
    QWidget& content = *window.PRGGrid->parentWidget();
    const int bar = window.height() - content.height();
    window.resize(901, 600 + bar);
    QCoreApplication::processEvents();
    ASSERT_EQ(content.height(), 600);
    // The fit of 600 - 32 - 5: the header and the whole rows that fit below it.
    const int fitted = 24 + (563 - 24 - 5) / 20 * 20;
    EXPECT_EQ(window.PRGGrid->height(), fitted);
    EXPECT_EQ(window.LIBGrid->height(), fitted);
}

TEST_F(LibrarianWindow, ClosingAndReopeningShowsBankZeroAndTheCategoryShownBefore)
{
    holdLibrary({{"Tonewheel", 4}, {"Pipe", 4}});
    Prg_LIB& window = open();
    window.CatN_MouseDown(4);
    window.LibCur_objBank = 1;
    window.CatNu_MouseDown(9);
    pressEsc(window);

    Prg_LIB& again = open();
    EXPECT_EQ(again.LibCur_objBank, 0);
    EXPECT_EQ(again.Cur_MoveTo, 0);
    EXPECT_EQ(Lib_Prg_Module::Cur_LPrgCat, 4);
    EXPECT_TRUE(again.CatN[4]->font().bold());
    EXPECT_EQ(again.LIBGrid->getRows(), 2);
    EXPECT_EQ(again.LIBGrid->Heading, QStringLiteral("ORGAN"));
}

} // namespace

namespace {

TEST_F(LibrarianWindow, Picture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder for the picture";
    holdLibrary({{"Concert Grand", 1}, {"Bright Upright", 1}, {"Honky Tonk", 1}, {"Suitcase", 2}, {"Tines", 2},
                 {"Tonewheel Full", 4}, {"Cathedral Pipe", 4}, {"Warm Strings", 5}, {"Glass Pad", 5},
                 {"Fat Brass", 6}, {"Choir Aahs", 7}, {"Saw Lead", 8}, {"Finger Bass", 9}, {"Studio Kit", 10}});
    for (int n = 1025; n <= 1060; ++n)
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(n)].DATA =
            programImage("User " + QByteArray::number(n), n % 10);
    Prg_LIB& window = open();
    window.LibCur_objBank = 1;
    window.Show_Me();
    window.CatN_MouseDown(5);
    window.LIBGrid->setRow(1);
    window.CatNu_MouseDown(8);
    QCoreApplication::processEvents();
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/librarian.png")));
    window.Rename_Lib();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/librarian_rename.png")));
}

} // namespace
