// The wheel on every knob of every window, in a started editor against the
// keyboard emulator: each window opened as a user opens it, and every knob
// it shows turned one notch with the pointer over it, as the window system
// hands the turn in. Every knob takes it, whatever value it showed, a value
// the keyboard sent outside the knob's range included.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "controls/ControlPreferences.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterPanel.h"
#include "device/ObjectModule.h"
#include "device/ui/CommandModule.h"
#include "effects/ui/FXMore.h"
#include "effects/ui/FXRackCon.h"
#include "effects/ui/FXWin.h"

#include <QWheelEvent>
#include <QWindow>

namespace knob_wheel_road {

using namespace e2e;

// The keyboard's program insert chain (edit slot 35): one box of "Velvet
// Hall", twelve parameters in two rows, every value 48, which leaves "Out
// Gain" (-79 to 24) in the first row and "Bass Boost" (-12 to 12) in the
// second above their ranges.
constexpr int Slot = 35;
constexpr int VelvetHall = 7;

QByteArray boxBlock(int algorithm)
{
    QByteArray block = QByteArray::fromHex("0001") + char(algorithm / 256) + char(algorithm % 256)
                       + QByteArray::fromHex("000c");
    for (int value = 0; value < 20; ++value)
        block += QByteArray::fromHex("0030");
    return block;
}

// One notch with the pointer over a point of a widget, as the window system
// hands it in: a move there, then the turn. away turns it from the user.
void wheel(QWidget& widget, QPoint at, bool away)
{
    QWidget* window = widget.window();
    QWindow& handle = *window->windowHandle();
    const QPoint local = widget.mapTo(window, at);
    QTest::mouseMove(&handle, local);
    QWheelEvent turn(local, window->mapToGlobal(QPointF(local)), QPoint(), QPoint(0, away ? 120 : -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&handle, &turn);
}

// Every knob the window shows, turned one notch where it has room: the knobs
// whose value did not move, by caption.
QStringList deafKnobs(QWidget& window, int& turned)
{
    QStringList deaf;
    for (ParameterPanel* panel : window.findChildren<ParameterPanel*>()) {
        if (!panel->isVisible())
            continue;
        for (const int id : panel->CntP()) {
            QvSVirPRGCont* knob = panel->Control(id);
            if (!knob || !knob->Visible || knob->CntType != ControlKind::Knob || knob->Max <= knob->Min)
                continue;
            const QPoint middle(knob->Left + knob->width / 2, knob->Top + knob->Height / 2);
            // A knob scrolled out of the window, or covered, is not under
            // any pointer.
            if (!panel->rect().contains(middle) || window.childAt(panel->mapTo(&window, middle)) != panel)
                continue;
            const int before = knob->mValue;
            // Towards the user steps up; at the top of the range, away.
            wheel(*panel, middle, before >= knob->Max);
            settle();
            ++turned;
            if (knob->mValue == before)
                deaf << QStringLiteral("%1 at %2 in %3..%4").arg(knob->caption).arg(before).arg(knob->Min).arg(knob->Max);
        }
    }
    return deaf;
}

class KnobWheelRoad : public EmulatedKeyboard {
protected:
    void SetUp() override
    {
        rt9emu::KeyboardState& k = emulator.keyboard();
        rt9emu::KeyboardState::Block& base = k.block({13, 0, 0, 0, Slot});
        base.name = QByteArray("Wheel Hall").leftJustified(20, '\0');
        base.data[351] = char(1);
        base.data.replace(352, 2, QByteArray::fromHex("0001"));
        k.block({13, 0, 0, 16, Slot}).data = boxBlock(VelvetHall);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref] = 1;
        // A chain window run modally stays up, as the desktop shows it, until
        // the test closes it.
        dialogs.onModal = [](QObject* window) {
            if (auto* shown = qobject_cast<QWidget*>(window))
                shown->show();
        };
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }
};

TEST_F(KnobWheelRoad, EveryKnobOfEveryWindowTakesTheWheelUnderThePointer)
{
    const auto command = [](const char* name) { return [name] { runCommand(name); }; };
    // The chain window, once the keyboard's box has arrived in its rack.
    const auto chainWindow = [] {
        if (!FXWin::existing() || !FXWin::existing()->isVisible())
            CommandModule::Edit_FXChains(503, 0);
        ASSERT_TRUE(waitFor([] { return FXWin::existing()->FXRack[0]->Controls[0].Visible; }))
            << "the box never arrived";
    };
    const struct {
        const char* window;
        std::function<void()> open;
        std::function<QWidget*()> shown;
    } windows[] = {
        {"program common page", command("PROGRAMEDITCommon"), [] { return QApplication::activeWindow(); }},
        {"layer window", command("PROGRAMEDITLayer"), [] { return QApplication::activeWindow(); }},
        {"FX chain window", chainWindow, [] { return static_cast<QWidget*>(FXWin::existing()); }},
        {"Effect window beside the chain window",
         [chainWindow] {
             chainWindow();
             QTest::mouseClick(FXWin::existing()->FXRack[0]->ButC[2], Qt::LeftButton, {}, {5, 5});
             ASSERT_TRUE(waitFor([] { return FXMore::existing() && FXMore::existing()->FXRack->Controls[11].Visible; }))
                 << "the Effect window never showed the box's second row";
         },
         [] { return static_cast<QWidget*>(FXMore::existing()); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        w.open();
        settle();
        QWidget* window = w.shown();
        ASSERT_NE(window, nullptr) << "the window did not open";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        int turned = 0;
        EXPECT_EQ(deafKnobs(*window, turned).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_GT(turned, 0) << "no knob was shown";
    }
}

} // namespace knob_wheel_road
