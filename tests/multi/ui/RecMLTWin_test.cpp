// The multi progress window: what it shows while a zone job waits, and that
// every road that closes it ends the job.
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "multi/NewMLTModule.h"
#include "multi/ui/RecMLTWin.h"
#include "platform/Dialogs.h"
#include "support/ScriptedSeams.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the multi progress window through a scripted dialog backend, so no test waits on a user.
// RecMLT::ShowMe leads to the onModal hook, which shows the window and then runs the test's
// whileShown step while the job is still on. The job flag, status text and current multi are
// static state shared between tests, so TearDown resets them.
class RecMLTWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogs::setBackend(&dialogs);
        RecMLTWin::install();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        dialogs.onModal = [this](QObject* window) {
            auto* shown = qobject_cast<RecMLTWin*>(window);
            ASSERT_NE(shown, nullptr);
            shown->show();
            if (whileShown)
                whileShown(*shown);
        };
    }
    void TearDown() override
    {
        // The hook captures the fixture, so it goes first; the backend itself stays set until the
        // window is deleted.
        dialogs.onModal = nullptr;
        delete RecMLTWin::existing();
        RecMLTWin::uninstall();
        Dialogs::setBackend(nullptr);
        Program_Banks_Module::NQ4SET.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        NewMLTModule::RecMLT_ON = false;
        RecMLT::Stat.clear();
    }

    ScriptedDialogs dialogs;
    // Set before ShowMe; left empty, the hook only shows the window.
    std::function<void(RecMLTWin&)> whileShown;
};

TEST_F(RecMLTWindow, ShowsTheJobsStatusLineInItsFixedFrame)
{
    whileShown = [](RecMLTWin& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Receiving"));
        EXPECT_EQ(window.size(), QSize(302, 36));
        EXPECT_TRUE(window.isModal());
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint) << "a way out besides Esc";
        EXPECT_EQ(window.Stat->text(), QStringLiteral("Copying Zone 3"));
        // 10 + 292 = 302, so the label ends exactly at the window's right edge.
        EXPECT_EQ(window.Stat->geometry(), QRect(10, 10, 292, 20));
        RecMLT::SetStat(QStringLiteral("Received Multi Base..."));
        EXPECT_EQ(window.Stat->text(), QStringLiteral("Received Multi Base..."));
    };
    // Zones count from 0 here, so 2 reads "Zone 3" in the status line.
    RecMLT::ShowMe(RecMLT::CopyZone, 2, 0);
    EXPECT_EQ(dialogs.modalWindows, QStringList{QStringLiteral("RecMLT")});
}

TEST_F(RecMLTWindow, EscapeAClickOrTheJobsOwnEndCloseTheWindowAndEndTheJob)
{
    // The click at (2, 2) misses the label, which starts at (10, 10), so the two click rows reach
    // different widgets.
    const struct {
        const char* name;
        std::function<void(RecMLTWin&)> act;
    } roads[] = {
        {"Escape", [](RecMLTWin& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"a click on the window", [](RecMLTWin& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"a click on the status line", [](RecMLTWin& w) { QTest::mouseClick(w.Stat, Qt::LeftButton); }},
        {"the job's end", [](RecMLTWin&) { RecMLT::Close(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // Turns null if closing destroys the window, so the checks after ShowMe never follow a
        // dangling pointer.
        QPointer<RecMLTWin> seen;
        // Starts false, so a hook that never ran fails the check below.
        bool onAfterKey = false;
        whileShown = [&](RecMLTWin& window) {
            seen = &window;
            QTest::keyClick(&window, Qt::Key_A);
            onAfterKey = NewMLTModule::RecMLT_ON;
            road.act(window);
        };
        RecMLT::ShowMe(RecMLT::CopyZone, 0, 0);
        EXPECT_TRUE(onAfterKey) << "another key leaves the job running";
        EXPECT_FALSE(NewMLTModule::RecMLT_ON);
        EXPECT_TRUE(seen.isNull() || !seen->isVisible());
        EXPECT_EQ(RecMLTWin::existing(), nullptr);
        // A window that was only hidden is no longer found by existing(), so TearDown would miss
        // it; deleting null does nothing.
        delete seen.data();
    }
}

} // namespace
