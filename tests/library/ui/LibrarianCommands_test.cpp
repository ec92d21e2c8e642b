// The librarian window's commands as its menus run them: the Paste items
// following the one copy list, codes outside the table, Select All past the
// dispatcher, Exit closing the librarian alone, the program bank import and
// the user bank load and save, and the windows the MIDI, Options and Help
// menus open.
#include "model/ProgramImageFixture.h"
#include "model/ProgramRefsFixture.h"
#include "support/KeyboardPorts.h"
#include "support/BarCommands.h"
#include "support/FileBytes.h"
#include "support/LibraryEntries.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/ui/App.h"
#include "device/Model_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/RenameContainer.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/MenuBank.h"
#include "library/ui/Prg_LIB.h"
#include "library/ui/ProgProp.h"
#include "controls/ui/LCDClass.h"
#include "main/ui/KMAIN.h"
#include "model/NQ4Class.h"
#include "performance/ui/VPiano.h"
#include "support/TopLevelWindows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

// A program image laid out whole, so that a record gives it back, named for
// its seed, with its main category at byte 30.
QByteArray seededImage(int seed, int category)
{
    // The category passed here is the one a sorted import files the program under, so a test
    // decides the target category through this argument. The name differs by seed, and comparing
    // whole images therefore also shows which program landed where.
    return ProgramImageFixture::named(ProgramImageFixture::oneLayer(), QByteArray("Prog") + TaggedText::Number4(seed),
                                      category)
        .image;
}

// Builds the text of a bank file: the opening tag as given, one record per program, then the
// closing tag as given. The map yields its entries in ascending number whatever order the caller
// lists them in, and a number can't occur twice.
QByteArray records(const QByteArray& open, const std::map<int, QByteArray>& images, const QByteArray& close)
{
    QByteArray text = open;
    for (const auto& [number, image] : images) {
        // A new object per record, so nothing of one program carries over into the next; the
        // number in the record comes from the map key, not from the image.
        ObjProgramClass program;
        program.DATA = image;
        text += program.Format_PRG(number);
    }
    return text + close;
}

// Compared whole with what the dialogs recorded, so a change of a single character in the wording
// fails the import tests.
const QString SortQuestion = QStringLiteral("Sort bank programs into corresponding library categories?");

// Every test here starts with the librarian open and reached through window. Questions, messages
// and file choices go through the dialogs object: a test sets the answers or the chosen path
// first, runs the command, then reads back what was recorded.
class LibrarianCommands : public ShellFixture {
protected:
    void SetUp() override
    {
        // The editor is started before the window is created, and the pointer is fetched after
        // Show_Me has made it. A failed assertion here makes GoogleTest skip the test body, so the
        // tests may use window without a check of their own.
        startUp();
        Prg_LIB::instance().Show_Me();
        window = Prg_LIB::existing();
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        // Tests leave other windows open besides the librarian, such as the piano or the MIDI
        // setup, so whatever is visible is closed, and the closed ones are dropped afterwards.
        TopLevelWindows::CloseEach([](const QWidget& widget) { return widget.isVisible(); });
        TopLevelWindows::DropClosed();
    }

    // Triggers a bar item by its binding name. The result says that the item exists, not that its
    // handler did anything: trigger() returns nothing, hence the comma expression, and a disabled
    // action ignores it. A missing item fails the test and gives false.
    static bool choose(const char* item)
    {
        QAction* action = MenuBank::shared().Item(QLatin1String(item));
        EXPECT_NE(action, nullptr) << item;
        return action && (action->trigger(), true);
    }
    // Both Paste items' enabled states, which always agree.
    bool pasteEnabled() const
    {
        // The bank item is read first and the library item held against it, so each call also
        // checks that the two have not drifted apart.
        const bool bank = window->mnuBankPaste()->isEnabled();
        EXPECT_EQ(window->mnuLibPaste()->isEnabled(), bank);
        return bank;
    }
    // Writes a file for a command to read and returns its path, ready to be set as
    // dialogs.chosenPath.
    QString file(const char* name, const QByteArray& text) const
    {
        // The name is appended without a separator, so appDir() has to end with one for the file
        // to land inside that folder.
        const QString path = folders.appDir() + QLatin1String(name);
        EXPECT_TRUE(MacModule::Save_File(path, text));
        return path;
    }

    // Turns null by itself when the window is deleted. The Exit test relies on this to see the
    // window go, and the test of all bar items to know when it must open a new one.
    QPointer<Prg_LIB> window;
    RecordingBrowser browser;
};

// Runs nine codes through both dispatchers with a filled and an empty copy list, 36 calls in all,
// and checks the Paste items after each call.
TEST_F(LibrarianCommands, ThePasteItemsFollowTheCopyListAfterEveryCode)
{
    EXPECT_FALSE(pasteEnabled()) << "a new window starts with an empty copy list";
    // Codes of the table and codes outside it alike end with the Paste
    // items set from the copy list; the copy list itself is the grids'.
    const int codes[] = {0, 2, 4, 13, 16, 18, 99, 100, -1};
    // Count 1 comes before count 0, and the window starts with Paste disabled, so each call has to
    // flip the items: on for 1, off for 0, on again for the next pass. A code that skipped the
    // refresh would leave the state of the call before it and fail.
    for (int code : codes) {
        for (bool lib : {false, true}) {
            for (int count : {1, 0}) {
                window->LIB_COPY_COUNT = count;
                lib ? window->MenuFunctions_Lib(code, 0) : window->MenuFunctions_Bank(code, 0);
                EXPECT_EQ(pasteEnabled(), count == 1) << "code " << code << (lib ? " library" : " bank");
                // The count is set by hand without any programs behind it, so this also shows that
                // none of these codes rebuilds or empties the copy list.
                EXPECT_EQ(window->LIB_COPY_COUNT, count) << "code " << code;
            }
        }
    }
    // Win_Lib drops to 0 when the librarian closes, as the Exit test checks, so 1 means that none
    // of the codes closed the window.
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 1);
}

TEST_F(LibrarianCommands, SelectAllByMenuLeavesThePasteItemsAsTheyWere)
{
    // This test files no library programs, so the library grid is given three rows by hand;
    // otherwise Select All would have nothing to select there.
    window->LIBGrid->Rows = 3;
    window->activateWindow();
    // Shortcuts are matched against the active window, so the key presses below would reach no
    // menu item before activation has finished.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Cmd+A is the bank's Select All, Cmd+Shift+A the library's.
    struct {
        // On macOS Qt reports the Command key as ControlModifier, which is why the Cmd shortcuts
        // are written with it here.
        Qt::KeyboardModifiers keys;
        QvsGridControl* selected;
        QvsGridControl* other;
    } rows[] = {{Qt::ControlModifier, window->PRGGrid, window->LIBGrid},
                {Qt::ControlModifier | Qt::ShiftModifier, window->LIBGrid, window->PRGGrid}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selected->objectName().toStdString());
        // Both grids start with one selected row. After the key press the chosen grid must have
        // all its rows selected and the other still exactly one, which shows that the shortcut
        // reached the right grid and no other.
        window->PRGGrid->setRow(1);
        window->LIBGrid->setRow(1);
        // The order makes the Paste items stale on purpose: they are refreshed while the count is
        // 0, then the count becomes 1 without a refresh. Any UpdateMenus run by the menu's Select
        // All would enable them, so their staying disabled proves that none ran.
        window->LIB_COPY_COUNT = 0;
        window->UpdateMenus();
        window->LIB_COPY_COUNT = 1;
        QTest::keyClick(window, Qt::Key_A, row.keys);
        EXPECT_EQ(int(row.selected->Selected().size()), row.selected->getRows());
        EXPECT_EQ(row.other->Selected().size(), 1u);
        EXPECT_FALSE(pasteEnabled()) << "the menu's Select All runs no UpdateMenus";
    }
    // Through a pop-up menu's code 13 the dispatcher runs it.
    window->MenuFunctions_Lib(Prg_LIB::CodeSelectAll, 0);
    // The count is still 1 from the last pass of the loop, so the refresh at the end of the
    // dispatcher now enables both items.
    EXPECT_TRUE(pasteEnabled());
}

TEST_F(LibrarianCommands, ThePropertyCodeShowsTheProgramItsArgNames)
{
    // Of the bank programs asked for below, only 1030 is given data; 1031 stands for an empty
    // slot.
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image({.name = "Bank Grand"});
    // The library's arg counts rows of the current category, so this has to be the category the
    // two programs are appended to.
    Lib_Prg_Module::Cur_LPrgCat = 4;
    for (const char* name : {"Lib Organ", "Lib Pipes"})
        Lib_Prg_Module::AppendImage(ProgramRefsFixture::image({.name = name, .catM = 4}), 4);
    QStringList shown;
    // Called with each modal window as it opens. The cast ignores anything but the property
    // dialog; its contents are noted first, then reject() closes it so that the command can come
    // to its end without a user.
    dialogs.onModal = [&shown](QObject* modal) {
        if (auto* properties = qobject_cast<ProgProp*>(modal)) {
            // Joins the checked number and the first caption. For the bank "1030 1030   Bank
            // Grand" splits into 1030 and the caption "1030   Bank Grand"; for the library the
            // number is 0 and the caption is the bare name.
            shown << QString::number(properties->LAstChecked) + QStringLiteral(" ") + properties->LCD->Caption[0];
            properties->reject();
        }
    };
    // The bank's arg is a program number, the library's a grid row from 1;
    // an empty program, or an arg naming none, shows nothing.
    const struct {
        // The library category holds two programs, so args 1 and 2 name them, while 0 and 3 lie
        // just outside on either side.
        bool lib;
        int arg;
        QString shown;
    } rows[] = {
        {false, 1030, "1030 1030   Bank Grand"}, {false, 1031, ""}, {false, -1, ""}, {false, 3001, ""},
        {true, 1, "0 Lib Organ"}, {true, 2, "0 Lib Pipes"}, {true, 0, ""}, {true, 3, ""},
    };
    for (const auto& row : rows) {
        // Emptied for each row, so that a row expected to show nothing can't pass or fail on the
        // dialog of the row before.
        shown.clear();
        row.lib ? window->MenuFunctions_Lib(Prg_LIB::CodeProperty, row.arg)
                : window->MenuFunctions_Bank(Prg_LIB::CodeProperty, row.arg);
        EXPECT_EQ(shown, row.shown.isEmpty() ? QStringList() : QStringList{row.shown})
            << (row.lib ? "library row " : "bank program ") << row.arg;
    }
}

TEST_F(LibrarianCommands, ExitClosesTheLibrarianAlone)
{
    // The main window is opened as well, so that there is something Exit could wrongly take down
    // along with the librarian.
    KMAIN::showMe();
    window->activateWindow();
    choose("FileQuit");
    // A window given to deleteLater exists until its DeferredDelete event is delivered, and no
    // event loop is running to do that here. Sending those events now lets the QPointer turn null
    // before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 0);
    ASSERT_NE(KMAIN::existing(), nullptr);
    EXPECT_TRUE(KMAIN::existing()->isVisible());
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "no quit question";
}

TEST_F(LibrarianCommands, TheImportTakesAProgramBankFileIntoTheLibrary)
{
    // The current category is 4, while the programs in the file belong to 2 and 9, so a sorted
    // import can be told from one that files everything under the shown category.
    Lib_Prg_Module::Cur_LPrgCat = 4;
    Lib_Prg_Module::AppendImage(seededImage(1, 4), 4);
    const QList<std::pair<int, QByteArray>> before = libraryEntries();

    // Cancelled in the dialog: nothing changes, no question.
    dialogs.chosenPath.clear();
    // The handler is called directly so that its result can be read: false when the file dialog is
    // cancelled, true once a file was chosen, even one that holds no bank.
    EXPECT_FALSE(window->_mnuLibImportFromFile_Action());
    EXPECT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(libraryEntries(), before);
    // Appending a program does not set this flag, so its turning true further down is the doing of
    // the import.
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);

    // Chosen, with OK: each program into its own category, the library now
    // the working one. The question offers OK and Cancel, Cancel by default.
    dialogs.chosenPath = file("bank.t_pb", records("Prog*Bank>000", {{1, seededImage(2, 2)}, {2, seededImage(3, 9)}},
                                                    "<Prog*Bank"));
    // The confirming answer is Dialogs::Yes even though the question shows OK and Cancel.
    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(choose("mnuLibImportFromFile"));
    EXPECT_EQ(dialogs.asked, QStringList{SortQuestion});
    EXPECT_EQ(dialogs.buttons, QList<Dialogs::Buttons>{Dialogs::Buttons::OkCancel});
    EXPECT_EQ(dialogs.defaults, QList<Dialogs::Answer>{Dialogs::Cancel});
    // Pairs of category and image in ascending category. Seeds 2 and 3 went to 2 and 9 by their
    // own category byte, and seed 1, in the library beforehand, is still there: an import adds and
    // does not replace.
    const QList<std::pair<int, QByteArray>> imported{
        {2, seededImage(2, 2)}, {4, seededImage(1, 4)}, {9, seededImage(3, 9)}};
    EXPECT_EQ(libraryEntries(), imported);
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);

    // A file that holds no program bank takes nothing and says so.
    Lib_Prg_Module::LIB_PRG_On = false;
    // Only the questions are cleared. The messages are not, so the comparison with the single text
    // below also proves that the cancelled and the successful import showed none.
    dialogs.asked.clear();
    dialogs.chosenPath = file("other.t_pb", "no bank in here, only text long enough to be a file");
    EXPECT_TRUE(window->_mnuLibImportFromFile_Action());
    EXPECT_EQ(libraryEntries(), imported);
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(NQ4_File_Module::NoProgramBankText)});
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

// A file far larger than any program bank is refused by its size before a
// byte of it is read: one message saying so and why, no question, the
// library as it was.
TEST_F(LibrarianCommands, AFileTooLargeToBeABankIsRefusedBeforeItIsRead)
{
    Lib_Prg_Module::AppendImage(seededImage(1, 4), 4);
    const QList<std::pair<int, QByteArray>> before = libraryEntries();
    // The folder removes itself and the huge file when the test ends, also when an assertion
    // leaves the test early.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString huge = folder.filePath(QStringLiteral("huge.t_pb"));
    {
        // The inner block closes the file before the import opens it. Its size is 300 MB, or
        // 314572800 bytes, against the limit of 256 MB, or 268435456.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(300) * 1024 * 1024)); // sparse: takes no room on disk
    }
    dialogs.chosenPath = huge;
    dialogs.messages.clear();
    EXPECT_TRUE(choose("mnuLibImportFromFile"));
    // The message gives the absolute path with the platform's separators, so the expected text
    // converts the path in the same way before comparing.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The file \"%1\" could not be read: it is larger than 256 "
                                                           "MB, more than any file of the editor holds. Nothing was "
                                                           "loaded.")
                                                .arg(QDir::toNativeSeparators(QFileInfo(huge).absoluteFilePath()))});
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(HLQ_FileM_Module::FILEMANData.isEmpty()) << "not a byte was read";
    EXPECT_EQ(libraryEntries(), before);
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
}

TEST_F(LibrarianCommands, TheImportReadsBackTheUserBankTheEditorSaved)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    // 1025 and 2048 are the first and last numbers of the user bank, so a save or an import that
    // missed either end by one would lose a program here.
    store.ProgramsToWrite()[1025].CopyFrom(seededImage(7, 2));
    store.ProgramsToWrite()[2048].CopyFrom(seededImage(8, 9));
    window->Bank_DisplayAllx(1);
    dialogs.chosenPath = folders.appDir() + QStringLiteral("saved user bank.t_pb");
    ASSERT_TRUE(choose("mnuBankSaveUserBank"));
    // The saved path is checked as part of the message, and the messages are cleared after it so
    // that the empty list at the end speaks for the import alone.
    EXPECT_EQ(dialogs.messages, QStringList{"RT9 Program Bank saved!\n" + dialogs.chosenPath});
    dialogs.messages.clear();

    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(choose("mnuLibImportFromFile"));
    EXPECT_EQ(dialogs.asked, QStringList{SortQuestion});
    // Two entries come back although the bank spans 1024 numbers: its empty slots add nothing to
    // the library.
    EXPECT_EQ(libraryEntries(), (QList<std::pair<int, QByteArray>>{{2, seededImage(7, 2)}, {9, seededImage(8, 9)}}));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// PATCH holds pointers to the programs the window shows. For the user bank they must point at the
// window's own copies, for the ROM bank at the store's programs, and the test tells the two apart
// by comparing addresses as well as contents.
TEST_F(LibrarianCommands, TheUserBankLoadLeavesTheWindowCopiesOfTheShownBank)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    window->Bank_DisplayAllx(1);
    const QByteArray loaded = seededImage(5, 3);
    dialogs.chosenPath = file("user.t_pb", records("ProgUBank>000", {{1030, loaded}}, "<ProgUBank000"));
    dialogs.answers = {Dialogs::No}; // no transmit
    ASSERT_TRUE(choose("mnuBankLoadUserBank"));
    // The program goes to the number carried by its record, 1030, although it is the first and
    // only record of the file.
    EXPECT_EQ(store.Program[1030].DATA, loaded);
    // The first number, the loaded one and the last: a different address with equal data means a
    // copy, also for slots the file did not fill.
    for (int n : {1025, 1030, 2048}) {
        ASSERT_NE(window->PATCH[n], &store.Program[n]) << n;
        EXPECT_EQ(window->PATCH[n]->DATA, store.Program[n].DATA) << n;
    }
    EXPECT_EQ(window->PATCH[1024], &store.Program[1024]) << "the ROM bank stays the store's";
    // Copies: a later change of the store is not theirs.
    store.ProgramsToWrite()[1030].CopyFrom(seededImage(6, 3));
    // The store now holds seed 6 while the window still shows seed 5, which a pointer into the
    // store could not do.
    EXPECT_EQ(window->PATCH[1030]->DATA, loaded);
    EXPECT_EQ(window->LibCur_objBank, 1);

    // Cancelled in the dialog, the shown bank still becomes copies afresh.
    dialogs.chosenPath.clear();
    // The result is ignored, since what matters is the state afterwards: the shown copies now
    // carry seed 6, which had been in the store alone until this command ran.
    choose("mnuBankLoadUserBank");
    EXPECT_EQ(window->PATCH[1030]->DATA, seededImage(6, 3));
    EXPECT_NE(window->PATCH[1030], &store.Program[1030]);
}

TEST_F(LibrarianCommands, TheUserBankSaveProposesTheUserBanksName)
{
    window->Bank_DisplayAllx(1);
    // An empty path makes the file dialog count as cancelled. The proposed name is recorded when
    // the dialog opens, so nothing has to be saved to check it.
    dialogs.chosenPath.clear();
    choose("mnuBankSaveUserBank");
    EXPECT_EQ(dialogs.proposedNames, QStringList{"USER Bank 1"});
}

TEST_F(LibrarianCommands, MidiOptionsAndHelpOpenTheirWindows)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // "MIDI Setup" by its shortcut, though the binding is MIDIMIDISetup.
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    // The setup window is looked up by object name among the top-level widgets. It stays null if
    // the shortcut opened nothing, and the assertion then stops the test before the pointer is
    // used.
    QWidget* setup = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "MIDI_IO")
            setup = w;
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());

    choose("OptionsPiano");
    ASSERT_NE(VPiano::existing(), nullptr);
    EXPECT_TRUE(VPiano::existing()->isVisible());

    choose("HelpHelpOnLine");
    EXPECT_EQ(browser.opened, QStringList{"https://rt9-editor.example/"});
}

// Every item of the librarian's bar, chosen on the open window as a user
// chooses it, does its own work there: each row checks what the user sees
// or what reaches the keyboard, a file or a dialog, so an item bound to the
// wrong handler, or to none, fails its row.
TEST_F(LibrarianCommands, EveryItemOfTheBarActsOnTheWindowItServes)
{
    // Whole programs, so that an edit can send them; distinct names and
    // categories, so that a row shows which program an item took.
    const auto image = [](const QByteArray& name, int category) {
        return ProgramImageFixture::named(ProgramImageFixture::oneLayer(), name, category).image;
    };
    // Grand and Organ go into the bank, A, B and C into library category 2. The program to paste
    // belongs to category 7, so finding it under 2 shows that the paste went by the shown category
    // and not by its own.
    const QByteArray grand = image("Grand", 2), organ = image("Organ", 4);
    const QByteArray a = image("A", 2), b = image("B", 2), c = image("C", 2), pasted = image("Pasted", 7);
    Model_Module::SetRT9();
    // Without open ports an edit would leave nothing in midi.sent(), from which the two Edit rows
    // are judged.
    ASSERT_TRUE(keyboard_ports::Open(midi));
    const auto names = [](int category) {
        QStringList shown;
        for (const ObjProgramClass& entry : Lib_Prg_Module::LIB_PRG[category])
            shown << entry.DisplayName();
        return shown;
    };
    // Counts the sent messages that start with 0xF0, have 2 at byte 5 and the channel at byte 8.
    // The size is tested first because byte 8 needs at least nine bytes, and the cast is needed
    // where char is signed, as 0xF0 would then compare as -16.
    const auto programDumps = [this](int channel) {
        int dumps = 0;
        for (const QByteArray& m : midi.sent())
            dumps += m.size() > 8 && quint8(m[0]) == 0xF0 && m[5] == 2 && m[8] == char(channel);
        return dumps;
    };
    const auto shownWindow = [](const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return true;
        return false;
    };
    QStringList modal;
    // Each row gives an item's binding name, a step that sets up what the item needs, and a check
    // of its effect. The checks count on the state laid out by the before lambda further down, not
    // on what an earlier row left.
    const std::vector<BarRow> rows = {
        {"mnuBankCopy", [] {},
         [&] {
             // Grid row 0 is program 1025, so the selected rows 1 to 4 are 1026 to 1029. Only 1026
             // and 1029 hold a program, and the empty slots between them are not copied.
             ASSERT_EQ(window->LIB_COPY_COUNT, 2) << "the two programs of the selected rows";
             EXPECT_EQ(window->LIB_COPY[0].DATA, grand);
             EXPECT_EQ(window->LIB_COPY[1].DATA, organ);
         }},
        {"mnuBankPaste",
         [&] {
             // The list, its count and the menu state are separate, so all three are set: with the
             // Paste item still disabled, choosing it would do nothing. Row 5 is the empty program
             // 1030, and the answer No ends the paste at its question.
             window->LIB_COPY = {programOf(pasted)};
             window->LIB_COPY_COUNT = 1;
             window->UpdateMenus();
             window->PRGGrid->Row = window->PRGGrid->RowSel = 5;
             dialogs.answers = {Dialogs::No};
         },
         [&] {
             ASSERT_EQ(dialogs.asked.size(), 1);
             EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("Write/Replace Program:"))) << dialogs.asked[0].toStdString();
         }},
        {"mnuBankRename", [] {},
         [&] {
             EXPECT_TRUE(window->RenameCon->isVisible());
             EXPECT_EQ(window->RenameCon->TypeX, QStringLiteral("Bank"));
             // The first selected row, 1, counted from 1025.
             EXPECT_EQ(window->RenameCon->PatchNum, 1026);
         }},
        {"mnuBankSelectAll", [] {},
         [&] { EXPECT_EQ(std::pair(window->PRGGrid->Row, window->PRGGrid->RowSel), std::pair(0, window->PRGGrid->getRows() - 1)); }},
        {"mnuBankDelete", [&] { dialogs.answers = {Dialogs::Cancel}; },
         [&] {
             ASSERT_EQ(dialogs.asked.size(), 1);
             EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("Delete "))) << dialogs.asked[0].toStdString();
             // The question must come before the program is touched, so after Cancel the data is
             // unchanged.
             EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1026].DATA, grand) << "cancelled";
         }},
        {"mnuBankEdit", [] { Declaration_Module::CUR_CHANNEL = 6; }, [&] { EXPECT_GE(programDumps(6), 1); }},
        {"mnuBankLoadUserBank", [&] { dialogs.chosenPath.clear(); },
         [&] {
             ASSERT_EQ(dialogs.fileDialogs.size(), 1);
             EXPECT_TRUE(dialogs.fileDialogs[0].startsWith(QStringLiteral("Load RT9 Program Bank"))) << dialogs.fileDialogs[0].toStdString();
         }},
        {"mnuBankSaveUserBank", [&] { dialogs.chosenPath.clear(); },
         [&] { EXPECT_EQ(dialogs.proposedNames, QStringList{"USER Bank 1"}); }},
        {"mnuLibCopy", [] {},
         [&] {
             ASSERT_EQ(window->LIB_COPY_COUNT, 2);
             EXPECT_EQ(window->LIB_COPY[0].DATA, a);
             EXPECT_EQ(window->LIB_COPY[1].DATA, b);
             EXPECT_EQ(names(2).size(), 3) << "a copy takes nothing away";
         }},
        {"mnuLibPaste",
         [&] {
             window->LIB_COPY = {programOf(pasted)};
             window->LIB_COPY_COUNT = 1;
             window->UpdateMenus();
         },
         [&] { EXPECT_EQ(names(2).size(), 4) << "the copy is filed under the shown category"; }},
        {"mnuLibCut", [] {},
         [&] {
             // Cut and Delete leave the same library behind, C alone. The copy list tells them
             // apart: two programs after Cut, none after Delete.
             EXPECT_EQ(window->LIB_COPY_COUNT, 2);
             ASSERT_EQ(Lib_Prg_Module::LIB_PRG[2].size(), 1);
             EXPECT_EQ(Lib_Prg_Module::LIB_PRG[2][0].DATA, c);
         }},
        {"mnuLibDelete", [] {},
         [&] {
             EXPECT_EQ(window->LIB_COPY_COUNT, 0) << "nothing copied";
             ASSERT_EQ(Lib_Prg_Module::LIB_PRG[2].size(), 1);
             EXPECT_EQ(Lib_Prg_Module::LIB_PRG[2][0].DATA, c);
         }},
        {"mnuLibSelectAll", [] {},
         [&] { EXPECT_EQ(std::pair(window->LIBGrid->Row, window->LIBGrid->RowSel), std::pair(0, 2)); }},
        {"mnuLibEdit", [] { Declaration_Module::CUR_CHANNEL = 4; }, [&] { EXPECT_GE(programDumps(4), 1); }},
        {"mnuLibRename", [] {},
         [&] {
             EXPECT_TRUE(window->RenameCon->isVisible());
             EXPECT_NE(window->RenameCon->TypeX, QStringLiteral("Bank"));
             EXPECT_EQ(window->RenameCon->nText, programOf(a).DisplayName());
         }},
        {"mnuLibNew", [&] { dialogs.answers = {Dialogs::No}; },
         [&] {
             // Answering No discards the library without saving and still goes on, so both
             // categories end up empty.
             EXPECT_EQ(dialogs.asked, QStringList{"Save changes to the library?"});
             EXPECT_TRUE(libraryEntries().isEmpty());
         }},
        {"mnuLibClearCat", [] {},
         [&] {
             EXPECT_TRUE(Lib_Prg_Module::LIB_PRG[2].isEmpty());
             EXPECT_EQ(libraryEntries().size(), 1) << "the other category keeps its program";
         }},
        {"mnuLibLoad",
         [&] {
             // The four programs laid out beforehand stay and the two of the file join them, which
             // makes six.
             dialogs.chosenPath = file("loaded.tprl", programOf(pasted).Format_LIB(0) + programOf(organ).Format_LIB(1));
         },
         [&] { EXPECT_EQ(libraryEntries().size(), 6) << "both programs of the file are added"; }},
        {"mnuLibSave", [&] { dialogs.chosenPath = folders.appDir() + QStringLiteral("saved"); },
         [&] {
             // The chosen path has no ending, and the file is found with .tprl added. Its bytes
             // must equal what the library collects as its own file text.
             EXPECT_EQ(FileBytes::read(folders.appDir() + QStringLiteral("saved.tprl")),
                       Lib_Prg_Module::F_Collect_Library_Program());
             EXPECT_EQ(dialogs.messages,
                       QStringList{"RT9 Program Library saved!\n" + folders.appDir() + QStringLiteral("saved.tprl")});
         }},
        {"mnuLibLoadFromBank", [&] { dialogs.answers = {Dialogs::Cancel}; },
         [&] { EXPECT_EQ(names(2).size(), 5) << "the bank's two programs under the shown category"; }},
        {"mnuLibImportFromFile",
         [&] {
             dialogs.chosenPath = file("bank.t_pb", records("Prog*Bank>000", {{1, pasted}}, "<Prog*Bank"));
             dialogs.answers = {Dialogs::Cancel};
         },
         [&] { EXPECT_EQ(names(2).size(), 4) << "the file's program under the shown category"; }},
        {"MidiReceiveUserBank", [] {}, [&] { EXPECT_EQ(modal, QStringList{"M_REC"}); }},
        {"MidiTransmitUserBank", [] {}, [&] { EXPECT_EQ(modal, QStringList{"M_TRN"}); }},
        {"MIDIMidiSetup", [] {}, [&] { EXPECT_TRUE(shownWindow("MIDI_IO")); }},
        {"OptionsPiano", [] {}, [&] { EXPECT_TRUE(VPiano::existing() && VPiano::existing()->isVisible()); }},
        {"HelpHelpOnLine", [] {}, [&] { EXPECT_EQ(browser.opened, QStringList{"https://rt9-editor.example/"}); }},
        {"FileQuit", [] {}, [&] { EXPECT_FALSE(window && window->isVisible()); }},
    };
    // Lays out one and the same start for every row, so that the counts in the checks hold
    // whichever item ran before.
    const auto before = [&] {
        if (!window) {
            Prg_LIB::instance().Show_Me();
            window = Prg_LIB::existing();
        }
        ASSERT_TRUE(window);
        // An edit hides the librarian, so the window may still exist and yet be out of sight.
        window->show();
        Lib_Prg_Module::Reset();
        for (const QByteArray& image : {a, b, c})
            Lib_Prg_Module::AppendCopy(programOf(image), 2);
        Lib_Prg_Module::AppendCopy(programOf(seededImage(4, 5)), 5);
        Lib_Prg_Module::LIB_PRG_On = true;
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        // The whole user bank is emptied first, so that whatever a paste or an edit wrote can't
        // turn up among the copied programs.
        for (int n = 1025; n <= 2048; ++n)
            store.ProgramsToWrite()[n].DATA.clear();
        store.ProgramsToWrite()[1026].DATA = grand;
        store.ProgramsToWrite()[1029].DATA = organ;
        // The keyboard's own user bank, as read.
        for (int n = 1025; n <= 2048; ++n)
            store.MarkRead(TransferType::Program, n);
        // Shown after the store and the library are filled, since the window holds copies of the
        // user bank and would otherwise keep the programs of the row before.
        window->Bank_DisplayAllx(1);
        window->CatN_MouseDown(2);
        // Bank rows 1 to 4 take in both filled programs, and library rows 0 and 1 take in A and B
        // but leave C, so that a check can tell the selection from the whole category.
        window->PRGGrid->Row = 1;
        window->PRGGrid->RowSel = 4;
        window->LIBGrid->Row = 0;
        window->LIBGrid->RowSel = 1;
        window->LIB_COPY.clear();
        window->LIB_COPY_COUNT = 0;
        window->UpdateMenus();
        window->RenameCon->hide();
        // The checks compare whole lists or their sizes, so anything recorded by an earlier row
        // has to go. An empty chosenPath makes cancelling the outcome for rows that choose no
        // file.
        dialogs.asked.clear();
        dialogs.answers.clear();
        dialogs.messages.clear();
        dialogs.fileDialogs.clear();
        dialogs.proposedNames.clear();
        dialogs.chosenPath.clear();
        browser.opened.clear();
        modal.clear();
        midi.clearSent();
        // A window left open by an earlier row would let the row that should open it pass without
        // doing anything. The librarian and the main window are spared.
        TopLevelWindows::CloseEach([&](const QWidget& widget) {
            return &widget != window && widget.isVisible() && widget.objectName() != QLatin1String("KMAIN");
        });
        dialogs.onModal = [&modal](QObject* shown) { modal << shown->metaObject()->className(); };
    };
    // The last argument takes the handler away again, because it refers to the local list modal,
    // which is gone once the test returns.
    chooseEveryItem(MenuBank::shared(), rows, before, [&] { dialogs.onModal = nullptr; });
}

} // namespace
