// The older library record of one program: its name and category fields,
// the changes that rebuild it from its program, and its two sends.
#include "library/Patch_Obj.h"
#include "midi/MIDI_codec_Module.h"
#include "model/ProgramSendFixture.h"

#include <gtest/gtest.h>

namespace {

QByteArray patchBlock(int size, int seed)
{
    QByteArray block(size, '\0');
    for (int i = 0; i < size; ++i)
        block[i] = char((seed + 5 * i) & 0x7F);
    return block;
}

// A two-layer program named "Warm Pad" of main category 3, as its record.
Patch_Obj warmPad()
{
    QByteArray common = patchBlock(133, 3);
    common[5] = 3;   // main category
    common[35] = 2;  // layers
    common[132] = 0; // not an organ program
    NQ4ProgClass p;
    p.Unpack_Common(QByteArray("Warm Pad") + QByteArray(12, '\0') + MIDI_codec_Module::Data_Pack(common));
    for (int i = 0; i < 2; ++i)
        p.Set_Layer(i, patchBlock(318, 100 + i));
    p.CopyFrom_Info(patchBlock(30, 9));
    p.CopyFrom_VPS(patchBlock(12, 11));
    Patch_Obj record;
    record.Data = QByteArray("Warm Pad") + QByteArray(12, '\0') + char(3) + p.Format_PRG(0);
    return record;
}

NQ4ProgClass programIn(const Patch_Obj& record)
{
    NQ4ProgClass p;
    p.U_Format_PRG(record.Data);
    return p;
}

using PatchRecord = ProgramSendFixture::Fixture;

TEST_F(PatchRecord, AnEmptyRecordHoldsNothingAndSendsNothing)
{
    const Patch_Obj empty;
    EXPECT_EQ(empty.Name(), QByteArray());
    EXPECT_FALSE(empty.Exist());
    EXPECT_EQ(empty.GetPage(), QByteArray());
    EXPECT_EQ(empty.GetVirTable(), QByteArray());
    EXPECT_EQ(empty.Cat(), 0);
    LibSend_Write_Patch(empty, 8, 0);
    LibSend_Edit_Patch(empty, true);
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(PatchRecord, NameAndCategoryFields)
{
    Patch_Obj record = warmPad();
    EXPECT_EQ(record.Name(), "Warm Pad");
    EXPECT_TRUE(record.Exist());

    record.Rename("A Name Longer Than Twenty");
    EXPECT_EQ(record.Data.left(20), "A Name Longer Than T");
    EXPECT_EQ(record.Name(), "A Name Longer Than T");
    EXPECT_EQ(programIn(record).ProgramName(), "A Name Longer Th") << "the common section holds 16";

    record.SetCat(5);
    EXPECT_EQ(record.Cat(), 5);
    EXPECT_EQ(programIn(record).ProgramCatM, 3) << "the common section keeps its category";
    EXPECT_EQ(programIn(record).ProgramLayerNo, 2);

    Patch_Obj twenty;
    twenty.Data = "Exactly Twenty Bytes" + QByteArray(1, char(7));
    EXPECT_EQ(twenty.Name(), "Exactly Twenty Bytes");
    EXPECT_EQ(twenty.Cat(), 7);
}

TEST_F(PatchRecord, BlocksAreReadPackedAndSetPlain)
{
    Patch_Obj record = warmPad();
    const QByteArray page = patchBlock(40, 60);
    record.SetPage(page);
    EXPECT_EQ(record.GetPage(), programIn(record).Pack_Info()) << "packed, its header inside";
    EXPECT_EQ(programIn(record).DAT_I, page);
    const QByteArray table = patchBlock(24, 61);
    record.SetVirTable(table);
    EXPECT_EQ(programIn(record).DAT_VPS, table);
    EXPECT_EQ(programIn(record).DAT_I, page) << "the other block stays";
    EXPECT_EQ(record.GetVirTable(), programIn(record).Pack_VPS());
}

TEST_F(PatchRecord, SendsGoToTheStoredProgramOrTheCurrentEditBuffer)
{
    const Patch_Obj record = warmPad();
    Declaration_Module::CUR_CHANNEL = 4;
    const struct {
        int bank, slot, number, channel;
    } cases[] = {{8, 0, 1025, 0}, {15, 127, 2048, 0}, {-1, -1, 0, 4}};
    for (const auto& c : cases) {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        const NQ4ProgClass program = programIn(record);
        program.Spool(c.number, c.channel);
        const QList<QByteArray> expected = queue().Item;
        ASSERT_FALSE(expected.isEmpty());
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        const auto before = Write_Module::SendSpool;
        if (c.number == 0)
            LibSend_Edit_Patch(record, false);
        else
            LibSend_Write_Patch(record, c.bank, c.slot);
        EXPECT_NE(Write_Module::SendSpool, before) << c.number << ": a new queue";
        EXPECT_EQ(queue().Item, expected) << c.number;
    }
}

} // namespace
