// The arpeggiator editor reached the way a musician reaches it from a multi:
// the multi editor shows the keyboard's multi, a zone button makes the second
// zone current, the "ARP" page button opens the arpeggiator editor, which
// asks for that zone and shows its arpeggiator; a wheel turn on a value and a
// "Latch" chosen from its contextual menu reach the emulator as the zone's
// parameter messages on channel 0, and the multi counts as changed. A lost
// zone reply leaves the window showing what it showed.
#include "device/MultiImageFixture.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/ArpPanelPoints.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupPageTable.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/SetupZoneCon.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>

#include <map>

#include <gtest/gtest.h>

namespace arpeggiator_multi_page_road {

using arp_panel::onValue;

using namespace rt9emu;
using emulator_testing::waitFor;
using Address = KeyboardState::ParameterAddress;
namespace P = ArpParameters;

class ArpeggiatorMultiPageRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        New_SetupModule::Initialize_QVSSTP();
        Arp_Module::InstallArpeggiatorChanges();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->DATA =
            multi_image::multiImage("Before", std::vector<multi_image::ZoneSpec>(2), true);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        NRPN_Module::Reset_NRPNs();
        Arp_Module::ARP_VAL.fill(0);
        Win_Manage_Module::SetupHasChanged = false;
        emulator.attach(backend);

        // The keyboard's second zone plays program 101 and arpeggiates keys
        // 30 to 70 with the classic arpeggiator; the first zone's is left
        // as it came, so the window shows which zone it took.
        std::vector<multi_image::ZoneSpec> zones(2);
        zones[0].program = 100;
        zones[1].program = 101;
        MultiClass keyboard;
        keyboard.DATA = multi_image::multiImage("Road Multi", zones, true);
        setArp(keyboard,
               {{P::Mode, 0}, {P::KeyZoneLow, 30}, {P::KeyZoneHigh, 70}, {P::Latch, 1}, {P::ShiftAmount, -5}});
        emulator.putMulti(0, MultiImage(keyboard.DATA));
    }
    void TearDown() override
    {
        ControlPreferences::Pref_Control[0] = 0;
        delete ArpEdit::existing();
        delete SetupWin::existing();
        QCoreApplication::processEvents();
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu})
            QvSVirPRGCont::setHandler(kind, ParameterFamily::ArpeggiatorGroup, nullptr);
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        Arp_Module::ARP_VAL.fill(0);
        Win_Manage_Module::SetupHasChanged = false;
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::CUR_Zone = 0;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4SET.reset();
        MIDI_Module::setBackend(nullptr);
    }

    // Sets arpeggiator values of the second zone in a multi image, where the
    // zone's arpeggiator block holds them, as its reading confirms.
    static void setArp(MultiClass& multi, std::initializer_list<std::pair<int, int>> values)
    {
        const std::map<int, int> offsets = {{P::KeyZoneLow, 4}, {P::KeyZoneHigh, 5}, {P::Latch, 7},
                                            {P::ShiftAmount, 21}, {P::Mode, 41}};
        multi.Calculate_Offsets();
        const int arp = multi.ZoneTable[1].arp;
        for (const auto& [id, value] : values) {
            multi.set_Int(arp + offsets.at(id), value);
            EXPECT_EQ(multi.r_MULTI_PAR_VALUE(ParameterFamily::ArpeggiatorGroup, 1, id), value) << id;
        }
    }

    // Offscreen gives no activation: sent by hand, as a click on the window
    // gives it.
    static void activate(QWidget& window)
    {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
    }
    // The multi editor shown and activated, its second zone made current by
    // its button, then its "ARP" page button pressed and the arpeggiator
    // editor activated: the editor showing the second zone, or null.
    ArpEdit* openedFromTheArpPage()
    {
        SetupWin::showMe();
        SetupWin& multi = *SetupWin::existing();
        activate(multi);
        EXPECT_TRUE(waitFor([&] { return multi.ButZ[1]->isVisible(); })) << "the keyboard's two zones";
        QTest::mouseClick(multi.ButZ[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(waitFor([&] { return multi.ZonePanel->LCD->Caption[1] == QStringLiteral("0101"); }))
            << multi.ZonePanel->LCD->Caption[1].toStdString();
        EXPECT_EQ(Declaration_Module::CUR_Zone, 1);

        QTest::mouseClick(multi.Butt.at(SetupPageTable::Arp), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        ArpEdit* arp = ArpEdit::existing();
        EXPECT_TRUE(arp && arp->isVisible()) << "the ARP page opens the arpeggiator editor";
        if (!arp)
            return nullptr;
        EXPECT_EQ(arp->DomainType(), ParameterFamily::Multi);
        activate(*arp);
        EXPECT_TRUE(waitFor([&] { return arp->windowTitle() == QStringLiteral("Arp Settings - Zone 2"); }))
            << arp->windowTitle().toStdString();
        return arp;
    }
    static std::pair<int, int> keyRange(const ArpEdit& arp)
    {
        return {arp.ArpX->ParKZ->mValueL, arp.ArpX->ParKZ->mValueR};
    }
    // What the keyboard recorded for a parameter of the second zone's
    // arpeggiator (segment 5), 999 for nothing.
    int zoneParameter(int parameter)
    {
        return emulator.keyboard().parameters.value(Address{0, 5, 1, 5, 0, parameter}, 999);
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(ArpeggiatorMultiPageRoad, TheArpPageShowsTheCurrentZoneAndItsEditsReachTheKeyboard)
{
    ArpEdit* opened = openedFromTheArpPage();
    ASSERT_TRUE(opened);
    ArpEdit& arp = *opened;
    Arp_Con& panel = *arp.ArpX;
    EXPECT_EQ(keyRange(arp), std::pair(30, 70));
    EXPECT_EQ(Arp_Module::ARP_VAL[P::Latch], 1);
    EXPECT_EQ(Arp_Module::ARP_VAL[P::ShiftAmount], -5);
    ASSERT_TRUE(panel.ARP_PAR[P::ShiftAmount].Visible && panel.ARP_PAR[P::Latch].Visible);
    EXPECT_TRUE(emulator.keyboard().parameters.isEmpty()) << "showing the zone sends nothing back";

    // "Shift Amount" one notch up, then "Latch" chosen from the menu its
    // contextual click opens.
    ControlPreferences::Pref_Control[0] = 1;
    const QPoint shift = onValue(panel, P::ShiftAmount);
    QWheelEvent wheel(shift, panel.mapToGlobal(QPointF(shift)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&panel, &wheel);
    const int shifted = Arp_Module::ARP_VAL[P::ShiftAmount];
    ASSERT_NE(shifted, -5);
    EXPECT_TRUE(waitFor([&] { return zoneParameter(14) == shifted; })) << zoneParameter(14);
    {
        AnsweringMenu menu;
        menu.path = {QStringLiteral("Auto")};
        QTest::mouseClick(&panel, Qt::RightButton, Qt::NoModifier, onValue(panel, P::Latch));
    }
    EXPECT_TRUE(waitFor([&] { return zoneParameter(3) == 4; })) << zoneParameter(3);
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    EXPECT_EQ(arp.windowTitle(), QStringLiteral("Arp Settings - Zone 2"));
}

TEST_F(ArpeggiatorMultiPageRoad, ALostZoneReplyLeavesTheWindowAsItShowedIt)
{
    ArpEdit* opened = openedFromTheArpPage();
    ASSERT_TRUE(opened);
    ArpEdit& arp = *opened;
    ASSERT_EQ(keyRange(arp), std::pair(30, 70));

    // The keyboard's zone now arpeggiates keys 50 to 60; its first answer
    // is lost.
    MultiClass keyboard;
    keyboard.DATA = emulator.keyboard().multi(0).image();
    setArp(keyboard, {{P::KeyZoneLow, 50}, {P::KeyZoneHigh, 60}});
    emulator.putMulti(0, MultiImage(keyboard.DATA));
    emulator.faults.dropNextReply = true;
    activate(arp);
    QCoreApplication::processEvents();
    EXPECT_EQ(keyRange(arp), std::pair(30, 70));
    EXPECT_EQ(arp.windowTitle(), QStringLiteral("Arp Settings - Zone 2"));

    activate(arp);
    EXPECT_TRUE(waitFor([&] { return keyRange(arp) == std::pair(50, 60); }))
        << "the lost reply leaves nothing waiting for it";
}

} // namespace arpeggiator_multi_page_road
