// The follow-ups the progress panel runs, where they refuse: removing a layer
// that is not there or the only one, inserting into a full program, and the
// layer clipboard text that duplicating unwraps again.
#include "DeviceWire.h"

#include "device/ProtocolNumbers.h"
#include "files/NQ4_File_Module_Clip.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Layer.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "model/ProgramImageFixture.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProgressPanelFollowUps : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Program_Banks_Module::NQ4EDIT[4] = std::make_unique<NQ4ProgClass>();
    }
    void TearDown() override
    {
        Program_Banks_Module::NQ4EDIT[4].reset();
        KeyboardOutput::TearDown();
    }
    NQ4ProgClass& program() { return *Program_Banks_Module::NQ4EDIT[4]; }

    ScriptedDialogs dialogs;
};

TEST_F(ProgressPanelFollowUps, RemovingALayerRefusesWhatCannotBeRemoved)
{
    const struct {
        const char* name;
        int layers;
        bool organ;
        int layer;
        QStringList messages;
    } cases[] = {
        {"past the last layer", 3, false, 3, {"Layer 4 does not exist!"}},
        {"a negative index", 3, false, -1, {"Layer 0 does not exist!"}},
        {"the only layer", 1, false, 0, {"Layer 1 cannot be removed!"}},
        {"an organ-mode program", 3, true, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        program() = NQ4ProgClass();
        program().ProgramLayerNo = c.layers;
        program().DW6on = c.organ;
        program().Set_Layer(0, QByteArray(318, 'a'));
        Paste_Module_Layer::DeleteLayer(program(), 4, c.layer);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(program().ProgramLayerNo, c.layers);
        EXPECT_EQ(program().LAY_X[0].MLbL, QByteArray(318, 'a'));
        EXPECT_TRUE(backend.sent().isEmpty());
    }
}

TEST_F(ProgressPanelFollowUps, AFullProgramTakesNoFurtherLayer)
{
    program().ProgramLayerNo = 32;
    Paste_Module_Layer::Insert_Layer(4, QByteArray(318, 'b'));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Cannot insert more layers!")});
    EXPECT_EQ(program().ProgramLayerNo, 32);
    EXPECT_TRUE(program().LAY_X[32].MLbL.isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(ProgressPanelFollowUps, TheLayerClipboardTextWrapsWhatDuplicatingUnwraps)
{
    const QByteArray record(318, 'r');
    const struct {
        const char* name;
        QByteArray layerName;
        QByteArray data;
        QByteArray text;
    } cases[] = {
        {"a short name is filled", "Bass", record, QByteArray("Bass") + QByteArray(16, '\0') + "D_a_t_a-->" + record + "<--D_a_t_a"},
        {"a long name is cut", "A name of more than twenty", record, QByteArray("A name of more than ") + "D_a_t_a-->" + record + "<--D_a_t_a"},
        {"21 bytes of data are wrapped", "", QByteArray(21, 'd'), QByteArray(20, '\0') + "D_a_t_a-->" + QByteArray(21, 'd') + "<--D_a_t_a"},
        {"20 bytes of data give no data part", "X", QByteArray(20, 'd'), QByteArray("X") + QByteArray(19, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray text = Copy_Module::Layer_Clip_Text(c.layerName, c.data);
        EXPECT_EQ(text, c.text);
        const QByteArray unwrapped = NQ4_File_Module::U_Format_DATA(text.mid(NameBytes::Field));
        EXPECT_EQ(unwrapped, c.data.size() >= 21 ? c.data : QByteArray());
    }
    EXPECT_EQ(NQ4_File_Module::U_Format_DATA("D_a_t_a-->open only"), QByteArray());
}

// Layers name other layers by index ("Alt Input" 301; "From:" 281 when the
// "Layer FX Mode:" 280 is 2): removing layer index 2 of five keeps each
// reference on the layer it named, and one to the removed layer is cleared.
TEST_F(ProgressPanelFollowUps, RemovingALayerKeepsTheOtherLayersReferencesOnTheirLayers)
{
    struct Refs {
        int alt, mode, from;
        bool operator==(const Refs&) const = default;
    };
    const Refs before[] = {
        {127, 2, 1}, // "None", effects from an earlier layer: kept
        {2, 2, 2},   // both on the removed layer: layer 1, effects of its own
        {0, 0, 0},   // the layer removed
        {1, 2, 4},   // input from an earlier layer kept, effects from a later one
        {3, 0, 4},   // input from a later layer; "From:" unused in mode 0
    };
    const Refs after[] = {{127, 2, 1}, {0, 1, 0}, {1, 2, 3}, {2, 0, 4}};
    program().ProgramLayerNo = 5;
    for (int i = 0; i < 5; ++i) {
        LayerIntClass layer;
        layer.SETLayer(4, i, ProgramImageFixture::layerRecord(i));
        layer.DAT_L[301] = before[i].alt;
        layer.DAT_L[280] = before[i].mode;
        layer.DAT_L[281] = before[i].from;
        program().Set_Layer(i, layer.Collect_Layer(4, i));
    }
    Paste_Module_Layer::DeleteLayer(program(), 4, 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(program().ProgramLayerNo, 4);
    const char* names[] = {"Layer 0", "Layer 1", "Layer 3", "Layer 4"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Read back from the record the keyboard is sent.
        LayerIntClass sent;
        sent.SETLayer(4, i, program().LAY_X[std::size_t(i)].MLbL);
        EXPECT_EQ((Refs{sent.DAT_L[301], sent.DAT_L[280], sent.DAT_L[281]}), after[i]);
        EXPECT_EQ(program().LAY_X[std::size_t(i)].MLbL.mid(290, 7), QByteArray(names[i]));
    }

    // Removing the last layer moves nothing and clears what named it.
    Paste_Module_Layer::DeleteLayer(program(), 4, 3);
    ASSERT_EQ(program().ProgramLayerNo, 3);
    LayerIntClass third;
    third.SETLayer(4, 2, program().LAY_X[2].MLbL);
    EXPECT_EQ((Refs{third.DAT_L[301], third.DAT_L[280], third.DAT_L[281]}), (Refs{1, 1, 0}));
}

TEST_F(ProgressPanelFollowUps, DataTooShortForALayerIsNeitherPastedNorAdded)
{
    program().ProgramLayerNo = 2;
    program().Set_Layer(0, QByteArray(318, 'a'));
    Paste_Module_Layer::Paste_Layer_Fun_One(4, 0, 1, QByteArray(49, 'b'));
    Paste_Module_Layer::Paste_Add_Layer(4, QByteArray(49, 'b'));
    Paste_Module_Layer::Paste_Add_Layer(4, QByteArray());
    EXPECT_EQ(program().ProgramLayerNo, 2);
    EXPECT_EQ(program().LAY_X[0].MLbL, QByteArray(318, 'a'));
    EXPECT_TRUE(program().LAY_X[2].MLbL.isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty());

    // 50 bytes are a layer: sent into the edit buffer and added.
    Paste_Module_Layer::Paste_Add_Layer(4, QByteArray(50, 'b'));
    EXPECT_EQ(program().ProgramLayerNo, 3);
    EXPECT_FALSE(backend.sent().isEmpty());
}

} // namespace
