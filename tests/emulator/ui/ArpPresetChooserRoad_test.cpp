// The arpeggiator preset chooser over the virtual back end to the keyboard
// emulator: opened from the arpeggiator editor's preset display, a preset
// picked for the program on the current channel or for the current zone of
// the multi reaches the keyboard as that arpeggiator's preset parameter. A
// preset picked for a program, in the chooser or by the wheel on the preset
// display, gives the editor every field of its block, and the keyboard,
// asked again, plays the same.
#include "ArpeggiatorRoad.h"

#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "arpeggiator/ui/SeqClass.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/ZoneKeyClass.h"
#include "device/NRPN_Module.h"
#include "library/ui/ArpSelect.h"
#include "model/NQ4Class.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ParameterFamilies.h"
#include "support/ScriptedSeams.h"

#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace arp_preset_chooser_road {

using namespace rt9emu;
using emulator_testing::waitFor;

class ArpPresetChooserRoad : public ArpeggiatorRoad {
protected:
    void SetUp() override
    {
        ArpeggiatorRoad::SetUp();
        for (int n : {40, 41, 42})
            Declaration_Module::NQ4OBJ->Arp_Obj[std::size_t(n)].CopyFrom(
                ("Pulse " + QByteArray::number(n)).leftJustified(20, '\0') + QByteArray(74, '\0'));
    }

    ScriptedDialogs dialogs;
};

TEST_F(ArpPresetChooserRoad, APresetPickedForAProgramOrAZoneReachesThatArpeggiator)
{
    Declaration_Module::CUR_CHANNEL = 5;
    Declaration_Module::CUR_Zone = 2;
    const struct {
        const char* name;
        int family;
        int row;
        int preset;
        std::function<std::optional<int>()> kept;
        std::function<std::optional<int>()> other;
    } cases[] = {
        {"program", ParameterFamily::ProgramCommon, 1, 41, [&] { return emulator.keyboard().programArpPreset(5); },
         [&] { return emulator.keyboard().zoneArpPreset(2); }},
        {"zone", ParameterFamily::Multi, 2, 42, [&] { return emulator.keyboard().zoneArpPreset(2); },
         [&] { return emulator.keyboard().programArpPreset(5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<int> otherBefore = c.other();
        ArpEdit::showMe(c.family);
        Arp_Con& panel = *ArpEdit::existing()->ArpX;
        dialogs.onModal = [&](QObject* window) {
            auto* chooser = qobject_cast<ArpSelect*>(window);
            ASSERT_NE(chooser, nullptr);
            chooser->show();
            QTest::mouseClick(chooser->ARPGrid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 24 + c.row * 20 + 10));
            QTest::mouseClick(chooser->ExitC, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        };
        QTest::mouseClick(panel.aLCD, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        dialogs.onModal = nullptr;

        EXPECT_TRUE(waitFor([&] { return c.kept() == c.preset; })) << c.kept().value_or(-1);
        EXPECT_EQ(c.other(), otherBefore) << "the other arpeggiator keeps its preset";
        EXPECT_EQ(panel.aLCD->Caption[0], QStringLiteral("Pulse %1").arg(c.preset));
        ArpEdit::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// One field of an arpeggiator block as the editor reads it: its offset, the
// parameter id it fills, the byte a fixture puts there and the value the
// editor shows for it.
struct BlockField {
    int offset;
    int id;
    int byte;
    int shown;
};

namespace P = ArpParameters;

// Two presets whose every field differs from the other's and from the
// program's block (all zero but a step-sequencer mode), the two key-zone ends
// apart: a classic one on B-1..C0, and a step sequence on F#0..G0 whose
// shift amount and mode byte read as signed.
const std::vector<BlockField> ClassicFields{
    {4, P::KeyZoneLow, 11, 11},    {5, P::KeyZoneHigh, 12, 12},   {6, P::State, 1, 1},
    {7, P::Latch, 1, 1},           {8, P::PlayOrder, 3, 3},       {11, P::VelocityPattern, 5, 5},
    {13, P::Beats, 6, 6},          {15, P::Duration, 7, 7},       {18, P::Velocity, 4, 4},
    {19, P::FixedVelocity, 90, 90}, {21, P::ShiftAmount, 244, -12}, {22, P::ShiftLimit, 8, 8},
    {23, P::LimitOption, 2, 2},    {26, P::ShiftMode, 1, 1},      {37, P::DurationMode, 1, 1},
    {39, P::DurationPattern, 9, 9}, {41, P::Mode, 0, 0},           {45, P::ShiftPattern, 3, 3},
};
const std::vector<BlockField> SequenceFields{
    {4, P::KeyZoneLow, 18, 18},    {5, P::KeyZoneHigh, 19, 19},   {6, P::State, 0, 0},
    {7, P::Latch, 2, 2},           {8, P::PlayOrder, 1, 1},       {11, P::VelocityPattern, 2, 2},
    {13, P::Beats, 3, 3},          {15, P::Duration, 12, 12},     {18, P::Velocity, 5, 5},
    {19, P::FixedVelocity, 64, 64}, {21, P::ShiftAmount, 7, 7},    {22, P::ShiftLimit, 2, 2},
    {23, P::LimitOption, 1, 1},    {26, P::ShiftMode, 0, 0},      {37, P::DurationMode, 0, 0},
    {39, P::DurationPattern, 4, 4}, {41, P::Mode, 1, 1},           {45, P::ShiftPattern, 6, 6},
};

// A block holding the fields, tempo bytes T and, for a step sequence, three
// steps.
QByteArray blockOf(const std::vector<BlockField>& fields, int tempo)
{
    const bool steps = std::any_of(fields.begin(), fields.end(),
                                   [](const BlockField& f) { return f.offset == 41 && f.byte == 1; });
    constexpr int N = 3;
    QByteArray block(steps ? 74 + 4 * N : 74, '\0');
    for (const BlockField& f : fields)
        block[f.offset] = char(f.byte);
    block[16] = char(tempo / 256);
    block[17] = char(tempo % 256);
    if (steps) {
        block[51] = char(N);
        for (int i = 0; i < N; ++i) {
            block[52 + i] = char(i - 5);
            block[58 + N + i] = char(90 + i);
            block[64 + 2 * N + i] = char(40 + i);
            block[74 + 3 * N + i] = char(2 + i);
        }
    }
    return block;
}

} // namespace

class ArpPresetFields : public ArpPresetChooserRoad {
protected:
    static constexpr int Channel = 5;
    void SetUp() override
    {
        ArpPresetChooserRoad::SetUp();
        // The value side too, as the running editor has it: the wheel steps
        // from the value the control reads.
        InstallParameterFamilies();
        Declaration_Module::CUR_CHANNEL = Channel;
        // The program's own arpeggiator: a step sequence of two steps.
        QByteArray own(74 + 8, '\0');
        own[41] = char(1);
        own[51] = char(2);
        emulator.keyboard().block(wire::Address{2, 0, Channel, 6, 0}).data = own;
        // The keyboard's presets 41 and 42, and the editor's copies of them.
        for (const auto& [number, block] : {std::pair{41, blockOf(ClassicFields, 12058)},
                                            std::pair{42, blockOf(SequenceFields, 1950)}}) {
            const QByteArray image = rt9emu::ObjectServer::makeImage(168, "Preset " + QByteArray::number(number), block);
            emulator.objects().put(168, number, image);
            Declaration_Module::NQ4OBJ->Arp_Obj[std::size_t(number)].CopyFrom(image);
        }
    }
    void TearDown() override
    {
        ControlPreferences::Pref_Control[0] = 0;
        delete ArpEdit::existing();
        QCoreApplication::processEvents();
        ArpPresetChooserRoad::TearDown();
    }
    static QByteArray keyboardArp(rt9emu::Emulator& e) { return e.keyboard().block(wire::Address{2, 0, Channel, 6, 0}).data; }
    static void activate(ArpEdit& w)
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activation);
    }
    // Every field against what the editor holds and its key-zone control
    // shows; empty when all agree.
    static QStringList differences(const std::vector<BlockField>& fields, int tempo, int fraction, const Arp_Con& panel)
    {
        QStringList wrong;
        const auto& values = Arp_Module::ARP_VAL;
        for (const BlockField& f : fields) {
            if (values[std::size_t(f.id)] != f.shown)
                wrong << QStringLiteral("offset %1 -> id %2: %3, not %4")
                             .arg(f.offset).arg(f.id).arg(values[std::size_t(f.id)]).arg(f.shown);
        }
        if (values[P::Tempo] != tempo || values[P::Fraction] != fraction)
            wrong << QStringLiteral("tempo %1.%2").arg(values[P::Tempo]).arg(values[P::Fraction]);
        if (values[P::SyncType] != 0)
            wrong << QStringLiteral("sync type %1").arg(values[P::SyncType]);
        if (panel.ParKZ->KeyL != values[P::KeyZoneLow] || panel.ParKZ->KeyR != values[P::KeyZoneHigh])
            wrong << QStringLiteral("key zone shown %1..%2").arg(panel.ParKZ->KeyL).arg(panel.ParKZ->KeyR);
        return wrong;
    }
};

TEST_F(ArpPresetFields, APresetGivesEveryFieldOfItsBlockAndTheKeyboardAskedAgainPlaysTheSame)
{
    ArpEdit::showMe(ParameterFamily::ProgramCommon);
    ArpEdit& w = *ArpEdit::existing();
    Arp_Con& panel = *w.ArpX;
    activate(w);
    ASSERT_TRUE(waitFor([] { return Arp_Module::ARP_VAL[P::NumberSteps] == 2; })) << "the program's own block";

    const struct {
        const char* road;
        std::function<void()> pick;
        int preset;
        const std::vector<BlockField>& fields;
        int tempo, fraction;
    } roads[] = {
        {"picked in Arp Preset Select",
         [&] {
             dialogs.onModal = [](QObject* window) {
                 auto* chooser = qobject_cast<ArpSelect*>(window);
                 ASSERT_NE(chooser, nullptr);
                 chooser->show();
                 QTest::mouseClick(chooser->ARPGrid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 24 + 1 * 20 + 10));
                 QTest::mouseClick(chooser->ExitC, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
             };
             QTest::mouseClick(panel.aLCD, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
             dialogs.onModal = nullptr;
         },
         41, ClassicFields, 120, 58},
        {"stepped to by the wheel on the preset display",
         [&] {
             ControlPreferences::Pref_Control[0] = 1; // one unit a notch
             const QPoint at(20, 10);
             QWheelEvent wheel(at, panel.aLCD->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(panel.aLCD, &wheel);
         },
         42, SequenceFields, 19, 50},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        road.pick();
        ASSERT_EQ(Arp_Module::ARP_VAL[P::ArpPreset], road.preset);
        EXPECT_EQ(differences(road.fields, road.tempo, road.fraction, panel), QStringList()) << "as picked";
        ASSERT_TRUE(waitFor([&] { return emulator.keyboard().programArpPreset(Channel) == road.preset; }));

        // The window activated again asks the keyboard; what comes back is
        // the preset's block, and the editor shows it field by field again.
        const int before = int(emulator.replied.size());
        activate(w);
        ASSERT_TRUE(waitFor([&] { return int(emulator.replied.size()) > before; }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(emulator_testing::sameBytes(keyboardArp(emulator),
                                                Declaration_Module::NQ4OBJ->Arp_Obj[std::size_t(road.preset)].DATA.mid(20)));
        EXPECT_EQ(differences(road.fields, road.tempo, road.fraction, panel), QStringList()) << "asked again";
    }
    EXPECT_TRUE(w.ArpSeq->isVisible()) << "the step sequence shows its grid";
}

} // namespace arp_preset_chooser_road
