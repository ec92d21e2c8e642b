#include "support/KeyboardPorts.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ui/App.h"
#include "controls/Global_Module.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/ZoneSummaryClass.h"
#include "controls/ui/StatClass.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "library/Copy_Module.h"
#include "main/KMAINView.h"
#include "main/KMAIN_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "main/ui/Menu_Module.h"
#include "midi/MidiSetupTimers.h"
#include "midi/ui/MIDI_IO.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "multi/ZoneArrayCont.h"
#include "multi/ui/ZoneArrayContView.h"
#include "platform/Dialogs.h"
#include "device/DeviceWire.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

class MainWindowTest : public ShellFixture {
protected:
    MainWindowTest()
    {
        KMAIN::KeyPlayer = [this](const QString& key) { keys << key; };
    }
    ~MainWindowTest() override
    {
        KMAIN::KeyPlayer = nullptr;
        KMAIN_Module::NoDump = false;
        App::cancelquit = false;
    }

    KMAIN& open()
    {
        startUp();
        keyboard_ports::Open(midi);
        KMAIN::showMe();
        midi.clearSent();
        return *KMAIN::existing();
    }

    // The activation the window system delivers when the window comes to
    // the front.
    static void activate(KMAIN& main)
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&main, &activation);
    }

    // Closes the window: true when the close ended the application.
    static bool closingQuits(KMAIN& main)
    {
        bool quit = false;
        KMAIN::QuitApplication = [&quit] { quit = true; };
        main.close();
        KMAIN::QuitApplication = nullptr;
        return quit;
    }

    QStringList keys;
};

using device_wire::controlChange;

// The mode command: page 12, layer, segment and instance 0, parameter 11.
QList<QByteArray> modeCommand(int value)
{
    return {controlChange(110, 12), controlChange(111, 0), controlChange(112, 0), controlChange(113, 0),
            controlChange(114, 11), controlChange(118, 64), controlChange(119, value)};
}

TEST_F(MainWindowTest, OpensWithTheBrowserOverTheBottomBarAndStartsTheInterfaceSearchOnce)
{
    startUp();
    keyboard_ports::Open(midi);
    KMAIN::showMe();
    KMAIN& main = *KMAIN::existing();

    EXPECT_EQ(main.windowTitle(), "RT9 Editor");
    EXPECT_EQ(main.menuBar(), App::menuBar());
    EXPECT_EQ(main.minimumSize(), QSize(1003, 590));
    EXPECT_EQ(main.Client()->palette().color(QPalette::Window), QColor(3, 4, 5));
    ASSERT_FALSE(midi.sent().isEmpty());
    EXPECT_EQ(midi.sent().first(), QByteArray::fromHex("f07e7f0601f7"));

    // The interface search fires once, a second after the window opened.
    MIDI_IO* setup = MIDI_IO::existing();
    ASSERT_NE(setup, nullptr);
    QTimer& search = MidiSetupTimers::instance().SearchForIF;
    EXPECT_TRUE(search.isActive());
    EXPECT_TRUE(search.isSingleShot());
    EXPECT_EQ(search.interval(), 1000);
    EXPECT_FALSE(setup->isVisible());

    // The four status labels: empty, light grey, 12 points, left-aligned,
    // in the bar and in their layout order from the left; the last one runs
    // to 8 pixels short of the bar's end.
    const QList<StatClass*> labels = {main.Stat, main.StatC, main.StatP, main.StatO};
    const QList<QRect> places = {
        {12, 3, 136, 15}, {160, 3, 56, 15}, {222, 3, 55, 15}, {289, 3, main.BottomBar->width() - 289 - 8, 15}};
    for (int i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->parentWidget(), main.BottomBar) << i;
        EXPECT_EQ(labels[i]->geometry(), places[i]) << i;
        EXPECT_TRUE(labels[i]->Caption().isEmpty()) << i;
        EXPECT_EQ(labels[i]->TextColor, QColor(218, 218, 218)) << i;
        EXPECT_EQ(labels[i]->FontSize, 12) << i;
        EXPECT_FALSE(labels[i]->Centered) << i;
    }

    // Program arrangement: the program side shows, the multi side does not.
    EXPECT_TRUE(main.BankCnt->PRGGrid->isVisible());
    EXPECT_TRUE(main.BankCnt->LCD_prg->isVisible());
    EXPECT_FALSE(main.BankCnt->SpGrid->isVisible());
    EXPECT_FALSE(main.BankCnt->ZoneArr->isVisible());

    // Opening again (a second showMe) does not repeat the open step.
    midi.clearSent();
    search.stop();
    KMAIN::showMe();
    EXPECT_FALSE(midi.sent().contains(QByteArray::fromHex("f07e7f0601f7")));
    EXPECT_FALSE(search.isActive());
}

TEST_F(MainWindowTest, EachActivationSendsTheModeCommandAndPointsTheEditMenuHere)
{
    struct Row {
        int mode;
        QList<QByteArray> sent;
    };
    // Song mode resets the address cache and sends nothing.
    const Row rows[] = {{0, modeCommand(1)}, {1, modeCommand(2)}, {2, {}}};
    KMAIN& main = open();
    for (const Row& row : rows) {
        Win_Manage_Module::NQ4_Mode = row.mode;
        Win_Manage_Module::FRMcur = 0;
        midi.clearSent();
        activate(main);
        EXPECT_EQ(midi.sent(), row.sent) << "mode " << row.mode;
        EXPECT_EQ(Win_Manage_Module::FRMcur, 1) << "mode " << row.mode;
    }
}

TEST_F(MainWindowTest, NoDumpSuppressesExactlyOneActivation)
{
    KMAIN& main = open();
    Win_Manage_Module::NQ4_Mode = 1;
    Win_Manage_Module::FRMcur = 0;
    NRPN_Module::NRPN_1 = 12;

    KMAIN_Module::NoDump = true;
    activate(main);
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_FALSE(KMAIN_Module::NoDump);
    // The address cache is still reset and the Edit menu left alone.
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 0);

    activate(main);
    EXPECT_EQ(midi.sent(), modeCommand(2));
    EXPECT_EQ(Win_Manage_Module::FRMcur, 1);
}

// Each question over the window sets the flag before it asks and leaves it
// set, whatever the answer: the window's activation when a real question
// closes arrives only after the question has returned, and it is that
// activation the flag must silence. The one after it is an ordinary one.
TEST_F(MainWindowTest, AQuestionSilencesOnlyTheActivationThatFollowsIt)
{
    KMAIN& main = open();
    Model_Module::SetRT9();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    const QByteArray named = QByteArray("Stored").leftJustified(20, '\0') + QByteArray(180, char(0x11));
    using Win_Manage_Module::KindProgram;
    const struct {
        const char* what;
        std::function<void()> ask;
        bool question;   // false: a message with only OK
    } questions[] = {
        {"multi delete", [] { Menu_Module::HandlerPopUpSetupInBank(5, 1030, {}); }, true},
        {"program delete", [] { Menu_Module::HandlerPopUpInBank(5, 1030, {}); }, true},
        {"paste over a stored user program",
         [] { Win_Manage_Module::Editor_ROM_Functions(KindProgram, Win_Manage_Module::ActionPaste, 1030); }, true},
        {"paste refused on a factory number",
         [] { Win_Manage_Module::Editor_ROM_Functions(KindProgram, Win_Manage_Module::ActionPaste, 5); }, false},
    };
    for (const auto& q : questions) {
        for (int answer : {int(Dialogs::Yes), int(Dialogs::No), int(Dialogs::Cancel)}) {
            if (!q.question && answer != Dialogs::Yes)
                continue;
            SCOPED_TRACE(std::string(q.what) + ", answer " + std::to_string(answer));
            store.ProgramsToWrite()[1030].DATA = named;
            store.MultisToWrite()[1030].DATA = named;
            Copy_Module::Copy_Program[0] = Copy_Module::Format_Program_Fun(0, 1030);
            Win_Manage_Module::NQ4_Mode = 1;
            KMAIN_Module::NoDump = false;
            dialogs.asked.clear();
            dialogs.messages.clear();
            dialogs.answers = {answer};

            q.ask();
            ASSERT_EQ(dialogs.asked.size() + dialogs.messages.size(), 1);
            EXPECT_TRUE(KMAIN_Module::NoDump);

            midi.clearSent();
            Win_Manage_Module::FRMcur = 0;
            activate(main);
            EXPECT_TRUE(midi.sent().isEmpty()) << "no mode command when the question closes";
            EXPECT_EQ(Win_Manage_Module::FRMcur, 0) << "nor the Edit menu set up";
            EXPECT_FALSE(KMAIN_Module::NoDump);

            activate(main);
            EXPECT_EQ(midi.sent(), modeCommand(2));
            EXPECT_EQ(Win_Manage_Module::FRMcur, 1);
        }
    }
}

TEST_F(MainWindowTest, TheExitQuestionDecidesWhetherTheApplicationEnds)
{
    KMAIN& main = open();
    dialogs.answers = {Dialogs::No};
    EXPECT_FALSE(closingQuits(main));
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(dialogs.asked, QStringList({"Are you sure you want to exit?"}));

    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(closingQuits(main));
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(dialogs.asked.size(), 2);
}

TEST_F(MainWindowTest, ClosingWithoutTheQuestion)
{
    struct Row {
        const char* name;
        bool forceQuit;
        int promptEntry;
    };
    const Row rows[] = {{"the system quits itself", true, 0}, {"the user turned the prompt off", false, 1}};
    for (const Row& row : rows) {
        KMAIN& main = open();
        Global_Module::Force_Quit = row.forceQuit;
        Win_Manage_Module::Pref_StartUp[2] = row.promptEntry;
        EXPECT_TRUE(closingQuits(main)) << row.name;
        EXPECT_FALSE(main.isVisible()) << row.name;
        EXPECT_TRUE(dialogs.asked.isEmpty()) << row.name;
        Global_Module::Force_Quit = false;
        Win_Manage_Module::Pref_StartUp[2] = 0;
    }
}

TEST_F(MainWindowTest, DuringARestartTheWindowClosesButTheApplicationRunsOn)
{
    KMAIN& main = open();
    Win_Manage_Module::Pref_StartUp[2] = 1;
    App::cancelquit = true;
    EXPECT_FALSE(closingQuits(main));
    EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindowTest, FullScreenTogglesAndEscapeOnlyLeavesIt)
{
    KMAIN& main = open();
    ASSERT_FALSE(main.isFullScreen());

    // Escape in a window changes nothing on screen and still reaches the piano.
    const QRect before = main.geometry();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(&main, &escape);
    EXPECT_FALSE(main.isFullScreen());
    EXPECT_EQ(main.geometry(), before);
    EXPECT_EQ(keys, QStringList({QString(QChar(27))}));
    EXPECT_FALSE(escape.isAccepted());

    EXPECT_TRUE(main.handleCommand("ViewFullScreen"));
    EXPECT_TRUE(main.isFullScreen());
    EXPECT_TRUE(main.handleCommand("ViewFullScreen"));
    EXPECT_FALSE(main.isFullScreen());

    main.handleCommand("ViewFullScreen");
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(&main, &again);
    EXPECT_FALSE(main.isFullScreen());
    EXPECT_EQ(keys.size(), 2);

    EXPECT_FALSE(main.handleCommand("ViewSomethingElse"));
}

TEST_F(MainWindowTest, TypedKeysGoToThePianoAsTheirText)
{
    KMAIN& main = open();
    for (const char* key : {"z", "'", "p", " "}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(&main, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    EXPECT_EQ(keys, QStringList({"z", "'", "p", " "}));
}

TEST_F(MainWindowTest, AfterAResizeTheBrowserFillsTheWindowDownToTheBottomBar)
{
    KMAIN& main = open();
    for (const QSize size : {QSize(1100, 700), QSize(1200, 620), QSize(1003, 590)}) {
        main.resize(size);
        QCoreApplication::processEvents();
        const QSize client = main.Client()->size();
        EXPECT_EQ(main.BankCnt->geometry(), QRect(0, 0, client.width(), client.height() - 20)) << size.width();
        EXPECT_EQ(main.BottomBar->geometry(), QRect(0, client.height() - 20, client.width(), 20)) << size.width();
        // Both grids keep whole rows within the browser, the hidden one too.
        for (QvsGridControl* grid : {main.BankCnt->PRGGrid, main.BankCnt->SpGrid}) {
            EXPECT_EQ((grid->height() - 24) % 20, 0) << size.width();
            EXPECT_LE(grid->y() + grid->height() + 5, main.BankCnt->height()) << size.width();
            EXPECT_GT(grid->y() + grid->height() + 5 + 20, main.BankCnt->height()) << size.width();
        }
    }
}

// The browser's two aluminium bars, the one at its top and the one under
// its display band, run along the whole width: each is a 360-pixel tile laid
// from x 0 on. So every column of a bar shows the bar's light top edge over
// its dark bottom edge (the glass over the band alone is nearly flat there),
// and every tile repeats the first one. Read from the main window as it is
// painted, at a width that ends on part of a tile and at a wider one.
TEST_F(MainWindowTest, TheBrowsersBarsRunAlongTheWholeWidth)
{
    KMAIN& main = open();
    const struct {
        const char* bar;
        int top;
        int height;
    } bars[] = {{"top bar", 0, 17}, {"bar under the display band", 132, 23}};
    const auto grey = [](const QImage& image, QPoint at) { return qGray(image.pixel(at)); };
    for (const int width : {1009, 1440}) {
        main.resize(width, 700);
        QCoreApplication::processEvents();
        const QImage shot = main.grab().toImage();
        const QPoint origin = main.BankCnt->mapTo(&main, QPoint(0, 0));
        const int browserWidth = main.BankCnt->width();
        ASSERT_GE(browserWidth, width - 1);
        for (const auto& bar : bars) {
            SCOPED_TRACE(testing::Message() << bar.bar << ", " << width << " wide");
            int unlit = 0, firstUnlit = -1, unlike = 0, firstUnlike = -1;
            for (int x = 0; x < browserWidth; ++x) {
                const QPoint topEdge = origin + QPoint(x, bar.top);
                const QPoint bottomEdge = origin + QPoint(x, bar.top + bar.height - 1);
                if (grey(shot, topEdge) - grey(shot, bottomEdge) < 40 && unlit++ == 0)
                    firstUnlit = x;
                for (int y = bar.top; y < bar.top + bar.height && x >= 360; ++y) {
                    const QRgb here = shot.pixel(origin + QPoint(x, y));
                    const QRgb first = shot.pixel(origin + QPoint(x % 360, y));
                    const int apart = std::max({std::abs(qRed(here) - qRed(first)),
                                                std::abs(qGreen(here) - qGreen(first)),
                                                std::abs(qBlue(here) - qBlue(first))});
                    if (apart > 16 && unlike++ == 0)
                        firstUnlike = x;
                }
            }
            EXPECT_EQ(unlit, 0) << "columns without the bar's edges, the first at x " << firstUnlit;
            EXPECT_EQ(unlike, 0) << "pixels unlike the first tile's, the first at x " << firstUnlike;
        }
    }
}

// ---- grid height fitting on the browser itself ----

TEST(BankContFitting, GridsTakeWholeRowsAndTheStripFollowsTheMultiGrid)
{
    struct Row {
        const char* name;
        int browserHeight;
        int stripTop;
        int programGrid;
        int multiGrid;
        int strip;
    };
    const Row rows[] = {
        {"700 high", 700, 310, 524, 524, 155 + 524 + 10 - 310},
        {"620 high", 620, 310, 444, 444, 299},
        {"strip higher up", 620, 200, 444, 444, 409},
        {"too low for a row", 180, 310, 24, 24, 0},
    };
    for (const Row& row : rows) {
        BankCont browser;
        browser.Arrange_Me(1);
        browser.ZoneArr->move(browser.ZoneArr->x(), row.stripTop);
        const QRect programBefore = browser.PRGGrid->geometry();
        const QRect multiBefore = browser.SpGrid->geometry();
        browser.resize(1202, row.browserHeight);
        browser.ResizeMe();
        EXPECT_EQ(browser.PRGGrid->height(), row.programGrid) << row.name;
        EXPECT_EQ(browser.SpGrid->height(), row.multiGrid) << row.name;
        EXPECT_EQ(browser.ZoneArr->height(), row.strip) << row.name;
        // Only heights change.
        EXPECT_EQ(browser.PRGGrid->pos(), programBefore.topLeft()) << row.name;
        EXPECT_EQ(browser.PRGGrid->width(), programBefore.width()) << row.name;
        EXPECT_EQ(browser.SpGrid->pos(), multiBefore.topLeft()) << row.name;
        EXPECT_EQ(browser.SpGrid->width(), multiBefore.width()) << row.name;
        EXPECT_EQ(browser.ZoneArr->y(), row.stripTop) << row.name;
    }
}

TEST(BankContFitting, TheStripShowsOnlyTheZonesThatFit)
{
    BankCont browser;
    browser.Arrange_Me(1);
    ZoneArrayCont& strip = ZoneArrayCont::ZoneArr();
    strip.ArrZones(15);
    browser.resize(1202, 620); // strip 299 high: 10 rows of 30 begin within it
    browser.ResizeMe();
    EXPECT_EQ(strip.Height, 299);
    int shown = 0;
    for (ZoneSummaryClass* zone : browser.ZoneArr->ZoneSum)
        shown += zone->isVisibleTo(browser.ZoneArr) ? 1 : 0;
    EXPECT_EQ(shown, 10);
    EXPECT_TRUE(browser.ZoneArr->ScrollMe->isVisibleTo(browser.ZoneArr));
    EXPECT_EQ(browser.ZoneArr->ScrollMe->height(), browser.ZoneArr->height() - 16);
    strip.ArrZones(-1);
}

} // namespace

namespace {

// A look at the main window as a user sees it, with a store full of named
// programs; written out when RT9_CONTROL_GALLERY names a folder.
TEST_F(MainWindowTest, RendersTheBrowserWithTheStoresNames)
{
    startUp();
    if (!Declaration_Module::NQ4OBJ)
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    const QStringList savedCategories = Program_Banks_Module::CategoryPrg_M;
    if (Program_Banks_Module::CategoryPrg_M.isEmpty())
        Program_Banks_Module::CategoryPrg_M = {"Piano", "E.Piano", "Organ", "Strings", "Brass",
                                               "Synth Lead", "Synth Pad", "Bass", "Guitar", "Other"};
    const char* const words[] = {"Grand", "Stage", "Warm", "Bright", "Velvet", "Glass", "Dusty", "Silver"};
    const char* const kinds[] = {"Piano", "Rhodes", "Pad", "Strings", "Brass", "Lead", "Organ", "Bass"};
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    for (int number = 1; number <= 64; ++number) {
        QByteArray name = QByteArray(words[number % 8]) + ' ' + kinds[(number / 8) % 8] + ' ' + QByteArray::number(number);
        name = name.leftJustified(20, ' ', true);
        QByteArray data(200, '\0');
        data[30 - 20] = char(number % 10); // main category, image byte 30
        store.ProgramsToWrite()[std::size_t(number)].PUT(data, name);
    }
    keyboard_ports::Open(midi);
    KMAIN::showMe();
    KMAIN& main = *KMAIN::existing();
    main.resize(1009, 700);
    // The current program's display, as program selection fills it.
    ASSERT_TRUE(KMAINView::Slot.installed());
    KMAINView::Slot.run(&KMAINView::Hooks::SetProgramCaptions,
                        QStringList{"1   " + store.Program[1].DisplayName(), "Channel 1"}, 1, 0);
    QCoreApplication::processEvents();

    // The grid asks the store for each visible row's texts.
    EXPECT_EQ(BankCont::ProgramCaption(9, 0), "9");
    EXPECT_EQ(BankCont::ProgramCaption(9, 1), store.Program[9].DisplayName());
    EXPECT_EQ(BankCont::ProgramCaption(9, 2), Program_Banks_Module::CategoryPrg_M.value(9));
    EXPECT_EQ(BankCont::MultiCaption(2049, 0), QString());

    const QImage shot = main.grab().toImage();
    EXPECT_EQ(shot.size(), main.size());
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/main_window.png")));
    }
    Program_Banks_Module::CategoryPrg_M = savedCategories;
}

} // namespace
