// The algorithm window over the virtual back end to the keyboard emulator:
// a block's input count is raised and a connection moved on the keyboard,
// the diagram shows the algorithm the keyboard then reports, and the write
// dialog offered on closing stores it as algorithm 300, which the
// keyboard's store then holds and the editor reads back before the layer
// takes the number.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "algorithm/AlgControl.h"
#include "algorithm/ui/AlgGridClass.h"
#include "algorithm/ui/AlgWin.h"
#include "algorithm/ui/ButtonInOutClass.h"
#include "algorithm/ui/WriteAlg.h"
#include "emulator/ui/ModalRuns.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ui/SpoolProgress.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace algorithm_edit_road {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int Channel = 0;
constexpr int Layer = 1;
constexpr int Stored = 300;

// Four single blocks chained with one output each.
QByteArray fourBlocks() { return hex("00 000000 00 010a 020a 040a 060a 080a 0000000000 00000000"); }

class AlgorithmEditRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = Layer;
        Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
        // The edited program has the layer, so that the keyboard takes its
        // parameters.
        emulator.keyboard().setLayerCount(0, Channel, Layer + 1);
        emulator.keyboard().layerAlgorithm(Channel, Layer) = fourBlocks();
        // As the program does before it starts up: the progress panel, which
        // fetches the stored algorithm after the save.
        SpoolProgress::install();
    }
    void TearDown() override
    {
        SpoolProgress::uninstall();
        removeChangeHandlers();
        Alg_Fun_Module::AlgCnt.reset();
        Declaration_Module::CUR_LAYER = 0;
    }

    QByteArray keyboardRecord() { return emulator.keyboard().layerAlgorithm(Channel, Layer); }
    // The layer's algorithm as the keyboard's last reply left it in the editor.
    static QByteArray reported()
    {
        const QByteArray packed = edited(Channel).AlgData(Layer);
        return packed.endsWith('\xF7') ? MIDI_codec_Module::Data_Unpack(packed.chopped(1)) : QByteArray();
    }

    Emulator emulator;
    ScriptedDialogs dialogs;
    FreshProgramTables tables;
};

TEST_F(AlgorithmEditRoad, TheWindowEditsTheKeyboardsAlgorithmAndWritesItAs300)
{
    AlgWin::ShowShared();
    QPointer<AlgWin> window = AlgWin::existing();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().algorithmLayer[Channel] == Layer; }))
        << "opening enters algorithm editing";
    // The activation's request brings the keyboard's algorithm.
    ASSERT_TRUE(waitFor([] { return Alg_Fun_Module::AlgCnt->ConnectIN[3][0] == 4; }));

    // Block 1 takes a second input: the keyboard changes, and its reply sets
    // the switch and shows the slider of the new input.
    QTest::mouseClick(window->INNO[1], Qt::LeftButton, {}, {5, 5});
    ASSERT_TRUE(waitFor([&] { return keyboardRecord()[16] == 1; }));
    EXPECT_TRUE(waitFor([] { const QByteArray r = reported(); return r.size() > 16 && r[16] == 1; }));
    EXPECT_EQ(window->INNO[1]->Value, 1);
    EXPECT_TRUE(window->CSS1[1]->isVisibleTo(window));

    // Its second input moves from nothing to the middle input.
    window->CSS1[1]->setValue(1);
    ASSERT_TRUE(waitFor([&] { return keyboardRecord()[8] == 1; }));
    QByteArray expected = fourBlocks();
    expected[16] = 1;
    expected[8] = 1;
    EXPECT_TRUE(sameBytes(keyboardRecord(), expected));
    // The diagram shows what the keyboard reports after the move.
    EXPECT_TRUE(waitFor([&] { return reported() == expected; }));
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->NoIns[1], 1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->ConnectIN[1][1], 1);

    // Closing after the edits offers the write dialog: the user picks 300
    // and writes.
    const QByteArray before = emulator.keyboard().storedAlgorithm(Stored);
    ASSERT_FALSE(sameBytes(before, expected));
    bool written = false;
    dialogs.onModal = [&](QObject* modal) {
        QPointer<WriteAlg> dialog = qobject_cast<WriteAlg*>(modal);
        if (!dialog) {
            // The fetch of the stored algorithm that settles the save.
            emulator_testing::runUntilClosed(modal);
            return;
        }
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(dialog->ToAlg, 1) << "no row picked yet";
        // The grid numbered from 2, scrolled so that 300 is its first row.
        dialog->AlgGrid->TopIndex(Stored - 2);
        QTest::mouseClick(dialog->AlgGrid, Qt::LeftButton, {}, {100, 10});
        ASSERT_EQ(dialog->ToAlg, Stored);
        // The pick brings what 300 holds on the keyboard, into the store and,
        // as a pick of a stored algorithm does, into the layer being edited.
        ASSERT_TRUE(waitFor([] { return Declaration_Module::NQ4OBJ->Alg[Stored].OK(); }));
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Alg[Stored].DATA, before);
        EXPECT_EQ(reported(), before);
        dialog->WriteB->click();
        written = true;
    };
    window->close();
    ASSERT_TRUE(written);
    EXPECT_TRUE(waitFor([&] { return window.isNull(); }));

    KeyboardState& k = emulator.keyboard();
    EXPECT_TRUE(waitFor([&] { return k.algorithmLayer[Channel] == KeyboardState::NoLayer; }))
        << "closing leaves algorithm editing after the store";
    EXPECT_TRUE(sameBytes(k.storedAlgorithm(Stored), expected));
    // The editor reads the stored algorithm back into its store, and the
    // layer's algorithm is again the one the keyboard holds.
    EXPECT_TRUE(waitFor([&] { return Declaration_Module::NQ4OBJ->Alg[Stored].DATA == expected; }));
    EXPECT_TRUE(waitFor([&] { return reported() == expected; }));
    EXPECT_TRUE(sameBytes(keyboardRecord(), expected));
    // The layer takes the new algorithm as its "Alg ID", in the editor and
    // on the keyboard (high byte at 158, low byte at 160 of its record).
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][Layer][300], Stored);
    const QByteArray layerRecord = k.block(wire::Address{2, 0, Channel, 1, Layer}).data;
    ASSERT_GT(layerRecord.size(), 160);
    EXPECT_EQ(uchar(layerRecord[158]) * 256 + uchar(layerRecord[160]), Stored);
}

} // namespace algorithm_edit_road
