// The librarian window's commands as its menus run them: the Paste items
// following the one copy list, codes outside the table, Select All past the
// dispatcher, Exit closing the librarian alone, the program bank import and
// the user bank load and save, and the windows the MIDI, Options and Help
// menus open.
#include "model/ProgramRefsFixture.h"
#include "support/LibraryEntries.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/ui/App.h"
#include "controls/ui/QvsGridControl.h"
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

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <map>

namespace {

// A program image long enough to be read back from a record, named for its
// seed, with its main category at byte 30.
QByteArray seededImage(int seed, int category)
{
    QByteArray data(400, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 13 + seed * 7) & 0xFF);
    data.replace(0, 8, QByteArray("Prog") + TaggedText::Number4(seed));
    data[30] = char(category);
    return data;
}

QByteArray records(const QByteArray& open, const std::map<int, QByteArray>& images, const QByteArray& close)
{
    QByteArray text = open;
    for (const auto& [number, image] : images) {
        ObjProgramClass program;
        program.DATA = image;
        text += program.Format_PRG(number);
    }
    return text + close;
}

const QString SortQuestion = QStringLiteral("Sort bank programs into corresponding library categories?");

class LibrarianCommands : public ShellFixture {
protected:
    void SetUp() override
    {
        startUp();
        App::setUrlOpener([this](const QString& address) { opened << address; });
        Prg_LIB::instance().Show_Me();
        window = Prg_LIB::existing();
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        App::setUrlOpener(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static bool choose(const char* item)
    {
        QAction* action = MenuBank::shared().Item(QLatin1String(item));
        EXPECT_NE(action, nullptr) << item;
        return action && (action->trigger(), true);
    }
    // Both Paste items' enabled states, which always agree.
    bool pasteEnabled() const
    {
        const bool bank = window->mnuBankPaste()->isEnabled();
        EXPECT_EQ(window->mnuLibPaste()->isEnabled(), bank);
        return bank;
    }
    QString file(const char* name, const QByteArray& text) const
    {
        const QString path = folders.appDir() + QLatin1String(name);
        EXPECT_TRUE(MacModule::Save_File(path, text));
        return path;
    }

    QPointer<Prg_LIB> window;
    QStringList opened;
};

TEST_F(LibrarianCommands, ThePasteItemsFollowTheCopyListAfterEveryCode)
{
    EXPECT_FALSE(pasteEnabled()) << "a new window starts with an empty copy list";
    // Codes of the table and codes outside it alike end with the Paste
    // items set from the copy list; the copy list itself is the grids'.
    const int codes[] = {0, 2, 4, 13, 16, 18, 99, 100, -1};
    for (int code : codes) {
        for (bool lib : {false, true}) {
            for (int count : {1, 0}) {
                window->LIB_COPY_COUNT = count;
                lib ? window->MenuFunctions_Lib(code, 0) : window->MenuFunctions_Bank(code, 0);
                EXPECT_EQ(pasteEnabled(), count == 1) << "code " << code << (lib ? " library" : " bank");
                EXPECT_EQ(window->LIB_COPY_COUNT, count) << "code " << code;
            }
        }
    }
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 1);
}

TEST_F(LibrarianCommands, SelectAllByMenuLeavesThePasteItemsAsTheyWere)
{
    window->LIBGrid->Rows = 3;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Cmd+A is the bank's Select All, Cmd+Shift+A the library's.
    struct {
        Qt::KeyboardModifiers keys;
        QvsGridControl* selected;
        QvsGridControl* other;
    } rows[] = {{Qt::ControlModifier, window->PRGGrid, window->LIBGrid},
                {Qt::ControlModifier | Qt::ShiftModifier, window->LIBGrid, window->PRGGrid}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.selected->objectName().toStdString());
        window->PRGGrid->setRow(1);
        window->LIBGrid->setRow(1);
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
    EXPECT_TRUE(pasteEnabled());
}

TEST_F(LibrarianCommands, ThePropertyCodeShowsTheProgramItsArgNames)
{
    Declaration_Module::NQ4OBJ->Program[1030].DATA = ProgramRefsFixture::image({.name = "Bank Grand"});
    Lib_Prg_Module::Cur_LPrgCat = 4;
    for (const char* name : {"Lib Organ", "Lib Pipes"})
        Lib_Prg_Module::AppendImage(ProgramRefsFixture::image({.name = name, .catM = 4}), 4);
    QStringList shown;
    dialogs.onModal = [&shown](QObject* modal) {
        if (auto* properties = qobject_cast<ProgProp*>(modal)) {
            shown << QString::number(properties->LAstChecked) + QStringLiteral(" ") + properties->LCD->Caption[0];
            properties->reject();
        }
    };
    // The bank's arg is a program number, the library's a grid row from 1;
    // an empty program, or an arg naming none, shows nothing.
    const struct {
        bool lib;
        int arg;
        QString shown;
    } rows[] = {
        {false, 1030, "1030 1030   Bank Grand"}, {false, 1031, ""}, {false, -1, ""}, {false, 3001, ""},
        {true, 1, "0 Lib Organ"}, {true, 2, "0 Lib Pipes"}, {true, 0, ""}, {true, 3, ""},
    };
    for (const auto& row : rows) {
        shown.clear();
        row.lib ? window->MenuFunctions_Lib(Prg_LIB::CodeProperty, row.arg)
                : window->MenuFunctions_Bank(Prg_LIB::CodeProperty, row.arg);
        EXPECT_EQ(shown, row.shown.isEmpty() ? QStringList() : QStringList{row.shown})
            << (row.lib ? "library row " : "bank program ") << row.arg;
    }
}

TEST_F(LibrarianCommands, ExitClosesTheLibrarianAlone)
{
    KMAIN::showMe();
    window->activateWindow();
    choose("FileQuit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 0);
    ASSERT_NE(KMAIN::existing(), nullptr);
    EXPECT_TRUE(KMAIN::existing()->isVisible());
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "no quit question";
}

TEST_F(LibrarianCommands, TheImportTakesAProgramBankFileIntoTheLibrary)
{
    Lib_Prg_Module::Cur_LPrgCat = 4;
    Lib_Prg_Module::AppendImage(seededImage(1, 4), 4);
    const QList<std::pair<int, QByteArray>> before = libraryEntries();

    // Cancelled in the dialog: nothing changes, no question.
    dialogs.chosenPath.clear();
    EXPECT_FALSE(window->_mnuLibImportFromFile_Action());
    EXPECT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(libraryEntries(), before);
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);

    // Chosen, with OK: each program into its own category, the library now
    // the working one. The question offers OK and Cancel, Cancel by default.
    dialogs.chosenPath = file("bank.t_pb", records("Prog*Bank>000", {{1, seededImage(2, 2)}, {2, seededImage(3, 9)}},
                                                    "<Prog*Bank"));
    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(choose("mnuLibImportFromFile"));
    EXPECT_EQ(dialogs.asked, QStringList{SortQuestion});
    EXPECT_EQ(dialogs.buttons, QList<Dialogs::Buttons>{Dialogs::Buttons::OkCancel});
    EXPECT_EQ(dialogs.defaults, QList<Dialogs::Answer>{Dialogs::Cancel});
    const QList<std::pair<int, QByteArray>> imported{
        {2, seededImage(2, 2)}, {4, seededImage(1, 4)}, {9, seededImage(3, 9)}};
    EXPECT_EQ(libraryEntries(), imported);
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);

    // A file that holds no program bank takes nothing and says so.
    Lib_Prg_Module::LIB_PRG_On = false;
    dialogs.asked.clear();
    dialogs.chosenPath = file("other.t_pb", "no bank in here, only text long enough to be a file");
    EXPECT_TRUE(window->_mnuLibImportFromFile_Action());
    EXPECT_EQ(libraryEntries(), imported);
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(NQ4_File_Module::NoProgramBankText)});
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(LibrarianCommands, TheImportReadsBackTheUserBankTheEditorSaved)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    store.Program[1025].CopyFrom(seededImage(7, 2));
    store.Program[2048].CopyFrom(seededImage(8, 9));
    window->Bank_DisplayAllx(1);
    dialogs.chosenPath = folders.appDir() + QStringLiteral("saved user bank.t_pb");
    ASSERT_TRUE(choose("mnuBankSaveUserBank"));

    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(choose("mnuLibImportFromFile"));
    EXPECT_EQ(dialogs.asked, QStringList{SortQuestion});
    EXPECT_EQ(libraryEntries(), (QList<std::pair<int, QByteArray>>{{2, seededImage(7, 2)}, {9, seededImage(8, 9)}}));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibrarianCommands, TheUserBankLoadLeavesTheWindowCopiesOfTheShownBank)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    window->Bank_DisplayAllx(1);
    const QByteArray loaded = seededImage(5, 3);
    dialogs.chosenPath = file("user.t_pb", records("ProgUBank>000", {{1030, loaded}}, "<ProgUBank000"));
    dialogs.answers = {Dialogs::No}; // no transmit
    ASSERT_TRUE(choose("mnuBankLoadUserBank"));
    EXPECT_EQ(store.Program[1030].DATA, loaded);
    for (int n : {1025, 1030, 2048}) {
        ASSERT_NE(window->PATCH[n], &store.Program[n]) << n;
        EXPECT_EQ(window->PATCH[n]->DATA, store.Program[n].DATA) << n;
    }
    EXPECT_EQ(window->PATCH[1024], &store.Program[1024]) << "the ROM bank stays the store's";
    // Copies: a later change of the store is not theirs.
    store.Program[1030].CopyFrom(seededImage(6, 3));
    EXPECT_EQ(window->PATCH[1030]->DATA, loaded);
    EXPECT_EQ(window->LibCur_objBank, 1);

    // Cancelled in the dialog, the shown bank still becomes copies afresh.
    dialogs.chosenPath.clear();
    choose("mnuBankLoadUserBank");
    EXPECT_EQ(window->PATCH[1030]->DATA, seededImage(6, 3));
    EXPECT_NE(window->PATCH[1030], &store.Program[1030]);
}

TEST_F(LibrarianCommands, TheUserBankSaveProposesTheUserBanksName)
{
    window->Bank_DisplayAllx(1);
    dialogs.chosenPath.clear();
    choose("mnuBankSaveUserBank");
    EXPECT_EQ(dialogs.proposedNames, QStringList{"USER Bank 1"});
}

TEST_F(LibrarianCommands, MidiOptionsAndHelpOpenTheirWindows)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // "MIDI Setup" by its shortcut, though the binding is MIDIMIDISetup.
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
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
    EXPECT_EQ(opened, QStringList{App::productPageAddress()});
}

} // namespace
