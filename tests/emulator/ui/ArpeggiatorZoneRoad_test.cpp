// A zone the keyboard sends while the arpeggiator editor is open goes to that
// window alone: it names the zone, takes the zone's arpeggiator and shows its
// key range, and the open multi editor waits; with the arpeggiator editor
// closed, the next zone reaches the multi editor's zone page. The zone
// panel's "Receive" asks the keyboard for the zone itself.
#include "device/MultiImageFixture.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/MultiImage.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/SetupZoneCon.h"

#include "controls/ui/Button_Class.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::waitFor;

// Where the first zone's arpeggiator block lies in a new-layout image of
// plain zones: after the base, the zone's common block, controller, switch
// and pad lists and four bytes; its key range is at bytes 5 and 6 of it.
constexpr int FirstZoneArp = 462 + 35 + 8 + 8 + 80 + 4;
constexpr int ArpKeyLow = 5, ArpKeyHigh = 6;

class ArpeggiatorZoneRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        New_SetupModule::Initialize_QVSSTP();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->DATA =
            multi_image::multiImage("Before", std::vector<multi_image::ZoneSpec>(2), true);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NRPN_Module::NRPN_1 = 0;
        Arp_Module::ARP_VAL.fill(0);
        emulator.attach(backend);

        // The keyboard's first zone plays program 100 and arpeggiates keys
        // 40 to 90.
        std::vector<multi_image::ZoneSpec> zones(2);
        zones[0].program = 100;
        QByteArray image = multi_image::multiImage("Road Multi", zones, true);
        image[FirstZoneArp + ArpKeyLow] = char(40);
        image[FirstZoneArp + ArpKeyHigh] = char(90);
        MultiClass check;
        check.DATA = image;
        ASSERT_EQ(check.r_MULTI_PAR_VALUE(ParameterFamily::ArpeggiatorGroup, 0, 6), 40) << "the arpeggiator's place";
        emulator.putMulti(0, MultiImage(image));
    }
    void TearDown() override
    {
        delete ArpEdit::existing();
        delete SetupWin::existing();
        QCoreApplication::processEvents();
        Arp_Module::ARP_VAL.fill(0);
        Declaration_Module::CUR_Zone = 0;
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4SET.reset();
        MIDI_Module::setBackend(nullptr);
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(ArpeggiatorZoneRoad, AZoneArrivingWhileTheArpeggiatorEditorIsOpenRefreshesItAlone)
{
    SetupWin::showMe();
    SetupWin& editor = *SetupWin::existing();
    const QString programBefore = editor.ZonePanel->LCD->Caption[1];
    ArpEdit::showMe();
    ArpEdit& arp = *ArpEdit::existing();

    DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone);
    ASSERT_TRUE(waitFor([&] { return arp.windowTitle() == QStringLiteral("Arp Settings - Zone 1"); }))
        << arp.windowTitle().toStdString();
    EXPECT_EQ(Arp_Module::ARP_VAL[6], 40);
    EXPECT_EQ(Arp_Module::ARP_VAL[5], 90);
    EXPECT_EQ(arp.ArpX->ParKZ->mValueL, 40);
    EXPECT_EQ(arp.ArpX->ParKZ->mValueR, 90);
    EXPECT_EQ(Program_Banks_Module::NQ4SET->read_ZONE_Common_Program(0), 100) << "the edit buffer took the zone";
    EXPECT_EQ(editor.ZonePanel->LCD->Caption[1], programBefore) << "the multi editor is not refreshed meanwhile";

    arp.close();
    DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone);
    EXPECT_TRUE(waitFor([&] { return editor.ZonePanel->LCD->Caption[1] == QStringLiteral("0100"); }))
        << editor.ZonePanel->LCD->Caption[1].toStdString();
}

TEST_F(ArpeggiatorZoneRoad, TheZonePanelsReceiveBringsTheCurrentZoneFromTheKeyboard)
{
    ArpEdit::showMe();
    ArpEdit& arp = *ArpEdit::existing();
    ASSERT_TRUE(arp.ArpX->ButRQ->isVisible());
    QTest::mouseClick(arp.ArpX->ButRQ, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_TRUE(waitFor([&] { return arp.windowTitle() == QStringLiteral("Arp Settings - Zone 1"); }))
        << arp.windowTitle().toStdString();
    EXPECT_EQ(std::pair(arp.ArpX->ParKZ->mValueL, arp.ArpX->ParKZ->mValueR), std::pair(40, 90));
    EXPECT_TRUE(arp.ArpX->ParKZ->isVisible()) << "the zone's classic arpeggiator shows its key range";
}

} // namespace
