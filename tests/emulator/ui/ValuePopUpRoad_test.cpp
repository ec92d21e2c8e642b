// The one-line value pop-up over the FX chain window, which runs modally as
// the desktop runs it, against the keyboard emulator: a click on a box's
// value text, or on the LFO 1 "Rate Control" of the FX Mods window beside it,
// opens the pop-up with the keys in its list. What is typed there reaches
// the keyboard; Escape dismisses the pop-up alone, the windows under it stay
// and nothing more is sent; and the pop-up goes when the window it was
// opened from closes.
#include "ChainWindowRoadFixture.h"
#include "emulator/ui/ModalRuns.h"

#include "controls/Cnt_POPView.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Cnt_POP.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ParameterPanel.h"
#include "device/ui/CommandModule.h"
#include "effects/New_FXModule_Tables.h"
#include "effects/ui/FXMODWin.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace value_pop_up_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Slot = 2; // the insert chain of layer 3

class ValuePopUpRoad : public chain_window_road_fixture::ChainWindowRoadTest {
protected:
    ValuePopUpRoad() : ChainWindowRoadTest(Slot) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChainWindowRoadTest::SetUp());
        New_FXModule::Initialize_QVSFX();
        Cnt_POPView::Slot.install(this, {&Cnt_POP::OpenAtMouse});
    }
    void TearDown() override
    {
        Cnt_POPView::Slot.remove(this);
        delete Cnt_POP::existing();
        delete FXMODWin::existing();
        dialogs.onModal = nullptr;
        ChainWindowRoadTest::TearDown();
    }

    // The chain window opened on the slot and run modally, as the desktop
    // runs it; `inside` acts while it runs, and the window is closed after
    // if it is still up. Every other window run modally meanwhile (the
    // chain's transfer window) runs until it closes.
    void runChainWindow(const std::function<void(FXWin&)>& inside)
    {
        bool ran = false;
        dialogs.onModal = [&](QObject* window) {
            auto* chainWindow = qobject_cast<FXWin*>(window);
            if (!chainWindow) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            ran = true;
            QTimer::singleShot(0, chainWindow, [&, chainWindow] {
                const QPointer<FXWin> alive(chainWindow);
                inside(*chainWindow);
                if (alive && alive->isVisible())
                    alive->reject();
            });
            chainWindow->exec();
        };
        CommandModule::Edit_FXChains(504, Slot);
        EXPECT_TRUE(ran) << "no chain window ran";
    }

    // A click on a control's value text, as the window system delivers it.
    static void clickValue(ParameterPanel& panel, const QvSVirPRGCont& control)
    {
        QPoint at;
        if (control.CntType == ControlKind::Knob)
            at = QPoint(control.Left + control.KnLeft + 25, control.Top + 70);
        else
            at = QPoint(control.Left + control.width - 4, control.Top + control.Height - 3);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, at);
    }

    // The first shown box parameter of the first box that is a knob.
    static const QvSVirPRGCont* firstKnob()
    {
        for (const QvSVirPRGCont& control : unit(0).Controls)
            if (control.Visible && control.CntType == ControlKind::Knob)
                return &control;
        return nullptr;
    }

    // A key as the window system delivers it: to the window with the focus.
    static void key(Qt::Key k)
    {
        QWindow* focused = QGuiApplication::focusWindow();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, k);
        QCoreApplication::processEvents();
    }

    // The pop-up is up with the keys in its list.
    static ::testing::AssertionResult takesTheKeys()
    {
        QCoreApplication::processEvents();
        Cnt_POP* pop = Cnt_POP::existing();
        if (!pop || !pop->isVisible())
            return ::testing::AssertionFailure() << "no pop-up shown";
        if (QApplication::activeWindow() != pop)
            return ::testing::AssertionFailure() << "the active window is "
                                                 << (QApplication::activeWindow()
                                                         ? QApplication::activeWindow()->objectName().toStdString()
                                                         : std::string("none"));
        if (QApplication::focusWidget() != pop->Combo)
            return ::testing::AssertionFailure() << "the focus is not in the pop-up's list";
        return ::testing::AssertionSuccess();
    }

    static bool popUpGone()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Cnt_POP* pop = Cnt_POP::existing();
        return !pop || !pop->isVisible();
    }
};

TEST_F(ValuePopUpRoad, ABoxValuesPopUpTakesTheKeysEscapeDismissesItAloneAndItClosesWithTheChainWindow)
{
    bool chainWindowStayed = false;
    bool popUpClosedWithIt = false;
    runChainWindow([&](FXWin& window) {
        ASSERT_TRUE(waitFor([] { return unit(0).LCD->Caption[1] == "0007 Velvet Hall"; }));
        const QvSVirPRGCont* knob = firstKnob();
        ASSERT_NE(knob, nullptr);
        // A value typed goes to the keyboard's box.
        const QByteArray before = k().block(slotPart(16)).data;
        clickValue(*unit(0).Params, *knob);
        ASSERT_TRUE(takesTheKeys());
        EXPECT_EQ(Cnt_POP::existing()->parentWidget(), &window) << "the pop-up is the chain window's";
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
            EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/chain-window-under-a-value-pop-up.png")));
            EXPECT_TRUE(Cnt_POP::existing()->grab().save(folder + QStringLiteral("/value-pop-up-over-a-box.png")));
        }
        const int rows = Cnt_POP::existing()->Combo->count();
        ASSERT_GT(rows, 1);
        for (const QChar c : Cnt_POP::existing()->Combo->itemText(rows - 1))
            QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
        EXPECT_TRUE(waitFor([&] { return k().block(slotPart(16)).data != before; }))
            << "the typed value did not reach the keyboard's box";
        QTest::qWait(50);
        const qsizetype sent = emulator.received.size();

        key(Qt::Key_Escape);
        EXPECT_TRUE(popUpGone()) << "Escape left the pop-up up";
        chainWindowStayed = window.isVisible();
        QTest::qWait(200);
        EXPECT_EQ(emulator.received.size(), sent) << "Escape sent something";

        // Open again: closing the chain window takes the pop-up with it.
        clickValue(*unit(0).Params, *knob);
        ASSERT_TRUE(takesTheKeys());
        window.reject();
        popUpClosedWithIt = popUpGone();
    });
    EXPECT_TRUE(chainWindowStayed) << "Escape closed the chain window under the pop-up";
    EXPECT_TRUE(popUpClosedWithIt) << "the pop-up outlived the chain window";
}

TEST_F(ValuePopUpRoad, TheFXModsRateControlsPopUpTakesTheKeysAndClosesWithTheFXModsWindow)
{
    bool modsStayed = false;
    bool chainWindowStayed = false;
    bool popUpClosedWithIt = false;
    runChainWindow([&](FXWin& window) {
        ASSERT_TRUE(waitFor([] { return unit(0).LCD->Caption[1] == "0007 Velvet Hall"; }));
        window.ButC.at(6)->Click(); // "Modulation"
        FXMODWin* mods = FXMODWin::existing();
        ASSERT_NE(mods, nullptr);
        ASSERT_TRUE(waitFor([mods] { return mods->isVisible(); }));
        QApplication::setActiveWindow(mods);
        const QvSVirPRGCont& rateControl = New_FXModule::QVSFXF[4];
        ASSERT_EQ(rateControl.caption, "Rate Control");
        clickValue(*mods->FXMOD->Settings, rateControl);
        ASSERT_TRUE(takesTheKeys());
        EXPECT_EQ(Cnt_POP::existing()->parentWidget(), mods) << "the pop-up is the FX Mods window's";

        key(Qt::Key_Escape);
        EXPECT_TRUE(popUpGone()) << "Escape left the pop-up up";
        modsStayed = mods->isVisible();
        chainWindowStayed = window.isVisible();

        clickValue(*mods->FXMOD->Settings, rateControl);
        ASSERT_TRUE(takesTheKeys());
        mods->close();
        popUpClosedWithIt = popUpGone();
    });
    EXPECT_TRUE(modsStayed) << "Escape closed the FX Mods window under the pop-up";
    EXPECT_TRUE(chainWindowStayed);
    EXPECT_TRUE(popUpClosedWithIt) << "the pop-up outlived the FX Mods window";
}

} // namespace value_pop_up_road
