// The data files written when one kind's bank changed: which types have one,
// their names, and a bank text with a record for every number of the bank.
#include "support/TempFolders.h"

#include "app/Declaration_Module_Objects.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// FILE_OBJ_SAVE is given a type and nothing else, so the fixture puts a new store behind the
// global NQ4OBJ for each test and looks for the result in the RT9 Data folder under
// folders.appDir().
class ObjectDataFiles : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    QStringList written() const
    {
        // A folder that does not exist lists as empty, so the isEmpty() checks hold whether or not
        // a save created it.
        return QDir(folders.appDir() + QStringLiteral("RT9 Data")).entryList(QDir::Files, QDir::Name);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(folders.appDir() + QStringLiteral("RT9 Data/") + name);
        // A file that cannot be opened reads as this marker, not as empty bytes, so a failed check
        // tells the two apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TempFolders folders;
};

TEST_F(ObjectDataFiles, EachKeptTypeWritesItsOwnFile)
{
    const struct {
        int type;
        const char* file;
        const char* bankOpen;
        const char* recordOpen;
        // The opening tag ends in ">", while a closing tag goes on with digits, so counting the
        // opening tag counts a record once. For songs the count equals the last number, 2560, as
        // numbering starts at 1.
        int records;
    } cases[] = {
        {103, "RT9_Pat_Int_Data.dat", "IntT*Bank>", "IntT*Dat*>", 2560},
        {112, "RT9_Song_Data.dat", "Song*Bank>", "Song*Dat*>", 2560},
        {133, "RT9_KeyMap_Data.dat", "KeyM*Bank>", "KeyM*Dat*>", 5120},
        {151, "RT9_FX Preset Data.dat", "FXpr*Bank>", "FXps*Dat*>", 5120},
        {158, "RT9_Sample_Data.dat", "Samp*Bank>", "Samp*Dat*>", 5120},
        {163, "RT9_Pat_Shift_Data.dat", "PatS*Bank>", "PatS*Dat*>", 2560},
        {164, "RT9_Pat_Vel_Data.dat", "PatV*Bank>", "PatV*Dat*>", 2560},
        {168, "RT9_Arp_Data.dat", "Arp *Bank>", "Arp *Dat*>", 2560},
    };
    for (const auto& c : cases) {
        NQ4_File_Module::FILE_OBJ_SAVE(c.type);
        const QByteArray text = read(QString::fromLatin1(c.file));
        EXPECT_TRUE(text.startsWith(c.bankOpen)) << c.file;
        // Empty objects too: one record for every number of the bank.
        EXPECT_EQ(text.count(c.recordOpen), c.records) << c.file;
    }
    // Eight saves leave eight files: no two types share one, and no save leaves a second file
    // behind.
    EXPECT_EQ(written().size(), 8);
}

TEST_F(ObjectDataFiles, TypesWithoutAFileOfTheirOwnWriteNothing)
{
    for (int type : {138, 149, 155, 156, 157, 0, -1})
        NQ4_File_Module::FILE_OBJ_SAVE(type);
    EXPECT_TRUE(written().isEmpty());
}

TEST_F(ObjectDataFiles, TheBankHoldsEachImageUnderItsNumber)
{
    // The length is spelt out because the image holds a zero byte, where a plain literal would
    // end: 8 letters and 3 bytes make 11.
    store().Song[2].DATA = QByteArray("song two\0\x01\xFF", 11);
    store().Song[2560].DATA = "last";
    NQ4_File_Module::FILE_OBJ_SAVE(112);
    const QByteArray text = read(QStringLiteral("RT9_Song_Data.dat"));
    EXPECT_TRUE(text.contains(TaggedText::Record("Song*Dat*>", "<Song*Dat*", 1, {})));
    EXPECT_TRUE(text.contains(TaggedText::Record("Song*Dat*>", "<Song*Dat*", 2, store().Song[2].DATA)));
    // Record 2560 must stand directly before the bank's closing tag, which also ends the file.
    EXPECT_TRUE(text.endsWith(TaggedText::Record("Song*Dat*>", "<Song*Dat*", 2560, "last") + "<Song*Bank"));
}

TEST_F(ObjectDataFiles, WithoutAStoreNothingIsWritten)
{
    Declaration_Module::NQ4OBJ.reset();
    NQ4_File_Module::FILE_OBJ_SAVE(112);
    EXPECT_TRUE(written().isEmpty());
}

} // namespace
