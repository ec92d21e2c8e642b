// The arpeggiator panel's parameters: a changed key-zone end or preset number
// is stored, shown in the open arpeggiator editor and sent as the parameter
// message of the zone's or the program's arpeggiator; the preset display
// opens the preset chooser for the "Arp Preset" parameter.
#include "program/ui/ProgramWindowFixture.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/ArpValues.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/ZoneKeyClass.h"
#include "device/NRPN_Module.h"
#include "library/ui/ArpSelect.h"
#include "main/Win_Manage_Module.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QTest>

namespace arp_con_test {

// One parameter message with its whole address, as the keyboard reads it:
// 110 to 114 the address, 118 and 119 the value + 8192.
QList<QByteArray> message(int channel, int page, int c111, int segment, int instance, int parameter, int value)
{
    const char status = char(0xB0 | channel);
    const int v = value + 8192;
    QList<QByteArray> bytes;
    for (auto [controller, data] : {std::pair{110, page}, {111, c111}, {112, segment}, {113, instance},
                                    {114, parameter}, {118, v >> 7}, {119, v & 0x7F}})
        bytes << (QByteArray(1, status) + char(controller) + char(data));
    return bytes;
}

class ArpPanel : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ParameterControlDrawing::Install();
        Arp_Module::InstallArpeggiatorValues();
        Arp_Module::InstallArpeggiatorChanges();
        Arp_Module::ARP_VAL.fill(0);
        Win_Manage_Module::SetupHasChanged = false;
    }
    void TearDown() override
    {
        QvSVirPRGCont::Painter = nullptr;
        QvSVirPRGCont::setChangeHandler(ParameterFamily::ArpeggiatorGroup, nullptr);
        Arp_Module::ARP_VAL.fill(0);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Zone = 0;
        Win_Manage_Module::SetupHasChanged = false;
    }
    static Arp_Con& panel(int family)
    {
        ArpEdit::showMe(family);
        return *ArpEdit::existing()->ArpX;
    }
};

TEST_F(ArpPanel, EachParameterIsStoredShownAndSentToItsArpeggiator)
{
    Declaration_Module::CUR_CHANNEL = 4;
    const struct {
        const char* name;
        int family;
        int id;
        int zone;
        int value;
        QList<QByteArray> sent;
    } cases[] = {
        {"zone preset", ParameterFamily::Multi, 22, 3, 2560, message(0, 5, 3, 0, 0, 37, 2560)},
        {"zone preset, first", ParameterFamily::Multi, 22, 0, 1, message(0, 5, 0, 0, 0, 37, 1)},
        {"zone key high", ParameterFamily::Multi, 5, 2, 90, message(0, 5, 2, 5, 0, 1, 90)},
        {"zone key low", ParameterFamily::Multi, 6, 2, 40, message(0, 5, 2, 5, 0, 0, 40)},
        {"program preset", ParameterFamily::ProgramCommon, 22, 3, 2560, message(4, 1, 0, 10, 0, 2, 2560)},
        {"program key high", ParameterFamily::ProgramCommon, 5, 0, 100, message(4, 1, 0, 6, 0, 1, 100)},
        {"program key low", ParameterFamily::ProgramCommon, 6, 0, 20, message(4, 1, 0, 6, 0, 0, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arp_Con& arp = panel(c.family);
        Win_Manage_Module::SetupHasChanged = false;
        NRPN_Module::NRPN_1 = 0;
        backend.clearSent();
        arp.ARP_PAR[std::size_t(c.id)].PutValue(0, c.zone, c.value);
        EXPECT_EQ(backend.sent(), c.sent);
        EXPECT_EQ(Arp_Module::ARP_VAL[std::size_t(c.id)], c.value);
        EXPECT_EQ(Win_Manage_Module::SetupHasChanged, c.family == ParameterFamily::Multi) << "only a zone changes the multi";
    }
    // The open editor shows the key zone the last changes left.
    Arp_Con& arp = *ArpEdit::existing()->ArpX;
    EXPECT_EQ(arp.ParKZ->mValueL, 20);
    EXPECT_EQ(arp.ParKZ->mValueR, 100);
}

TEST_F(ArpPanel, APresetOutsideItsRangeIsNeitherStoredNorSent)
{
    Arp_Con& arp = panel(ParameterFamily::Multi);
    backend.clearSent();
    for (int value : {0, 2561}) {
        arp.ARP_PAR[Arp_Con::ArpPreset].PutValue(0, 0, value);
        EXPECT_TRUE(backend.sent().isEmpty()) << value;
        EXPECT_EQ(Arp_Module::ARP_VAL[Arp_Con::ArpPreset], 0) << value;
    }
}

TEST_F(ArpPanel, WithTheEditorClosedAChangeIsStoredAndSentAlone)
{
    Arp_Con standalone(nullptr, ParameterFamily::Multi);
    NRPN_Module::NRPN_1 = 0;
    standalone.ARP_PAR[Arp_Con::KeyZoneLow].PutValue(0, 1, 30);
    EXPECT_EQ(backend.sent(), message(0, 5, 1, 5, 0, 0, 30));
    EXPECT_EQ(Arp_Module::ARP_VAL[Arp_Con::KeyZoneLow], 30);
    EXPECT_EQ(standalone.ParKZ->mValueL, 0) << "a panel outside the editor is not refreshed";
}

TEST_F(ArpPanel, ThePresetDisplayClosesTheCopyWindowAndRunsTheChooserForTheArpPreset)
{
    ScriptedDialogs dialogs;
    Arp_Con& arp = panel(ParameterFamily::ProgramCommon);
    EXPECT_EQ(arp.aLCD->Caption[0], QStringLiteral("Edited Arp"));
    QStringList closed;
    setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, [&](const QString& name) { closed << name; });
    for (bool copyWindowOpen : {false, true}) {
        SCOPED_TRACE(copyWindowOpen);
        closed.clear();
        Arp_Module::ArpLib_on = copyWindowOpen;
        const QvSVirPRGCont* target = nullptr;
        dialogs.onModal = [&](QObject* window) {
            if (auto* chooser = qobject_cast<ArpSelect*>(window)) {
                target = chooser->APR_PST;
                chooser->reject();
            }
        };
        QTest::mouseClick(arp.aLCD, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        EXPECT_EQ(target, &arp.ARP_PAR[Arp_Con::ArpPreset]);
        EXPECT_EQ(target->caption, QStringLiteral("Arp Preset"));
        EXPECT_EQ(closed, copyWindowOpen ? QStringList{QStringLiteral("ArpLib")} : QStringList());
    }
    Arp_Module::ArpLib_on = false;
    dialogs.onModal = nullptr;
    AppView::Slot.remove(this);
}

TEST_F(ArpPanel, ThePanelLaysItselfOutForTheModeAndNeverHitsTheKeyZoneEnds)
{
    const struct {
        const char* name;
        int family;
        int mode;
        std::vector<int> shown;
    } cases[] = {
        {"program classic", ParameterFamily::ProgramCommon, 0, {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}},
        {"zone step sequencer", ParameterFamily::Multi, 1, {5, 6, 7, 8, 9, 10, 16, 23}},
        {"zone off", ParameterFamily::Multi, -1, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arp_Module::ARP_VAL.fill(0);
        Arp_Module::ARP_VAL[9] = c.mode;
        Arp_Module::ARP_VAL[17] = 120;
        Arp_Module::ARP_VAL[6] = 36;
        Arp_Module::ARP_VAL[5] = 96;
        Arp_Con& arp = panel(c.family);
        EXPECT_EQ(arp.size(), QSize(812, 273));
        arp.UpdateARP();
        std::vector<int> shown;
        for (int id = 1; id <= 23; ++id)
            if (arp.ARP_PAR[std::size_t(id)].Visible)
                shown.push_back(id);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(arp.ParKZ->isVisible(), c.mode != -1);
        EXPECT_EQ(arp.KeyLab->isVisible(), c.mode != -1);
        EXPECT_EQ(arp.FindControl(392, 4), 9) << "the mode box is hit";
        for (int x = 0; x < arp.width(); x += 3)
            for (int y = 0; y < arp.height(); y += 3)
                if (const int hit = arp.FindControl(x, y); hit == 5 || hit == 6)
                    FAIL() << "a key-zone end is hit at " << x << ", " << y;
        if (c.mode != -1)
            EXPECT_EQ(std::pair(arp.ParKZ->mValueL, arp.ParKZ->mValueR), std::pair(36, 96));

        const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
        if (!folder.isEmpty())
            EXPECT_TRUE(arp.grab().save(folder + QStringLiteral("/arp-panel-%1.png").arg(QString::fromLatin1(c.name).replace(' ', '-'))));
    }
}

TEST_F(ArpPanel, AChangedValueRedrawsItsControlInTheOpenEditor)
{
    Arp_Con& arp = panel(ParameterFamily::Multi);
    arp.UpdateARP();
    backend.clearSent();
    arp.ARP_PAR[7].PutValue(0, 0, 4);
    EXPECT_EQ(arp.ARP_PAR[7].ValueLabel, QStringLiteral("Auto")) << "the latch shows its new text";
}

} // namespace arp_con_test
