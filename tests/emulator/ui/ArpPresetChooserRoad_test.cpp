// The arpeggiator preset chooser over the virtual back end to the keyboard
// emulator: opened from the arpeggiator editor's preset display, a preset
// picked for the program on the current channel or for the current zone of
// the multi reaches the keyboard as that arpeggiator's preset parameter.
#include "ArpeggiatorRoad.h"

#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/NRPN_Module.h"
#include "library/ui/ArpSelect.h"
#include "model/NQ4Class.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include <QTest>

#include <gtest/gtest.h>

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

} // namespace arp_preset_chooser_road
