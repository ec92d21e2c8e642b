// The road of program edits over the virtual back end: programs the keyboard
// holds fill the editor's stores through the appliers, and layer, common,
// solo, mute and organ edits reach the keyboard, as the emulator's own blocks
// show; while controls are being filled only solo, mute and the organ
// virtual-parameter edits go out.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "program/ProgramTables.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/DumpReq_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4ProgClass.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"
#include "program/VP_Module.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::waitFor;
using namespace New_ProgramModule;

constexpr int Standard = 0; // channel 1
constexpr int Organ = 1;    // channel 2

wire::Address at(int channel, int part, int index = 0) { return {2, 0, channel, part, index}; }

class ProgramEditRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        tables.emplace();
        InstallChangeHandlers();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited = std::make_unique<NQ4ProgClass>();
        emulator.attach(backend);
        holdPrograms();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited.reset();
        for (auto& table : VP_Module::INFOVP)
            table = VPTClass();
        tables.reset();
        using namespace Declaration_Module;
        GONOT = false;
        CUR_CHANNEL = 0;
        DW6_MODE = {};
        Layer_Module::SoloL_ON = {};
        Layer_Module::MuteL_ON = {};
        MIDI_Module::setBackend(nullptr);
    }

    // A standard program with one layer on channel 1 and an organ-mode
    // program on channel 2, written into the keyboard's blocks directly.
    void holdPrograms()
    {
        KeyboardState& k = emulator.keyboard();
        QByteArray common(133, '\0');
        common[35] = 1;          // one layer
        common[37] = 5;          // bend range up
        common[53] = char(-12);  // bend range down
        common[42] = char(200);  // a controller slot above 128: none
        k.block(at(Standard, 0)).data = common;
        QByteArray layer(318, '\0');
        layer[2] = 36;  // key zone low
        layer[3] = 96;  // key zone high
        k.block(at(Standard, 1)).data = layer;
        k.setLayerCount(0, Standard, 1);

        common[132] = 120;  // organ mode
        k.block(at(Organ, 0)).data = common;
        QByteArray organ(92, '\0');
        organ[8] = char(255);   // drawbars in nine steps
        organ[5] = 0;           // pre-amp response, held inverted
        organ[28] = char(-10);  // an EQ gain
        organ[72] = 0;          // drawbar 72 at step 8 in the block...
        k.block(at(Organ, 2)).data = organ;
        k.block(at(Organ, 1)).data = layer;
        k.setLayerCount(0, Organ, 1);
        // ...and at 63 (step 4) in the virtual parameter table, whose entry 1
        // carries drawbar 72 (control number 6); entry 0 some other control.
        k.block(at(Organ, 5)).data = hex("0000000c 00010002 02630000 02063f00");
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
    std::optional<FreshProgramTables> tables;
};

TEST_F(ProgramEditRoad, ReceivedProgramsFillTheStoresAndEditsReachTheKeyboard)
{
    // --- Receiving: the organ program is the current channel's, so its
    // organ block, layer 0 and virtual parameter table follow its common block.
    Declaration_Module::CUR_CHANNEL = Organ;
    DumpReq_Module::ASK_PROGRAM_COMM(0, Standard);
    DumpReq_Module::ASK_PROGRAM_LAYER(0, Standard, 0);
    DumpReq_Module::ASK_PROGRAM_COMM(0, Organ);
    ASSERT_TRUE(waitFor([] { return PRG_DW6[Organ][72] == 4; })) << "the table's value, not the block's";
    ASSERT_TRUE(waitFor([] { return PRG_LAY[Standard][0][106] == 36; }));
    EXPECT_EQ(PRG_COM[Standard][37], 5);
    EXPECT_EQ(PRG_COM[Standard][53], 12);
    EXPECT_EQ(PRG_COM[Standard][42], -1);
    EXPECT_EQ(PRG_LAY[Standard][0][107], 96);
    EXPECT_TRUE(Declaration_Module::DW6_MODE[Organ]);
    EXPECT_EQ(PRG_DW6[Organ][8], 1);
    EXPECT_EQ(PRG_DW6_MAX_8[Organ], 8);
    EXPECT_EQ(PRG_DW6[Organ][5], 1);
    EXPECT_EQ(PRG_DW6[Organ][28], -10);
    EXPECT_EQ(PRG_LAY[Organ][0][106], 36);
    EXPECT_TRUE(Initialize_QVSLAY_DW6_OK) << "the layer table follows the program applied last";

    // --- Editing: each edit as its control hands it on.
    KeyboardState& k = emulator.keyboard();
    QvSVirPRGCont& level = QVSLAY[76];
    level.PutValue(Standard, 0, -3);
    PCMN_ValueChanged(Standard, 37, 7);
    Layer_Module::SoloLayer(Standard, 0, 1);
    Layer_Module::MuteLayer(Organ, 0, 2);
    QVSDW6[72].PutValue(Organ, 0, 6);
    ASSERT_TRUE(waitFor([&] { return k.virtualParameter(Organ, 1) == 92; })) << "step 6 goes out as 92";
    QCoreApplication::processEvents();
    EXPECT_EQ(int(qint8(k.block(at(Standard, 1)).data[208])), -3) << "the layer's level";
    EXPECT_EQ(int(k.block(at(Standard, 0)).data[37]), 7) << "bend range up";
    EXPECT_EQ(k.soloedLayer[Standard], 0);
    EXPECT_TRUE(k.mutedLayers[Organ][0]);
    EXPECT_EQ(k.block(at(Organ, 2)).data[72], 0) << "a drawbar edit leaves the organ block";

    // --- While controls are being filled: layer and common edits stay home.
    Declaration_Module::GONOT = true;
    level.PutValue(Standard, 0, -9);
    PCMN_ValueChanged(Standard, 37, 9);
    Layer_Module::SoloLayer(Standard, 0, 0);
    Layer_Module::MuteLayer(Organ, 0, 1);
    QVSDW6[72].PutValue(Organ, 0, 8);
    ASSERT_TRUE(waitFor([&] { return k.virtualParameter(Organ, 1) == 127; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(PRG_LAY[Standard][0][76], -9);
    EXPECT_EQ(PRG_COM[Standard][37], 9);
    EXPECT_EQ(int(qint8(k.block(at(Standard, 1)).data[208])), -3);
    EXPECT_EQ(int(k.block(at(Standard, 0)).data[37]), 7);
    EXPECT_EQ(k.soloedLayer[Standard], KeyboardState::NoSolo);
    EXPECT_FALSE(k.mutedLayers[Organ][0]);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ProgramEditRoad, ValuesWithoutAMessageArriveInOneCommonBlockOfEachEditedChannel)
{
    Declaration_Module::CUR_CHANNEL = Organ;
    DumpReq_Module::ASK_PROGRAM_COMM(0, Standard);
    DumpReq_Module::ASK_PROGRAM_COMM(0, Organ);
    // The current organ program's follow-up requests end with its virtual
    // parameter table.
    ASSERT_TRUE(waitFor([] { return PRG_DW6[Organ][72] == 4 && PRG_COM[Standard][37] == 5; }));
    QCoreApplication::processEvents();
    ClockWin& clock = ClockWin::instance();
    clock.PrgCOMM_snd->stop();
    const qsizetype before = emulator.received.size();

    // Three edits of the standard program while the organ program's channel
    // is the current one, and one of the organ program.
    PCMN_ValueChanged(Standard, 69, 5);
    PCMN_ValueChanged(Standard, 70, 3);
    PCMN_ValueChanged(Organ, 69, 1);
    PCMN_ValueChanged(Standard, 76, 9);
    QCoreApplication::processEvents();
    EXPECT_EQ(emulator.received.size(), before) << "nothing goes out before the timer fires";
    ASSERT_TRUE(clock.PrgCOMM_snd->isActive());

    clock.PrgCOMM_snd->stop();
    clock.PrgCOMM_snd_Action();
    KeyboardState& k = emulator.keyboard();
    ASSERT_TRUE(waitFor([&] { return k.block(at(Organ, 0)).data[69] == 1; }));
    EXPECT_EQ(emulator.received.size(), before + 2) << "one block for each edited channel";
    const QByteArray& standard = k.block(at(Standard, 0)).data;
    EXPECT_EQ(int(standard[69]), 5);
    EXPECT_EQ(int(standard[70]), 3);
    EXPECT_EQ(int(standard[76]), 9);
    EXPECT_EQ(int(standard[37]), 5) << "the rest of the block as the keyboard holds it";
    EXPECT_EQ(int(k.block(at(Organ, 0)).data[70]), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
