// The windows the FX chain window opens beside itself, "FX Mods" and
// "Effect", and the chain chooser it runs over, with the chain window run
// modally for real, as the editor runs it. Input goes in through the window
// system, where a modal window turns away what is not its own.
#include "ChainWindowFixture.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterPanel.h"
#include "device/ControlRuns.h"
#include "device/NRPN_Module.h"
#include "device/ui/CommandModule.h"
#include "effects/New_FXModule_Tables.h"
#include "effects/ui/FXMODWin.h"
#include "effects/ui/FXMore.h"
#include "effects/ui/FXSelectWindow.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "program/ProgramChoosers.h"
#include "support/ScriptedSeams.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace fx_tool_windows_test {

using namespace device_wire;
using namespace chain_window_fixture;
using namespace ControlRuns;

constexpr int Channel = 3;
// The fixture catalogue's "Velvet Hall": parameter 4 "Decay Time", a knob
// from -500 to 500, sits in value slot 6.
constexpr int Hall = 7;
constexpr int DecayTime = 4;
constexpr int DecaySlot = 6;
// The FX Mods window's "Min Rate" of LFO 1, chain byte 5.
constexpr int MinRate = 5;

// A chain of one Velvet Hall box, its modulation rows empty, LFO 1's Min
// Rate at 20.
QByteArray chainBlock()
{
    QByteArray block(384, '\0');
    for (int row = 0; row < 30; ++row)
        block.replace(50 + 10 * row, 10, QByteArray(10, char(0xFF)));
    block[351] = char(1);
    block.replace(352, 2, bytes({0, 1}));
    block[5] = char(20);
    return block;
}

// A Velvet Hall box: value slot i holds 8 + i.
QByteArray hallBox()
{
    QByteArray block = bytes({0, 1, 0, Hall, 0, 0});
    for (int slot = 0; slot < 14; ++slot)
        block += bytes({0, 8 + slot});
    return block + bytes({0});
}

// An edit-buffer send of a box of the chain in Slot.
QByteArray boxSend(int box, const QByteArray& block)
{
    return Header + bytes({13, 0, 0, 0, 16 + box, Slot, 1}) + MIDI_codec_Module::Data_Pack(block);
}

// Runs each window modally for real, as the desktop does, and does the next
// step scripted for that window from inside its modal run. A run that goes
// on once its step is done is closed, so a window that fails to end its run
// fails the test rather than leaving it waiting.
class ModalDialogs : public ScriptedDialogs {
public:
    int runModal(QObject* window) override
    {
        modalWindows << window->objectName();
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog)
            return 0;
        const int run = ++runs;
        std::deque<std::function<void(QDialog&)>>& queue = steps[window->objectName()];
        std::function<void(QDialog&)> step = [](QDialog&) {};
        if (!queue.empty()) {
            step = std::move(queue.front());
            queue.pop_front();
        }
        QTimer::singleShot(0, dialog, [this, dialog, step, run] {
            step(*dialog);
            QTimer::singleShot(0, dialog, [this, dialog, run] {
                if (running.value(dialog) == run)
                    dialog->reject();
            });
        });
        const int before = running.value(dialog);
        running[dialog] = run;
        const int result = dialog->exec();
        running[dialog] = before;
        return result;
    }
    std::map<QString, std::deque<std::function<void(QDialog&)>>> steps;

private:
    int runs = 0;
    QHash<QDialog*, int> running;
};

// A click as the window system hands it in, at a point of a widget.
void click(QWidget& widget, QPoint at)
{
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget.mapTo(window, at));
}

// Sees whether a mouse move reaches a window.
class MoveSeen : public QObject {
public:
    explicit MoveSeen(QWindow& window) { window.installEventFilter(this); }
    bool moved = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        moved = moved || event->type() == QEvent::MouseMove;
        return false;
    }
};

// One wheel notch towards the user, as the window system hands it in. Qt's
// test tools reach the window system with the mouse alone, and a modal run
// turns the wheel away wherever it turns the mouse away: the turn goes in
// where a move to the same point gets in. False when it does not.
bool wheel(QWidget& widget, QPoint at)
{
    QWidget* window = widget.window();
    QWindow& handle = *window->windowHandle();
    const QPoint local = widget.mapTo(window, at);
    MoveSeen seen(handle);
    QTest::mouseMove(&handle, local);
    if (!seen.moved)
        return false;
    QWheelEvent turn(local, window->mapToGlobal(QPointF(local)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&handle, &turn);
    return true;
}

// A window of its own beside the modal ones, counting the presses it gets.
class Bystander : public QWidget {
public:
    Bystander()
    {
        setGeometry(40, 40, 60, 40);
        show();
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

QPoint middleOf(const QvSVirPRGCont& control)
{
    return {control.Left + control.width / 2, control.Top + control.Height / 2};
}

class ToolWindows : public ChainWindowTest {
protected:
    ToolWindows() : ChainWindowTest(Channel) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChainWindowTest::SetUp());
        New_FXModule::Initialize_QVSFX();
        Win_Manage_Module::Pref_Control[0] = 1; // one step a wheel notch
    }
    void TearDown() override
    {
        New_FXModule::SendPendingBox();
        delete FXMore::existing();
        delete FXMODWin::existing();
        delete FXSelectWindow::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FXSelect::Chooser.Slot.clear();
        using namespace Declaration_Module;
        FXMore_Win = FXSelect_Win = Cur_LayerPlus = Cur_FXChannel = Cur_FXChain = 0;
        Win_Manage_Module::Pref_Control[0] = 0;
        ChainWindowTest::TearDown();
    }

    // The keyboard's chain and its box arrive in the open chain window.
    void chainArrives()
    {
        chain().SetChain(nameField("Tower Hall") + MIDI_codec_Module::Data_Pack(chainBlock()), Slot);
        chain().SetChainBox(MIDI_codec_Module::Data_Pack(hallBox()), 0);
    }

    ModalDialogs dialogs;
};

TEST_F(ToolWindows, ClicksAndTheWheelReachTheModsAndEffectWindowsBesideTheModalChainWindow)
{
    bool ran = false;
    dialogs.steps["FXWin"].push_back([&](QDialog& chainWindow) {
        ran = true;
        ASSERT_EQ(QApplication::activeModalWidget(), &chainWindow);
        // The keyboard's chain is handed in here, not asked for.
        window().TimerReq->stop();
        chainArrives();

        // The Effect window on box 0, by the unit's "More".
        click(*unit(0).ButC[2], {5, 5});
        FXMore* effect = FXMore::existing();
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(effect));
        FXRackCon& more = *effect->FXRack;
        backend.clearSent();
        click(*more.OnOff, {5, 5});
        EXPECT_EQ(backend.sent(), QList<QByteArray>{command({0x25, Channel, Slot, 0})}) << "the switch sends bypass";

        backend.clearSent();
        ASSERT_TRUE(wheel(*more.Params, middleOf(more.Controls[DecayTime])));
        ASSERT_TRUE(New_FXModule::BoxSendPending()) << "the wheel turns the Effect window's Decay Time";
        New_FXModule::SendPendingBox();
        QByteArray turned = hallBox();
        turned[6 + 2 * DecaySlot + 1] = char(8 + DecaySlot + 1);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{boxSend(0, turned)});
        for (int k : {0, 3, 9, 10, 11}) {
        backend.clearSent();
        const bool w = wheel(*more.Params, middleOf(more.Controls[k]));
        qDebug() << "EXP" << k << w << New_FXModule::BoxSendPending() << more.Controls[k].Left << more.Controls[k].Top;
        New_FXModule::SendPendingBox();
        }

        // The FX Mods window, by the chain window's "Modulation".
        click(*window().ButC[6], {5, 5});
        FXMODWin* mods = FXMODWin::existing();
        ASSERT_NE(mods, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mods));
        ParameterPanel& settings = *mods->FXMOD->Settings;
        backend.clearSent();
        ASSERT_TRUE(wheel(settings, middleOf(New_FXModule::QVSFXF[MinRate])));
        QList<QByteArray> sent = backend.sent();
        ASSERT_FALSE(sent.isEmpty()) << "the wheel turns LFO 1's Min Rate";
        EXPECT_EQ(sent.takeLast(), dumpRequest(13, 0, Channel, 0, Slot));
        EXPECT_EQ(asControls(sent), full(Channel, 7, 3, 0, 0, 0, 21));

        // A click on row 1's box cell and "Box 1" in its menu: the row goes
        // to box 0, which the keyboard counts from 1.
        backend.clearSent();
        NRPN_Module::Reset_NRPNs();
        AnsweringMenu menu;
        menu.code = 1;
        const QvSVirPRGCont& boxCell = New_FXModule::QVSFXM[0];
        click(*mods->FXMOD, {boxCell.Left + boxCell.width - 3, boxCell.Top + boxCell.Height / 2});
        ASSERT_FALSE(menu.shown.isEmpty()) << "the click opens the row's box menu";
        EXPECT_TRUE(menu.shown.value(1).caption.startsWith("Box 1:")) << menu.shown.value(1).caption.toStdString();
        sent = backend.sent();
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.takeLast(), dumpRequest(13, 0, Channel, 0, Slot));
        EXPECT_EQ(asControls(sent), full(Channel, 7, 3, 3, 0, 0, 1));

        const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(effect->grab().save(folder + QStringLiteral("/fx-effect-window.png")));
            EXPECT_TRUE(mods->grab().save(folder + QStringLiteral("/fx-mods-beside-chain.png")));
        }
    });
    CommandModule::Edit_FXChains(503, 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dialogs.modalWindows, QStringList{"FXWin"});
}

TEST_F(ToolWindows, TheChooserStepsAsideWhileTheChainWindowRunsAndComesBackModal)
{
    FXSelectWindow::Install();
    FXSelectWindow& chooser = FXSelectWindow::instance();
    Bystander bystander;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bystander));
    const auto clickBystander = [&bystander] {
        const int before = bystander.presses;
        click(bystander, {5, 5});
        return bystander.presses > before;
    };
    struct Seen {
        bool chooserShown = false;
        int chooserFlag = 0;
    };
    Seen whileEditing, afterEditing, runningAgain;
    const auto look = [&chooser](Seen& seen) {
        seen = {chooser.isVisible(), Declaration_Module::FXSelect_Win};
    };
    dialogs.steps["FXSelect"].push_back([&](QDialog&) {
        click(*chooser.ButEdit, {5, 5});
        look(afterEditing);
    });
    dialogs.steps["FXWin"].push_back([&](QDialog&) {
        window().TimerReq->stop();
        look(whileEditing);
    });
    bool modalAgain = false;
    bool bystanderBlocked = false;
    dialogs.steps["FXSelect"].push_back([&](QDialog&) {
        look(runningAgain);
        modalAgain = QApplication::activeModalWidget() == &chooser;
        bystanderBlocked = !clickBystander();
        const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
        if (!folder.isEmpty())
            EXPECT_TRUE(chooser.grab().save(folder + QStringLiteral("/FXSelect_after_chain_window.png")));
    });
    FXSelect::ShowMe(FXSelect::ProgramInsert, Channel, 0, 0);

    EXPECT_EQ(dialogs.modalWindows, (QStringList{"FXSelect", "FXWin", "FXSelect"}));
    EXPECT_FALSE(whileEditing.chooserShown) << "hidden while the chain window runs";
    EXPECT_EQ(whileEditing.chooserFlag, 1) << "and open still";
    EXPECT_TRUE(afterEditing.chooserShown) << "shown again when the chain window ends";
    EXPECT_EQ(afterEditing.chooserFlag, 1);
    EXPECT_TRUE(runningAgain.chooserShown);
    EXPECT_TRUE(modalAgain) << "the chooser waits modally for its choice again";
    EXPECT_TRUE(bystanderBlocked);
    EXPECT_EQ(Declaration_Module::FXSelect_Win, 0) << "closed at last";
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(clickBystander()) << "no modal window is left";
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{command({0x12, Channel, Slot}), command({0x13, Channel, Slot})}))
        << "the keyboard is told the chain editing begins and ends";
}

} // namespace fx_tool_windows_test
