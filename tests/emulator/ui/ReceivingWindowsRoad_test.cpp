// The "Receiving" windows of the keyboard's replies over the virtual back end
// to the keyboard emulator: a refresh of a chain that holds no boxes ends by
// itself, and a window whose reply never comes is left with Esc, even over
// a modal window, or with its close box.
#include "ChainWindowRoadFixture.h"

#include "effects/ui/RecFXWindow.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/NewMLTModule.h"
#include "multi/ui/RecMLTWin.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace receiving_windows_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Slot = 2;
constexpr int BoxCountAt = 351;

class ReceivingWindowsRoad : public chain_window_road_fixture::ChainWindowRoadTest {
protected:
    ReceivingWindowsRoad() : ChainWindowRoadTest(Slot) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChainWindowRoadTest::SetUp());
        RecFXWindow::Install();
        ObjectModule::Cur_Chain = Slot;
    }
    void TearDown() override
    {
        RecFX::Close();
        RecFX::Window.clear();
        delete RecFXWindow::existing();
        ObjectModule::Cur_Chain = 0;
        ChainWindowRoadTest::TearDown();
    }
    static bool waiting() { return New_FXModule::RecFX_ON && RecFXWindow::existing()->isVisible(); }
};

TEST_F(ReceivingWindowsRoad, ARefreshOfAChainWithoutBoxesEndsWithItsBase)
{
    k().block(slotPart(0)).data[BoxCountAt] = 0;
    RecFX::ShowMe(RecFX::RefreshChain, 0, 0);
    ASSERT_TRUE(waiting());
    ASSERT_TRUE(waitFor([] { return !New_FXModule::RecFX_ON; }));
    EXPECT_FALSE(RecFXWindow::existing()->isVisible());
}

// The chain window stands modal behind, as while the chain editor runs.
TEST_F(ReceivingWindowsRoad, AReplyThatNeverComesIsLeftWithEscOrTheCloseBox)
{
    QDialog chainWindow;
    chainWindow.setModal(true);
    chainWindow.show();

    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Esc", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"the close box", [] { RecFXWindow::existing()->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        chainWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chainWindow));
        emulator.faults.dropNextReply = true;
        RecFX::ShowMe(RecFX::RefreshChain, 0, 0);
        RecFXWindow& window = *RecFXWindow::existing();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the keys go to the waiting window";
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == &window; }));
        way.leave();
        EXPECT_FALSE(New_FXModule::RecFX_ON);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->RecType, 0);
    }
}

// The multi progress window of a zone copy whose zone never comes.
TEST_F(ReceivingWindowsRoad, TheMultiWindowsCloseBoxEndsItsJob)
{
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    Dialogs::setBackend(&dialogs);
    RecMLTWin::install();
    dialogs.onModal = [&](QObject* shown) {
        auto* window = qobject_cast<RecMLTWin*>(shown);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(NewMLTModule::RecMLT_ON);
        window->close();
    };
    emulator.faults.dropNextReply = true;
    Copy_Module::CALL_Zone_Copy(0, 0);
    EXPECT_FALSE(NewMLTModule::RecMLT_ON);
    EXPECT_EQ(RecMLTWin::existing(), nullptr);
    EXPECT_TRUE(Copy_Module::Copy_Zone.isEmpty());
    dialogs.onModal = nullptr;
    RecMLTWin::uninstall();
    Dialogs::setBackend(nullptr);
    Program_Banks_Module::NQ4SET.reset();
}

} // namespace receiving_windows_road
