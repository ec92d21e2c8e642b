// The effect box object: a clipboard box sent into a position of the edited
// chain, and two boxes exchanged, each as the exact messages that reach the
// keyboard.
#include "../device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "effects/EffectTables.h"
#include "effects/FXBoxObjClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"

#include <gtest/gtest.h>

namespace fx_box_obj_test {

using namespace device_wire;

// Compares the complete messages FXBoxObjClass sends with blocks built by hand. The fixture loads
// a known three-box chain into the slot; the tests then fill the object's DATAX and FID, call its
// send methods and check the recorded bytes. An exchange is driven as three calls in this order:
// Exchange, Exchange_Send_Box_B, Exchange_Send_Base.
constexpr int Slot = 35;

// A chain block of three boxes (ids 0x0101, 0x0202, 0x0303) whose
// modulation row r drives box r % 3, with row bytes that tell rows apart.
QByteArray chainBlock()
{
    // Offsets used here: the box count at 351, two-byte box ids from 352, and thirty ten-byte
    // modulation rows from 50, whose first two bytes are the box index.
    QByteArray block(384, '\0');
    block[351] = char(3);
    for (int box = 0; box < 3; ++box) {
        block[352 + 2 * box] = char(box + 1);
        block[353 + 2 * box] = char(box + 1);
    }
    for (int row = 0; row < 30; ++row) {
        block[50 + 10 * row] = 0;
        block[50 + 10 * row + 1] = char(row % 3);
        // Row 4 gets the bytes 6 to 13, so a row that is moved or cleared wrongly shows in the
        // comparison.
        for (int i = 2; i < 10; ++i)
            block[50 + 10 * row + i] = char(row + i);
    }
    return block;
}

QByteArray boxData(int fill) { return bytes({0, 9, 0, 7, 0, 4}) + QByteArray(8, char(fill)); }

// The edit-buffer message for part `part` of the slot with opcode 1.
QByteArray editMessage(int part, const QByteArray& data)
{
    // Part 0 is the chain base and part 16 plus the position is a box, so position 1 goes out as
    // part 17.
    return Header + bytes({0x0d, 0, 0, 0, part, Slot, 1}) + data;
}

QByteArray baseMessage(const QByteArray& block)
{
    return editMessage(0, nameField("Tower") + MIDI_codec_Module::Data_Pack(block));
}

class FXBoxObject : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        // Creates the slots 0 to 35; without them chain() would index past the end.
        effect_tables::HoldChains(Slot);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        Declaration_Module::CUR_CHANNEL = 3;
        chain().SetChain(nameField("Tower") + MIDI_codec_Module::Data_Pack(chainBlock()), Slot);
        backend.clearSent();
    }
    void TearDown() override
    {
        Declaration_Module::NQ4Chain.clear();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
        KeyboardOutput::TearDown();
    }
    FXChainClass& chain() { return *Declaration_Module::NQ4Chain[Slot]; }

    FXBoxObjClass box;
};

TEST_F(FXBoxObject, SendBoxSendsTheBoxThenTheBaseWithItsIdAndItsRowsCleared)
{
    box.DATAX[0] = boxData(0x55);
    box.FID[0] = 0x0123;
    box.SendBox(1);

    QByteArray expected = chainBlock();
    // Position 1 has its id at 352 + 2 * 1, high byte first.
    expected[354] = char(0x01);
    expected[355] = char(0x23);
    // Rows 1, 4 and so on up to 28 drove the replaced box. Their first two words become -1 and the
    // rest zero, while the other twenty rows keep their bytes.
    for (int row = 1; row < 30; row += 3)
        expected.replace(50 + 10 * row, 10, hex("ffffffff000000000000"));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{editMessage(17, MIDI_codec_Module::Data_Pack(boxData(0x55))),
                                                 baseMessage(expected)}));
    EXPECT_EQ(chain().DAT_C, expected) << "the edited chain holds what was sent";
    EXPECT_EQ(chain().DAT_X[1], boxData(0x55)) << "the box is mirrored";

    backend.clearSent();
    FXBoxObjClass empty;
    empty.SendBox(1);
    EXPECT_TRUE(backend.sent().isEmpty()) << "no box data, nothing sent";
}

TEST_F(FXBoxObject, AnExchangeSendsEachBoxAsTheOtherThenTheSwappedBase)
{
    box.DATAX[0] = boxData(0x11);
    box.DATAX[1] = boxData(0x22);
    box.FID[0] = 0x0101;
    box.FID[1] = 0x0303;

    box.Exchange(0, 2);
    // Position 0 receives the second box's data; the other box and the base wait for the calls
    // below.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{editMessage(16, MIDI_codec_Module::Data_Pack(boxData(0x22)))});
    // The stored message head ends at the slot, without opcode or data.
    EXPECT_EQ(box.Err_Mess_A, bytes({0x0d, 0, 0, 0, 16, Slot}));

    backend.clearSent();
    box.Exchange_Send_Box_B();
    EXPECT_EQ(backend.sent(), QList<QByteArray>{editMessage(18, MIDI_codec_Module::Data_Pack(boxData(0x11)))});
    EXPECT_EQ(box.Err_Mess_B, bytes({0x0d, 0, 0, 0, 18, Slot}));

    backend.clearSent();
    box.Exchange_Send_Base();
    QByteArray expected = chainBlock();
    expected[352] = expected[353] = char(3);
    expected[356] = expected[357] = char(1);
    for (int row = 0; row < 30; ++row) {
        // Row 0 now drives box 2 and row 2 box 0, while row 1 stays, so modulation follows its box
        // to the new position.
        const int was = row % 3;
        expected[50 + 10 * row + 1] = char(was == 0 ? 2 : was == 2 ? 0 : 1);
    }
    EXPECT_EQ(backend.sent(), QList<QByteArray>{baseMessage(expected)});
    EXPECT_EQ(box.Err_Mess_Base, bytes({0x0d, 0, 0, 0, 0, Slot}));

    backend.clearSent();
    FXBoxObjClass half;
    half.DATAX[0] = boxData(1);
    half.Exchange(0, 2);
    EXPECT_TRUE(backend.sent().isEmpty()) << "one box without data: no exchange";
}

} // namespace fx_box_obj_test
