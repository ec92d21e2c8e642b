// The four banks written to "RT9 Data" at exit, the length below which an
// existing file is left alone, and the start-up load of what was written.
#include "files/FileDialogRecorder.h"
#include "support/ScriptedSeams.h"
#include "support/FileBytes.h"
#include "support/TempFolders.h"
#include "support/WholeImages.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "controls/Global_Module.h"
#include "files/FileKinds.h"
#include "files/NQ4_File_Module.h"
#include "files/Preset_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QStringList DataFileNames{"Program Data.dat", "Alg Data.dat", "FX Chain Data.dat", "Setup Data.dat"};

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    // As after a start-up load from files that held nothing: whatever the
    // test then puts in the store counts as an edit.
    void loadedEmpty()
    {
        for (int type : {138, 149, 155, 156})
            store().MarkLoaded(type);
    }

    template <class Objects>
    static std::vector<QByteArray> images(const Objects& objects)
    {
        std::vector<QByteArray> out;
        for (const auto& o : objects)
            out.push_back(o.DATA);
        return out;
    }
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

    // Files of old bytes, as the start-up load read them into the store: a
    // save writes over them as the editor's own.
    void writeOldFiles() const
    {
        const int types[] = {138, 149, 156, 155};
        for (qsizetype i = 0; i < DataFileNames.size(); ++i) {
            writeData(DataFileNames[i], "old " + DataFileNames[i].toLatin1());
            const QFileInfo file(dataPath(DataFileNames[i]));
            if (Declaration_Module::NQ4OBJ)
                Declaration_Module::NQ4OBJ->MarkFile(types[i], {{}, {}, file.size(), file.lastModified().toMSecsSinceEpoch()});
        }
    }

    static QString nl() { return Declaration_Module::NL.isEmpty() ? QStringLiteral("\n") : Declaration_Module::NL; }

    TempFolders folders;
};

TEST_F(DataFolder, ExitWritesTheFourBanksAndNothingElse)
{
    loadedEmpty();
    writeOldFiles();
    writeData("RT9_Song_Data.dat", "old songs");
    store().ProgramsToWrite()[1].DATA = "a program";
    store().Alg[2].DATA = QByteArray(24, 'a');
    store().Song[1].DATA = "a song";
    NQ4_File_Module::PreSave_App();
    EXPECT_EQ(readData("Program Data.dat"), NQ4_File_Module::S_Format_NQ4_Program_All());
    EXPECT_EQ(readData("Alg Data.dat"), NQ4_File_Module::S_Format_NQ4_Alg_Bank());
    EXPECT_EQ(readData("FX Chain Data.dat"), NQ4_File_Module::S_Format_NQ4_FX_Chain_Bank());
    EXPECT_EQ(readData("Setup Data.dat"), NQ4_File_Module::S_Format_NQ4_Setup_Bank());
    EXPECT_EQ(readData("RT9_Song_Data.dat"), "old songs");
    // No record beside them: no number of the banks written was read from
    // the keyboard, as a file without a line says.
    EXPECT_EQ(QDir(folders.appDir() + QStringLiteral("RT9 Data")).entryList(QDir::Files),
              (QStringList{"Alg Data.dat", "FX Chain Data.dat", "Program Data.dat", "RT9_Song_Data.dat",
                           "Setup Data.dat"}));
}

// A store that never loaded a kind holds nothing of the user's, and a run
// without edits must leave every file byte for byte as it was, even one the
// editor would write differently (here: text around the records).
TEST_F(DataFolder, ExitWritesABankOnlyWhenItWasLoadedAndHasChangedSince)
{
    const QByteArray program = WholeImages::program(7);
    const QByteArray file = "written by hand Prog*Bank>"
                            + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 7, "Prog_Dat*>" + program + "<Prog_Dat*")
                            + "<Prog*Bank and more";
    const auto warmPad = [](NQ4Class& s) { s.ProgramsToWrite()[1025].DATA = "Warm Pad" + QByteArray(200, 'w'); };
    // A byte of the image read changed where it stands: the load's image
    // must not change with it.
    const auto oneByte = [](NQ4Class& s) { s.ProgramsToWrite()[7].DATA[30] = 'x'; };
    const auto andBack = [](NQ4Class& s) {
        const QByteArray read = s.Program[7].DATA;
        s.ProgramsToWrite()[7].DATA = "Warm Pad";
        s.ProgramsToWrite()[7].DATA = QByteArray(read.constData(), read.size());
    };
    const struct {
        const char* name;
        bool load;
        std::function<void(NQ4Class&)> edit;
        bool written;
    } cases[] = {
        {"never loaded, edited", false, warmPad, false},
        {"loaded, not edited", true, {}, false},
        {"loaded and edited", true, warmPad, true},
        {"loaded, a byte of an image read changed", true, oneByte, true},
        {"loaded, edited and put back as it was", true, andBack, false},
    };
    for (const auto& c : cases) {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        writeData(DataFileNames[0], file);
        if (c.load)
            NQ4_File_Module::PreLoad_NQ4();
        if (c.edit)
            c.edit(store());
        NQ4_File_Module::PreSave_App();
        EXPECT_EQ(readData(DataFileNames[0]), c.written ? NQ4_File_Module::S_Format_NQ4_Program_All() : file) << c.name;
    }
}

// The algorithm bank holds only algorithms with an image: one record is 48
// bytes plus the image, the bank tags 20.
TEST_F(DataFolder, ABankTextAtOrBelowItsThresholdLeavesTheOldFile)
{
    const struct {
        const char* name;
        int algImage;
        bool written;
    } cases[] = {
        {"no algorithm", 0, false},
        {"at the threshold", 2, false},
        {"one byte over", 3, true},
    };
    loadedEmpty();
    for (const auto& c : cases) {
        store().Alg[1].DATA = QByteArray(c.algImage, 'a');
        ASSERT_EQ(NQ4_File_Module::S_Format_NQ4_Alg_Bank().size(), c.algImage ? 48 + c.algImage : 20) << c.name;
        writeOldFiles();
        NQ4_File_Module::PreSave_App();
        EXPECT_EQ(readData(DataFileNames[1]), c.written ? NQ4_File_Module::S_Format_NQ4_Alg_Bank() : "old Alg Data.dat")
            << c.name;
    }
}

TEST_F(DataFolder, WhatExitWritesStartUpLoadsBack)
{
    loadedEmpty();
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    const QByteArray lineEnds("\r\n\n\r\x1A\x00", 6);

    // Each kind's record reader reads only what can be an object of its
    // kind: programs, multis and chains laid out whole, 24-byte algorithms;
    // where their fields hold any bytes (a description's text, what follows
    // a multi's last zone), bytes of every value and line ends.
    const auto programHolding = [](const QByteArray& text) {
        ProgramImageFixture::Options options;
        options.info = {{7, 74, text}};
        return ProgramImageFixture::build(options).image;
    };
    const auto chainHolding = [](const QByteArray& text) {
        return FXChainFixture::Chain("chain").box(1, 2, {3}).info(1, {{5, 74, text}}).image();
    };
    NQ4Class& s = store();
    s.ProgramsToWrite()[1].DATA = WholeImages::program(1, 3);
    s.ProgramsToWrite()[2].DATA = programHolding(everyByte);
    s.ProgramsToWrite()[1024].DATA = programHolding("Prog_Dat*>looks like the inner tag<Prog_Dat*");
    s.ProgramsToWrite()[2048].DATA = programHolding(lineEnds);
    s.MultisToWrite()[1].DATA = WholeImages::multi(1);
    s.MultisToWrite()[2048].DATA = WholeImages::multi(2048) + everyByte;
    s.FXXChain[1].DATA = WholeImages::chain(1);
    s.FXXChain[4321].DATA = chainHolding(everyByte);
    s.FXXChain[8100].DATA = WholeImages::chain(8100) + lineEnds;
    s.Alg[1].DATA = WholeImages::algorithm(1);
    // The bytes an algorithm carries as they come: a line feed and F7.
    s.Alg[2560].DATA = WholeImages::algorithm(0xF70A);
    NQ4_File_Module::PreSave_App();
    for (const QString& file : DataFileNames)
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
    const QByteArray five = WholeImages::program(5);
    writeData(DataFileNames[0], "Prog*Bank>" + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 5,
                                                                 "Prog_Dat*>" + five + "<Prog_Dat*")
                                + "<Prog*Bank");
    store().ProgramsToWrite()[4].DATA = "kept";
    store().ProgramsToWrite()[5].DATA = "replaced";
    store().MultisToWrite()[1].DATA = "multi kept";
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
    writeData(DataFileNames[0], "Prog*Bank>"
                                + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 5,
                                                     "Prog_Dat*>" + QByteArray(120, 'x'))
                                + "<Prog*Bank");
    writeData(DataFileNames[2], "FX***Bank>"
                                + TaggedText::Record("FX***Data>", "<FX***Data", 6,
                                                     "FX*-*Data>" + QByteArray(120, 'x'))
                                + "<FX***Bank");
    writeData(DataFileNames[1], "Alg**Bank>" + TaggedText::Record("Alg**Data>", "<Alg**Data", 7, QByteArray(23, 'a'))
                                + TaggedText::Record("Alg**Data>", "<Alg**Data", 8, QByteArray(25, '\xF0'))
                                + "<Alg**Bank");
    store().ProgramsToWrite()[5].DATA = image;
    store().FXXChain[6].DATA = image;
    store().Alg[7].DATA = WholeImages::algorithm(7);
    store().Alg[8].DATA = WholeImages::algorithm(8);
    NQ4_File_Module::PreLoad_NQ4();
    EXPECT_EQ(store().Program[5].DATA, image);
    EXPECT_EQ(store().FXXChain[6].DATA, image);
    EXPECT_EQ(store().Alg[7].DATA, WholeImages::algorithm(7));
    EXPECT_EQ(store().Alg[8].DATA, WholeImages::algorithm(8));
}

TEST_F(DataFolder, AMissingDataFolderLoadsTheFactoryDataAndIsNotMade)
{
    store().ProgramsToWrite()[1].DATA = "replaced by the factory organ program";
    store().ProgramsToWrite()[2].DATA = "no factory program here";
    NQ4_File_Module::PreLoad_NQ4();
    EXPECT_EQ(store().Program[1].Name(), "Organ");
    EXPECT_EQ(store().Program[2].DATA, "no factory program here");
    EXPECT_FALSE(QFileInfo::exists(folders.appDir() + QStringLiteral("RT9 Data")));
}

// A quit from the menu shows what could not be written; a quit the system
// asked for must end, so it tells standard error and opens nothing.
TEST_F(DataFolder, AFailedWriteAtExitIsReported)
{
    // A file where the folder should be: nothing can be written into it.
    QFile blocker(folders.appDir() + QStringLiteral("RT9 Data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The algorithm bank is empty and is not written, so it cannot fail; no
    // number read needs the record of the numbers read.
    const QString text = QStringLiteral("These data files could not be written to the folder \"RT9 Data\":") + nl()
                         + QStringLiteral("Program Data.dat: a file stands where its folder should be") + nl()
                         + QStringLiteral("FX Chain Data.dat: a file stands where its folder should be") + nl()
                         + QStringLiteral("Setup Data.dat: a file stands where its folder should be");
    for (bool systemQuit : {false, true}) {
        loadedEmpty();
        ScriptedDialogs dialogs;
        store().ProgramsToWrite()[1].DATA = QByteArray(200, 'p');
        Global_Module::Force_Quit = systemQuit;
        testing::internal::CaptureStderr();
        NQ4_File_Module::PreSave_App();
        const std::string errors = testing::internal::GetCapturedStderr();
        Global_Module::Force_Quit = false;
        EXPECT_TRUE(QFileInfo(folders.appDir() + QStringLiteral("RT9 Data")).isFile());
        if (systemQuit) {
            EXPECT_TRUE(dialogs.messages.isEmpty());
            EXPECT_EQ(errors, QString(text).replace(nl(), QStringLiteral("\n")).toStdString() + "\n");
        } else {
            EXPECT_EQ(dialogs.messages, QStringList{text});
            EXPECT_EQ(errors, "");
        }
    }
}

// A data file that another program changed, or put there, while the editor
// ran is kept beside under a name that says so before the editor's own bank
// takes its place, and the save names both; one holding the bytes the
// editor read (written again as they were) or those it writes is not kept;
// one that cannot be read is not written over.
TEST_F(DataFolder, ADataFileChangedOnTheDiskWhileTheEditorRunsIsKeptBeside)
{
    const QString programs = dataPath("Program Data.dat");
    // The bank text of a store holding these programs alone.
    const auto bank = [](const std::vector<int>& numbers) {
        auto saved = std::move(Declaration_Module::NQ4OBJ);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (const int number : numbers)
            Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].DATA = WholeImages::program(number);
        const QByteArray text = NQ4_File_Module::BankText(138);
        Declaration_Module::NQ4OBJ = std::move(saved);
        return text;
    };
    const QByteArray read = bank({1025});
    const QByteArray other = bank({1026, 1027});
    // As a copy from a backup keeps it: written an hour before.
    const auto copyIn = [&](const QByteArray& bytes) {
        QDir().mkpath(dataPath(QString()));
        ASSERT_TRUE(FileBytes::write(programs, bytes));
        QFile file(programs);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    };
    const QList<NQ4_File_Module::KeptAside> keptOnce{{"Program Data.dat", "Program Data.dat.changed"}};
    // What the start found: the file and a line of the record naming its
    // digest, the file alone (known by its size and time), or nothing.
    enum class Found { WithLine, WithoutLine, Nothing };
    const struct {
        const char* name;
        Found found;
        std::function<void(const QByteArray& written)> meanwhile;
        QList<NQ4_File_Module::KeptAside> kept;
        QByteArray keptBytes; // in the copy kept
        const char* failed;
    } cases[] = {
        {"another bank copied in", Found::WithLine, [&](const QByteArray&) { copyIn(other); }, keptOnce, other, nullptr},
        {"another bank copied in over a file no line names", Found::WithoutLine,
         [&](const QByteArray&) { copyIn(other); }, keptOnce, other, nullptr},
        {"put there where the editor found none", Found::Nothing, [&](const QByteArray&) { copyIn(other); }, keptOnce,
         other, nullptr},
        {"copied in beside a kept copy of other bytes", Found::WithLine,
         [&](const QByteArray&) {
             ASSERT_TRUE(FileBytes::write(programs + ".changed", "an earlier copy"));
             copyIn(other);
         },
         {{"Program Data.dat", "Program Data.dat.changed2"}}, other, nullptr},
        {"the bytes it read written again", Found::WithLine, [&](const QByteArray&) { copyIn(read); }, {}, {}, nullptr},
        {"the bytes it writes put there", Found::WithLine, [&](const QByteArray& written) { copyIn(written); }, {}, {},
         nullptr},
        {"one too large to read put there", Found::WithLine,
         [&](const QByteArray&) {
             QFile file(programs);
             ASSERT_TRUE(file.resize(qint64(256) * 1024 * 1024 + 1)); // sparse, beyond the reader's limit
         },
         {}, {},
         "Program Data.dat: it changed on the disk while the editor ran and cannot be read (it is larger than 256 MB, "
         "more than any file of the editor holds), so it is left as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataPath(QString())).removeRecursively();
        if (c.found != Found::Nothing)
            writeData("Program Data.dat", read);
        // The keyboard's 1025 read: its line names the file's digest, so the
        // start knows its bytes.
        if (c.found == Found::WithLine)
            writeData("Numbers Read.txt", ReadRecord::Render({{"Program Data.dat", {ReadRecord::Digest(read), {{1025, 1025}}}}}));
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_File_Module::PreLoad_NQ4();
        // The keyboard's 1030 received.
        store().ProgramsToWrite()[1030].DATA = WholeImages::program(1030);
        const QByteArray written = NQ4_File_Module::BankText(138);
        c.meanwhile(written);
        const QFileInfo before(programs);
        const NQ4_File_Module::DataFilesSaved saved = NQ4_File_Module::SaveDataFiles();
        QStringList failed;
        for (const MacModule::Unwritten& file : saved.failed)
            failed << file.name + ": " + file.why;
        EXPECT_EQ(failed.join('\n'), QString::fromLatin1(c.failed ? c.failed : ""));
        EXPECT_EQ(saved.kept, c.kept);
        if (c.failed)
            EXPECT_EQ(QFileInfo(programs).size(), before.size()) << "written over";
        else
            EXPECT_TRUE(FileBytes::read(programs) == written) << "the editor's own was not written";
        for (const NQ4_File_Module::KeptAside& kept : c.kept)
            EXPECT_TRUE(FileBytes::read(dataPath(kept.keptAs)) == c.keptBytes) << kept.keptAs.toStdString();
        EXPECT_EQ(QDir(dataPath(QString())).entryList({"Program Data.dat.*"}, QDir::Files).size(),
                  c.kept.isEmpty() ? 0 : qsizetype(c.kept.size() + (c.kept[0].keptAs.endsWith('2') ? 1 : 0)));
    }
    EXPECT_EQ(NQ4_File_Module::KeptAsideText(keptOnce),
              "These data files in the folder \"RT9 Data\" changed on the disk while the editor ran, not through it. "
              "Each was kept as it was, beside it under the name given, and the editor's own was written in its "
              "place:"
                  + nl() + "Program Data.dat (kept as \"Program Data.dat.changed\")");
}

TEST_F(DataFolder, WithoutAStoreNothingHappens)
{
    writeOldFiles();
    Declaration_Module::NQ4OBJ.reset();
    NQ4_File_Module::PreSave_App();
    NQ4_File_Module::PreLoad_NQ4();
    for (const QString& file : DataFileNames)
        EXPECT_EQ(readData(file), "old " + file.toLatin1());
}

// What the start-up load does with each of the twelve data files: a file with
// a record loads it, an empty or missing one the kind's factory data.
struct StartUpKind {
    const char* file;
    int type;
    QByteArray record; // a record of number 7, as the kind's bank holds it
    std::function<QByteArray(const NQ4Class&)> image7;
    QByteArray image; // what record 7 holds
};

const std::vector<StartUpKind>& startUpKinds()
{
    static const QByteArray program = WholeImages::program(7);
    static const QByteArray chain = WholeImages::chain(7);
    static const QByteArray multi = WholeImages::multi(7);
    static const QByteArray alg = WholeImages::algorithm(0x11);
    static const QByteArray other = "object seven";
    auto plain = [](const char* open, const char* close) {
        return TaggedText::Record(open, close, 7, other);
    };
    static const std::vector<StartUpKind> kinds{
        {"Program Data.dat", 138, TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 7, "Prog_Dat*>" + program + "<Prog_Dat*"),
         [](const NQ4Class& s) { return s.Program[7].DATA; }, program},
        {"Setup Data.dat", 155, TaggedText::Record("Set**Dat*>", "<Set**Dat*", 7, "Set*-Dat*>" + multi + "<Set*-Dat*"),
         [](const NQ4Class& s) { return s.Multi[7].DATA; }, multi},
        {"FX Chain Data.dat", 156, TaggedText::Record("FX***Data>", "<FX***Data", 7, "FX*-*Data>" + chain + "<FX*-*Data"),
         [](const NQ4Class& s) { return s.FXXChain[7].DATA; }, chain},
        {"RT9_Song_Data.dat", 112, plain("Song*Dat*>", "<Song*Dat*"), [](const NQ4Class& s) { return s.Song[7].DATA; },
         other},
        {"RT9_Sample_Data.dat", 158, plain("Samp*Dat*>", "<Samp*Dat*"),
         [](const NQ4Class& s) { return s.Sample[7].DATA; }, other},
        {"RT9_KeyMap_Data.dat", 133, plain("KeyM*Dat*>", "<KeyM*Dat*"),
         [](const NQ4Class& s) { return s.KeyMap[7].DATA; }, other},
        {"Alg Data.dat", 149, TaggedText::Record("Alg**Data>", "<Alg**Data", 7, alg),
         [](const NQ4Class& s) { return s.Alg[7].DATA; }, alg},
        {"RT9_Pat_Vel_Data.dat", 164, plain("PatV*Dat*>", "<PatV*Dat*"),
         [](const NQ4Class& s) { return s.Patt_Vel[7].DATA; }, other},
        {"RT9_Pat_Shift_Data.dat", 163, plain("PatS*Dat*>", "<PatS*Dat*"),
         [](const NQ4Class& s) { return s.Patt_Shift[7].DATA; }, other},
        {"RT9_Arp_Data.dat", 168, plain("Arp *Dat*>", "<Arp *Dat*"), [](const NQ4Class& s) { return s.Arp_Obj[7].DATA; },
         other},
        {"RT9_Pat_Int_Data.dat", 103, plain("IntT*Dat*>", "<IntT*Dat*"),
         [](const NQ4Class& s) { return s.Patt_Int[7].DATA; }, other},
    };
    return kinds;
}

TEST_F(DataFolder, TheTwelveFilesAreReadInTheirOrder)
{
    QStringList names;
    for (const NQ4_File_Module::DataFile& f : NQ4_File_Module::DataFiles())
        names << QLatin1String(f.name);
    EXPECT_EQ(names, QStringList({"Program Data.dat", "Setup Data.dat", "FX Chain Data.dat", "RT9_Song_Data.dat",
                                  "RT9_Sample_Data.dat", "RT9_KeyMap_Data.dat", "Alg Data.dat",
                                  "RT9_Pat_Vel_Data.dat", "RT9_Pat_Shift_Data.dat", "RT9_Arp_Data.dat",
                                  "RT9_Pat_Int_Data.dat", "RT9_FX Preset Data.dat"}));
}

TEST_F(DataFolder, StartUpReadsEachFileOrItsFactoryData)
{
    for (const StartUpKind& kind : startUpKinds()) {
        // With a record in the file, the record is read.
        writeData(kind.file, "bank tags are not looked at" + kind.record);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_File_Module::PreLoad_NQ4();
        EXPECT_EQ(kind.image7(store()), kind.image) << kind.file;

        // An empty file is the factory data; so is a missing one.
        for (bool missing : {false, true}) {
            if (missing)
                QFile::remove(dataPath(kind.file));
            else
                writeData(kind.file, QByteArray());
            Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
            store().Sample[7].DATA = "sample settings kept";
            NQ4_File_Module::PreLoad_NQ4();
            NQ4Class factory;
            factory.Sample[7].DATA = "sample settings kept";
            Preset_Module::Load_Factory_Presets(kind.type, &factory);
            EXPECT_EQ(kind.image7(store()), kind.image7(factory)) << kind.file << (missing ? " missing" : " empty");
        }
    }
    // The whole store against one filled by the factory loads alone.
    NQ4Class factory;
    for (const StartUpKind& kind : startUpKinds())
        Preset_Module::Load_Factory_Presets(kind.type, &factory);
    EXPECT_EQ(images(store().Program), images(factory.Program));
    EXPECT_EQ(images(store().Alg), images(factory.Alg));
    EXPECT_EQ(images(store().FXXChain), images(factory.FXXChain));
    EXPECT_FALSE(store().Program[999].DATA.isEmpty());
    EXPECT_FALSE(store().Alg[1].DATA.isEmpty());
    EXPECT_EQ(store().Sample[7].DATA, "sample settings kept");
}

// A short preset file is a leftover only when it holds no preset: one that
// holds presets is the user's, whatever its size. (No factory presets ship,
// so the factory set in a leftover's place changes nothing.)
TEST_F(DataFolder, APresetFileThatHoldsPresetsIsLoadedWhateverItsSize)
{
    const QByteArray image = "preset seven";
    const QByteArray record = TaggedText::Record("FXps*Dat*>", "<FXps*Dat*", 7, image);
    const struct {
        qsizetype size;
        QByteArray preset;
    } cases[] = {{0, "before"}, {record.size(), image}, {99999, image}, {100000, image}, {100001, image}};
    for (const auto& c : cases) {
        QByteArray file = record;
        if (c.size)
            file += QByteArray(c.size - record.size(), ' ');
        else
            file.clear();
        writeData("RT9_FX Preset Data.dat", file);
        store().FX_Box[7].DATA = "before";
        NQ4_File_Module::PreLoad_NQ4();
        EXPECT_EQ(store().FX_Box[7].DATA, c.preset) << c.size;
    }
}

TEST_F(DataFolder, BadDataFilesLoadWhatIsWholeAndNeverCrash)
{
    const QByteArray one = WholeImages::program(1);
    const QByteArray two = WholeImages::program(2);
    const QByteArray whole = "Prog*Bank>"
                             + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1, "Prog_Dat*>" + one + "<Prog_Dat*")
                             + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 2, "Prog_Dat*>" + two + "<Prog_Dat*")
                             + "<Prog*Bank";
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char((i * 131 + 7) & 0xFF));
    const struct {
        const char* name;
        QByteArray file;
        QByteArray image1, image2;
    } cases[] = {
        // Record 2 lost its end: it is not read, and 1 still is.
        {"truncated", whole.left(whole.size() - 40), one, "kept 2"},
        {"binary", binary, "kept 1", "kept 2"},
        {"number edited by hand", QByteArray(whole).replace("<Prog*Dat*0002", "<Prog*Dat*0003"), one, "kept 2"},
        {"tags without digits", "Prog*Dat*>Prog_Dat*>x<Prog_Dat*<Prog*Dat*", "kept 1", "kept 2"},
    };
    for (const auto& c : cases) {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        store().ProgramsToWrite()[1].DATA = "kept 1";
        store().ProgramsToWrite()[2].DATA = "kept 2";
        for (const StartUpKind& kind : startUpKinds())
            writeData(kind.file, c.file);
        writeData("RT9_FX Preset Data.dat", c.file);
        NQ4_File_Module::PreLoad_NQ4();
        EXPECT_EQ(store().Program[1].DATA, c.image1) << c.name;
        EXPECT_EQ(store().Program[2].DATA, c.image2) << c.name;
    }
}

TEST_F(DataFolder, TheAllDataTextIsElevenBankSectionsInOrder)
{
    const char* sections[][2] = {
        {"Prog*Bank>", "<Prog*Bank"}, {"Set**Bank>", "<Set**Bank"}, {"FX***Bank>", "<FX***Bank"},
        {"Alg**Bank>", "<Alg**Bank"}, {"Song*Bank>", "<Song*Bank"}, {"PatS*Bank>", "<PatS*Bank"},
        {"PatV*Bank>", "<PatV*Bank"}, {"IntT*Bank>", "<IntT*Bank"}, {"KeyM*Bank>", "<KeyM*Bank"},
        {"Samp*Bank>", "<Samp*Bank"}, {"Arp *Bank>", "<Arp *Bank"},
    };
    store().ProgramsToWrite()[5].DATA = "a program";
    store().FX_Box[1].DATA = "an FX preset";
    const QByteArray text = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
    qsizetype at = 0;
    for (const auto& tags : sections) {
        ASSERT_TRUE(text.mid(at).startsWith(tags[0])) << tags[0] << " at " << at;
        at = text.indexOf(tags[1], at);
        ASSERT_GE(at, 0) << tags[1];
        at += 10;
    }
    EXPECT_EQ(at, text.size()) << "nothing after the last section";
    EXPECT_FALSE(text.contains("FXpr*Bank>"));
    using namespace NQ4_File_Module;
    EXPECT_EQ(text, S_Format_NQ4_Program_All() + S_Format_NQ4_Setup_Bank() + S_Format_NQ4_FX_Chain_Bank()
                        + S_Format_NQ4_Alg_Bank() + S_Format_NQ4_Song_Bank() + S_Format_NQ4_PatShift_Bank()
                        + S_Format_NQ4_PatVel_Bank() + S_Format_NQ4_PatInt_Bank() + S_Format_NQ4_KeyMap_Bank()
                        + S_Format_NQ4_Sample_Bank() + S_Format_NQ4_Arp_Bank());
    EXPECT_TRUE(NQ4_File_Module::Save_ALL_NQ4(QString()).isEmpty()) << "the data-folder mode returns nothing";
}

TEST_F(DataFolder, SaveAllAsGoesThroughTheAllDataDialogOrStraightToThePath)
{
    using HLQ_FileM_Module::Saved;
    store().ProgramsToWrite()[1].DATA = "a program";
    const QByteArray text = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
    const QString chosen = folders.appDir() + QStringLiteral("chosen.vrt9");
    const QString given = folders.appDir() + QStringLiteral("given.vrt9");
    const struct {
        const char* name;
        bool ask;
        QString path;
        QString dialogAnswer;
        HLQ_FileM_Module::Saved result;
        int dialogs;
        QString written;
    } cases[] = {
        {"ask", true, QStringLiteral("Untitled"), chosen, Saved::Written, 1, chosen},
        {"no name", false, QString(), chosen, Saved::Written, 1, chosen},
        {"cancelled", true, QStringLiteral("Untitled"), QString(), Saved::Cancelled, 1, QString()},
        {"a path", false, given, chosen, Saved::Written, 0, given},
        {"a path that cannot be written", false, folders.appDir() + QStringLiteral("no/such/folder.vrt9"), chosen,
         Saved::Failed, 0, QString()},
        {"a chosen file that cannot be written", true, QStringLiteral("Untitled"),
         folders.appDir() + QStringLiteral("no/such/folder.vrt9"), Saved::Failed, 1, QString()},
    };
    for (const auto& c : cases) {
        QFile::remove(chosen);
        QFile::remove(given);
        FileDialogRecorder dialogs;
        dialogs.chosenPath = c.dialogAnswer;
        EXPECT_EQ(NQ4_File_Module::Save_All_As(c.ask, c.path), c.result) << c.name;
        ASSERT_EQ(dialogs.titles.size(), c.dialogs) << c.name;
        if (c.dialogs) {
            EXPECT_EQ(dialogs.titles[0], QStringLiteral("Save RT9 All Data As...")) << c.name;
            EXPECT_EQ(dialogs.filters[0], FileKinds::byCode(7)->filter()) << c.name;
            EXPECT_EQ(dialogs.proposedNames.value(0), c.path) << c.name;
        }
        for (const QString& path : {chosen, given}) {
            QFile f(path);
            if (path == c.written) {
                ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
                EXPECT_EQ(f.readAll(), text) << c.name;
            } else {
                EXPECT_FALSE(f.exists()) << c.name << " " << path.toStdString();
            }
        }
    }
}

TEST_F(DataFolder, BankChangesRewriteOnlyTheirOwnDataFile)
{
    for (int type : {138, 149, 155, 156, 157, 0, 999}) {
        NQ4_File_Module::FILE_OBJ_SAVE(type);
        EXPECT_FALSE(QFileInfo::exists(folders.appDir() + QStringLiteral("RT9 Data"))) << type;
    }
    store().Song[12].DATA = "a song";
    NQ4_File_Module::FILE_OBJ_SAVE(112);
    EXPECT_EQ(readData("RT9_Song_Data.dat"), NQ4_File_Module::ObjectBank(112));
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4_File_Module::PreLoad_NQ4();
    EXPECT_EQ(store().Song[12].DATA, "a song");
}

// A save killed half-way left its temporary file beside the data file: the
// next save of that file takes it away, and leaves a copy of the user's.
TEST_F(DataFolder, ASaveRemovesWhatAKilledSaveLeftBesideItsFile)
{
    ASSERT_TRUE(QDir().mkpath(dataPath(QString())));
    ASSERT_TRUE(FileBytes::write(dataPath("RT9_Song_Data.dat.rt9-saving-hJkLmN"), "Song*Bank>Song*Dat*>00"));
    ASSERT_TRUE(FileBytes::write(dataPath("RT9_Song_Data.dat.backup"), "the user's copy"));
    ASSERT_TRUE(FileBytes::write(dataPath("RT9_Song_Data.dat.hJkLmN"), "another program's, or the user's"));
    store().Song[12].DATA = "a song";
    NQ4_File_Module::FILE_OBJ_SAVE(112);
    EXPECT_EQ(QDir(dataPath(QString())).entryList(QDir::Files),
              (QStringList{"RT9_Song_Data.dat", "RT9_Song_Data.dat.backup", "RT9_Song_Data.dat.hJkLmN"}));
}

TEST_F(DataFolder, ABankChangeThatCannotBeWrittenIsReported)
{
    ScriptedDialogs dialogs;
    QFile blocker(folders.appDir() + QStringLiteral("RT9 Data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    NQ4_File_Module::FILE_OBJ_SAVE(168);
    EXPECT_EQ(dialogs.messages, QStringList{"These data files could not be written to the folder \"RT9 Data\":\n"
                                            "RT9_Arp_Data.dat: a file stands where its folder should be"});
}

} // namespace
