// The wheel on every knob of every window, in a started editor against the
// keyboard emulator: each window opened as a user opens it, and every knob
// it shows turned one notch with the pointer over it, as the window system
// hands the turn in. Every knob takes it, whatever value it showed, a value
// the keyboard sent outside the knob's range included; the channel mixer's
// strips, which answer the mouse alone, leave it to their window and send
// nothing.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "controls/ControlPreferences.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterLAY.h"
#include "controls/ui/ParameterPanel.h"
#include "device/ObjectModule.h"
#include "device/ui/CommandModule.h"
#include "device/ui/M_REC_SM.h"
#include "effects/ui/FXMore.h"
#include "effects/ui/FXRackCon.h"
#include "effects/ui/FXWin.h"
#include "mixer/MixStrip.h"
#include "mixer/ui/MixComp.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "mixer/ui/MixerP.h"
#include "performance/ui/CC_Knobs.h"
#include "performance/ui/ParameterQVS.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixBinding.h"
#include "program/ui/LayMix.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/SlidWin.h"
#include "support/ScriptedSeams.h"
#include "template_kit/ui/ParameterKIT.h"
#include "template_kit/ui/TKit.h"
#include "template_kit/ui/TKitProp.h"

#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

namespace knob_wheel_road {

using namespace e2e;

// The keyboard's program insert chain (edit slot 35): one box of "Velvet
// Hall", twelve parameters in two rows, every value 48, which leaves "Out
// Gain" (-79 to 24) in the first row and "Bass Boost" (-12 to 12) in the
// second above their ranges.
constexpr int Slot = 35;
constexpr int VelvetHall = 7;
// Channel 1's program: two layers, the first one's Level (-96 to 24, kept
// at byte 208 of a layer record) above its range.
constexpr int Layers = 2;
constexpr int LevelAt = 208;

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

// A knob as a window shows it: where the pointer turns it and what it holds.
struct Knob {
    QString caption;
    QWidget* widget;
    QPoint at;
    std::function<int()> value;
    int min, max;
};
using KnobsOf = std::function<std::vector<Knob>(QWidget& window)>;

// The controls of the given kinds on the parameter panels a window shows.
KnobsOf panelControls(std::vector<int> kinds)
{
    return [kinds](QWidget& window) {
        std::vector<Knob> knobs;
        for (ParameterPanel* panel : window.findChildren<ParameterPanel*>()) {
            if (!panel->isVisible())
                continue;
            for (const int id : panel->CntP()) {
                QvSVirPRGCont* c = panel->Control(id);
                if (c && c->Visible && std::find(kinds.begin(), kinds.end(), c->CntType) != kinds.end())
                    knobs.push_back({c->caption, panel, {c->Left + c->width / 2, c->Top + c->Height / 2},
                                     [c] { return c->mValue; }, c->Min, c->Max});
            }
        }
        return knobs;
    };
}

// The knobs among a window's drawn controls of one class.
template <class Control>
std::vector<Knob> drawnKnobs(QWidget& window, bool (*isKnob)(const Control&), int (*low)(const Control&),
                             int (*high)(const Control&), QString (*caption)(const Control&))
{
    std::vector<Knob> knobs;
    for (Control* knob : window.findChildren<Control*>())
        if (knob->isVisible() && isKnob(*knob))
            knobs.push_back({caption(*knob), knob, knob->rect().center(), [knob] { return knob->mValue; },
                             low(*knob), high(*knob)});
    return knobs;
}

// Every knob the window shows, turned one notch where it has room: the knobs
// whose value did not move, by caption.
QStringList deafKnobs(QWidget& window, const KnobsOf& knobsOf, int& turned)
{
    QStringList deaf;
    for (const Knob& knob : knobsOf(window)) {
        // A knob scrolled out of the window, or covered, is not under any
        // pointer; one with no range has nowhere to go.
        if (knob.max <= knob.min || !knob.widget->rect().contains(knob.at)
            || window.childAt(knob.widget->mapTo(&window, knob.at)) != knob.widget)
            continue;
        const int before = knob.value();
        // Towards the user steps up; at the top of the range, away.
        wheel(*knob.widget, knob.at, before >= knob.max);
        settle();
        ++turned;
        if (knob.value() == before)
            deaf << QStringLiteral("%1 at %2 in %3..%4").arg(knob.caption).arg(before).arg(knob.min).arg(knob.max);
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
        QByteArray common(133, '\0');
        common[35] = char(Layers);
        keyboardCommon(0) = common;
        k.setLayerCount(0, 0, Layers);
        for (int layer = 0; layer < Layers; ++layer) {
            QByteArray record(318, '\0');
            record[LevelAt] = char(layer == 0 ? 48 : -10);
            keyboardLayer(0, layer) = record;
        }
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
        GEN_StrLayer_Module::PARAMLAY = {};
        endProcess();
    }
};

TEST_F(KnobWheelRoad, EveryWindowsKnobsAnswerTheWheelUnderThePointer)
{
    const auto command = [](const char* name) { return [name] { runCommand(name); }; };
    const auto active = [] { return QApplication::activeWindow(); };
    // The chain window, once the keyboard's box has arrived in its rack.
    const auto chainWindow = [] {
        if (!FXWin::existing() || !FXWin::existing()->isVisible())
            CommandModule::Edit_FXChains(503, 0);
        ASSERT_TRUE(waitFor([] { return FXWin::existing()->FXRack[0]->Controls[0].Visible; }))
            << "the box never arrived";
    };
    const KnobsOf panelKnobs = panelControls({ControlKind::Knob});
    const KnobsOf layerKnobs = [](QWidget& window) {
        return drawnKnobs<ParameterLAY>(
            window, [](const ParameterLAY& c) { return c.CntType == ParameterLAY::Knob; },
            [](const ParameterLAY& c) { return c.Min; }, [](const ParameterLAY& c) { return c.Max; },
            [](const ParameterLAY& c) {
                return QStringLiteral("knob of format %1, layer %2").arg(c.ParamType).arg(c.Index + 1);
            });
    };
    const KnobsOf kitKnobs = [](QWidget& window) {
        return drawnKnobs<ParameterKIT>(
            window, [](const ParameterKIT& c) { return c.kind() == int(KitKind::Knob); },
            [](const ParameterKIT& c) { return c.Min(); }, [](const ParameterKIT& c) { return c.Max(); },
            [](const ParameterKIT& c) { return QStringLiteral("control %1").arg(c.Index); });
    };
    const KnobsOf controllerKnobs = [](QWidget& window) {
        return drawnKnobs<ParameterQVS>(
            window, [](const ParameterQVS& c) { return c.IsKnob(); }, [](const ParameterQVS& c) { return c.Min; },
            [](const ParameterQVS& c) { return c.Max; }, [](const ParameterQVS& c) { return c.Caption; });
    };
    // The send and pan knobs of the channel mixer's sixteen strips.
    const KnobsOf stripKnobs = [](QWidget& window) {
        std::vector<Knob> knobs;
        for (MixComp* strip : window.findChildren<MixComp*>())
            for (std::size_t k = 0; k < std::size_t(MixStrip::Slots); ++k)
                if (strip->CntType[k] == MixStrip::KnobType)
                    knobs.push_back({QStringLiteral("channel %1 slot %2").arg(strip->ChanNo + 1).arg(k), strip,
                                     {strip->Par_Left[k] + strip->Par_Width[k] / 2,
                                      strip->Par_Top[k] + strip->Par_Height[k] / 2},
                                     [strip, k] { return strip->Par_Value[k]; }, strip->Min[k], strip->Max[k]});
        return knobs;
    };
    // Whether a window's knobs take the wheel: the channel mixer's strips
    // answer the mouse alone.
    enum Wheel { Takes, PassesOn };
    const struct {
        const char* window;
        std::function<void()> open;
        std::function<QWidget*()> shown;
        KnobsOf knobs;
        Wheel wheel = Takes;
    } windows[] = {
        {"program common page", command("PROGRAMEDITCommon"), active, panelKnobs},
        {"layer window", command("PROGRAMEDITLayer"), active, panelKnobs},
        {"FX chain window", chainWindow, [] { return static_cast<QWidget*>(FXWin::existing()); }, panelKnobs},
        {"Effect window beside the chain window",
         [chainWindow] {
             chainWindow();
             QTest::mouseClick(FXWin::existing()->FXRack[0]->ButC[2], Qt::LeftButton, {}, {5, 5});
             ASSERT_TRUE(waitFor([] { return FXMore::existing() && FXMore::existing()->FXRack->Controls[11].Visible; }))
                 << "the Effect window never showed the box's second row";
         },
         [] { return static_cast<QWidget*>(FXMore::existing()); }, panelKnobs},
        {"layer mixer, from the program common page's button",
         [] {
             // Rows the user chose before, each a knob.
             GEN_StrLayer_Module::PARAMLAY = {LayMixBinding::Level, 79, 15, 19, 28};
             runCommand("PROGRAMEDITCommon");
             QTest::mouseClick(PrgCOMM::existing()->ButC[PrgCOMM::LayerMixerButton], Qt::LeftButton, {}, {5, 5});
             ASSERT_TRUE(waitFor([] { return LayMix::existing() && M_REC_SM::existing() == nullptr; }))
                 << "the mixer's reception never ended";
         },
         [] { return static_cast<QWidget*>(LayMix::existing()); }, layerKnobs},
        {"template kit, knobs placed on its surface",
         [] {
             chooseDeveloperItem("DebugTemplateKit");
             ASSERT_NE(TKit::existing(), nullptr);
             for (int added = 0; added < 3; ++added)
                 QTest::mouseClick(TKit::existing()->TKitP->PushA, Qt::LeftButton);
         },
         [] { return static_cast<QWidget*>(TKit::existing()); }, kitKnobs},
        {"Controller Knobs", command("OptionsCC_Sliders"), [] { return static_cast<QWidget*>(CC_Knobs::existing()); },
         controllerKnobs},
        {"Controls, from the channel mixer's CONTROLS button",
         [] {
             runCommand("SETUPEDITMixer");
             ASSERT_NE(MixerP::existing(), nullptr);
             AnsweringMenu menu;
             menu.path = QStringList{"Channel 1"};
             QTest::mouseClick(MixerP::existing()->Mix->ButCN, Qt::LeftButton, {}, {5, 5});
         },
         [] { return static_cast<QWidget*>(SlidWin::existing()); }, panelControls({ControlKind::VerticalSlider})},
        {"channel mixer", command("SETUPEDITMixer"), [] { return static_cast<QWidget*>(MixerP::existing()); },
         stripKnobs, PassesOn},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        w.open();
        settle();
        QWidget* window = w.shown();
        ASSERT_NE(window, nullptr) << "the window did not open";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const qsizetype sentBefore = emulator.received.size();
        int turned = 0;
        const QStringList deaf = deafKnobs(*window, w.knobs, turned);
        EXPECT_GT(turned, 0) << "no knob was shown";
        if (w.wheel == Takes) {
            EXPECT_EQ(deaf.join(QLatin1Char('\n')).toStdString(), "");
        } else {
            EXPECT_EQ(deaf.size(), turned) << "a knob took the wheel";
            EXPECT_EQ(emulator.received.size(), sentBefore) << "the wheel sent something";
        }
    }
}

} // namespace knob_wheel_road
