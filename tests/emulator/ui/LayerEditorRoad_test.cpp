// The layer editor over the virtual back end to the keyboard emulator:
// opening it fetches the layer and its algorithm and shows what the keyboard
// holds, a dragged envelope point changes the keyboard's edit buffer, the
// bar's menus and the application's Edit menu paste into the keyboard's
// layer and a rename reaches it.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/ui/RenWin.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/EnvClass.h"
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/LCDClass.h"
#include "device/ui/CommandModule.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "program/Layer_Menu_Module.h"
#include "program/ModToVP_module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramTables.h"
#include "program/ui/LAYR.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace layer_editor_road {

using namespace rt9emu;
using emulator_testing::waitFor;

// Counted from zero: 3 is the channel the set-up calls channel 4, and it appears as 03 in the
// request bytes checked below.
constexpr int Channel = 3;
// Part 0 addresses the program's common block and part 1 its layers, whose index counts from zero,
// so at(1, 1) is the second layer.
wire::Address at(int part, int index = 0) { return {2, 0, Channel, part, index}; }

// An edit starts in a window or menu of the editor, goes through the installed change handlers to
// the back end and ends in a block of the emulator, and that block is what the tests read. Arrival
// takes time, so a test waits on a condition before it compares whole records.
class LayerEditorRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        // A failed assertion here makes googletest skip the test body, while TearDown still runs
        // and has to cope with a half-built set-up.
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = 0;

        // The keyboard holds two layers on channel 4; the first spans keys
        // 36 to 96.
        KeyboardState& k = emulator.keyboard();
        k.block(at(0)).name = QByteArray("Emu Pad").leftJustified(20, '\0');
        k.block(at(0)).data = QByteArray(133, '\0');
        for (int i = 0; i < 2; ++i) {
            QByteArray layer = foldableLayerRecord();
            // Six bytes replace six, "Pad  1" or "Pad  2", so the record keeps its length and the
            // other offsets stay valid.
            layer.replace(290, 6, QByteArray("Pad  ") + QByteArray::number(i + 1));
            // Bytes 2 and 3 are the low and the high key; the first test reads the same 36 and 96
            // back from the window's key zone.
            layer[2] = char(36);
            layer[3] = char(96);
            k.block(at(1, i)).data = layer;
        }
        k.setLayerCount(0, Channel, 2);
        // The editor keeps a layer count of its own, set here to agree with the keyboard's two
        // layers.
        edited(Channel).ProgramLayerNo = 2;
    }
    void TearDown() override
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        // The handlers are registered on the class and outlive the fixture. Each of the three
        // kinds is cleared for all five routes, so that no handler stays for the next test.
        for (Kind kind : {Kind::ValueChanged, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
        Declaration_Module::CUR_CHANNEL = 0;
        Copy_Module::Copy_Layer.clear();
        Win_Manage_Module::FRMcur = 0;
    }

    // The editor opened on layer 1 of the channel, showing what arrived.
    LAYR& openEditor()
    {
        // The window has to exist as soon as this call returns, because the next line dereferences
        // it. Its contents come later, with the keyboard's answer, and the caption with the
        // layer's name marks that moment. The check is an EXPECT because ASSERT cannot be used in
        // a function that returns a value.
        CommandModule::Edit_Layer(Channel, 0, true);
        LAYR& window = *LAYR::existing();
        EXPECT_TRUE(waitFor([&] { return window.LCD->Caption[0] == "01   Pad  1"; }));
        return window;
    }

    Emulator emulator;
};

TEST_F(LayerEditorRoad, OpeningTheEditorAsksForTheLayerAndItsAlgorithmAndShowsThem)
{
    LAYR& window = openEditor();
    const QList<QByteArray> asked = sysex();
    ASSERT_GE(asked.size(), 2);
    // Just the first two messages are compared, so later requests do not matter. The two differ in
    // the sixth byte alone: 02 for the layer and 05 for the algorithm, the same leading numbers as
    // in their block addresses.
    EXPECT_EQ(asked.mid(0, 2), (QList<QByteArray>{QByteArray::fromHex("f07d0a0200020000030100" "00f7"),
                                                   QByteArray::fromHex("f07d0a0200050000030100" "00f7")}))
        << "the layer, then its algorithm";
    EXPECT_EQ(window.windowTitle(), "Layer 1");
    EXPECT_EQ(window.KeyZone->ValueL[0], 36);
    EXPECT_EQ(window.KeyZone->ValueR[0], 96);
}

TEST_F(LayerEditorRoad, DraggingAmpPoint4ChangesTheKeyboardsLayer)
{
    LAYR& window = openEditor();
    KeyboardState& k = emulator.keyboard();
    // A copy that shares its bytes until the block is written, so it keeps the old record for the
    // comparison.
    const QByteArray before = k.block(at(1, 0)).data;
    // The envelope's signal is emitted directly in place of a mouse drag: point 4 moves to 200.
    emit window.EnvA->ValueChangedX(4, 200);
    ASSERT_TRUE(waitFor([&] { return k.block(at(1, 0)).data != before; }));
    const QByteArray after = k.block(at(1, 0)).data;
    QList<int> changed;
    // An index past the old length counts as changed too, so a record that grew by several bytes
    // fails the count of one.
    for (int i = 0; i < after.size(); ++i)
        if (i >= before.size() || after[i] != before[i])
            changed << i;
    ASSERT_EQ(changed.size(), 1) << "one value of the layer's edit buffer";
    // Read as unsigned, because 200 in a signed char would compare as -56.
    EXPECT_EQ(quint8(after[changed[0]]), 200);
    EXPECT_EQ(window.EnvA->ValueX[4], 200);
}

TEST_F(LayerEditorRoad, ABlockFunctionFromThePopUpAndASlotMovedAfterwardsReachTheKeyboardsLayer)
{
    KeyboardState& k = emulator.keyboard();
    k.block({5, 0, Channel, 1, 0}).data = QByteArray(24, '\0');
    LAYR& window = openEditor();
    const auto blockA = [] { return ModToVP_module::ModBox(Channel, 0)[0]; };
    // 60 is the code of NONE in the menu below, so block A is known to be empty before a function
    // is chosen.
    ASSERT_TRUE(waitFor([&] { return blockA()[14] == 60; }));
    // The keyboard's coarse slot of block A moves on its own, unseen by the
    // editor until it asks for the layer again.
    k.block(at(1, 0)).data[164] = char(50);
    // Kept for comparing addresses only: a different pointer later shows that the diagram was
    // replaced.
    const AlgControl* diagramBefore = Alg_Fun_Module::AlgCnt.get();

    AnsweringMenu menu;
    menu.code = 16;
    window.AlgC_ShowMenu(60, 0);
    ASSERT_FALSE(menu.shown.isEmpty());
    EXPECT_EQ(menu.shown[0], (Menu_Module::MenuItem{QStringLiteral("NONE"), 60}));
    EXPECT_TRUE(menu.shown.contains(Menu_Module::MenuItem{QStringLiteral("HIPASS"), 16}));
    ASSERT_TRUE(waitFor([&] { return quint8(k.block(at(1, 0)).data[163]) == 16; }));

    // The layer and the algorithm asked for after the choice bring both back.
    ASSERT_TRUE(waitFor([&] { return blockA()[0] == 50 && Alg_Fun_Module::AlgCnt.get() != diagramBefore; }));
    EXPECT_EQ(blockA()[14], 16);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "HIPASS");
    EXPECT_EQ(Alg_Fun_Module::DSPType[0][0], "HP Freq");

    New_ProgramModule::QVSLAY[400].PutValue(Channel, 0, 70);
    ASSERT_TRUE(waitFor([&] { return quint8(k.block(at(1, 0)).data[164]) == 70; }));
    EXPECT_EQ(blockA()[0], 70);
    EXPECT_EQ(quint8(k.block(at(1, 0)).data[163]), 16);
}

TEST_F(LayerEditorRoad, TheBarsMenusOpenUnderTheirButtonsForTheShownLayer)
{
    LAYR& window = openEditor();
    const struct {
        int button;
        const char* first;
    } menus[] = {{0, "Save Layer 1 As..."}, {1, "Copy Layer 1"}, {2, "Receive Layer 1"}};
    for (const auto& m : menus) {
        AnsweringMenu menu;  // dismissed
        const Button_Class& button = *window.ButL[std::size_t(m.button)];
        emit window.ButL[std::size_t(m.button)]->Click();
        ASSERT_FALSE(menu.shown.isEmpty()) << m.button;
        EXPECT_EQ(menu.shown[0].caption, m.first);
        const QPoint corner = button.mapTo(&window, QPoint(0, 0));
        // The menu opens at the button's lower left corner: a window at (100, 50) with a button at
        // (20, 10) that is 24 high gives (120, 84).
        EXPECT_EQ(menu.at, QPoint(window.x() + corner.x(), window.y() + corner.y() + button.height())) << m.button;
    }
}

TEST_F(LayerEditorRoad, PasteFromTheBarOrTheEditMenuPutsTheClipboardIntoTheKeyboardsLayer)
{
    LAYR& window = openEditor();
    KeyboardState& k = emulator.keyboard();
    // Puts a layer on the clipboard and returns the same bytes. The fill makes the two clips
    // differ in their body as well as in their name, so comparing whole records tells them apart.
    const auto clip = [](const QByteArray& name, char fill) {
        QByteArray layer = foldableLayerRecord();
        layer.replace(100, 40, QByteArray(40, fill));
        layer.replace(290, 20, name.leftJustified(20, '\0'));
        Copy_Module::Copy_Layer_Fun(name, layer);
        return layer;
    };

    const QByteArray warm = clip("Warm Pad", 'w');
    {
        AnsweringMenu menu;
        menu.code = Layer_Menu_Module::EditPaste;
        emit window.ButL[1]->Click();
    }
    EXPECT_TRUE(waitFor([&] { return k.block(at(1, 0)).data == warm; }));

    // The application's Edit menu serving the layer window.
    const QByteArray glass = clip("Glass", 'g');
    // FRMcur selects the window that the Edit menu's commands serve; "p" pastes there, and "r" in
    // the next test opens the rename field.
    Win_Manage_Module::FRMcur = EditMenuCode::LayerEditor;
    Win_Manage_Module::FRM_Function(QStringLiteral("p"));
    EXPECT_TRUE(waitFor([&] { return k.block(at(1, 0)).data == glass; }));
    EXPECT_EQ(k.block(at(1, 1)).data.mid(290, 6), QByteArray("Pad  2")) << "the other layer stays";
}

TEST_F(LayerEditorRoad, ARenamedLayerReachesTheKeyboardCutTo16Characters)
{
    openEditor();
    KeyboardState& k = emulator.keyboard();
    Win_Manage_Module::FRMcur = EditMenuCode::LayerEditor;
    Win_Manage_Module::FRM_Function(QStringLiteral("r"));
    RenWin* field = RenWin::existing();
    ASSERT_NE(field, nullptr);
    // 20 characters, of which the first 16 end in the space after "Strings"; the other four bytes
    // of the name field must be zero.
    field->RenText->setText(QStringLiteral("Evening Strings Long"));
    field->CloseMe();
    ASSERT_TRUE(waitFor([&] { return k.block(at(1, 0)).data.mid(290, 7) == QByteArray("Evening"); }));
    const QByteArray name = k.block(at(1, 0)).data.mid(290, 20);
    EXPECT_EQ(name.left(16), QByteArray("Evening Strings "));
    EXPECT_EQ(name.mid(16), QByteArray(4, '\0')) << "nothing beyond 16 characters";
}

} // namespace layer_editor_road
