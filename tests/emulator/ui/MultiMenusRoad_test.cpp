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
#include "multi/ui/RecMLTWin.h"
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
// fetch that is left unanswered keeps the copy there was.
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
    emulator.objects().faults.dropNextReply = true;
    const qsizetype asked = emulator.received.size();
    dialogs.onModal = [&](QObject* window) {
        QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
        ASSERT_TRUE(panel);
        panel->show();
        ASSERT_TRUE(waitFor([&] { return emulator.received.size() > asked; }));
        // The user gives up on the silent keyboard.
        QTest::keyClick(panel, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !panel || panel->isHidden(); }));
    };
    Win_Manage_Module::Editor_ROM_Functions(155, 1, 1030);
    EXPECT_EQ(Copy_Module::Copy_Setup[0], entry);
    EXPECT_EQ(Copy_Module::Copy_Setup_Count, 1);
}

} // namespace
