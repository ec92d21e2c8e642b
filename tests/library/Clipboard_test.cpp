// The clipboard's entry forms: what each copy stores, byte by byte, and that
// the paste readers find the object again behind the name in front of it.
#include "app/Declaration_Module_Objects.h"
#include "device/MultiImageFixture.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramImageFixture.h"

#include <gtest/gtest.h>

namespace {

QByteArray blanks(int n) { return QByteArray(n, ' '); }

class Clipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        stored = ProgramImageFixture::build({.layers = 2}).image;
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = stored;
        multi = multi_image::multiImage("Split", {{}, {}, {}, {}});
        Declaration_Module::NQ4OBJ->MultisToWrite()[1030].DATA = multi;

        // Channel 6 stands for a channel without an edited program; a
        // start-up run by an earlier test fills every channel.
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        auto edited = std::make_unique<NQ4ProgClass>();
        edited->CopyFrom_Obj(Declaration_Module::NQ4OBJ->Program[1030]);
        edited->Rename("Pad");
        edited->ProgramCatM = 3;
        Program_Banks_Module::NQ4EDIT[5] = std::move(edited);
        Copy_Module::Copy_Program = {};
        Copy_Module::Copy_Setup = {};
        Copy_Module::Copy_Program_Count = Copy_Module::Copy_Setup_Count = 0;
    }
    void TearDown() override
    {
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::NQ4OBJ.reset();
    }

    QByteArray stored;
    QByteArray multi;
};

TEST_F(Clipboard, ProgramAndMultiEntriesCarryTheNameTheCategoryAndTheRecordUnderItsNumber)
{
    const QByteArray storedRecord = "Prog*Dat*>1030Prog_Dat*>" + stored + "<Prog_Dat*<Prog*Dat*1030";
    const QByteArray multiRecord = "Set**Dat*>1030Set*-Dat*>" + multi + "<Set*-Dat*<Set**Dat*1030";
    const struct {
        const char* name;
        QByteArray entry;
        QByteArray head;
        QByteArray record; // empty: checked by its number alone
        QByteArray number;
    } cases[] = {
        // The edited program's record is numbered 0, whatever the channel.
        {"edited program", Copy_Module::Format_Program_Fun(5, 0), "Pad" + blanks(17) + char(3), {}, "0000"},
        {"stored program", Copy_Module::Format_Program_Fun(5, 1030), "Grand Piano" + blanks(9) + char(9), storedRecord,
         "1030"},
        {"stored multi", Copy_Module::Format_Setup_Fun(1030), "Split" + blanks(15), multiRecord, "1030"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.entry.startsWith(c.head));
        const QByteArray record = c.entry.mid(c.head.size());
        if (!c.record.isEmpty())
            EXPECT_EQ(record, c.record);
        EXPECT_EQ(record.mid(10, 4), c.number);
        EXPECT_TRUE(record.endsWith(c.number));
    }

    // A name longer than the field is cut to its first 20 bytes.
    Program_Banks_Module::NQ4EDIT[5]->Rename("Twenty-five bytes long!!!");
    EXPECT_EQ(Copy_Module::Format_Program_Fun(5, 0).left(21), QByteArray("Twenty-five bytes lo") + char(3));

    // Nothing there, no entry.
    EXPECT_TRUE(Copy_Module::Format_Program_Fun(6, 0).isEmpty());
    EXPECT_TRUE(Copy_Module::Format_Program_Fun(0, 1031).isEmpty());
    EXPECT_TRUE(Copy_Module::Format_Setup_Fun(1031).isEmpty());
}

TEST_F(Clipboard, EachCopyReplacesTheLastAndAFailedOneKeepsIt)
{
    Copy_Module::Copy_Program_Fun(5, 0, true);
    Copy_Module::Copy_Program_Fun(0, 1030, true);
    EXPECT_EQ(Copy_Module::Copy_Program_Count, 1);
    EXPECT_TRUE(Copy_Module::Copy_Program[0].startsWith("Grand Piano"));
    EXPECT_TRUE(Copy_Module::Copy_Program[1].isEmpty());

    // A program that is not there leaves the copy there was.
    Copy_Module::Copy_Program_Fun(0, 1031, true);
    Copy_Module::Copy_Setup_Fun(1031, true);
    EXPECT_EQ(Copy_Module::Copy_Program_Count, 1);
    EXPECT_TRUE(Copy_Module::Copy_Program[0].startsWith("Grand Piano"));
    EXPECT_EQ(Copy_Module::Copy_Setup_Count, 0);
}

TEST_F(Clipboard, ThePasteReadersFindTheObjectBehindTheEntrysName)
{
    // Both program forms read back into a program for a channel.
    NQ4ProgClass fromEdited;
    ASSERT_TRUE(Copy_Module::Read_Program_Entry(Copy_Module::Format_Program_Fun(5, 0), fromEdited));
    EXPECT_EQ(fromEdited.ProgramName(), "Pad");
    EXPECT_EQ(fromEdited.ProgramLayerNo, 2);
    NQ4ProgClass fromStored;
    ASSERT_TRUE(Copy_Module::Read_Program_Entry(Copy_Module::Format_Program_Fun(5, 1030), fromStored));
    EXPECT_EQ(fromStored.ProgramName(), "Grand Piano");
    EXPECT_EQ(fromStored.ProgramLayerNo, 2);

    // A stored program's and a stored multi's readers take the image whole.
    ObjProgramClass program;
    program.U_Format_PRG(Copy_Module::Format_Program_Fun(5, 1030));
    EXPECT_EQ(program.DATA, stored);
    ObjMultiClass pasted;
    pasted.U_Format_STP(Copy_Module::Format_Setup_Fun(1030));
    EXPECT_EQ(pasted.DATA, multi);

    // A foreign entry holds no program, and the program stays as it was.
    for (const QByteArray& foreign : {QByteArray(), QByteArray("Grand Piano") + blanks(9) + char(9) + "not a record",
                                      multi}) {
        NQ4ProgClass untouched;
        untouched.Rename("Kept");
        EXPECT_FALSE(Copy_Module::Read_Program_Entry(foreign, untouched));
        EXPECT_EQ(untouched.ProgramName(), "Kept");
    }
}

} // namespace
