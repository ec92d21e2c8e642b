// The multi editor's File, Edit and MIDI menus carried out: what each choice
// sends to the keyboard, opens and changes, and the zone actions the speaking
// front end reaches directly.
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "library/ui/SetupLoader.h"
#include "device/ClockWin.h"
#include "device/FIFOClass.h"
#include "device/M_BAR_PN.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Zone.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/NewMLTModule.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ui/RecMLTWin.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/WinCopyZone.h"
#include "support/MenuCaptions.h"
#include "support/ScriptedSeams.h"

#include <QTest>
#include <QTimer>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace device_wire;
using namespace multi_image;

QByteArray command(std::initializer_list<int> fields) { return Header + bytes(fields) + bytes({0xF7}); }
constexpr int Stored = 32;
QByteArray multiChange(int number) { return command({0x11, number / 128, number % 128}); }
QByteArray multiBase(int number) { return dumpRequest(11, number, number ? Stored : 0, 0, 0); }
QByteArray multiSummary(int number) { return dumpRequest(11, number, Stored, 3, 0); }
QByteArray zoneRequest(int zone) { return dumpRequest(11, 0, 0, 2, zone); }
// A zone as the editor sends it into the edit buffer.
QByteArray zoneSent(int zone, const QByteArray& section)
{
    return Header + bytes({0x0b, 0, 0, 0, 2, zone, 1}) + MIDI_codec_Module::Data_Pack(section);
}

// Zones on channels 1 to count, playing programs 101 and on.
std::vector<ZoneSpec> zones(int count)
{
    std::vector<ZoneSpec> list;
    for (int z = 0; z < count; ++z)
        list.push_back({.program = 101 + z, .low = z, .high = 100 + z, .channel = z + 1});
    return list;
}

const ZoneSpec Copied{.program = 900, .low = 40, .high = 50, .channel = 9};

class SetupMenuActions : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Dialogs::setBackend(&dialogs);
        RecMLTWin::install();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        multi().OBJ_Set_Multi_Data(multiImage("Split", zones(4)));
        multi().pName = "Split";
        clock = &ClockWin::instance();
        clock->A_CSZ_Action();
        SetupWin::showMe();
        editor = SetupWin::existing();
        editor->Set_No_Dump(false);
        backend.clearSent();
        Win_Manage_Module::SetupHasChanged = false;
    }
    void TearDown() override
    {
        Paste_Module_Zone::Cancel_Add();
        for (QTimer* timer : clock->findChildren<QTimer*>())
            timer->stop();
        clock->A_CSZ_Action();
        delete WinCopyZone::existing();
        delete SetupWin::existing();
        delete SetupLoader::existing();
        delete RecMLTWin::existing();
        RecMLTWin::uninstall();
        Dialogs::setBackend(nullptr);
        Program_Banks_Module::NQ4SET.reset();
        Declaration_Module::NQ4OBJ.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        NewMLTModule::RecMLT_ON = false;
        RecMLT::Stat.clear();
        Copy_Module::Copy_Zone.clear();
        Win_Manage_Module::SetupHasChanged = false;
        using namespace Declaration_Module;
        CUR_Zone = 0;
        CUR_SetNo = 0;
        Setup_Win = WinCopyZone_Win = 0;
        KeyboardOutput::TearDown();
    }

    static MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }
    static void copyToClipboard(const ZoneSpec& zone)
    {
        Copy_Module::Copy_Zone_Fun("Zone 1", zoneSection(zone, false));
    }
    bool noDump() const { return editor->No_Dump_A && editor->No_Dump_D; }

    ScriptedDialogs dialogs;
    ClockWin* clock = nullptr;
    SetupWin* editor = nullptr;
};

// The pop-up opens at the button's lower left corner, after the editor was
// told not to ask for the multi when the menu gives the focus back.
TEST_F(SetupMenuActions, EachMenuButtonOpensItsMenuUnderItself)
{
    const struct {
        int which;
        int left;
        const char* first;
    } cases[] = {{0, 302, "Save Split As..."}, {1, 373, "Copy Zone 3"}, {2, 444, "Receive Current Multi"}};
    Declaration_Module::CUR_Zone = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        editor->Set_No_Dump(false);
        AnsweringMenu menu;
        editor->ShowMenu(c.which);
        ASSERT_FALSE(menu.shown.isEmpty());
        EXPECT_EQ(menu.shown[0].caption, QLatin1String(c.first));
        EXPECT_EQ(menu.at, editor->mapToGlobal(QPoint(c.left, 22)));
        EXPECT_TRUE(noDump()) << "a dismissed menu leaves the flags set";
    }
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged) << "nothing was chosen";
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(SetupMenuActions, EditChoicesActOnTheirZoneAndMarkTheMultiChanged)
{
    const QByteArray before = multi().DATA;
    const QByteArray copied = zoneSection(Copied, false);
    const struct {
        const char* name;
        int code;
        bool clipboard;
        QList<QByteArray> sent;
        bool copyWindowOpen;
    } cases[] = {
        // The zone the menu was opened for, from the keyboard's edit buffer.
        {"copy", 1, false, {zoneRequest(3)}, false},
        // The current zone, whichever zone the menu named.
        {"paste", 2, true, {zoneSent(1, copied)}, false},
        {"paste from another multi", 9, false, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        multi().DATA = before;
        Copy_Module::Copy_Zone.clear();
        if (c.clipboard)
            copyToClipboard(Copied);
        Win_Manage_Module::SetupHasChanged = false;
        // The editor is active, as when its Edit button is clicked, and the
        // button sets both no-dump flags before its menu: the editor losing
        // the focus to a window the choice opens asks the keyboard nothing.
        QCoreApplication::processEvents();
        editor->Set_No_Dump(true);
        backend.clearSent();
        Declaration_Module::CUR_Zone = 1;
        AnsweringMenu menu;
        menu.code = c.code;
        Setup_Menu_Module::PopUpEdit(3, 10, 10);
        EXPECT_EQ(backend.sent(), c.sent);
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
        EXPECT_EQ(WinCopyZone::existing() != nullptr && WinCopyZone::existing()->isVisible(), c.copyWindowOpen);
        if (c.copyWindowOpen)
            EXPECT_EQ(WinCopyZone::existing()->ToL, 3);
        if (c.clipboard)
            EXPECT_EQ(multi().EXPORT_ZONE(1), copied);
        delete WinCopyZone::existing();
        NewMLTModule::RecMLT_ON = false;
    }
    EXPECT_EQ(RecMLT::Stat, QStringLiteral("Copying Zone 4"));
}

TEST_F(SetupMenuActions, NoChoiceAndAnEmptyClipboardChangeNothing)
{
    const QByteArray before = multi().DATA;
    {
        AnsweringMenu menu;
        Setup_Menu_Module::PopUpEdit(0, 10, 10);
        EXPECT_EQ(captions(menu.shown), (QStringList{"Copy Zone 1", "Paste Zone ", "Paste Zone from other Multi"}));
        EXPECT_FALSE(menu.shown[1].enabled);
    }
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
    // The speaking front end's own codes that take the clipboard's zone, 2
    // and 6, look at it again.
    for (int code : {2, 6}) {
        Setup_Menu_Module::HandlerPopUpEdit(0, code);
        EXPECT_EQ(multi().DATA, before) << code;
    }
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged) << "the speaking front end sets it itself";
}

TEST_F(SetupMenuActions, TheSpeakingFrontEndAddsAndRemovesZones)
{
    // A zone added from the clipboard plays on the first channel no zone
    // plays on, becomes the last zone and is asked for as the current one.
    copyToClipboard(Copied);
    Setup_Menu_Module::HandlerPopUpEdit(0, Setup_Menu_Module::EditAdd);
    EXPECT_TRUE(noDump());
    // The editor takes the focus back meanwhile and asks the keyboard nothing.
    ASSERT_TRUE(QTest::qWaitFor([] { return Declaration_Module::CUR_Zone == 4; }));
    ZoneSpec added = Copied;
    added.channel = 5;
    const QByteArray grown = multiImage("Split", {zones(4)[0], zones(4)[1], zones(4)[2], zones(4)[3], added});
    EXPECT_EQ(multi().DATA, grown);
    const QByteArray base = Header + hex("0b000000000001") + nameField("Split") + MIDI_codec_Module::Data_Pack(grown.mid(23, 27));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{zoneSent(4, zoneSection(added, false)), base, zoneRequest(4)}));
    EXPECT_EQ(Declaration_Module::CUR_Zone, 4);

    // A multi keeps at least four zones.
    multi().OBJ_Set_Multi_Data(multiImage("Split", zones(4)));
    backend.clearSent();
    Setup_Menu_Module::HandlerPopUpEdit(1, Setup_Menu_Module::EditRemove);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Zone 2 cannot be removed! A multi keeps at least 4 zones.")});
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(SetupMenuActions, FileAndMIDIChoices)
{
    const QByteArray before = multi().DATA;
    {
        AnsweringMenu menu;
        menu.code = Setup_Menu_Module::FileInitialMulti;
        Setup_Menu_Module::PopUpFile(0, 10, 10);
    }
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{multiChange(128), multiBase(128), multiSummary(128)}));
    EXPECT_EQ(multi().DATA, before) << "the replies change the edit buffer, not the choice";

    // Save shows the arrangement window of the multi the editor holds and
    // offers the save dialog; Load offers the open dialog first and,
    // cancelled, leaves no window; the code no item carries shows the window.
    Declaration_Module::CUR_SetNo = 1030;
    Declaration_Module::NQ4OBJ->MultisToWrite()[1030].CopyFrom(multiImage("Stored Split", zones(2)));
    for (int code : {Setup_Menu_Module::FileSave, Setup_Menu_Module::FileLoad, Setup_Menu_Module::FileArrangement}) {
        dialogs.fileDialogs.clear();
        AnsweringMenu menu;
        menu.code = code;
        if (code == Setup_Menu_Module::FileArrangement)
            Setup_Menu_Module::HandlerPopUpFile(code);
        else
            Setup_Menu_Module::PopUpFile(0, 10, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetupLoader* arrangement = SetupLoader::existing();
        EXPECT_EQ(arrangement && arrangement->isVisible(), code != Setup_Menu_Module::FileLoad) << code;
        if (code == Setup_Menu_Module::FileLoad)
            EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0),
                      QStringLiteral("Load RT9 Multi Arrangement "));
        if (code == Setup_Menu_Module::FileSave)
            EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0),
                      QStringLiteral("Save RT9 Multi Arrangement As... "));
        delete arrangement;
    }

    // Receiving fetches the keyboard's edit-buffer multi, its base first.
    M_BAR_PN::Panel::install();
    QList<QByteArray> asked;
    QString status;
    dialogs.onModal = [&](QObject* window) {
        if (auto* panel = qobject_cast<M_BAR_PN::Panel*>(window)) {
            asked = backend.sent();
            status = M_BAR_PN::Stat;
            panel->close();
        }
    };
    backend.clearSent();
    {
        AnsweringMenu menu;
        menu.code = Setup_Menu_Module::MIDIReceive;
        Setup_Menu_Module::PopUpMIDI(0, 10, 10);
    }
    dialogs.onModal = nullptr;
    M_BAR_PN::Panel::uninstall();
    delete M_BAR_PN::Panel::existing();
    EXPECT_EQ(status, QStringLiteral("Receiving Multi..."));
    EXPECT_EQ(asked, QList<QByteArray>{multiBase(0)});
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
}

} // namespace
