// The librarian as a new user meets it, in a started editor against the
// keyboard emulator: LIBRARIAN pressed in the main window's bank browser, the
// USER bank shown, two of its programs dropped on a category; the editor
// quit and started again finds them in the library. Moved back with Yes to
// 1030 and 1031 they stand in the keyboard and in the main window's
// browser; one deleted after the question is gone from both.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardForm.h"
#include "emulator/ObjectServer.h"
#include "emulator/ui/ModalRuns.h"
#include "model/ProgramImageFixture.h"
#include "support/GridRows.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/SpoolProgress.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/Prg_LIB.h"
#include "model/ObjProgramClass.h"
#include "main/ui/BankCont.h"

#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <memory>

namespace librarian_road {

using namespace e2e;

constexpr int ProgramObject = 138;
constexpr int Piano = 1;
constexpr int Organ = 4;

ProgramImageFixture::Program program(const QByteArray& name, int category, int layers)
{
    ProgramImageFixture::Options options;
    options.layers = layers;
    return ProgramImageFixture::named(ProgramImageFixture::build(options), name, category);
}

std::unique_ptr<QMimeData> dragOf(const char* kind)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QvsGridControl::DragMimeType(), QByteArray(kind));
    return data;
}

std::vector<std::string> browserRows() { return GridRows(*KMAIN::existing()->BankCnt->PRGGrid); }

bool browserLists(const std::string& name)
{
    const std::vector<std::string> rows = browserRows();
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(name) != std::string::npos; });
}

class LibrarianRoad : public EmulatedKeyboard {
protected:
    void SetUp() override
    {
        emulator.putProgram(1025, piano.name, rt9emu::keyboardForm(piano));
        emulator.putProgram(1026, organ.name, rt9emu::keyboardForm(organ));
        SpoolProgress::install();
        // Each store's progress window as the desktop runs it: until the
        // queue closes it.
        dialogs.onModal = emulator_testing::runUntilClosed;
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
        SpoolProgress::uninstall();
    }

    // Start-up, then the editor's store holding the keyboard's user
    // programs as a reception leaves it.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        for (int number : {1025, 1026})
            Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA = emulator.objects().get(ProgramObject, number);
    }

    // LIBRARIAN pressed in the bank browser.
    Prg_LIB& openLibrarian()
    {
        QTest::mouseClick(KMAIN::existing()->BankCnt->mButLIB, Qt::LeftButton);
        settle();
        EXPECT_TRUE(Prg_LIB::existing() && Prg_LIB::existing()->isVisible()) << "LIBRARIAN opens the librarian";
        return *Prg_LIB::existing();
    }

    const ProgramImageFixture::Program piano = program("Road Piano", Piano, 2);
    const ProgramImageFixture::Program organ = program("Road Organ", Organ, 1);
};

TEST_F(LibrarianRoad, ProgramsKeptInTheLibraryComeBackIntoTheKeyboardAndOneIsDeletedThere)
{
    ASSERT_NO_FATAL_FAILURE(start());
    {
        Prg_LIB& librarian = openLibrarian();
        librarian.ButBankF_Click();
        ASSERT_EQ(librarian.LibCur_objBank, 1);
        ASSERT_EQ(librarian.PRGGrid->ValueOfRow(0), 1025);
        // Rows 1025 and 1026 selected and dragged onto the PIANO category.
        librarian.PRGGrid->setRow(0);
        librarian.PRGGrid->RowSel = 1;
        librarian.CatN_DropObject(Piano, *dragOf(Prg_LIB::BankKind));
        EXPECT_EQ(librarian.CatNu[Piano]->text(), QStringLiteral("(2)"));
        librarian.close();
        settle();
    }
    ASSERT_NO_FATAL_FAILURE(quitEditor());
    ASSERT_FALSE(folders.readPref(QLatin1String(Lib_Prg_Module::LibraryFileName)).isEmpty())
        << "the library is written at quit";
    endProcess();

    ASSERT_NO_FATAL_FAILURE(start());
    Prg_LIB& librarian = openLibrarian();
    librarian.CatN_MouseDown(Piano);
    ASSERT_EQ(librarian.CatNu[Piano]->text(), QStringLiteral("(2)")) << "the library survives the restart";
    ASSERT_EQ(librarian.LIBGrid->getRows(), 2);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[Piano][0].DATA.mid(31), piano.image.mid(31));
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[Piano][1].DATA.mid(31), organ.image.mid(31));

    // Both library rows selected and written from 1030 on, answered Yes.
    // The row of 1030, empty in the editor and never read, pressed: it is
    // the channel's program, and the main window names what the keyboard
    // then plays there, as not the editor's copy.
    librarian.ButBankF_Click();
    librarian.PRGGrid->setRow(1030 - 1025);
    librarian.PRGGrid_ValueChanged(1030, 1);
    settle();
    LCDClass& display = *KMAIN::existing()->BankCnt->LCD_prg;
    ASSERT_EQ(display.Caption[0], "1030   Program 1030 *");
    librarian.LIBGrid->setRow(0);
    librarian.LIBGrid->RowSel = 1;
    dialogs.answers = {Dialogs::Yes};
    librarian.MoveToBankBut->Click();
    settle();
    // The main window's display shows the program moved in.
    EXPECT_EQ(display.Caption[0], "1030   Road Piano");
    EXPECT_EQ(display.Caption[3], "Layers: 2");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    // The library copies carry the category they were filed under.
    QByteArray pianoFiled = piano.image;
    pianoFiled[30] = char(Piano);
    QByteArray organFiled = organ.image;
    organFiled[30] = char(Piano);
    EXPECT_EQ(emulator.objects().get(ProgramObject, 1030), pianoFiled);
    EXPECT_EQ(emulator.objects().get(ProgramObject, 1031), organFiled);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1031].DATA, organFiled);
    EXPECT_TRUE(waitFor([] { return browserLists("Road Organ") && browserRows().size() > 0; }));

    // 1031 deleted from the bank grid's pop-up menu, after the question.
    librarian.PRGGrid->setRow(1031 - 1025);
    librarian.PRGGrid->RowSel = librarian.PRGGrid->Row;
    QStringList entries;
    {
        ScriptedMenu look(-1);
        librarian.PRGGrid_Pop(1031, 1, 10, 10);
        entries = look.shown;
    }
    const int deleteEntry = int(entries.indexOf(QStringLiteral("Delete 1031 Road Organ")));
    ASSERT_GE(deleteEntry, 0) << entries.join('|').toStdString();
    ScriptedMenu menu(deleteEntry);
    dialogs.answers = {Dialogs::Yes};
    librarian.PRGGrid_Pop(1031, 1, 10, 10);
    EXPECT_EQ(dialogs.asked.mid(1), (QStringList{"Write/Replace Programs:  ...  in the Bank? Yes: store in the "
                                                 "keyboard as well; No: change only the editor's bank.",
                                                 "Delete Program: 1031   Road Organ?"}))
        << "after the exit question, the move and the delete each asked once";
    EXPECT_TRUE(waitFor([] { return Declaration_Module::NQ4OBJ->Program[1031].DATA.isEmpty(); }));
    EXPECT_FALSE(emulator.objects().has(ProgramObject, 1031));
    EXPECT_EQ(librarian.PRGGrid_GetCaption(1031, 1), QString());
    EXPECT_EQ(emulator.objects().get(ProgramObject, 1030), pianoFiled) << "the other one stays";
}

// The saved library met at the librarian's opening and the quit after it,
// with no edit between: a whole file stays byte for byte; a damaged,
// truncated or foreign one is told once and never written over.
TEST_F(LibrarianRoad, ASavedLibraryOpenedAndLeftIsNeverWrittenAtQuit)
{
    ObjProgramClass kept;
    kept.DATA = piano.image;
    ObjProgramClass other;
    other.DATA = organ.image;
    const QByteArray whole = kept.Format_LIB(0) + other.Format_LIB(1);
    QByteArray damaged = whole;
    damaged.replace(damaged.indexOf("NQ4Pr_Lib>00001"), 4, "XXXX");
    const struct {
        const char* name;
        QByteArray file;
        bool told;
    } cases[] = {
        {"whole", whole, false},
        {"a record damaged", damaged, true},
        {"truncated", whole.left(whole.size() - 40), true},
        {"foreign", QByteArray("<html>") + QByteArray(300, 'x'), true},
    };
    for (const auto& c : cases) {
        folders.writePref(QLatin1String(Lib_Prg_Module::LibraryFileName), c.file);
        dialogs.messages.clear();
        ASSERT_NO_FATAL_FAILURE(start());
        openLibrarian().close();
        settle();
        ASSERT_NO_FATAL_FAILURE(quitEditor());
        EXPECT_EQ(folders.readPref(QLatin1String(Lib_Prg_Module::LibraryFileName)), c.file) << c.name;
        EXPECT_EQ(dialogs.messages.size(), c.told ? 1 : 0) << c.name << ": " << dialogs.messages.join('|').toStdString();
        endProcess();
    }
}

} // namespace librarian_road
