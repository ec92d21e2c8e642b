// The librarian's category panel: the category shown and the counts, drops
// of the grids' drags on a category, moves between categories, clearing,
// the pointer colours, the arrow pictures, the buttons around the panel, and
// the "  SEND" cell auditioning a program on the keyboard emulator.
#include "LibrarianFixture.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/RenameContainer.h"
#include "device/ui/M_REC_SM.h"
#include "device/SpoolClass.h"
#include "emulator/KeyboardState.h"
#include "emulator/StoredImages.h"
#include "midi/NQ4_MIDI_Module.h"

#include <QFontMetrics>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace librarian_fixture;
using emulator_testing::waitFor;

// A null kind gives MIME data without the grid's format, as a drag from elsewhere would.
std::unique_ptr<QMimeData> dragOf(const char* kind)
{
    auto item = std::make_unique<QMimeData>();
    if (kind)
        item->setData(QvsGridControl::DragMimeType(), kind);
    return item;
}

QColor textColour(QLabel& label)
{
    // Colours from a style sheet reach the palette only when the widget is polished, which Qt
    // otherwise puts off until it is shown.
    label.ensurePolished();
    return label.palette().color(QPalette::WindowText);
}

// A test fills the library or the bank first, then opens the window and drives it by mouse clicks
// or direct handler calls. Results are read from the library itself as well as from the labels and
// the grid, so a change in only one of them is noticed.
class LibrarianCategories : public LibrarianFixture {
protected:
    void storeProgram(int number, const char* name, int category)
    {
        // The image goes into the editor's bank without a read mark; the drops tested here take
        // such programs all the same.
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].DATA = programImage(name, category);
    }
};

TEST_F(LibrarianCategories, PressingANameShowsThatCategory)
{
    holdLibrary({{"Tonewheel", 4}, {"Pipe", 4}});
    // holdLibrary adds to what is there, so twelve calls give category 3 its twelve programs.
    for (int i = 0; i < 12; ++i)
        holdLibrary({{"Clav", 3}});
    Prg_LIB& window = open();
    EXPECT_EQ(counts(window), countsWith({{3, "(12)"}, {4, "(2)"}}));

    // A row is made current first, so that the -1 checked after the click shows the selection was
    // dropped with the change of category.
    window.LIBGrid->setRow(0);
    QTest::mouseClick(window.CatN[4], Qt::LeftButton);
    EXPECT_EQ(Lib_Prg_Module::Cur_LPrgCat, 4);
    // Every label is checked, not just the pressed one, because the label shown before must also
    // return to the plain 12 pixel font.
    for (int i = 0; i < Prg_LIB::Categories; ++i) {
        EXPECT_EQ(window.CatN[i]->font().bold(), i == 4) << i;
        EXPECT_EQ(window.CatN[i]->font().pixelSize(), i == 4 ? 13 : 12) << i;
    }
    EXPECT_EQ(window.CatArr->y(), window.CatN[4]->y() + 4);
    EXPECT_EQ(window.LIBGrid->getRows(), 2);
    EXPECT_EQ(window.LIBGrid->GetValue(), -1) << "no current row";
    EXPECT_EQ(window.LIBGrid->Heading, QStringLiteral("ORGAN"));
    // The grid's values count from 1 here, so 2 is the second program filed under category 4.
    EXPECT_EQ(window.LIBGrid_GetCaption(2, 1), QStringLiteral("Pipe"));
}

TEST_F(LibrarianCategories, EveryNameFitsItsLabelAlsoWhenShownInBold)
{
    Prg_LIB& window = open();
    // Showing a category changes fonts, so all labels are measured again for each one shown; every
    // name is thus measured in bold once.
    for (int shown = 0; shown < Prg_LIB::Categories; ++shown) {
        window.CatN_MouseDown(shown);
        for (QLabel* label : window.CatN) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width());
        }
    }
    // If the shown name did not turn bold, the widths above would have been measured in the plain
    // font and prove little.
    EXPECT_TRUE(window.CatN[20]->font().bold()) << "the last shown";
}

TEST_F(LibrarianCategories, ALongCategoryScrolledDownGivesWayToTheNextFromItsTop)
{
    for (int i = 0; i < 60; ++i)
        holdLibrary({{"Clav", 3}});
    holdLibrary({{"Only Organ", 4}});
    Prg_LIB& window = open();
    window.CatN_MouseDown(3);
    window.LIBGrid->SetPosition(40);
    // The list has to be scrolled well down at this point, otherwise the 0 expected below would
    // hold without any reset.
    ASSERT_GT(window.LIBGrid->IndexTop, 20);
    window.CatN_MouseDown(4);
    EXPECT_EQ(window.LIBGrid->IndexTop, 0) << "the one program of category 4 is in view";
}

TEST_F(LibrarianCategories, DropsOnACategory)
{
    // The two programs of each bank sit in its rows 0 and 1, so the same selection serves both
    // banks. None of them has category 9, so the 9 found after a drop was written by the drop.
    storeProgram(1, "Rom One", 1);
    storeProgram(2, "Rom Two", 3);
    storeProgram(1025, "User One", 5);
    storeProgram(1026, "User Two", 6);
    const QStringList pads{"Pad A", "Pad B"};
    const struct {
        const char* what;
        const char* kind;
        int bank;
        bool bankSelected;     // bank rows 0 and 1
        bool shownHolds;       // the category shown (2) holds the two pads
        bool onCount;          // dropped on the count label rather than the name
        QStringList inNine, inTwo;
    } cases[] = {
        {"bank programs while the shown category is empty", Prg_LIB::BankKind, 0, true, false, false,
         {"Rom One", "Rom Two"}, {}},
        {"bank programs of the user bank", Prg_LIB::BankKind, 1, true, true, true, {"User One", "User Two"}, pads},
        {"a bank drag with nothing selected in the bank", Prg_LIB::BankKind, 0, false, true, false, {}, pads},
        {"empty bank slots", Prg_LIB::BankKind, 2, true, false, false, {}, {}},
        {"the selected library program", Prg_LIB::LibraryKind, 0, false, true, true, {"Pad A"}, {"Pad B"}},
        {"a library drag from an empty category", Prg_LIB::LibraryKind, 0, true, false, false, {}, {}},
        {"The Kid", "The Kid", 0, true, true, false, {}, pads},
        {"Top Offspring", "Top Offspring", 0, true, true, true, {}, pads},
        {"no kind", nullptr, 0, true, true, false, {}, pads},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is a single instance, so deleting it makes open() build a new one and no
        // selection or bank carries over from the case before.
        delete Prg_LIB::existing();
        Lib_Prg_Module::Reset();
        if (c.shownHolds)
            holdLibrary({{"Pad A", 2}, {"Pad B", 2}});
        Prg_LIB& window = open();
        window.CatN_MouseDown(2);
        window.LibCur_objBank = c.bank;
        window.PRGGrid->setRow(c.bankSelected ? 0 : -1);
        // Rows 0 and 1 are selected together, which is why a drop from the user bank files both
        // "User One" and "User Two".
        window.PRGGrid->RowSel = c.bankSelected ? 1 : -1;
        window.LIBGrid->setRow(c.shownHolds ? 0 : -1);
        // Filling the library may itself set this flag, so a drop that changes nothing is compared
        // with the value just before it and not with a fixed one.
        const bool workingBefore = Lib_Prg_Module::LIB_PRG_On;

        const auto item = dragOf(c.kind);
        // Name and count label have separate handlers that must act alike, so the cases are spread
        // over both.
        if (c.onCount)
            window.CatNu_DropObject(9, *item);
        else
            window.CatN_DropObject(9, *item);
        EXPECT_EQ(namesIn(9), c.inNine);
        EXPECT_EQ(namesIn(2), c.inTwo);
        // A filed copy takes on the category it was dropped on: "User One" has 5 in the bank and 9
        // here.
        for (const ObjProgramClass& entry : Lib_Prg_Module::LIB_PRG[9])
            EXPECT_EQ(entry.CatM(), 9);
        EXPECT_EQ(Lib_Prg_Module::Cur_LPrgCat, 2) << "the category shown stays";
        EXPECT_EQ(window.CatNu[9]->text(), Prg_LIB::CountCaption(int(c.inNine.size())));
        if (c.inNine.isEmpty())
            EXPECT_EQ(Lib_Prg_Module::LIB_PRG_On, workingBefore) << "nothing changed";
        else
            EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    }
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1025].CatM(), 5) << "the bank keeps its own image";
}

TEST_F(LibrarianCategories, ABankProgramDroppedTwiceIsAddedOnceOnlyUnderItsOwnCategory)
{
    storeProgram(3, "Brass", 6);
    Prg_LIB& window = open();
    // Row 2 of the first bank is program 3.
    window.PRGGrid->setRow(2);
    const auto bank = dragOf(Prg_LIB::BankKind);
    // In the first round both categories gain the program. In the second, category 6 already holds
    // an identical image, but the copy in 8 differs from the bank's image in its category, so a
    // further one is added there.
    for (int i = 0; i < 2; ++i) {
        window.CatN_DropObject(6, *bank);
        window.CatN_DropObject(8, *bank);
    }
    // The library's copy under 8 carries 8, so the bank image is no duplicate of it.
    EXPECT_EQ(namesIn(6), QStringList{"Brass"});
    EXPECT_EQ(namesIn(8), (QStringList{"Brass", "Brass"}));
}

TEST_F(LibrarianCategories, MovingSelectedProgramsRefilesThemUnderTheArrowsCategory)
{
    holdLibrary({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}});
    Prg_LIB& window = open();
    window.CatN_MouseDown(1);
    // Rows 1 to 3 are B, C and D.
    window.LIBGrid->setRow(1);
    window.LIBGrid->RowSel = 3;

    // Pressing a count sets only the target and moves the arrow button beside it; the programs
    // move when that button is pressed.
    QTest::mouseClick(window.CatNu[6], Qt::LeftButton);
    EXPECT_EQ(window.Cur_MoveTo, 6);
    EXPECT_EQ(window.MoveToCatBut->y(), window.CatNu[6]->y());
    QTest::mouseClick(window.MoveToCatBut, Qt::LeftButton);

    EXPECT_EQ(counts(window), countsWith({{1, "(2)"}, {6, "(3)"}}));
    // A and E close up in their old order, and the moved three keep theirs.
    EXPECT_EQ(namesIn(1), (QStringList{"A", "E"}));
    EXPECT_EQ(namesIn(6), (QStringList{"B", "C", "D"}));
    for (const ObjProgramClass& entry : Lib_Prg_Module::LIB_PRG[6])
        EXPECT_EQ(entry.CatM(), 6);
    EXPECT_EQ(window.LIBGrid->getRows(), 2);
    EXPECT_EQ(window.LIBGrid->GetValue(), -1);
}

TEST_F(LibrarianCategories, MovesThatChangeNothing)
{
    holdLibrary({{"A", 1}, {"B", 1}});
    Prg_LIB& window = open();
    window.CatN_MouseDown(1);
    const auto before = libraryEntries();

    window.LIBGrid->setRow(0);
    window.Move_LibToCat(1);
    // The same refusal is tried through a drop, which reaches the move by another way than the
    // button.
    window.CatN_DropObject(1, *dragOf(Prg_LIB::LibraryKind));
    EXPECT_EQ(libraryEntries(), before) << "onto the category shown";

    window.LIBGrid->setRow(-1);
    window.Move_LibToCat(4);
    EXPECT_EQ(libraryEntries(), before) << "without a current row";
}

TEST_F(LibrarianCategories, AProgramAlreadyUnderTheTargetLeavesTheShownCategoryWithoutASecondCopy)
{
    const QByteArray p = programImage("Same", 4);
    QByteArray refiled = p;
    // Byte 30 is the category, so the two images differ in that byte alone and become equal once
    // this one is refiled under 4.
    refiled[30] = 1;
    Lib_Prg_Module::AppendCopy(programOf(p), 4);
    Lib_Prg_Module::AppendCopy(programOf(refiled), 1);
    Prg_LIB& window = open();
    window.CatN_MouseDown(1);
    window.LIBGrid->setRow(0);
    window.Move_LibToCat(4);
    // One entry is left: the program is taken out of category 1 and, since its refiled image is
    // already under 4, not added there again.
    EXPECT_EQ(libraryEntries(), (QList<std::pair<int, QByteArray>>{{4, p}}));
}

TEST_F(LibrarianCategories, AMoveToACategoryOutsideTheLibraryFilesUnderCategoryZero)
{
    holdLibrary({{"Lost", 2}});
    Prg_LIB& window = open();
    window.CatN_MouseDown(2);
    window.LIBGrid->setRow(0);
    // The last category is 20, so 23 lies outside the library. The program's own category byte is
    // set to 0 along with its place.
    window.Move_LibToCat(23);
    EXPECT_EQ(namesIn(0), QStringList{"Lost"});
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[0][0].CatM(), 0);
}

TEST_F(LibrarianCategories, ClearingTheShownCategoryAsksNothing)
{
    holdLibrary({{"A", 7}, {"B", 7}, {"Kept", 2}});
    Prg_LIB& window = open();
    // True as long as some category holds a program; it turns false below once the last one is
    // cleared.
    EXPECT_TRUE(window.Libra_CheckYes());
    window.CatN_MouseDown(7);
    window.Libra_ClearCat(7);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(counts(window), countsWith({{2, "(1)"}}));
    EXPECT_EQ(window.LIBGrid->getRows(), 0);
    window.CatN_MouseDown(2);
    window.Libra_ClearCat(2);
    EXPECT_FALSE(window.Libra_CheckYes());
    // Emptying the library is a change like any other: with the flag still set, the empty state
    // gets saved in place of the old contents.
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On) << "the emptied library is written at quit";
    // As after New library: clearing what is already empty changes nothing.
    Lib_Prg_Module::LIB_PRG_On = false;
    window.Libra_ClearCat(2);
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
}

TEST_F(LibrarianCategories, NamesLightUpUnderThePointerAndUnderADrag)
{
    Prg_LIB& window = open();
    QLabel& name = *window.CatN[3];
    const QColor rest(0xE2, 0xE2, 0xE2), lit(0xFF, 0xFF, 0xFF);
    window.CatN_MouseEnter(3);
    EXPECT_EQ(textColour(name), lit);
    window.CatN_MouseExit(3);
    EXPECT_EQ(textColour(name), rest);

    // Under the rename panel only a drag lights a name.
    window.RenameCon->ShowMe(QStringLiteral("Lib"), QStringLiteral("x"), 0, 0, 901, 566, 0, 290);
    window.CatN_MouseEnter(3);
    EXPECT_EQ(textColour(name), rest);
    // The handler's result says whether the drag is refused, so false lets the drop through.
    EXPECT_FALSE(window.CatN_DragEnter(3)) << "the drag may be dropped";
    EXPECT_EQ(textColour(name), lit);
    window.CatN_DragExit(3);
    EXPECT_EQ(textColour(name), rest);
}

TEST_F(LibrarianCategories, TheArrowsAreDrawnOnceOnAClearGround)
{
    Prg_LIB& window = open();
    // A temporary bound to a reference member in this brace initialisation lives as long as the
    // array, so a picture handed back by value can be used in the loop too.
    const struct {
        const char* what;
        const QPixmap& picture;
        const QPixmap& shown;
    } arrows[] = {
        {"move to category", Prg_LIB::ArrowRedLeft(), window.MoveToCatBut->Image},
        {"move to library", Prg_LIB::Arrowright(), window.MoveToLibBut->Image},
        {"move to bank", Prg_LIB::Arrowleft(), window.MoveToBankBut->Image},
        {"category pointer", Prg_LIB::Arrowright_Lib(), window.CatArr->pixmap()},
    };
    for (const auto& a : arrows) {
        SCOPED_TRACE(a.what);
        // Equal cache keys mean the widget shows the very same pixmap data and not a second
        // drawing of it.
        EXPECT_EQ(a.shown.cacheKey(), a.picture.cacheKey());
        const QImage image = a.picture.toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "clear ground";
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << "the arrow";
    }
    EXPECT_TRUE(window.MoveToCatBut->HasPicture && window.MoveToLibBut->HasPicture && window.MoveToBankBut->HasPicture);
    // The pointing ends differ: a left arrow's head lies on its left.
    const QImage left = Prg_LIB::Arrowleft().toImage(), right = Prg_LIB::Arrowright().toImage();
    // One and the same pixel is opaque in the left arrow and clear in the right one, so mixed-up
    // pictures would fail here.
    EXPECT_EQ(qAlpha(left.pixel(13, 6)), 255);
    EXPECT_EQ(qAlpha(right.pixel(13, 6)), 0);
}

TEST_F(LibrarianCategories, TheLibraryButtons)
{
    const QString file = folders.appDir() + QStringLiteral("stage.tprl");
    {
        // The inner block ends the life of `out`, which closes the file and writes it out before
        // the window loads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(programOf(programImage("Loaded Lead", 8)).Format_LIB(0)
                  + programOf(programImage("Loaded Bass", 9)).Format_LIB(1));
    }
    Prg_LIB& window = open();
    // Category 8 is shown before loading, so the caption checked afterwards also proves that the
    // grid follows a load.
    window.CatN_MouseDown(8);

    // Save of an empty library opens no dialog.
    QTest::mouseClick(window.Libbut[2], Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{"Nothing in the Library!"});
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());

    dialogs.chosenPath = file;
    QTest::mouseClick(window.Libbut[1], Qt::LeftButton);
    EXPECT_EQ(counts(window), countsWith({{8, "(1)"}, {9, "(1)"}}));
    EXPECT_EQ(window.LIBGrid_GetCaption(1, 1), QStringLiteral("Loaded Lead"));

    // New: Cancel keeps everything, No empties the library.
    dialogs.answers = {Dialogs::Cancel, Dialogs::No};
    // The first press takes the Cancel and finds both programs still there; the second takes the
    // No and empties the library without saving.
    QTest::mouseClick(window.Libbut[0], Qt::LeftButton);
    EXPECT_EQ(libraryEntries().size(), 2);
    QTest::mouseClick(window.Libbut[0], Qt::LeftButton);
    EXPECT_EQ(dialogs.asked, (QStringList{"Save changes to the library?", "Save changes to the library?"}));
    EXPECT_EQ(counts(window), countsWith({}));
    EXPECT_EQ(window.LIBGrid->getRows(), 0);
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
}

// ---- on the keyboard emulator ----

TEST_F(LibrarianCategories, ThePressInTheSendCellAuditionsTheProgramOnTheCurrentChannel)
{
    connectKeyboard();
    holdLibrary({{"Grand", 1}, {"Upright", 1}});
    // The channel is set before the press because the audition goes to the channel current at that
    // time.
    Declaration_Module::CUR_CHANNEL = 3;
    Prg_LIB& window = open();
    window.CatN_MouseDown(1);
    QvsGridControl& grid = *window.LIBGrid;
    // The point lies 10 pixels below the top edge of the row, past the header, so the click falls
    // inside the row.
    const auto rowAt = [&](int row, int x) { return QPoint(x, grid.HeadHeight + row * grid.RowHeight + 10); };

    // The name cell selects alone.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, rowAt(0, 3 + 40 + 20));
    EXPECT_EQ(window.Cur_InLib, 0);
    EXPECT_TRUE(midi.sent().isEmpty());

    // x is 223 here, inside the send cell, whereas the 63 of the first click lies in the name
    // cell. The row is another one too, so Cur_InLib must change.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, rowAt(1, 3 + 40 + 160 + 20));
    EXPECT_EQ(window.Cur_InLib, 1);
    // The program goes out through the spool after the click has returned, so the keyboard is
    // looked at only once the spool has stopped.
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));
    EXPECT_EQ(emulator.keyboard().nameOf({2, 0, 3, 0, 0}), QByteArray("Upright"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibrarianCategories, AddCurrentProgramFetchesTheCurrentChannelsProgramIntoItsCategory)
{
    connectKeyboard();
    rt9emu::images::Program lead;
    lead.common[5] = 8;  // image byte 30: the main category
    lead.common[35] = 1;
    lead.layers = {QByteArray(318, '\x11')};
    emulator.putProgram(1100, "Solo Lead", lead);
    // The keyboard plays program 1100 on channel 6, and the editor's current channel is set to the
    // same one below; the fetch has to follow that channel.
    emulator.keyboard().load(1100, 6);
    Declaration_Module::CUR_CHANNEL = 6;
    holdLibrary({{"Kept", 2}});
    Prg_LIB& window = open();

    QTest::mouseClick(window.AddCur, Qt::LeftButton);
    // The reply arrives through the event loop, so the test waits until category 8, taken from the
    // program's image, has its entry.
    ASSERT_TRUE(waitFor([] { return Lib_Prg_Module::LIB_PRG_SIZE(8) == 1; }));
    EXPECT_EQ(namesIn(8), QStringList{"Solo Lead"});
    EXPECT_EQ(window.CatNu[8]->text(), QStringLiteral("(1)"));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    // The reception window goes away by itself after the fetch. Waiting for it keeps it from
    // outliving the test.
    ASSERT_TRUE(waitFor([] { return M_REC_SM::existing() == nullptr; }));
}

TEST_F(LibrarianCategories, AnAbandonedAddAfterNewLibraryLeavesTheSavedLibraryAsItWas)
{
    const QByteArray saved = programOf(programImage("Saved", 3)).Format_LIB(0) + QByteArray(100, ' ');
    // The file has to be in place before open(), which reads the saved library; the check of
    // category 3 confirms that it did.
    folders.writePref(QLatin1String(Lib_Prg_Module::LibraryFileName), saved);
    Prg_LIB& window = open();
    ASSERT_EQ(namesIn(3), QStringList{"Saved"});
    dialogs.answers = {Dialogs::No};
    QTest::mouseClick(window.Libbut[0], Qt::LeftButton);

    QTest::mouseClick(window.AddCur, Qt::LeftButton);
    // No keyboard is connected in this test, so the reception stays open until it is closed by
    // hand.
    ASSERT_NE(M_REC_SM::existing(), nullptr);
    M_REC_SM::existing()->CloseMe();
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
    // The save depends on the flag: with LIB_PRG_On false nothing is written, and the file keeps
    // every byte, its trailing blanks included.
    EXPECT_EQ(Lib_Prg_Module::Save_Default_Library(), Lib_Prg_Module::SaveResult::NotNeeded);
    EXPECT_EQ(folders.readPref(QLatin1String(Lib_Prg_Module::LibraryFileName)), saved);
}

} // namespace
