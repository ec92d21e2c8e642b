// The four banks written to "RT9 Data" at exit, the length below which an
// existing file is left alone, and the start-up load of what was written.
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QStringList DataFiles{"Program Data.dat", "Alg Data.dat", "FX Chain Data.dat", "Setup Data.dat"};

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    QString dataPath(const QString& file) const { return folders.appDir() + QStringLiteral("RT9 Data/") + file; }

    QByteArray readData(const QString& file) const
    {
        QFile f(dataPath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void writeData(const QString& file, const QByteArray& content) const
    {
        QDir().mkpath(folders.appDir() + QStringLiteral("RT9 Data"));
        QFile f(dataPath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    void writeOldFiles() const
    {
        for (const QString& file : DataFiles)
            writeData(file, "old " + file.toLatin1());
    }

    TempFolders folders;
};

TEST_F(DataFolder, BankTextsHoldOneRecordPerObjectInNumberOrder)
{
    store().Program[3].DATA = "three";
    store().Program[1].DATA = "one";
    store().Program[2048].DATA = "last";
    EXPECT_EQ(NQ4_File_Module::ProgramBank(),
              "Prog*Bank>"
              "Prog*Dat*>0001Prog_Dat*>one<Prog_Dat*<Prog*Dat*0001"
              "Prog*Dat*>0003Prog_Dat*>three<Prog_Dat*<Prog*Dat*0003"
              "Prog*Dat*>2048Prog_Dat*>last<Prog_Dat*<Prog*Dat*2048"
              "<Prog*Bank");

    store().Multi[7].DATA = "m";
    store().Multi[2049].DATA = "beyond the multi bank";
    EXPECT_EQ(NQ4_File_Module::MultiBank(), "Set**Bank>Set**Dat*>0007Set*-Dat*>m<Set*-Dat*<Set**Dat*0007<Set**Bank");

    store().FXXChain[8100].DATA = "fx";
    EXPECT_EQ(NQ4_File_Module::FXChainBank(),
              "FX***Bank>FX***Data>8100FX*-*Data>fx<FX*-*Data<FX***Data8100<FX***Bank");

    store().Alg[2560].DATA = "alg";
    EXPECT_EQ(NQ4_File_Module::AlgBank(), "Alg**Bank>Alg**Data>2560alg<Alg**Data2560<Alg**Bank");
}

TEST_F(DataFolder, AnEmptyStoreLeavesEveryFileAsItWas)
{
    writeOldFiles();
    NQ4_File_Module::PreSave_App();
    for (const QString& file : DataFiles)
        EXPECT_EQ(readData(file), "old " + file.toLatin1()) << file.toStdString();
}

TEST_F(DataFolder, AnEmptyStoreDoesNotMakeTheFolder)
{
    NQ4_File_Module::PreSave_App();
    EXPECT_FALSE(QFileInfo::exists(folders.appDir() + QStringLiteral("RT9 Data")));
}

// A program bank of one record is 68 bytes plus the image; an algorithm bank
// of one record 48 plus the image.
TEST_F(DataFolder, BankTextsAtOrBelowTheirThresholdAreNotWritten)
{
    const struct {
        const char* name;
        int programImage;
        int algImage;
        bool programWritten;
        bool algWritten;
    } cases[] = {
        {"at the thresholds", 32, 2, false, false},
        {"one byte over", 33, 3, true, true},
    };
    for (const auto& c : cases) {
        store().Program[1].DATA = QByteArray(c.programImage, 'p');
        store().Alg[1].DATA = QByteArray(c.algImage, 'a');
        ASSERT_EQ(NQ4_File_Module::ProgramBank().size(), c.programImage == 32 ? 100 : 101);
        ASSERT_EQ(NQ4_File_Module::AlgBank().size(), c.algImage == 2 ? 50 : 51);
        writeOldFiles();
        NQ4_File_Module::PreSave_App();
        EXPECT_EQ(readData(DataFiles[0]), c.programWritten ? NQ4_File_Module::ProgramBank() : "old Program Data.dat")
            << c.name;
        EXPECT_EQ(readData(DataFiles[1]), c.algWritten ? NQ4_File_Module::AlgBank() : "old Alg Data.dat") << c.name;
        EXPECT_EQ(readData(DataFiles[2]), "old FX Chain Data.dat") << c.name;
        EXPECT_EQ(readData(DataFiles[3]), "old Setup Data.dat") << c.name;
    }
}

TEST_F(DataFolder, OneMultiOrOneChainIsEnoughToBeWritten)
{
    writeOldFiles();
    store().Multi[1].DATA = "m";
    store().FXXChain[1].DATA = "f";
    NQ4_File_Module::PreSave_App();
    EXPECT_EQ(readData(DataFiles[3]), NQ4_File_Module::MultiBank());
    EXPECT_EQ(readData(DataFiles[2]), NQ4_File_Module::FXChainBank());
    EXPECT_EQ(readData(DataFiles[0]), "old Program Data.dat");
    EXPECT_EQ(readData(DataFiles[1]), "old Alg Data.dat");
}

TEST_F(DataFolder, WhatExitWritesStartUpLoadsBack)
{
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    const QByteArray lineEnds("\r\n\n\r\x1A\x00", 6);

    // Each kind's record reader reads only what can be an object of its
    // kind: programs and chains of 80 bytes and more, 24-byte algorithms.
    NQ4Class& s = store();
    s.Program[1].DATA = QByteArray(300, 'P');
    s.Program[2].DATA = everyByte;
    s.Program[1024].DATA = "Prog_Dat*>looks like the inner tag<Prog_Dat*" + QByteArray(60, 'q');
    s.Program[2048].DATA = lineEnds + QByteArray(200, 'z');
    s.Multi[1].DATA = QByteArray(500, 'M');
    s.Multi[2048].DATA = everyByte;
    s.FXXChain[1].DATA = "chain one" + QByteArray(80, 'c');
    s.FXXChain[4321].DATA = everyByte;
    s.FXXChain[8100].DATA = lineEnds + QByteArray(80, 'e');
    s.Alg[1].DATA = QByteArray(24, 'A');
    s.Alg[2560].DATA = everyByte.right(24);
    NQ4_File_Module::PreSave_App();
    for (const QString& file : DataFiles)
        ASSERT_TRUE(QFileInfo::exists(dataPath(file))) << file.toStdString();

    const auto saved = std::move(Declaration_Module::NQ4OBJ);
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4_File_Module::PreLoad_NQ4();

    auto images = [](const auto& objects) {
        std::vector<QByteArray> out;
        for (const auto& o : objects)
            out.push_back(o.DATA);
        return out;
    };
    EXPECT_EQ(images(store().Program), images(saved->Program));
    EXPECT_EQ(images(store().Multi), images(saved->Multi));
    EXPECT_EQ(images(store().FXXChain), images(saved->FXXChain));
    EXPECT_EQ(images(store().Alg), images(saved->Alg));
}

TEST_F(DataFolder, LoadingKeepsObjectsThatTheFilesDoNotHold)
{
    const QByteArray five = "five" + QByteArray(96, '5');
    writeData(DataFiles[0], "Prog*Bank>" + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 5,
                                                                 "Prog_Dat*>" + five + "<Prog_Dat*")
                                + "<Prog*Bank");
    store().Program[4].DATA = "kept";
    store().Program[5].DATA = "replaced";
    store().Multi[1].DATA = "multi kept";
    NQ4_File_Module::PreLoad_NQ4();
    EXPECT_EQ(store().Program[4].DATA, "kept");
    EXPECT_EQ(store().Program[5].DATA, five);
    EXPECT_EQ(store().Multi[1].DATA, "multi kept");
}

TEST_F(DataFolder, RecordsThatCannotBeReadLeaveTheStoredObjectsAsTheyWere)
{
    const QByteArray image = QByteArray("stored") + QByteArray(100, 's');
    // A program and a chain record whose inner closing tag is lost, and
    // algorithm records that hold no 24-byte algorithm.
    writeData(DataFiles[0], "Prog*Bank>"
                                + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 5,
                                                     "Prog_Dat*>" + QByteArray(120, 'x'))
                                + "<Prog*Bank");
    writeData(DataFiles[2], "FX***Bank>"
                                + TaggedText::Record("FX***Data>", "<FX***Data", 6,
                                                     "FX*-*Data>" + QByteArray(120, 'x'))
                                + "<FX***Bank");
    writeData(DataFiles[1], "Alg**Bank>" + TaggedText::Record("Alg**Data>", "<Alg**Data", 7, QByteArray(23, 'a'))
                                + TaggedText::Record("Alg**Data>", "<Alg**Data", 8, QByteArray(25, '\xF0'))
                                + "<Alg**Bank");
    store().Program[5].DATA = image;
    store().FXXChain[6].DATA = image;
    store().Alg[7].DATA = QByteArray(24, '7');
    store().Alg[8].DATA = QByteArray(24, '8');
    NQ4_File_Module::PreLoad_NQ4();
    EXPECT_EQ(store().Program[5].DATA, image);
    EXPECT_EQ(store().FXXChain[6].DATA, image);
    EXPECT_EQ(store().Alg[7].DATA, QByteArray(24, '7'));
    EXPECT_EQ(store().Alg[8].DATA, QByteArray(24, '8'));
}

TEST_F(DataFolder, AMissingDataFolderLoadsNothingAndIsNotMade)
{
    store().Program[1].DATA = "kept";
    NQ4_File_Module::PreLoad_NQ4();
    EXPECT_EQ(store().Program[1].DATA, "kept");
    EXPECT_FALSE(QFileInfo::exists(folders.appDir() + QStringLiteral("RT9 Data")));
}

TEST_F(DataFolder, AFailedWriteAtExitIsSilent)
{
    QFile blocker(folders.appDir() + QStringLiteral("RT9 Data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    store().Program[1].DATA = QByteArray(200, 'p');
    NQ4_File_Module::PreSave_App(); // must neither crash nor raise
    EXPECT_TRUE(QFileInfo(folders.appDir() + QStringLiteral("RT9 Data")).isFile());
}

TEST_F(DataFolder, WithoutAStoreNothingHappens)
{
    writeOldFiles();
    Declaration_Module::NQ4OBJ.reset();
    NQ4_File_Module::PreSave_App();
    NQ4_File_Module::PreLoad_NQ4();
    for (const QString& file : DataFiles)
        EXPECT_EQ(readData(file), "old " + file.toLatin1());
}

} // namespace
