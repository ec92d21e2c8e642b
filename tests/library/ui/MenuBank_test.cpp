// The librarian's own menu bar: one bar for the program run, its six menus
// and 38 items with their captions and shortcuts, and which window handler
// each command runs, chosen or by its shortcut.
#include "support/ShellFixture.h"

#include "app/MacModule.h"
#include "app/ui/MenuBars.h"
#include "controls/ui/QvsGridControl.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/MenuBank.h"
#include "library/ui/Prg_LIB.h"
#include "support/TopLevelWindows.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <set>

namespace {

// Every name of the bar in menu order, menu titles first in their menu.
const QStringList BarNames = {
    "FileMenu", "FileSeparator2", "FileQuit",
    "BankMenu", "mnuBankCopy", "mnuBankPaste", "mnuBankRename", "UntitledSeparator", "mnuBankSelectAll",
    "UntitledSeparator0", "mnuBankDelete", "mnuBankEdit", "SpacerMenu1", "mnuBankLoadUserBank", "mnuBankSaveUserBank",
    "LibrarianMenu", "mnuLibCopy", "mnuLibPaste", "mnuLibCut", "mnuLibDelete", "UntitledSeparator1", "mnuLibSelectAll",
    "UntitledSeparator3", "mnuLibEdit", "mnuLibRename", "UntitledMenu3", "mnuLibNew", "UntitledMenu2", "mnuLibClearCat",
    "UntitledMenu1", "mnuLibLoad", "mnuLibSave", "UntitledMenu0", "mnuLibLoadFromBank", "mnuLibImportFromFile",
    "MIDIMenu", "MidiReceiveUserBank", "MidiTransmitUserBank", "UntitledSeparator2", "MIDIMidiSetup",
    "Options", "OptionsPiano",
    "HelpMenu", "HelpHelpOnLine",
};

const QStringList Titles = {"FileMenu", "BankMenu", "LibrarianMenu", "MIDIMenu", "Options", "HelpMenu"};

// Each command's caption and shortcut as Qt writes it: "Cmd" is Ctrl (the
// Command key on macOS) and "Option" is Alt.
const struct Command {
    const char* name;
    const char* caption;
    const char* shortcut; // "" for none
} Commands[] = {
    {"FileQuit", "Exit", ""},
    {"mnuBankCopy", "Copy", "Ctrl+C"},
    {"mnuBankPaste", "Paste", "Ctrl+V"},
    {"mnuBankRename", "Rename", "Ctrl+N"},
    {"mnuBankSelectAll", "Select All", "Ctrl+A"},
    {"mnuBankDelete", "Delete", "Ctrl+D"},
    {"mnuBankEdit", "Edit Program From Bank", "Ctrl+E"},
    {"mnuBankLoadUserBank", "Load User Bank Data", "Ctrl+Shift+O"},
    {"mnuBankSaveUserBank", "Save User Bank Data As", "Ctrl+Shift+S"},
    {"mnuLibCopy", "Copy", "Ctrl+Alt+Shift+C"},
    {"mnuLibPaste", "Paste", "Ctrl+Alt+Shift+V"},
    {"mnuLibCut", "Cut", "Ctrl+Alt+Shift+X"},
    {"mnuLibDelete", "Delete", "Ctrl+Alt+Shift+D"},
    {"mnuLibSelectAll", "Select All", "Ctrl+Shift+A"},
    {"mnuLibEdit", "Edit Program From Lib", "Ctrl+Alt+Shift+E"},
    {"mnuLibRename", "Rename Program", "Ctrl+Alt+Shift+N"},
    {"mnuLibNew", "New Library", ""},
    {"mnuLibClearCat", "Clear Category", ""},
    {"mnuLibLoad", "Load Library File", ""},
    {"mnuLibSave", "Save Library File As", ""},
    {"mnuLibLoadFromBank", "Load From User Bank Data", ""},
    {"mnuLibImportFromFile", "Import From Program Bank File", ""},
    {"MidiReceiveUserBank", "Receive User Bank", "Ctrl+R"},
    {"MidiTransmitUserBank", "Transmit User Bank", "Ctrl+T"},
    {"MIDIMidiSetup", "MIDI Setup", "Ctrl+M"},
    {"OptionsPiano", "Mouse Piano", "Ctrl+P"},
    {"HelpHelpOnLine", "Help On-Line", "F1"},
};

TEST(MenuBank, OneBarOfSixMenusAndThirtyEightItemsBuiltOnce)
{
    MenuBank& bar = MenuBank::shared();
    EXPECT_EQ(&MenuBank::shared(), &bar);
    EXPECT_EQ(MenuItemNames(&bar), BarNames);
    QStringList menus;
    int items = 0, separators = 0;
    for (QAction* title : bar.actions()) {
        menus << title->text();
        for (QAction* item : title->menu()->actions()) {
            ++items;
            separators += item->isSeparator() ? 1 : 0;
        }
    }
    EXPECT_EQ(menus, (QStringList{"File", "&Bank", "Librarian", "MIDI", "Options", "Help"}));
    EXPECT_EQ(items, 38);
    EXPECT_EQ(separators, 11);
    // The File menu opens on a separator, then "Exit".
    const QList<QAction*> file = bar.Item("FileMenu")->menu()->actions();
    ASSERT_EQ(file.size(), 2);
    EXPECT_TRUE(file[0]->isSeparator());
    EXPECT_EQ(file[1]->text(), "Exit");
}

TEST(MenuBank, CaptionsAndShortcutsAreTheBarsOwn)
{
    // The bar as it is built: a librarian window shown earlier gives the
    // shared bar the captions and the items of the bank it shows.
    CloseEveryWindow();
    MenuBank& bar = MenuBank::shared();
    std::set<QString> shortcuts;
    for (const Command& c : Commands) {
        QAction* item = bar.Item(QLatin1String(c.name));
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->text(), QLatin1String(c.caption)) << c.name;
        EXPECT_EQ(item->shortcut(), QKeySequence(QLatin1String(c.shortcut))) << c.name;
        EXPECT_TRUE(item->isEnabled() && item->isVisible()) << c.name;
        if (!item->shortcut().isEmpty())
            EXPECT_TRUE(shortcuts.insert(item->shortcut().toString()).second) << "shortcut taken twice: " << c.name;
    }
    for (const QString& name : BarNames) {
        QAction* item = bar.Item(name);
        if (item->isSeparator() || Titles.contains(name))
            EXPECT_TRUE(item->shortcut().isEmpty()) << name.toStdString();
    }
}

// The librarian window open and active, as a user meets it.
class LibrarianMenuBar : public ShellFixture {
protected:
    void SetUp() override
    {
        startUp();
        if (!macOS)
            open();
    }
    void open()
    {
        Prg_LIB::instance().Show_Me();
        window = Prg_LIB::existing();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        TopLevelWindows::CloseEach([](const QWidget& widget) { return widget.isVisible(); });
        TopLevelWindows::DropClosed();
    }

    QPointer<Prg_LIB> window;
    bool macOS = false;
};

class LibrarianMenuBarOnMacOS : public LibrarianMenuBar {
protected:
    LibrarianMenuBarOnMacOS() { macOS = true; }
    void SetUp() override
    {
        // After start-up, which finds the system it runs on.
        LibrarianMenuBar::SetUp();
        MacModule::MACX = true;
    }
    void TearDown() override
    {
        LibrarianMenuBar::TearDown();
        MacModule::MACX = false;
    }
};

TEST_F(LibrarianMenuBar, EveryShortcutRunsTheHandlerBoundUnderItsItemsName)
{
    // The bar runs what is bound under an item's name, letter case aside:
    // "MIDIMIDISetup" serves the item MIDIMidiSetup. Bound afresh here, for
    // a window that exists, to see which name each key runs.
    QStringList ran;
    std::vector<MenuBank::Binding> bindings;
    static const char* const Names[] = {
        "FileQuit", "mnuBankCopy", "mnuBankPaste", "mnuBankRename", "mnuBankSelectAll", "mnuBankDelete",
        "mnuBankEdit", "mnuBankLoadUserBank", "mnuBankSaveUserBank", "mnuLibCopy", "mnuLibPaste", "mnuLibCut",
        "mnuLibDelete", "mnuLibSelectAll", "mnuLibEdit", "mnuLibRename", "mnuLibNew", "mnuLibClearCat", "mnuLibLoad",
        "mnuLibSave", "mnuLibLoadFromBank", "mnuLibImportFromFile", "MidiReceiveUserBank", "MidiTransmitUserBank",
        "MIDIMIDISetup", "OptionsPiano", "HelpHelpOnLine", "CloseMenu", "mnuBankEditProgram", "EditClearCategory"};
    for (const char* name : Names)
        bindings.push_back({name, [&ran, name] {
                                ran << QLatin1String(name);
                                return true;
                            }});
    MenuBank::shared().Bind(window, bindings);
    // The Paste items run only while the copy list holds a program.
    window->LIB_COPY_COUNT = 1;
    window->UpdateMenus();

    for (const Command& c : Commands) {
        if (!*c.shortcut)
            continue;
        ran.clear();
        const QKeyCombination key = QKeySequence(QLatin1String(c.shortcut))[0];
        QTest::keyClick(window, key.key(), key.keyboardModifiers());
        const QString expected = QLatin1String(c.name) == "MIDIMidiSetup" ? "MIDIMIDISetup" : c.name;
        EXPECT_EQ(ran, QStringList{expected}) << c.shortcut;
    }
    // With Option added, A is no shortcut of the bar.
    ran.clear();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(ran.isEmpty());

    // Choosing: every command runs its own binding; separators and titles
    // run nothing, and so no choice runs the three bindings no item bears.
    for (const QString& name : BarNames) {
        ran.clear();
        MenuBank::shared().Item(name)->trigger();
        const bool command = !MenuBank::shared().Item(name)->isSeparator() && !Titles.contains(name);
        EXPECT_EQ(ran.size(), command ? 1 : 0) << name.toStdString();
        EXPECT_EQ(ran.value(0).toLower(), command ? name.toLower() : QString()) << name.toStdString();
    }

    // A binding whose window is gone runs nothing.
    ran.clear();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window);
    EXPECT_FALSE(MenuBank::shared().Run(QStringLiteral("mnuLibNew")));
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(LibrarianMenuBar, TheWindowCarriesTheBarAboveItsOwnPlaces)
{
    MenuBank& bar = MenuBank::shared();
    ASSERT_EQ(bar.parentWidget(), window.data());
    EXPECT_TRUE(bar.isVisible());
    // The librarian's own 901 x 566 client area sits below the bar, which adds
    // its height to the window; the controls keep their places in it.
    EXPECT_EQ(window->size(), QSize(901, 566 + bar.height()));
    EXPECT_EQ(bar.geometry(), QRect(0, 0, 901, bar.height()));
    EXPECT_EQ(window->PRGGrid->mapTo(window, QPoint(0, 0)), QPoint(6, 32 + bar.height()));
    EXPECT_EQ(window->LIBGrid->mapTo(window, QPoint(0, 0)), QPoint(601, 32 + bar.height()));
    // Not the application's bar, nor a copy of it.
    EXPECT_EQ(FindMenuItem(&bar, QStringLiteral("EditCopy")), nullptr);
}

TEST_F(LibrarianMenuBar, TheBarOutlivesTheWindowWithTheStatesLastGiven)
{
    QPointer<MenuBank> bar = &MenuBank::shared();
    // What the bank side gives the items while the user bank is shown.
    bar->Item("mnuBankLoadUserBank")->setText(QStringLiteral("Load to USER Bank "));
    bar->Item("SpacerMenu1")->setVisible(false);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window);
    ASSERT_TRUE(bar) << "the bar went with the window";
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(MenuItemNames(bar).size(), BarNames.size());

    Prg_LIB::instance().Show_Me();
    Prg_LIB* next = Prg_LIB::existing();
    EXPECT_EQ(&MenuBank::shared(), bar.data());
    EXPECT_EQ(bar->parentWidget(), next);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(MenuItemNames(bar), BarNames) << "built once";
    EXPECT_EQ(bar->Item("mnuBankLoadUserBank")->text(), "Load to USER Bank ");
    EXPECT_FALSE(bar->Item("SpacerMenu1")->isVisible());
    // The new window bound its own handlers: Exit closes it.
    bar->Item("FileQuit")->trigger();
    EXPECT_EQ(Lib_Prg_Module::Win_Lib, 0);
}

TEST_F(LibrarianMenuBarOnMacOS, TheBarIsTheWindowsOwnAboveNoContentArea)
{
    open();
    MenuBank& bar = MenuBank::shared();
    // The system shows a window's own bar while the window is active.
    EXPECT_EQ(bar.parentWidget(), window.data());
    EXPECT_EQ(window->size(), QSize(901, 566));
    EXPECT_EQ(window->PRGGrid->mapTo(window, QPoint(0, 0)), QPoint(6, 32));
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("WindowContent")), nullptr);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window);
    EXPECT_EQ(&MenuBank::shared(), &bar);
    EXPECT_FALSE(bar.isVisible());
}

// The librarian with its bar, where the gallery folder asks for it.
TEST_F(LibrarianMenuBar, GalleryPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the pictures to";
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/menubar_Prg_LIB.png")));
    for (const char* menu : {"BankMenu", "LibrarianMenu"}) {
        QMenu* open = MenuBank::shared().Item(QLatin1String(menu))->menu();
        open->adjustSize();
        EXPECT_TRUE(open->grab().save(folder + QStringLiteral("/menubar_Prg_LIB_%1.png").arg(QLatin1String(menu))));
    }
}

} // namespace
