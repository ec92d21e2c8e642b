// Pastes into a channel's program, over the virtual back end to the keyboard
// emulator: a layer from the layer copy dialog and a common block from the
// program Edit menu stand in the emulator's edit buffer as they should.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "library/Copy_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramImageFixture.h"
#include "platform/VirtualMidiBackend.h"
#include "program/Program_Menu_Module.h"
#include "program/ui/ProgramWindowFixture.h"
#include "program/ui/WinCopyLayer.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::waitFor;

// Each test prepares the editor's objects, runs a paste through the same dialog or menu code a
// user reaches, then waits until the emulator's block for that channel holds the expected bytes.
// The wait is needed because the result arrives over the MIDI road, not in the call itself. The
// program objects, the copied common block and the dialog flag are globals, so the fixture fills
// in program 5 before each test and clears the copy state after it.
class ProgramPasteRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        // The back end must be open before the emulator attaches to it; if opening fails, the
        // assertion leaves SetUp and the test body is skipped.
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        ProgramImageFixture::Options options;
        options.layers = 3;
        Declaration_Module::NQ4OBJ->ProgramsToWrite().find(5)->DATA = ProgramImageFixture::build(options).image;
    }
    void TearDown() override
    {
        Copy_Module::Copy_ProgCom.clear();
        Declaration_Module::WinCopyLayer_Win = 0;
    }

    Emulator emulator;
};

TEST_F(ProgramPasteRoad, ALayerFromTheCopyDialogStandsInTheEditBufferAndCancelPutsTheTargetBack)
{
    const wire::Address target{2, 0, 1, 1, 0};   // channel 1's edit buffer, layer 0
    // Seeded before the dialog opens, so that its request brings back a known record, which Cancel
    // must later restore.
    emulator.keyboard().block(target).data = foldableLayerRecord();

    WinCopyLayer& dialog = WinCopyLayer::instance();
    dialog.ShowMe(QStringLiteral("P"), 1, 0);
    // The dialog asks for the target layer; the editor takes the answer in.
    ASSERT_TRUE(waitFor([] { return edited(1).LAY_X[0].MLbL == foldableLayerRecord(); }));

    // Program 5 has three layers, so index 2 is its last one. The size check below keeps an empty
    // source from passing as a match.
    dialog.GridAction(5);
    dialog.ButL_Click(2);
    const QByteArray source = Declaration_Module::NQ4OBJ->Program.find(5)->GET_Layer(2);
    ASSERT_EQ(source.size(), 318);
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().block(target).data == source; }));

    dialog.ExitC1_Click();
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().block(target).data == foldableLayerRecord(); }));
}

TEST_F(ProgramPasteRoad, APastedCommonBlockKeepsTheTargetsNameAndLayerCount)
{
    // Seven layers here against three in the target make a wrongly pasted count visible: byte 35
    // of the expected block is the source's, replaced by 3.
    ObjProgramClass stored;
    ProgramImageFixture::Options options;
    options.layers = 7;
    stored.DATA = ProgramImageFixture::build(options).image;
    NQ4ProgClass& from = edited(2);
    from.CopyFrom_Obj(stored);
    Program_Menu_Module::CopyEditCommon(2);
    QByteArray expected = from.DAT_C;
    expected[35] = char(3);

    NQ4ProgClass& into = edited(4);
    into.Rename("Target");
    into.ProgramLayerNo = 3;
    AnsweringMenu menu;
    menu.code = Program_Menu_Module::TagPasteCommon;
    Program_Menu_Module::PopProgComEdit(4, 0, 0);

    // The fourth number is 0 for the common block, where a layer's address has 1. The name is
    // compared apart from the data, as 6 letters plus 14 zero bytes, 20 in all.
    const wire::Address common{2, 0, 4, 0, 0};
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().block(common).data == expected; }));
    EXPECT_EQ(emulator.keyboard().block(common).name, QByteArray("Target") + QByteArray(14, '\0'));
}

} // namespace
