// The multi editor's menus over the virtual back end to the keyboard
// emulator: "Receive Current Multi" brings the keyboard's multi edit buffer
// into the editor, a program chosen for a zone lands in the keyboard's zone
// as bank and number, and zone copy and paste move a zone inside it.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/ui/ModalRuns.h"
#include "emulator/MultiImage.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "emulator/ObjectServer.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "model/ObjMultiClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/NewMLTModule.h"
#include "multi/New_SetupModule.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ZoneArrayCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "emulator/Wire.h"
#include "library/Paste_Module_Zone.h"
#include "multi/ui/RecMLTWin.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/WinCopyZone.h"
#include "support/ScriptedSeams.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::waitFor;

class MultiMenusRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_SetupModule::Initialize_QVSSTP();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NRPN_Module::NRPN_1 = 0;
        Dialogs::setBackend(&dialogs);
        M_BAR_PN::Panel::install();
        RecMLTWin::install();
        // The progress windows up while the keyboard answers, as the desktop
        // runs them.
        dialogs.onModal = emulator_testing::runUntilClosed;
        MultiImage held = MultiImage::blank(true, "Emu Split", 5);
        emulator.putMulti(0, held);
    }
    void TearDown() override
    {
        Paste_Module_Zone::Cancel_Add();
        delete SetupWin::existing();
        Declaration_Module::Setup_Win = 0;
        dialogs.onModal = nullptr;
        M_BAR_PN::Panel::uninstall();
        delete M_BAR_PN::Panel::existing();
        RecMLTWin::uninstall();
        delete RecMLTWin::existing();
        Dialogs::setBackend(nullptr);
        if (ClockWin* clock = ClockWin::existing())
            clock->TimerRR->stop();
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        Copy_Module::Copy_Zone.clear();
        Copy_Module::Copy_Setup[0].clear();
        NewMLTModule::RecMLT_ON = false;
        Declaration_Module::CUR_Zone = 0;
        Declaration_Module::CUR_SetNo = Declaration_Module::CUR_MULTI = 0;
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4SET.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        MIDI_Module::setBackend(nullptr);
    }

    static MultiClass& edited() { return *Program_Banks_Module::NQ4SET; }
    MultiImage& keyboardMulti() { return emulator.keyboard().multi(0); }

    void choose(void (*popUp)(int, int, int), int zone, int code)
    {
        AnsweringMenu menu;
        menu.code = code;
        popUp(zone, 0, 0);
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
};

TEST_F(MultiMenusRoad, ReceiveCurrentMultiBringsTheKeyboardsMulti)
{
    choose(Setup_Menu_Module::PopUpMIDI, 0, Setup_Menu_Module::MIDIReceive);
    ASSERT_TRUE(waitFor([&] { return edited().read_ZONE_COUNT() == 5 && !edited().EXPORT_ZONE(4).isEmpty(); }));
    EXPECT_EQ(edited().MultiName(), QByteArray("Emu Split"));
    for (int z = 0; z < 5; ++z)
        EXPECT_EQ(edited().EXPORT_ZONE(z), keyboardMulti().zone(z).value_or(QByteArray())) << "zone " << z;
}

TEST_F(MultiMenusRoad, AProgramChosenForAZoneLandsInTheKeyboardsZone)
{
    choose(Setup_Menu_Module::PopUpMIDI, 0, Setup_Menu_Module::MIDIReceive);
    ASSERT_TRUE(waitFor([&] { return !edited().EXPORT_ZONE(4).isEmpty(); }));
    const QByteArray before = keyboardMulti().used();

    Setup_Menu_Module::SelectPrgForSetup(2, 1025);
    const MultiImage::Zone zone = keyboardMulti().zones()[2];
    // Bank 8 in two bytes, then program 1 of the bank, kept as the editor
    // keeps it.
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().used().mid(zone.at + 11, 3) == QByteArray("\x00\x08\x01", 3); }));
    QByteArray expected = before;
    expected.replace(zone.at + 11, 3, QByteArray("\x00\x08\x01", 3));
    EXPECT_EQ(keyboardMulti().used(), expected) << "nothing else changes on the keyboard";
}

TEST_F(MultiMenusRoad, ACopiedZonePastesOverTheCurrentZone)
{
    MultiImage held = MultiImage::blank(true, "Emu Split", 5);
    ASSERT_TRUE(held.takeZone(1, MultiImage::smallZone(9, 700, 40, 50)));
    emulator.putMulti(0, held);
    choose(Setup_Menu_Module::PopUpMIDI, 0, Setup_Menu_Module::MIDIReceive);
    ASSERT_TRUE(waitFor([&] { return !edited().EXPORT_ZONE(4).isEmpty(); }));

    choose(Setup_Menu_Module::PopUpEdit, 1, Setup_Menu_Module::EditCopy);
    ASSERT_FALSE(Copy_Module::Copy_Zone.isEmpty());
    Declaration_Module::CUR_Zone = 3;
    choose(Setup_Menu_Module::PopUpEdit, 1, Setup_Menu_Module::EditPaste);
    // The copied zone's keys and program on zone 4's own channel, and the
    // program's bank 5 and number 60 in the bank, as its assignment puts them.
    QByteArray pasted = *held.zone(1);
    pasted[3] = 4;
    pasted.replace(11, 3, QByteArray("\x00\x05\x3c", 3));
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().zone(3) == pasted; }));
    EXPECT_EQ(edited().EXPORT_ZONE(3), pasted);
    EXPECT_EQ(keyboardMulti().zone(1), held.zone(1));
}

// A stored multi copied from the main window: fetched from the keyboard
// first, so the clipboard holds what the keyboard has, under its number; a
// fetch the keyboard leaves unanswered ends once the user declines to ask
// again, and keeps the copy there was.
TEST_F(MultiMenusRoad, ACopiedStoredMultiIsTheKeyboardsAndAnUnansweredFetchKeepsTheLastCopy)
{
    const QByteArray image = MultiImage::blank(true, "Stored Split", 4).image();
    emulator.objects().put(155, 1030, image);
    Win_Manage_Module::Editor_ROM_Functions(155, 1, 1030);
    ASSERT_TRUE(waitFor([] { return !Copy_Module::Copy_Setup[0].isEmpty(); }));
    const QByteArray entry = Copy_Module::Copy_Setup[0];
    EXPECT_EQ(entry.left(34), QByteArray("Stored Split        Set**Dat*>1030"));
    EXPECT_TRUE(entry.endsWith("<Set**Dat*1030"));
    ObjMultiClass pasted;
    pasted.U_Format_STP(entry);
    EXPECT_EQ(pasted.DATA, image);

    emulator.objects().put(155, 1030, MultiImage::blank(true, "Changed", 4).image());
    emulator.objects().faults.silent = true;
    dialogs.answers = {Dialogs::No};
    bool closedByItself = false;
    dialogs.onModal = [&](QObject* window) {
        QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
        ASSERT_TRUE(panel);
        panel->show();
        closedByItself = waitFor([&] { return !panel || panel->isHidden(); });
    };
    Win_Manage_Module::Editor_ROM_Functions(155, 1, 1030);
    emulator.objects().faults.silent = false;
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 1030 again?")});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(Copy_Module::Copy_Setup[0], entry);
    EXPECT_EQ(Copy_Module::Copy_Setup_Count, 1);
}

// In the multi editor a zone copied from the keyboard is added after the
// last zone, as the speaking front end's zone menu adds it, and another zone
// is removed: the keyboard takes the zone, then the base with the new count,
// and ends with the zones the editor shows, each on its own channel.
TEST_F(MultiMenusRoad, InTheMultiEditorAZoneIsAddedAndAnotherRemoved)
{
    MultiImage held = MultiImage::blank(true, "Emu Split", 5);
    ASSERT_TRUE(held.takeZone(1, MultiImage::smallZone(9, 700, 40, 50)));
    emulator.putMulti(0, held);
    choose(Setup_Menu_Module::PopUpMIDI, 0, Setup_Menu_Module::MIDIReceive);
    ASSERT_TRUE(waitFor([&] { return !edited().EXPORT_ZONE(4).isEmpty(); }));
    SetupWin::showMe();
    SetupWin& window = *SetupWin::existing();
    ASSERT_TRUE(waitFor([&] { return window.NumberOfZones == 5; }));

    Declaration_Module::CUR_Zone = 1;
    {
        AnsweringMenu menu;
        menu.code = Setup_Menu_Module::EditCopy;
        window.ShowMenu(1);
        ASSERT_FALSE(menu.shown.isEmpty());
        EXPECT_EQ(menu.shown[0].caption, "Copy Zone 2");
    }
    ASSERT_TRUE(waitFor([] { return !Copy_Module::Copy_Zone.isEmpty(); }));

    const qsizetype before = emulator.received.size();
    Setup_Menu_Module::HandlerPopUpEdit(1, Setup_Menu_Module::EditAdd);
    ASSERT_TRUE(waitFor([&] { return Declaration_Module::CUR_Zone == 5 && window.ButZ[5]->mValue; }));
    // Channels 1, 9, 3, 4 and 5 are taken: the new zone plays on 2.
    QByteArray added = *held.zone(1);
    added[3] = 2;
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().zone(5) == added; }));
    QList<wire::Dump> sent;
    for (const wire::Dump& d : wire::dumpsAmong(emulator.received.mid(before)))
        if (d.address.type == 11 && d.opcode != wire::Request)
            sent << d;
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(std::pair(sent[0].address.part, sent[0].address.index), std::pair(2, 5)) << "the zone";
    EXPECT_EQ(std::pair(sent[1].address.part, sent[1].address.index), std::pair(0, 0)) << "then the base";
    // The base after the 20-byte name; the new layout's ends with the count.
    const QByteArray base = wire::unpack(sent[1].data.mid(MultiImage::NameLength));
    ASSERT_EQ(base.size(), MultiImage::LongBaseLength);
    EXPECT_EQ(int(base.back()), 6);
    EXPECT_EQ(keyboardMulti().zoneCount(), 6);

    Setup_Menu_Module::HandlerPopUpEdit(2, Setup_Menu_Module::EditRemove);
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().zoneCount() == 5 && !NewMLTModule::RecMLT_ON; }));
    const QList<QByteArray> expected{*held.zone(0), *held.zone(1), *held.zone(3), *held.zone(4), added};
    ASSERT_EQ(keyboardMulti().zones().size(), 5);
    for (int z = 0; z < 5; ++z) {
        EXPECT_EQ(keyboardMulti().zone(z), expected[z]) << "zone " << z;
        EXPECT_EQ(edited().EXPORT_ZONE(z), expected[z]) << "zone " << z;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// File > "Initial Multi" selects multi 128. A keyboard that holds no multi
// 128 refuses it and plays on the multi it played: that is told once, and
// the editor goes on showing that multi under its own number, in the
// editor's header, in the multi numbers and with its zones on the main
// window's strip. A keyboard that holds one has it selected, and nothing is
// said. The editor shows multi 1100 while the keyboard plays 1030 (chosen on
// the keyboard since), so each number goes back to its own place.
TEST_F(MultiMenusRoad, AnInitialMultiTheKeyboardRefusesIsToldAndTheHeaderStaysOnTheMultiShown)
{
    const struct {
        const char* keyboard;
        int missing; // the multi the keyboard holds none of
        int selected; // the multi the editor shows afterwards
        int played;   // the multi the keyboard plays afterwards
        const char* header;
        QStringList told;
    } cases[] = {
        {"holding no multi 128", 128, 1100, 1030, "1100   Emu Split",
         {QStringLiteral("The keyboard refused multi 128, so it was not selected; the editor still shows multi "
                         "1100.")}},
        {"holding multi 128", 0, 128, 128, nullptr, {}},
    };
    emulator.putMulti(128, MultiImage::blank(true, "Initial", 4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyboard);
        emulator.faults.missingMulti = c.missing;
        emulator.putMulti(0, MultiImage::blank(true, "Emu Split", 5));
        emulator.keyboard().currentMulti = 1030;
        Declaration_Module::CUR_SetNo = 1100;
        Declaration_Module::CUR_MULTI = 1030;
        choose(Setup_Menu_Module::PopUpMIDI, 0, Setup_Menu_Module::MIDIReceive);
        ASSERT_TRUE(waitFor([&] { return !edited().EXPORT_ZONE(4).isEmpty(); }));
        SetupWin::showMe();
        SetupWin& window = *SetupWin::existing();
        ASSERT_TRUE(waitFor([&] { return window.LCD->Caption[0] == QStringLiteral("1100   Emu Split"); }));
        ZoneArrayCont& strip = ZoneArrayCont::ZoneArr();
        const auto stripZones = [&strip] {
            int shown = 0;
            for (const ZoneSummaryState& zone : strip.ZoneSum)
                shown += zone.Visible ? 1 : 0;
            return shown;
        };
        DumpReq_Module::ASK_SUMMARY_SETUP(0);
        ASSERT_TRUE(waitFor([&] { return stripZones() == 5; }));
        dialogs.messages.clear();
        emulator.received.clear();

        choose(Setup_Menu_Module::PopUpFile, 0, Setup_Menu_Module::FileInitialMulti);
        // The select, then the multi's base and summary asked for.
        ASSERT_TRUE(waitFor([&] { return emulator.received.size() >= 3; }));
        if (c.missing) {
            ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty() && stripZones() == 5; }));
        } else {
            ASSERT_TRUE(waitFor([&] { return stripZones() == 4; })) << "multi 128's summary";
        }
        EXPECT_EQ(dialogs.messages, c.told);
        EXPECT_EQ(Declaration_Module::CUR_SetNo, c.selected);
        EXPECT_EQ(Declaration_Module::CUR_MULTI, c.played);
        EXPECT_EQ(emulator.keyboard().currentMulti, c.played);
        if (c.header) {
            EXPECT_EQ(window.LCD->Caption[0], QLatin1String(c.header));
            if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
                EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/multi-editor-after-a-refused-select.png")));
            EXPECT_EQ(edited().MultiName(), QByteArray("Emu Split"));
            EXPECT_EQ(edited().read_ZONE_COUNT(), 5);
        }
        // The editor asks for its edit buffer again, as it does each time it
        // is brought to the front: the keyboard's edited multi under the
        // number the editor shows.
        DumpReq_Module::ASK_SETUP_BASE(0);
        const QString header = QString::number(c.selected)
            + (c.missing ? QStringLiteral("   Emu Split") : QStringLiteral("   Initial"));
        EXPECT_TRUE(waitFor([&] { return window.LCD->Caption[0] == header; })) << window.LCD->Caption[0].toStdString();
        EXPECT_EQ(dialogs.messages, c.told) << "told once";
        delete SetupWin::existing();
    }
}

} // namespace

// The speaking front end's "Add New Zone " and "Import Zone": each adds a
// copy of the zone the menu was opened for, on the first channel no zone
// plays on; the import then pastes the zone picked in the paste-zone window
// into the new zone, which keeps its own channel.
TEST_F(MultiMenusRoad, TheFrontEndsNewAndImportedZonesReachTheKeyboard)
{
    MultiImage held = MultiImage::blank(true, "Emu Split", 5);
    ASSERT_TRUE(held.takeZone(1, MultiImage::smallZone(9, 700, 40, 50)));
    emulator.putMulti(0, held);
    MultiImage stored = MultiImage::blank(true, "Emu Stack", 4);
    ASSERT_TRUE(stored.takeZone(2, MultiImage::smallZone(12, 321, 60, 72)));
    Declaration_Module::NQ4OBJ->MultisToWrite()[1030].DATA = stored.used();
    choose(Setup_Menu_Module::PopUpMIDI, 0, Setup_Menu_Module::MIDIReceive);
    ASSERT_TRUE(waitFor([&] { return !edited().EXPORT_ZONE(4).isEmpty(); }));

    // Zones 1 to 5 play on channels 1, 9, 3, 4 and 5.
    Setup_Menu_Module::HandlerPopUpEdit(1, Setup_Menu_Module::EditAddNew);
    QByteArray copy = *held.zone(1);
    copy[3] = 2;
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().zoneCount() == 6 && Declaration_Module::CUR_Zone == 5; }));
    EXPECT_EQ(keyboardMulti().zone(5), copy);
    EXPECT_EQ(keyboardMulti().zone(1), *held.zone(1)) << "the zone copied stays as it was";
    EXPECT_EQ(edited().EXPORT_ZONE(5), copy);

    Setup_Menu_Module::HandlerPopUpEdit(0, Setup_Menu_Module::EditImport);
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().zoneCount() == 7 && WinCopyZone::existing(); }));
    WinCopyZone& window = *WinCopyZone::existing();
    EXPECT_EQ(window.ToL, 6);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 6);
    QByteArray imported = *held.zone(0);
    imported[3] = 6;
    EXPECT_EQ(keyboardMulti().zone(6), imported);
    window.GridAction(1030);
    window.ButL_Click(2);
    // The zone picked, on the new zone's channel; as every paste does, the
    // program assignment also writes program 321 as MIDI bank 2, number 65.
    QByteArray picked = *stored.zone(2);
    picked[3] = 6;
    picked[12] = 2;
    picked[13] = 65;
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().zone(6) == picked; }))
        << "the picked zone never reached the new zone";
    EXPECT_EQ(keyboardMulti().zoneCount(), 7);
    EXPECT_EQ(keyboardMulti().zone(5), copy);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    delete WinCopyZone::existing();
}
