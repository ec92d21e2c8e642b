// An effects chain through a file, in the started editor: the chain of a
// layer is received from the keyboard with its boxes, a modulation row is
// edited (the keyboard takes the edit) and the chain asked for again, as
// the modulation editor does; the chain is saved as a chain file, and the
// file loaded into the chain of another layer sends it to the keyboard's
// chain edit buffer through the send queue. That layer's edit slot then
// holds the editor's chain byte for byte.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "device/SpoolClass.h"
#include "device/ObjectModule.h"
#include "files/NQ4_File_Module.h"
#include "model/FXChainClass.h"

#include <QFile>

namespace {

using namespace e2e;
using emulator_testing::sameBytes;

constexpr int ChainType = 13;
constexpr int Layer = 4;       // its chain is slot 4
constexpr int LoadedLayer = 9; // the chain the file is loaded into

class ChainFileRoad : public EmulatedKeyboard {
protected:
    // A part of the keyboard's chain in the edit slot of a layer.
    static rt9emu::wire::Address slotPart(int part, int slot = Layer) { return {ChainType, 0, 0, part, slot}; }

    FXChainClass& chain() { return *Declaration_Module::ChainInSlot(Layer); }

    void ask(const std::function<void()>& request)
    {
        const int before = int(emulator.replied.size());
        request();
        ASSERT_TRUE(waitFor([&] { return int(emulator.replied.size()) > before; }));
        settle();
    }
};

} // namespace

TEST_F(ChainFileRoad, AnEditedChainSavedAndLoadedReachesTheKeyboardWhole)
{
    rt9emu::KeyboardState& keyboard = emulator.keyboard();
    rt9emu::KeyboardState::Block& base = keyboard.block(slotPart(0));
    base.name = QByteArray("Tape Echo").leftJustified(20, '\0');
    base.data.replace(60, 10, emulator_testing::hex("0002 0001 0000 0040 0020"));
    base.data[351] = char(3);
    for (int box = 0; box < 3; ++box)
        keyboard.block(slotPart(16 + box)).data = patternData(100, box);

    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::CUR_LAYER = Layer;
    ObjectModule::Cur_Chain = Layer;
    ASSERT_NO_FATAL_FAILURE(ask([] { DumpReq_Module::ASK_FX_CHAIN(0, 0, Layer); }));
    for (int box = 0; box < 3; ++box)
        ASSERT_NO_FATAL_FAILURE(ask([box] { DumpReq_Module::ASK_FX_CHAINBOX(0, 0, box, Layer); }));
    ASSERT_EQ(chain().ChainName(), "Tape Echo");
    ASSERT_EQ(chain().ModExists[1], 2);

    // Row 1's source and depth.
    chain().UpdChain(66, 74);
    chain().UpdChain(68, -90);
    const QByteArray edited = chain().DAT_C;
    ASSERT_TRUE(waitFor([&] { return keyboard.block(slotPart(0)).data == edited; }))
        << sameBytes(keyboard.block(slotPart(0)).data, edited).message();
    ASSERT_NO_FATAL_FAILURE(ask([] { DumpReq_Module::ASK_FX_CHAIN(0, 0, Layer); }));
    ASSERT_TRUE(sameBytes(chain().DAT_C, edited));

    const QString path = folders.appDir() + QStringLiteral("Tape Echo.fxc");
    ASSERT_TRUE(NQ4_File_Module::Save_Single_FXChain_File(chain(), false, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), chain().Format_FXC(0));

    // The chain window of the other layer opens: the keyboard edits its slot.
    ObjectModule::Cur_Chain = LoadedLayer;
    Master_Module::COM_FXBOXenter(LoadedLayer);
    ASSERT_TRUE(waitFor([&] { return keyboard.chainEditSlot == LoadedLayer; }));
    NQ4_File_Module::LoadTo_Single_FXChain_Edit(0, false, path);
    ASSERT_TRUE(waitFor([&] { return Write_Module::SendSpool && !Write_Module::SendSpool->Running(); }));
    settle();
    EXPECT_FALSE(Write_Module::SendSpool->Refused());
    EXPECT_EQ(keyboard.block(slotPart(0, LoadedLayer)).name, chain().Chain.left(20));
    EXPECT_TRUE(sameBytes(keyboard.block(slotPart(0, LoadedLayer)).data, edited));
    for (int box = 0; box < 3; ++box)
        EXPECT_TRUE(sameBytes(keyboard.block(slotPart(16 + box, LoadedLayer)).data, patternData(100, box))) << box;
    EXPECT_FALSE(keyboard.contains({ChainType, 0, 32, 0, 0})) << "no stored chain 0";
}
