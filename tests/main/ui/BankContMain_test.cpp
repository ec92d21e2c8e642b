// The bank browser inside the main window: its handlers and the command
// dispatch, checked on the virtual back end and through the windows they open.

#include "support/KeyboardPorts.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/PopUpMenu.h"
#include "app/ui/RenWin.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "main/KMAINView.h"
#include "main/KMAIN_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/FrameViewPrgControl.h"
#include "main/ui/FrameViewStpControl.h"
#include "main/ui/KMAIN.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "main/ui/QIVSearchCombo.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/MasterRT9.h"
#include "master/ui/Master_AFX.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "multi/ui/ZoneArrayContView.h"
#include "device/DeviceWire.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

namespace {

using device_wire::Header;

// ---- the browser in the main window: handlers and dispatch ----

class BankContMainTest : public ShellFixture {
protected:
    // The mode is a global and the windows outlive a test, so both are put back here. KMAIN is
    // left open, since open() shows it again and reuses it.
    ~BankContMainTest() override
    {
        Win_Manage_Module::NQ4_Mode = 0;
        TopLevelWindows::CloseEach([](const QWidget& widget) { return widget.objectName() != "KMAIN"; });
    }

    // Brings up the main window and returns its browser. The order matters: the ports are opened
    // before the window is shown, pending events are handled once it has its size, and the sent
    // messages are cleared last, so a test sees only the traffic it causes itself.
    BankCont& open()
    {
        startUp();
        keyboard_ports::Open(midi);
        // A player that does nothing, so keys played in a test have no effect outside it.
        KMAIN::KeyPlayer = [](const QString&) {};
        KMAIN::showMe();
        KMAIN::existing()->resize(1009, 640);
        QCoreApplication::processEvents();
        midi.clearSent();
        return *KMAIN::existing()->BankCnt;
    }

    // Searches by object name among the top-level windows. A window that exists but is hidden does
    // not count, which lets tests hide a window and check that it is opened again.
    static bool windowShown(const char* name)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return true;
        return false;
    }

    // The sent messages that begin with the system-exclusive header and
    // command byte.
    QList<QByteArray> commands(char command) const
    {
        QList<QByteArray> found;
        for (const QByteArray& message : midi.sent())
            if (message.startsWith(Header + command))
                found << message;
        return found;
    }
};

TEST_F(BankContMainTest, TheMainWindowOpensTheBrowserArrangedForPrograms)
{
    // The browser starts in program mode: the program grid, its view and the categories are shown,
    // the multi view and zone strip are not.
    BankCont& browser = open();
    EXPECT_EQ(browser.pos(), QPoint(0, 0));
    EXPECT_TRUE(browser.PRGGrid->isVisible());
    EXPECT_TRUE(browser.FrameView_prg->isVisible());
    EXPECT_TRUE(browser.FrameCats->isVisible());
    EXPECT_FALSE(browser.FrameView_mlt->isVisible());
    EXPECT_FALSE(browser.ZoneArr->isVisible());
    EXPECT_EQ(browser.mButLIB->geometry(), QRect(640, 160, 72, 25));
}

TEST_F(BankContMainTest, GridClicksSelectOnTheKeyboard)
{
    BankCont& browser = open();
    // A channel other than 0, so that the channel byte in the messages can be told from a zero
    // that was merely left in place.
    Declaration_Module::CUR_CHANNEL = 3;
    struct Row {
        const char* name;
        std::function<void()> event;
        char command;
        QList<QByteArray> sent;
    };
    // The grid passes the object's number and the column. After the command byte, a program
    // message carries channel, bank and number: 1030 = 8 x 128 + 6 gives 03 08 06. A multi message
    // has no channel: 2048 = 16 x 128 + 0 gives 10 00. Numbers below 1 and multis above 2048 send
    // nothing.
    const Row rows[] = {
        // Program 1030 is bank 8, number 6 within it, on channel 3.
        {"program 1030", [&] { emit browser.PRGGrid->ValueChanged(1030, 2); }, 0x20, {Header + QByteArray::fromHex("20030806f7")}},
        {"program 5", [&] { emit browser.PRGGrid->ValueChanged(5, 0); }, 0x20, {Header + QByteArray::fromHex("20030005f7")}},
        {"no row", [&] { emit browser.PRGGrid->ValueChanged(-1, 1); }, 0x20, {}},
        {"program 0", [&] { emit browser.PRGGrid->ValueChanged(0, 1); }, 0x20, {}},
        {"multi 2048", [&] { emit browser.SpGrid->ValueChanged(2048, 1); }, 0x11, {Header + QByteArray::fromHex("111000f7")}},
        {"multi 2049", [&] { emit browser.SpGrid->ValueChanged(2049, 1); }, 0x11, {}},
        {"multi 0", [&] { emit browser.SpGrid->ValueChanged(0, 1); }, 0x11, {}},
    };
    for (const Row& row : rows) {
        // Cleared for every row, so that a row expecting silence is not charged with the message
        // of the row before.
        midi.clearSent();
        row.event();
        EXPECT_EQ(commands(row.command), row.sent) << row.name;
    }
    // Program 5 was the last valid choice; the clicks with -1 and 0 that followed it must not
    // change the current program.
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 5);
    Declaration_Module::CUR_CHANNEL = 0;
}

TEST_F(BankContMainTest, TheDownArrowSelectsTheNextProgramEachTime)
{
    BankCont& browser = open();
    browser.PRGGrid->ChangeMode(0, {0}, 2560, QString());
    // The starting point for the arrow keys. The messages are cleared after it, so only the key
    // presses are counted.
    browser.PRGGrid->SetValue(5, false);
    midi.clearSent();
    // Pressed twice because the second press shows that the selection itself moved on: a grid that
    // kept its old position would send number 6 again instead of 7.
    browser.PRGGrid->Event_KeyDown(QString(QChar(31)));
    browser.PRGGrid->Event_KeyDown(QString(QChar(31)));
    EXPECT_EQ(commands(0x20), QList<QByteArray>({Header + QByteArray::fromHex("20000006f7"),
                                                 Header + QByteArray::fromHex("20000007f7")}));
}

TEST_F(BankContMainTest, DoubleClicksOpenTheEditors)
{
    BankCont& browser = open();
    emit browser.PRGGrid->DoubleClick();
    EXPECT_TRUE(windowShown("PrgCOMM"));
    emit browser.SpGrid->DoubleClick();
    EXPECT_TRUE(windowShown("SetupWin"));
}

// Two conditions open the rename box: the object's number is at least 1025, and the click is on
// label 0, where the name is. The rows take both sides of the number limit for programs and
// multis, and other labels of a program that could be renamed.
TEST_F(BankContMainTest, TheNameLineRenamesOnlyUserObjectsInPlace)
{
    BankCont& browser = open();
    using namespace Declaration_Module;
    CUR_CHANNEL = 2;
    struct Row {
        const char* name;
        LCDClass* display;
        int number;
        int label;
        bool opens;
    };
    const Row rows[] = {
        {"ROM program 1024", browser.LCD_prg, 1024, 0, false},
        {"user program 1025", browser.LCD_prg, 1025, 0, true},
        {"user program, category label", browser.LCD_prg, 1030, 1, false},
        {"user program, label 3", browser.LCD_prg, 1030, 3, false},
        {"ROM multi 1024", browser.LCD_mlt, 1024, 0, false},
        {"user multi 1025", browser.LCD_mlt, 1025, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Closes the box of an earlier row and lets the events settle, so that a row expecting no
        // box does not find the old one still there.
        if (RenWin* box = RenWin::existing())
            box->close();
        QCoreApplication::processEvents();
        // The display decides which global the handler reads: the program of channel 2, the
        // current one here, or the multi's number.
        const bool program = row.display == browser.LCD_prg;
        if (program)
            CUR_Prg[2] = row.number;
        else
            CUR_SetNo = row.number;
        // The caption has the form the browser shows, number first. The number and the spaces
        // behind it must not end up in the name offered for editing.
        row.display->SetCaption(0, QString::number(row.number) + "   Stage Keys-DW6-", 0, 0);
        emit row.display->Click(row.label);
        RenWin* box = RenWin::existing();
        // One check for both outcomes. Being an assertion, it also keeps the lines below from
        // using a box that is not there.
        ASSERT_EQ(box != nullptr && box->isVisible(), row.opens);
        if (!row.opens)
            continue;
        EXPECT_EQ(box->FunctionX, program ? "ProgComRom" : "SetupRom");
        EXPECT_EQ(box->PrNo, row.number);
        // The organ-mode mark is no part of a program's name.
        EXPECT_EQ(box->NameX, program ? "Stage Keys" : "Stage Keys-DW6-");
        // The box lies over the display's top left corner in screen coordinates, so the name
        // appears to be edited in place.
        EXPECT_EQ(box->geometry(), QRect(row.display->mapToGlobal(QPoint(0, 0)), QSize(150, 25)));
        EXPECT_EQ(box->RenText->font().pointSize(), 13);
    }
    CUR_CHANNEL = 0;
}

// Follows a rename from the box to the message that stores it. The typed text is written as
// adjacent literals because a hex escape takes in the hex digits behind it, and a following c or d
// would become part of the character.
TEST_F(BankContMainTest, ARenameKeepsWholeCharactersOfTheKeyboardsCharacterSet)
{
    BankCont& browser = open();
    using namespace Declaration_Module;
    // A program's data begins with a 20-byte name field filled up with zeros; the bytes after it
    // only give the program a body.
    NQ4OBJ->ProgramsToWrite()[1025].DATA = QByteArray("Old Name").leftJustified(20, '\0') + QByteArray(200, 't');
    NQ4OBJ->MarkRead(TransferType::Program, 1025);  // as received
    CUR_Prg[0] = 1025;
    browser.LCD_prg->SetCaption(0, "1025   Old Name", 0, 0);
    emit browser.LCD_prg->Click(0);
    RenWin* box = RenWin::existing();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->NameX, "Old Name");
    // Nineteen characters, seven of them accented: the first sixteen are
    // kept, one byte each.
    box->RenText->setText(QString::fromUtf8("\xc3\x9cn\xc3\xaf" "c\xc3\xb6" "d\xc3\xa9 Grand Piano"));
    midi.clearSent();
    // Closing the box is what applies the new name. Exactly one message must follow it.
    box->CloseMe();
    // The name as the block into the stored program carries it.
    ASSERT_EQ(midi.sent().size(), 1);
    // The name field takes bytes 12 to 31 of the message.
    const QByteArray stored = midi.sent().first().mid(12, 20);
    EXPECT_EQ(stored.size(), 20);
    EXPECT_EQ(stored.left(16).size(), 16);
    // Shows that accented letters take one byte each: seven letters and a space fill bytes 0 to 7,
    // so Grand Pi starts at 8. In UTF-8 the four accented letters would push it to 12.
    EXPECT_EQ(stored.mid(8, 8), QByteArray("Grand Pi"));
    // Only 16 characters are kept, and the rest of the 20-byte field is zero.
    EXPECT_EQ(stored.mid(16), QByteArray(4, '\0'));
}

// The rows build on one another and must stay in this order. Song follows multi to show that it
// keeps the arrangement it finds, and the rows after program show that opening a window, or a
// number outside 0 to 6, leaves mode 0 and the program arrangement in place.
TEST_F(BankContMainTest, ModeSwitchTable)
{
    BankCont& browser = open();
    using namespace Declaration_Module;
    struct Row {
        const char* name;
        int view;
        int modeAfter;
        bool multiArranged;
        const char* window;
    };
    const Row rows[] = {
        {"multi", 0, 1, true, nullptr},
        {"song keeps the multi arrangement", 2, 2, true, nullptr},
        {"program", 1, 0, false, nullptr},
        {"global settings", 3, 0, false, "MasterRT9"},
        {"global settings again", 4, 0, false, "MasterRT9"},
        {"master effects", 5, 0, false, "Master_AFX"},
        {"master EQ", 6, 0, false, "MasterEQCOMP"},
        {"above 6", 7, 0, false, nullptr},
        {"below 0", -1, 0, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The three windows are hidden before every row, so a visible one was opened by this row.
        // Without that, the second global settings row would pass on the window of the first.
        if (Master_AFX* w = Master_AFX::existing())
            w->hide();
        if (MasterEQCOMP* w = MasterEQCOMP::existing())
            w->hide();
        if (MasterRT9* w = MasterRT9::existing())
            w->hide();
        KMAIN_Module::Tarvo_SelectMode(row.view);
        EXPECT_EQ(Win_Manage_Module::NQ4_Mode, row.modeAfter);
        EXPECT_EQ(browser.SpGrid->isVisible(), row.multiArranged);
        EXPECT_EQ(browser.PRGGrid->isVisible(), !row.multiArranged);
        if (row.window)
            EXPECT_TRUE(windowShown(row.window));
    }
}

// Entering multi mode sends the current multi to the keyboard. A current number below 1 is
// replaced by 1; 300 is kept and goes out as 2 x 128 + 44, which is 02 2c.
TEST_F(BankContMainTest, MultiModeSelectsMultiOneWhenNoneIsCurrent)
{
    open();
    using namespace Declaration_Module;
    const struct {
        int current;
        int selected;
        const char* command;
    } rows[] = {{0, 1, "110001f7"}, {-4, 1, "110001f7"}, {300, 300, "11022cf7"}};
    for (const auto& row : rows) {
        CUR_MULTI = row.current;
        midi.clearSent();
        KMAIN_Module::Tarvo_SelectMode(0);
        EXPECT_EQ(CUR_MULTI, row.selected);
        EXPECT_EQ(commands(0x11), QList<QByteArray>({Header + QByteArray::fromHex(row.command)})) << row.current;
        // Back to program mode, so that the next row enters multi mode anew.
        KMAIN_Module::Tarvo_SelectMode(1);
    }
}

// The same button can lead to different windows: EDIT opens the program editor in mode 0, the
// multi editor in mode 1 and nothing in mode 2, while MIXER opens one window in both modes tried.
TEST_F(BankContMainTest, ButtonsReachTheirCommands)
{
    BankCont& browser = open();
    struct Row {
        const char* name;
        Button_Class* button;
        int mode;
        const char* window;
    };
    const Row rows[] = {
        {"EDIT in program mode", browser.ButEDIT, 0, "PrgCOMM"},
        {"EDIT in multi mode", browser.ButEDIT, 1, "SetupWin"},
        {"EDIT in song mode", browser.ButEDIT, 2, nullptr},
        {"MIXER", browser.ButMix, 0, "MixerP"},
        {"MIXER in multi mode", browser.ButMix, 1, "MixerP"},
        {"LIBRARIAN", browser.mButLIB, 0, "Prg_LIB"},
        {"GLOBAL", browser.ButGLB, 0, "MasterRT9"},
        {"EFFECT", browser.ButFX, 0, "Master_AFX"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Everything but the main window is hidden first, so whatever is visible afterwards was
        // opened by the button.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() != "KMAIN")
                window->hide();
        // Sets the mode number alone, without rearranging the browser, because the button's
        // command goes by this number.
        Win_Manage_Module::NQ4_Mode = row.mode;
        emit row.button->Click();
        if (row.window) {
            EXPECT_TRUE(windowShown(row.window));
        } else {
            // For a button that should do nothing, it is not enough to miss one name; no window
            // besides the main one may be visible.
            for (QWidget* window : QApplication::topLevelWidgets())
                EXPECT_FALSE(window->objectName() != "KMAIN" && window->isVisible())
                    << window->objectName().toStdString();
        }
    }
    // The loop set the mode by hand, so it is put back to match the arrangement on screen before
    // the clicks below. Those go through the button's own mouse handling instead of emitting its
    // signal.
    Win_Manage_Module::NQ4_Mode = 0;

    // A real click on a mode button switches the mode.
    QTest::mouseClick(browser.ButMLT, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Win_Manage_Module::NQ4_Mode, 1);
    EXPECT_TRUE(browser.SpGrid->isVisible());
    QTest::mouseClick(browser.ButPRG, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Win_Manage_Module::NQ4_Mode, 0);
    EXPECT_TRUE(browser.PRGGrid->isVisible());
}

// Includes 99 and -1, so the box has to be hidden before the code is looked at, not by the
// individual commands.
TEST_F(BankContMainTest, EveryProgramCommandHidesTheSearchBoxFirst)
{
    BankCont& browser = open();
    for (int code : {0, 3, 4, 5, 99, -1}) {
        browser.SearchBox_prg->show();
        KMAIN_Module::Prog_Functions(code, 400, 160, 25);
        // isHidden() asks whether the box itself was hidden. isVisible() would also be false if
        // merely a parent were hidden.
        EXPECT_TRUE(browser.SearchBox_prg->isHidden()) << code;
    }
}

TEST_F(BankContMainTest, HoverLightsTheModeAndWindowButtonsOnly)
{
    BankCont& browser = open();
    // Delivers the event directly and at once, so the result does not depend on where the real
    // mouse pointer is.
    const auto hover = [](QWidget* w, QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(w, &event);
    };
    const QColor light(0xDD, 0xFF, 0xFF);
    const QColor white(0xFF, 0xFF, 0xFF);
    for (Button_Class* b : {browser.ButPRG, browser.ButMLT, browser.ButGLB, browser.ButFX, browser.ButMix, browser.ButINFO}) {
        hover(b, QEvent::Enter);
        EXPECT_EQ(b->TextColor, light) << b->objectName().toStdString();
        hover(b, QEvent::Leave);
        EXPECT_EQ(b->TextColor, white) << b->objectName().toStdString();
    }
    // EDIT takes no part in the hover colours and stays white.
    hover(browser.ButEDIT, QEvent::Enter);
    EXPECT_EQ(browser.ButEDIT->TextColor, white);

    // A disabled mode button keeps its colour; the window buttons light
    // whatever their state.
    browser.ButPRG->setEnabled(false);
    // The program button stands for the mode buttons and the mixer button for the window buttons.
    // Both are enabled again at the end, since the main window is reused by later tests.
    browser.ButMix->setEnabled(false);
    hover(browser.ButPRG, QEvent::Enter);
    hover(browser.ButMix, QEvent::Enter);
    EXPECT_EQ(browser.ButPRG->TextColor, white);
    EXPECT_EQ(browser.ButMix->TextColor, light);
    browser.ButPRG->setEnabled(true);
    browser.ButMix->setEnabled(true);
}

// Records every pop-up menu instead of showing it: where it opens and its
// entries.
struct MenuRecorder {
    // The presenter points back at this recorder, so the destructor has to remove it. Returning -1
    // dismisses every menu, so no command is carried out as a result.
    MenuRecorder()
    {
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int x, int y) {
            QStringList texts;
            for (const PopUpMenu::Entry& e : entries)
                texts << e.text;
            menus << texts;
            places << QPoint(x, y);
            return -1;
        });
    }
    ~MenuRecorder() { PopUpMenu::setPresenter(nullptr); }
    QList<QStringList> menus;
    QList<QPoint> places;
};

// Checks position and contents together, with the window at two different places: a menu placed at
// fixed coordinates, or relative to the window instead of the screen, could not match both.
TEST_F(BankContMainTest, CommandMenusOpenJustBelowTheirButtonsWhereverTheWindowIs)
{
    BankCont& browser = open();
    MenuRecorder recorder;
    Declaration_Module::CUR_Prg[0] = 1030;
    // The button's lower left corner in screen coordinates, worked out anew at each call because
    // the window moves in between.
    const auto below = [](const Button_Class* b) { return b->mapToGlobal(QPoint(0, b->height())); };

    KMAIN::existing()->move(40, 30);
    // Lets the move take effect before the button's position is used.
    QCoreApplication::processEvents();
    emit browser.mButFILE->Click();
    ASSERT_EQ(recorder.menus.size(), 1);
    EXPECT_EQ(recorder.places.last(), below(browser.mButFILE));
    EXPECT_EQ(recorder.menus.last().first(), "Load User Program Data ");

    KMAIN::existing()->move(300, 200);
    QCoreApplication::processEvents();
    emit browser.mButMIDI->Click();
    ASSERT_EQ(recorder.menus.size(), 2);
    EXPECT_EQ(recorder.places.last(), below(browser.mButMIDI));
    EXPECT_EQ(recorder.menus.last().first(), "Receive USER programs ");

    // In multi mode FILE offers the multi bank's menu instead.
    KMAIN_Module::Tarvo_SelectMode(0);
    emit browser.mButFILE->Click();
    ASSERT_EQ(recorder.menus.size(), 3);
    EXPECT_EQ(recorder.places.last(), below(browser.mButFILE));
    // The recorder keeps every menu in order, so first() is still the FILE menu from program mode.
    EXPECT_NE(recorder.menus.last(), recorder.menus.first());
    KMAIN_Module::Tarvo_SelectMode(1);
}

// Whether a menu opens depends on number and column. Multis answer in columns 0 and 1 but not in
// column 2, and not for 0 or 2049, which lie just outside 1 to 2048.
TEST_F(BankContMainTest, RightClicksOpenMenusOnlyForObjects)
{
    BankCont& browser = open();
    MenuRecorder recorder;
    struct Row {
        const char* name;
        QvsGridControl* grid;
        int value, column;
        bool menu;
    };
    const Row rows[] = {
        // User slots offer a menu even when empty.
        {"program 1030, name", browser.PRGGrid, 1030, 1, true},
        {"no row", browser.PRGGrid, -1, 1, false},
        {"multi 1030, number", browser.SpGrid, 1030, 0, true},
        {"multi 1030, third column", browser.SpGrid, 1030, 2, false},
        {"multi 2049", browser.SpGrid, 2049, 1, false},
        {"multi 0", browser.SpGrid, 0, 1, false},
    };
    for (const Row& row : rows) {
        recorder.menus.clear();
        // The last two numbers are the place of the click; the result must not depend on them, so
        // they stay the same throughout.
        emit row.grid->Pop(row.value, row.column, 10, 30);
        EXPECT_EQ(recorder.menus.size(), row.menu ? 1 : 0) << row.name;
    }
}

// Three separate ways to hide the box: the pointer entering the multi grid, a press on the browser
// itself, and a multi command, even one with the unused-looking code 99. The box is shown again
// before each, so every way has to work alone.
TEST_F(BankContMainTest, TheMultiSearchBoxHidesOnEnterPressAndCommand)
{
    BankCont& browser = open();
    KMAIN_Module::Tarvo_SelectMode(0);
    const std::function<void()> hiders[] = {
        [&] {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(browser.SpGrid, &enter);
        },
        [&] { browser.Event_MouseDown(900, 140); },
        [&] { KMAIN_Module::Multi_Functions(99, 400, 160, 25); },
    };
    // Numbers the ways from 0 for the failure message, since functions have no name to print.
    int i = 0;
    for (const auto& hide : hiders) {
        browser.SearchBox_mlt->show();
        hide();
        EXPECT_TRUE(browser.SearchBox_mlt->isHidden()) << i++;
    }
    KMAIN_Module::Tarvo_SelectMode(1);
}

// The main window as a user sees it, in both modes, with a store of named
// programs; written out when RT9_CONTROL_GALLERY names a folder.
TEST_F(BankContMainTest, RendersBothModesWithTheStoresNames)
{
    BankCont& browser = open();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    // The category list is global, so the present one is kept and put back at the end. The names
    // below are used only if it is empty.
    const QStringList savedCategories = Program_Banks_Module::CategoryPrg_M;
    if (Program_Banks_Module::CategoryPrg_M.isEmpty())
        Program_Banks_Module::CategoryPrg_M = {"Piano", "E.Piano", "Organ", "Strings", "Brass",
                                               "Synth Lead", "Synth Pad", "Bass", "Guitar", "Other"};
    const char* const words[] = {"Grand", "Stage", "Warm", "Bright", "Velvet", "Glass", "Dusty", "Silver"};
    const char* const kinds[] = {"Piano", "Rhodes", "Pad", "Strings", "Brass", "Lead", "Organ", "Bass"};
    for (int number = 1; number <= 40; ++number) {
        // The first word changes with every number and the second with every eighth: 1 is Stage
        // Piano 1, 9 is Stage Rhodes 9. The number at the end keeps the names distinct.
        QByteArray name = QByteArray(words[number % 8]) + ' ' + kinds[(number / 8) % 8] + ' ' + QByteArray::number(number);
        QByteArray data(200, '\0');
        // Offset 30 counts from the start of the full image, name included. PUT takes the 20-byte
        // name separately, so the same byte is at 10 here. The remainder keeps its value between 0
        // and 9.
        data[30 - 20] = char(number % 10);
        // Padded with spaces and, if need be, cut, so the name has exactly 20 bytes.
        store.ProgramsToWrite()[std::size_t(number)].PUT(data, name.leftJustified(20, ' ', true));
    }
    browser.PRGGrid->ChangeMode(0, {0}, 2048, QStringLiteral("Channel: 1"));
    browser.PRGGrid->SetValue(3, false);
    // Sets the captions through the hook by which other modules reach the main window, not by
    // writing to the display directly.
    KMAINView::Slot.run(&KMAINView::Hooks::SetProgramCaptions,
                        QStringList{"3   " + store.Program[3].DisplayName(), "Warm", "Channel 1", "Layers: 2"}, 1, 0);
    for (int number = 1; number <= 24; ++number) {
        QByteArray name = QByteArray(words[number % 8]) + " Split " + QByteArray::number(number);
        store.MultisToWrite()[std::size_t(number)].PUT(QByteArray(200, '\0'), name.leftJustified(20, ' ', true));
    }
    browser.SpGrid->ChangeMode(0, {0}, 2048, QString());
    browser.LCD_mlt->SetCaption(0, "1   Multi Name", 0, 0);

    QStringList files;
    // Programs are drawn first, then multis, so the second picture also shows the result of a mode
    // change.
    for (int view : {1, 0}) {
        KMAIN_Module::Tarvo_SelectMode(view);
        QCoreApplication::processEvents();
        // Draws the window into an image in memory, so the drawing code runs even when no folder
        // is named and nothing is saved.
        const QImage shot = KMAIN::existing()->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString file = folder + (view == 1 ? "/browser_programs.png" : "/browser_multis.png");
            EXPECT_TRUE(shot.save(file));
        }
    }
    // The program search view: its box must show whole on the view panel.
    KMAIN_Module::Tarvo_SelectMode(1);
    KMAIN_Module::BOrgClick_prg(3);
    // The box fills its rows a number at a time, yielding between them.
    for (int i = 0; i < 20000 && !browser.SearchBox_prg->isVisible(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(browser.SearchBox_prg->isVisible());
    const QRect box = browser.SearchBox_prg->geometry();
    // geometry() is given in the coordinates of the box's parent and rect() in the panel's own, so
    // the two can be compared because the box lies directly on the panel.
    EXPECT_TRUE(browser.FrameView_prg->rect().contains(box)) << box.x() << "," << box.width();
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(KMAIN::existing()->grab().toImage().save(folder + "/browser_search.png"));
    KMAIN_Module::Tarvo_SelectMode(1);
    Program_Banks_Module::CategoryPrg_M = savedCategories;
}

} // namespace
