// The multi EQ and compressor window over the virtual back end to the keyboard
// emulator: the window shows the EQ and compressor that the keyboard's multi
// edit buffer holds in its effects block, an edit, a paste and a reset reach
// the keyboard as that whole block, and a multi saved and loaded keeps them.
// The keyboard reads the settings from its block by its own table.
#include "device/MultiImageFixture.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/ClockWin.h"
#include "device/NRPN_Module.h"
#include "files/FileKinds.h"
#include "files/NQ4_File_Module.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupEQTimer.h"
#include "multi/SetupPageTable.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ui/CMN_STPeqCon.h"
#include "multi/ui/SetupEQCOMP.h"
#include "multi/ui/SetupWin.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace multi_eq_comp_road {

using namespace rt9emu;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int OldFX = 319, NewFX = 394, Kept = 154;
constexpr int Mode = 2284;

// Every setting the window shows.
std::vector<int> windowIds()
{
    std::vector<int> ids;
    for (int id = 2189; id <= 2217; id += 2)
        ids.push_back(id);
    for (int id = 2231; id <= 2279; id += 2)
        ids.push_back(id);
    for (int id : {2282, 2283, 2284})
        ids.push_back(id);
    return ids;
}

// An old-layout effects block: settings of its own before byte 154, then the
// EQ and compressor settings given, written as a keyboard keeps them (a byte
// for a switch or the routing row, else a sign byte and a value byte).
QByteArray effects(int seed, const std::map<int, int>& settings)
{
    QByteArray block(OldFX, '\0');
    for (int i = 0; i < Kept; ++i)
        block[i] = char((i * 7 + seed) & 0x7F);
    const std::vector<int> single = {2189, 2231, 2233, 2235, 2239, 2282, 2283, 2284};
    for (const auto& [id, value] : settings) {
        const int at = id - 2000;
        if (std::find(single.begin(), single.end(), id) == single.end())
            block[at - 1] = char(value < 0 ? 0xFF : 0);
        block[at] = char(value & 0xFF);
    }
    return block;
}

const std::map<int, int> KeyboardEQ = {{2189, 1}, {2191, -20}, {2193, 40},  {2205, 75},  {2217, 150},
                                       {2231, 1}, {2233, 2},   {2237, -128}, {2251, 30}, {2253, -60},
                                       {2279, 48}, {2282, 1},  {2284, 1}};

class MultiEQCompRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParameterControlDrawing::Install();
        ASSERT_TRUE(openEditorRoad(backend));
        New_SetupModule::Initialize_QVSSTP();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->DATA =
            multi_image::multiImage("Before", std::vector<multi_image::ZoneSpec>(4), false);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        NRPN_Module::NRPN_1 = 0;
        emulator.attach(backend);
        MultiImage held = MultiImage::blank(false, "EQ Road", 4);
        ASSERT_TRUE(held.takeEffects(effects(3, KeyboardEQ)));
        emulator.putMulti(0, held);
    }
    void TearDown() override
    {
        SetupEQTimer::TimerEQ.timer()->stop();
        delete SetupEQCOMP::existing();
        delete SetupWin::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::SetupEQCOMP_Win = 0;
        Copy_Module::Copy_SetEQ.clear();
        QCoreApplication::processEvents();
        if (ClockWin* clock = ClockWin::existing())
            clock->TimerRR->stop();
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        QvSVirPRGCont::Painter = nullptr;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4SET.reset();
        MIDI_Module::setBackend(nullptr);
    }

    static MultiClass& edited() { return *Program_Banks_Module::NQ4SET; }
    const MultiImage& keyboardMulti() { return emulator.keyboard().multi(0); }
    static QvSVirPRGCont& entry(int id) { return New_SetupModule::MLT_MEQ[std::size_t(id)]; }

    // The window as the editor's "EQ + COMP" page opens it. Its activation
    // asks for the keyboard's effects block and shows it; every block asked
    // for is in before an edit, so no late reply can overtake one.
    SetupEQCOMP& openWindow()
    {
        SetupWin::showMe();
        SetupWin::existing()->DisplayCon(SetupPageTable::EQComp);
        SetupEQCOMP& window = *SetupEQCOMP::existing();
        const QByteArray ask = QByteArray::fromHex("f07d0a02000b000000010000f7");
        const QByteArray answer = QByteArray::fromHex("f07d0a02000b000000010001");
        const int at = keyboardMulti().effectsAt();
        EXPECT_TRUE(waitFor([&] {
            const auto asked = std::count(emulator.received.begin(), emulator.received.end(), ask);
            const auto answered = std::count_if(emulator.replied.begin(), emulator.replied.end(),
                                                [&](const QByteArray& m) { return m.startsWith(answer); });
            return window.isActiveWindow() && asked > 0 && answered == asked
                && edited().DATA.mid(at, keyboardMulti().effectsLength()) == keyboardMulti().effects();
        }));
        QCoreApplication::processEvents();
        return window;
    }
    // Every entry of the window shows what the keyboard's block holds.
    ::testing::AssertionResult showsTheKeyboards()
    {
        for (const int id : windowIds()) {
            const std::optional<int> held = keyboardMulti().eqComp(id);
            if (!held || entry(id).mValue != *held)
                return ::testing::AssertionFailure() << id << " shows " << entry(id).mValue << ", the keyboard holds "
                                                     << (held ? *held : -9999);
        }
        return ::testing::AssertionSuccess();
    }
    // The multi effects dumps the editor has sent.
    int effectsDumpsSent() const
    {
        const QByteArray head = QByteArray::fromHex("f07d0a02000b000000010001");
        int count = 0;
        for (const QByteArray& m : backend.sent())
            count += m.startsWith(head);
        return count;
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(MultiEQCompRoad, TheWindowShowsTheKeyboardsEQAndAnEditAPasteAndAResetReachIt)
{
    SetupEQCOMP& window = openWindow();
    EXPECT_EQ(window.CMN_STPeq->x(), SetupEQCOMP::PanelsIn) << "the keyboard's multi uses its own EQ";
    EXPECT_TRUE(showsTheKeyboards());
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/multi-eq-comp-keyboard.png")));

    // Two edits go out as one block, the whole of the editor's section.
    backend.clearSent();
    entry(2193).PutValue(0, 0, 41);
    entry(2253).PutValue(0, 0, -61);
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().eqComp(2253) == -61; }));
    EXPECT_EQ(keyboardMulti().eqComp(2193), 41);
    EXPECT_EQ(effectsDumpsSent(), 1);
    EXPECT_TRUE(sameBytes(keyboardMulti().effects(), edited().DATA.mid(50, OldFX)));
    EXPECT_TRUE(showsTheKeyboards());

    // A paste keeps the multi's first 154 bytes and takes the copied rest.
    const QByteArray own = keyboardMulti().effects().left(Kept);
    const QByteArray copied = effects(9, {{2191, 12}, {2237, 3}, {2284, 1}});
    Copy_Module::Copy_SetEQ = MIDI_codec_Module::Data_Pack(copied);
    Setup_Menu_Module::HandlerPopUpEQ(Setup_Menu_Module::EQKindMulti, Setup_Menu_Module::EQPaste);
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().eqComp(2191) == 12; }));
    EXPECT_TRUE(sameBytes(keyboardMulti().effects(), own + copied.mid(Kept)));
    EXPECT_TRUE(showsTheKeyboards());

    // A reset takes stored multi 128's EQ and compressor.
    QByteArray initial = multi_image::multiImage("Initial", std::vector<multi_image::ZoneSpec>(1), false);
    const QByteArray initialFX = effects(5, {{2189, 1}, {2195, -6}, {2284, 0}});
    initial.replace(50, OldFX, initialFX);
    Declaration_Module::NQ4OBJ->MultisToWrite()[128].DATA = initial;
    Setup_Menu_Module::HandlerPopUpEQ(Setup_Menu_Module::EQKindMulti, Setup_Menu_Module::EQReset);
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().eqComp(2195) == -6; }));
    EXPECT_TRUE(sameBytes(keyboardMulti().effects(), own + initialFX.mid(Kept)));
    EXPECT_TRUE(showsTheKeyboards());
    EXPECT_EQ(window.CMN_STPeq->x(), SetupEQCOMP::PanelsOut) << "multi 128 uses the master's EQ";
}

// The new layout's effects section keeps other settings where the old one
// keeps the EQ: the window shows "MASTER" with its panels out of view, and a
// press on "Mode" changes nothing on the keyboard.
TEST_F(MultiEQCompRoad, ANewLayoutMultiShowsMasterAndItsBlockStaysAsItIs)
{
    MultiImage held = MultiImage::blank(true, "New Layout", 4);
    QByteArray block(NewFX, '\0');
    for (int i = 0; i < NewFX; ++i)
        block[i] = char((i * 5 + 1) & 0x7F);
    ASSERT_TRUE(held.takeEffects(block));
    emulator.putMulti(0, held);
    SetupEQCOMP& window = openWindow();
    EXPECT_EQ(window.CMN_STPeq->x(), SetupEQCOMP::PanelsOut);
    EXPECT_EQ(entry(Mode).mValue, 0);

    backend.clearSent();
    entry(Mode).PutValue(0, 0, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(SetupEQTimer::TimerEQ.timer()->isActive());
    EXPECT_EQ(effectsDumpsSent(), 0);
    EXPECT_EQ(keyboardMulti().effects(), block);
}

// The EQ and compressor lie in the multi's image: a multi bank saved and
// loaded again brings them back into the editor.
TEST_F(MultiEQCompRoad, AMultiSavedAndLoadedKeepsItsEQ)
{
    openWindow();
    entry(2205).PutValue(0, 0, 90);
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().eqComp(2205) == 90; }));

    TempFolders folders;
    ScriptedDialogs dialogs;
    const QString path = folders.appDir() + QStringLiteral("multis");
    Declaration_Module::NQ4OBJ->MultisToWrite()[5].DATA = edited().DATA;
    ASSERT_TRUE(NQ4_File_Module::Save_Bank_Obj(FileKinds::MultiBank, false, path));
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4_File_Module::LoadTo_Bank_Setup(false, path, false);
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QStringLiteral(" / ")).toStdString();

    edited().OBJ_Set_Multi_Data(multi_image::multiImage("Other", std::vector<multi_image::ZoneSpec>(2), false));
    ASSERT_EQ(entry(2205).mValue, 0);
    Declaration_Module::NQ4OBJ->Multi[5].Bring_Multi_Obj();
    for (const int id : windowIds())
        EXPECT_EQ(edited().r_MULTI_PAR_VALUE(9, 0, id), keyboardMulti().eqComp(id)) << id;
    EXPECT_EQ(entry(2205).mValue, 90) << "the open window shows the loaded multi";
}

} // namespace multi_eq_comp_road
