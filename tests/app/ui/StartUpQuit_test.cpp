// Start-up on a slow machine, run by the application's own event loop: the
// splash ticks come as fast as the loop turns, start-up itself spins nested
// loops (as a message box would), and a quit is asked for at each moment.
// Whenever it comes, the editor quits, the data files stay byte for byte as
// they were, and no step runs out of its order.
#include "support/ShellFixture.h"
#include "support/UsersDataFolder.h"

#include "app/Declaration_Module_Objects.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "app/ui/Intr.h"
#include "main/ui/KMAIN.h"
#include "midi/MIDI_Module.h"

#include <QApplication>
#include <QTimer>


namespace {

using StartUpOrder::Step;

enum class QuitAt { BeforeTheLoop, DuringStartUp, BeforeTick, AfterTheMainWindow };

struct QuitCase {
    const char* name;
    QuitAt at;
    int tick = 0; // for BeforeTick: the splash tick the quit comes before
};

std::ostream& operator<<(std::ostream& out, const QuitCase& c) { return out << c.name; }

// A back end whose port listing, which start-up does last, turns the event
// loop many times over: every splash tick that comes meanwhile must wait.
class SlowPorts : public VirtualMidiBackend {
public:
    QStringList sourceNames() const override
    {
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
        if (onListing)
            onListing();
        loadedDuringStartUp = loadedDuringStartUp || StartUpOrder::Done(Step::LoadData);
        return VirtualMidiBackend::sourceNames();
    }
    std::function<void()> onListing;
    mutable bool loadedDuringStartUp = false;
};

// Calls a function just before a given splash tick is counted.
class BeforeTick : public QObject {
public:
    BeforeTick(Intr& splash, int tick, std::function<void()> f) : splash_(splash), tick_(tick), f_(std::move(f))
    {
        splash.Timer3.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && f_ && StartUpOrder::Done(Step::Open) && !StartUpOrder::Running()
            && splash_.g3 == tick_ - 1) {
            auto f = std::move(f_);
            f_ = nullptr;
            f();
        }
        return false;
    }

private:
    Intr& splash_;
    int tick_;
    std::function<void()> f_;
};

class SlowStartUp : public ShellFixture, public ::testing::WithParamInterface<QuitCase> {
protected:
    SlowStartUp() { MIDI_Module::setBackend(&ports); }

    QString dataFolder() const { return folders.appDir() + "RT9 Data/"; }

    // Launches the editor as the program does and runs its event loop until
    // it quits (or a long watchdog ends it); false when only the watchdog
    // could.
    bool runWithQuit(const QuitCase& c)
    {
        const auto quit = [] { StartUpOrder::RequestQuit(); };
        if (c.at == QuitAt::DuringStartUp)
            ports.onListing = quit;
        App::Launch();
        Intr& splash = Intr::instance();
        splash.Timer3.setInterval(0);
        BeforeTick before(splash, c.tick, c.at == QuitAt::BeforeTick ? std::function<void()>(quit) : nullptr);
        QTimer afterMain;
        if (c.at == QuitAt::AfterTheMainWindow) {
            QObject::connect(&afterMain, &QTimer::timeout, [&] {
                if (StartUpOrder::Done(Step::ShowMain)) {
                    afterMain.stop();
                    quit();
                }
            });
            afterMain.start(0);
        }
        if (c.at == QuitAt::BeforeTheLoop)
            quit();
        bool watchdogFired = false;
        // A timer of this run's own, gone with it: one that ended in time
        // leaves nothing to fire into a later test's event loop.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            watchdogFired = true;
            QCoreApplication::quit();
        });
        watchdog.start(20000);
        QApplication::exec();
        return !watchdogFired;
    }

    SlowPorts ports;
};

TEST_P(SlowStartUp, AQuitAtAnyMomentQuitsAndLeavesTheDataFilesAsTheyWere)
{
    const QuitCase c = GetParam();
    writeUsersDataFolder(dataFolder());
    const auto before = folderBytes(dataFolder());
    ASSERT_EQ(before.size(), 4u);

    ASSERT_TRUE(runWithQuit(c)) << "the quit was lost";
    EXPECT_EQ(folderBytes(dataFolder()), before);
    EXPECT_FALSE(ports.loadedDuringStartUp) << "the data load ran before start-up had ended";
    // The load, once it ran, filled the store that start-up made.
    if (StartUpOrder::Done(Step::LoadData))
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1025].Name(), "Warm Pad");
    EXPECT_EQ(StartUpOrder::Done(Step::ShowMain), c.at == QuitAt::AfterTheMainWindow);
}

TEST_P(SlowStartUp, AFirstStartOnAnEmptyFolderLoadsTheFactoryDataWheneverItQuits)
{
    const QuitCase c = GetParam();
    ASSERT_TRUE(runWithQuit(c)) << "the quit was lost";
    const auto files = folderBytes(dataFolder());
    if (!StartUpOrder::Done(Step::LoadData)) {
        EXPECT_TRUE(files.empty()) << "nothing was loaded, so nothing is written";
        return;
    }
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1].Name(), "Organ");
    // What came from the factory data is written for the next start.
    ASSERT_EQ(files.size(), 4u);
    EXPECT_TRUE(files.at("Program Data.dat").contains("Organ"));
}

INSTANTIATE_TEST_SUITE_P(, SlowStartUp,
                         ::testing::Values(QuitCase{"BeforeTheLoop", QuitAt::BeforeTheLoop},
                                           QuitCase{"DuringStartUp", QuitAt::DuringStartUp},
                                           QuitCase{"BeforeTick1", QuitAt::BeforeTick, 1},
                                           QuitCase{"BeforeTick2", QuitAt::BeforeTick, 2},
                                           QuitCase{"BeforeTick7", QuitAt::BeforeTick, 7},
                                           QuitCase{"AfterTheMainWindow", QuitAt::AfterTheMainWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
