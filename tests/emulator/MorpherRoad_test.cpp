// The road of an organ program bred by the morpher: two organ programs the
// keyboard stores, held alike by the editor's store, are the parents; a
// selected child goes to the current channel's edit buffer and the keyboard
// holds exactly the child the editor bred.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/StoredImages.h"
#include "model/ProgramImageFixture.h"

#include "app/Declaration_Module.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "organ/GEN_DW6Layer_Module.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace morpher_road_test {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Channel = 2;

wire::Address at(int part, int index = 0) { return {2, 0, Channel, part, index}; }

// An organ program whose bred rows lie within their limits: drawbar 1 at
// `drawbar`, the rest at the fixture's bytes reduced to a valid range.
ProgramImageFixture::Program organProgram(const QByteArray& name, int drawbar)
{
    ProgramImageFixture::Options o;
    o.organ = true;
    ProgramImageFixture::Program p = ProgramImageFixture::build(o);
    p.name = name + QByteArray(20 - name.size(), '\0');
    p.image.replace(0, 20, p.name);
    // Organ byte r stands at image byte 157 + r.
    p.image[157 + 72] = char(drawbar);
    p.image[157 + 3] = char(40);
    return p;
}

images::Program keyboardForm(const ProgramImageFixture::Program& p)
{
    images::Program k;
    k.common = p.common;
    k.organ = QByteArray(p.image.mid(157, 92));
    k.layers = QList<QByteArray>(p.layers.begin(), p.layers.end());
    k.info = p.info;
    k.vps = p.vps;
    k.arp = p.arp;
    k.pad = p.pad;
    return k;
}

class MorpherRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        Declaration_Module::CUR_CHANNEL = Channel;
        emulator.attach(backend);
        GEN_DW6Layer_Module::LoadDW6Labels();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        for (auto& kid : GEN_DW6Layer_Module::PCRGEN_DW6)
            kid.reset();
        GEN_DW6Layer_Module::G_Function = 0;
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        MIDI_Module::setBackend(nullptr);
    }

    // A program both the keyboard and the editor store under number.
    NQ4ProgClass stored(int number, const QByteArray& name, int drawbar)
    {
        const ProgramImageFixture::Program p = organProgram(name, drawbar);
        emulator.putProgram(number, name, keyboardForm(p));
        ObjProgramClass& object = *Declaration_Module::NQ4OBJ->Program.find(number);
        object.DATA = p.image;
        NQ4ProgClass parent;
        parent.CopyFrom_Obj(object);
        return parent;
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
};

TEST_F(MorpherRoad, ASelectedChildArrivesInTheEditBuffer)
{
    const NQ4ProgClass mommy = stored(1030, "Road Mommy", 120);
    const NQ4ProgClass daddy = stored(1031, "Road Daddy", 0);
    ASSERT_TRUE(mommy.DW6on);
    ASSERT_EQ(GEN_DW6Layer_Module::MakeKids(mommy, daddy), GEN_DW6Layer_Module::MakeKidsResult::Bred);
    const NQ4ProgClass& child = *GEN_DW6Layer_Module::PCRGEN_DW6[4];
    ASSERT_NE(child.DAT_K, mommy.DAT_K) << "child 4 differs from both parents";
    ASSERT_NE(child.DAT_K, daddy.DAT_K);

    ASSERT_TRUE(GEN_DW6Layer_Module::SelectTheKid(4));
    KeyboardState& k = emulator.keyboard();
    ASSERT_TRUE(waitFor([&] { return !Write_Module::SendSpoolON && k.block(at(0)).data == child.DAT_C; }));
    EXPECT_EQ(k.block(at(2)).data, child.DAT_K);
    EXPECT_EQ(k.block(at(0)).name.left(child.pName.size()), child.pName);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace morpher_road_test
