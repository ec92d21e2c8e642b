/*
 * Takes the editor from its splash window to the open main window, then checks closing, error
 * handling, window placement and shortcuts. The tests call the splash timer's action themselves
 * instead of waiting for it. Ticks count only once startUp() has run; the first loads the data and
 * the seventh brings up the main window. Splash, MainWindow and SmallWindows are three names for
 * the same fixture, which group the tests in the report.
 */
#include "device/MultiImageFixture.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "app/Miscellaneous.h"
#include "app/ui/Intr.h"
#include "app/ui/ShortCut_Module.h"
#include "app/ui/RT9Application.h"
#include "controls/Global_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/KMAIN.h"
#include "midi/ui/HeldKeys.h"
#include "midi/ui/MIDI_IO.h"
#include "model/NQ4Class.h"
#include "performance/Key_Piano_Module.h"
#include "performance/ui/VPiano.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include <stdexcept>

namespace {

using Splash = ShellFixture;

TEST_F(Splash, LoadsTheDataOnTheFirstTickAndOpensTheMainWindowOnTheSeventh)
{
    // The data file must be complete and closed before the first tick, because that tick reads it.
    QDir().mkpath(folders.appDir() + "RT9 Data");
    QFile file(folders.appDir() + "RT9 Data/Setup Data.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A multi record's image must be laid out whole to be read.
    const QByteArray image = multi_image::multiImage("Stage Split", {{.program = 1025}});
    // The record is numbered 0007 in its opening and closing marks, and that number is where its
    // multi is found after loading, at Multi[7].
    file.write("Set**Bank>Set**Dat*>0007Set*-Dat*>" + image + "<Set*-Dat*<Set**Dat*0007<Set**Bank");
    file.close();
    startUp();
    // The computer-keyboard piano hears key releases and flashes its
    // settings from the start.
    EXPECT_TRUE(HeldKeys::Installed());
    EXPECT_TRUE(Key_Piano_Module::StatusStrip.installed());

    Intr& splash = Intr::instance();
    splash.show();
    EXPECT_TRUE(splash.Timer3.isActive());
    EXPECT_EQ(splash.Timer3.interval(), 180);
    EXPECT_EQ(splash.VerLab->text(), "Version " + App::LongVersion());

    splash.Timer3_Action();
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[7].Name(), "Stage Split");
    for (int tick = 2; tick <= 6; ++tick) {
        splash.Timer3_Action();
        // The main window may already have been created during these ticks, but it must not be
        // seen yet.
        EXPECT_TRUE(!KMAIN::existing() || !KMAIN::existing()->isVisible()) << tick;
    }
    splash.Timer3_Action();
    ASSERT_NE(KMAIN::existing(), nullptr);
    EXPECT_TRUE(KMAIN::existing()->isVisible());
    EXPECT_FALSE(splash.Timer3.isActive());
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(Splash, AnErrorInTheDataLoadDoesNotStopTheTimer)
{
    startUp();
    Intr& splash = Intr::instance();
    // Replaces the load with one that fails, to show what the tick does with an error.
    splash.LoadData = [] { throw std::runtime_error("a data file could not be read"); };
    splash.show();
    EXPECT_THROW(splash.Timer3_Action(), std::runtime_error);
    // The tick was counted although the load threw. The next tick therefore goes on to step 2
    // instead of trying the load again, and six more ticks reach the seventh.
    EXPECT_EQ(splash.g3, 1);
    EXPECT_TRUE(splash.Timer3.isActive());
    for (int tick = 2; tick <= 7; ++tick)
        splash.Timer3_Action();
    ASSERT_NE(KMAIN::existing(), nullptr);
    EXPECT_TRUE(KMAIN::existing()->isVisible());
}

TEST_F(Splash, TicksBeforeStartUpHasRunDoNotCount)
{
    // No start-up has run yet, so the tick must neither count nor load. After startUp() the same
    // call counts as the first.
    Intr& splash = Intr::instance();
    splash.show();
    splash.Timer3_Action();
    EXPECT_EQ(splash.g3, 0);
    EXPECT_FALSE(StartUpOrder::Done(StartUpOrder::Step::LoadData));
    startUp();
    splash.Timer3_Action();
    EXPECT_EQ(splash.g3, 1);
}

using MainWindow = ShellFixture;

TEST_F(MainWindow, OpensWithTheApplicationsBarAndAsksForTheKeyboardsIdentity)
{
    startUp();
    // The output is opened before the window is shown, since showing it is what sends the request.
    // The expected bytes are the standard MIDI identity request, addressed to all devices.
    midi.openOutput("RT9 Virtual In");
    KMAIN::showMe();
    KMAIN* main = KMAIN::existing();
    EXPECT_EQ(main->windowTitle(), "RT9 Editor");
    EXPECT_EQ(main->menuBar(), App::menuBar());
    EXPECT_EQ(midi.sent(), QList<QByteArray>({QByteArray::fromHex("f07e7f0601f7")}));
}

TEST_F(MainWindow, AsksBeforeExitUnlessTheUserSaidNotTo)
{
    startUp();
    KMAIN::showMe();
    // One answer is queued, for the one question expected. The second close, with the preference
    // set, must not ask, so the count of questions stays at 1.
    dialogs.answers = {Dialogs::No};
    KMAIN::existing()->close();
    EXPECT_TRUE(KMAIN::existing()->isVisible());
    EXPECT_EQ(dialogs.asked, QStringList({"Are you sure you want to exit?"}));

    Win_Manage_Module::Pref_StartUp[2] = 1;
    KMAIN::existing()->close();
    EXPECT_FALSE(KMAIN::existing()->isVisible());
    EXPECT_EQ(dialogs.asked.size(), 1);
}

TEST_F(MainWindow, AQuitFromTheSystemDoesNotAsk)
{
    startUp();
    KMAIN::showMe();
    Global_Module::Force_Quit = true;
    KMAIN::existing()->close();
    EXPECT_FALSE(KMAIN::existing()->isVisible());
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST(Application, AnErrorInAnEventHandlerIsSwallowedAndTheProgramRunsOn)
{
    // The count belongs to the whole program and may not start at zero, so the test compares it
    // with its earlier value.
    const int before = RT9Application::swallowedErrors();
    bool later = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("a handler failed"); });
    QTimer::singleShot(0, [&] { later = true; });
    // The timer that throws is started first, so the second one running shows that event handling
    // survived. The limit of 5 rounds lets the test fail rather than hang.
    for (int i = 0; i < 5 && !later; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(later);
    EXPECT_EQ(RT9Application::swallowedErrors(), before + 1);
}

} // namespace

namespace {

using SmallWindows = ShellFixture;

TEST_F(SmallWindows, CentringKeepsAWindowOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget small;
    small.resize(200, 100);
    Miscellaneous::CenterWithSize(&small);
    EXPECT_TRUE(small.isVisible());
    // The available area need not start at 0, so the position is measured from its left and top
    // edges.
    EXPECT_EQ(small.x() - available.left(), (available.width() - 200) / 2);
    EXPECT_EQ(small.y() - available.top(), (available.height() - 100) / 2);

    QWidget wide;
    // Centring a window 300 pixels too wide would put its left edge 150 pixels off the screen. It
    // is held at the left edge instead.
    wide.resize(available.width() + 300, 100);
    Miscellaneous::CenterWithSize(&wide);
    EXPECT_EQ(wide.x(), available.left());
}

TEST_F(SmallWindows, ShortcutNumbersOpenTheirWindowsOnly)
{
    // Number 3 has no window here. Checking both windows before 1 and 2 are used shows that
    // neither existed beforehand.
    ShortCut_Module::Editor(3, 0, 0);
    EXPECT_EQ(MIDI_IO::existing(), nullptr);
    EXPECT_EQ(VPiano::existing(), nullptr);
    ShortCut_Module::Editor(1, 0, 0);
    ASSERT_NE(MIDI_IO::existing(), nullptr);
    EXPECT_TRUE(MIDI_IO::existing()->isVisible());
    ShortCut_Module::Editor(2, 0, 0);
    ASSERT_NE(VPiano::existing(), nullptr);
    EXPECT_TRUE(VPiano::existing()->isVisible());
}

} // namespace
