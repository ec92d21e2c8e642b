// Data files that cannot be read whole. Only a missing or an empty file gets
// the factory data written back; a file that cannot be read at all is never
// written over in that run, and a file with parts that could not be read is
// kept beside itself before it is first written again. The user hears of
// both in one message at start. And whatever the start-up load reads, the
// next save writes back.
#include "model/AlgorithmFixture.h"
#include "support/FileBytes.h"
#include "support/RecordDamage.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"
#include "support/UsersDataFolder.h"
#include "support/WholeImages.h"

#include "app/Declaration_Module_Objects.h"
#include "files/FactoryData.h"
#include "files/HLQ_FileM_Module.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// One kind of the data folder: its file, whether it is written at exit (else
// whenever its bank changes), and an image its reader takes in.
struct DataKind {
    const char* file;
    int type;
    bool atExit;
    std::function<QByteArray(int number)> image;
};

QByteArray filled(const char* what, int number, int size)
{
    return (QByteArray(what) + QByteArray::number(number)).leftJustified(size, '.');
}

const std::vector<DataKind>& dataKinds()
{
    static const std::vector<DataKind> kinds{
        {"Program Data.dat", 138, true, [](int n) { return WholeImages::program(n); }},
        {"Setup Data.dat", 155, true, [](int n) { return WholeImages::multi(n); }},
        {"FX Chain Data.dat", 156, true, [](int n) { return WholeImages::chain(n); }},
        {"RT9_Song_Data.dat", 112, false, [](int n) { return filled("song ", n, 40); }},
        {"RT9_Sample_Data.dat", 158, false, [](int n) { return filled("sample ", n, 40); }},
        {"RT9_KeyMap_Data.dat", 133, false, [](int n) { return filled("key map ", n, 40); }},
        {"Alg Data.dat", 149, true, [](int n) { return WholeImages::algorithm(n); }},
        {"RT9_Pat_Vel_Data.dat", 164, false, [](int n) { return filled("velocity ", n, 40); }},
        {"RT9_Pat_Shift_Data.dat", 163, false, [](int n) { return filled("shift ", n, 40); }},
        {"RT9_Arp_Data.dat", 168, false, [](int n) { return filled("arp ", n, 40); }},
        {"RT9_Pat_Int_Data.dat", 103, false, [](int n) { return filled("intonation ", n, 40); }},
        {"RT9_FX Preset Data.dat", 151, false, [](int n) { return filled("preset ", n, 40); }},
    };
    return kinds;
}

const QString UnreadHeader = QStringLiteral("Some data files in the folder \"RT9 Data\" could not be read whole.");
const QString UnreadableFiles = QStringLiteral(
    "These could not be read. Each is left as it is and nothing is saved to it while the editor runs; the factory "
    "data stands in for it:");
const QString DamagedFiles = QStringLiteral(
    "These hold parts that could not be read. What could be read is loaded, and each file is kept as it was, "
    "beside it under the name given, before it is first written again; the records named were left out:");

// A damaged file's line in that message, kept under ".bak" (or keptAs) and
// with the records named after it, if any.
QString damagedLine(const QString& file, const QString& records = QString(), const QString& keptAs = QString())
{
    const QString line = file + " (kept as \"" + (keptAs.isEmpty() ? file + ".bak" : keptAs) + "\")";
    return records.isEmpty() ? line : line + ": " + records;
}

class DamagedDataFiles : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    QString folder() const { return folders.appDir() + QStringLiteral("RT9 Data/"); }
    QString path(const QString& file) const { return folder() + file; }

    // The kind's data file as the editor writes it, with objects 1 to 3.
    QByteArray wholeFile(const DataKind& kind)
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (int n = 1; n <= 3; ++n)
            store().EntryToWrite(kind.type, n)->DATA = kind.image(n);
        const QByteArray text = NQ4_File_Module::BankText(kind.type);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        return text;
    }
    // A start-up load into a fresh store, with its messages.
    QStringList start()
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        dialogs.messages.clear();
        NQ4_File_Module::PreLoad_NQ4();
        return dialogs.messages;
    }
    // An edit of the kind's bank and the save that follows it: the exit save
    // for the four exit kinds, the bank's own save for the others.
    void editAndSave(const DataKind& kind)
    {
        store().EntryToWrite(kind.type, 5)->DATA = kind.image(5);
        if (kind.atExit)
            NQ4_File_Module::PreSave_App();
        else
            NQ4_File_Module::FILE_OBJ_SAVE(kind.type);
    }
    static QString message(const QString& section, const QStringList& files)
    {
        return UnreadHeader + QStringLiteral("\n\n") + section + QLatin1Char('\n') + files.join(QLatin1Char('\n'));
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
};

// How the start's message names a record of a kind.
QString kindName(int type)
{
    static const std::map<int, QString> names{
        {138, "Program"},          {155, "Multi"},         {156, "FX Chain"},         {112, "Song"},
        {158, "Sample Setting"},   {133, "Keymap"},        {149, "Algorithm"},        {164, "Velocity Pattern"},
        {163, "Shift Pattern"},    {168, "Arp Preset"},    {103, "Intonation Table"}, {151, "FX Preset"},
    };
    return names.at(type);
}

QByteArray opening(const TaggedText::TagKind& tags, int number)
{
    return tags.recordOpen + TaggedText::Number4(number);
}
QByteArray closing(const TaggedText::TagKind& tags, int number)
{
    return tags.recordClose + TaggedText::Number4(number);
}

// Every kind, each damage: what the start loads and says, what a start and
// a quit without edits leave, and what the first save after an edit writes.
TEST_F(DamagedDataFiles, EachKindKeepsAFileThatCouldNotBeReadWhole)
{
    enum class Harm { None, Parts, Unreadable };
    const struct {
        const char* name;
        Harm harm;
        std::function<QByteArray(const QByteArray& whole, const TaggedText::TagKind& tags)> damage;
        bool folderInItsPlace = false;
        bool oversized = false;
        std::vector<int> named = {}; // the records the message names as left out
    } cases[] = {
        {"whole", Harm::None, [](const QByteArray& w, const auto&) { return w; }},
        {"a byte flipped in a record tag", Harm::Parts,
         [](const QByteArray& w, const auto& t) { return FileBytes::flipped(w, opening(t, 2), 1, 0x01); }, false,
         false, {2}},
        // Read as one across the damage, neither record is taken.
        {"a number flipped into the next one's", Harm::Parts,
         [](const QByteArray& w, const auto& t) { return FileBytes::flipped(w, opening(t, 2), 13, 0x01); }, false,
         false, {2, 3}},
        {"cut inside a record", Harm::Parts,
         [](const QByteArray& w, const auto& t) { return w.left(w.indexOf(closing(t, 3)) + 5); }, false, false, {3}},
        {"cut between records", Harm::Parts,
         [](const QByteArray& w, const auto& t) { return w.left(w.indexOf(opening(t, 3))); }},
        {"a folder in its place", Harm::Unreadable, nullptr, true},
        {"larger than the reader's limit", Harm::Unreadable, [](const QByteArray& w, const auto&) { return w; }, false,
         true},
    };
    // A user's folder: every kind's file filled.
    std::map<QString, QByteArray> filledFolder;
    for (const DataKind& kind : dataKinds())
        filledFolder[kind.file] = wholeFile(kind);
    for (const DataKind& kind : dataKinds()) {
        const QByteArray& whole = filledFolder[kind.file];
        const TaggedText::TagKind& tags = *TaggedText::KindOf(kind.type);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.file) + ": " + c.name);
            QDir(folder()).removeRecursively();
            QDir().mkpath(folder());
            for (const auto& [name, bytes] : filledFolder)
                ASSERT_TRUE(FileBytes::write(path(name), bytes));
            QFile::remove(path(kind.file));
            QByteArray file;
            if (c.folderInItsPlace) {
                QDir().mkpath(path(kind.file));
            } else {
                file = c.damage(whole, tags);
                ASSERT_TRUE(FileBytes::write(path(kind.file), file));
                if (c.oversized)
                    ASSERT_TRUE(QFile(path(kind.file)).resize(HLQ_FileM_Module::MaxFileBytes + 1));
            }
            const auto before = folderBytes(folder());

            const QStringList said = start();
            switch (c.harm) {
            case Harm::None: EXPECT_TRUE(said.isEmpty()); break;
            case Harm::Parts: {
                QStringList records;
                for (std::size_t i = 0; i < c.named.size(); ++i)
                    records << kindName(kind.type) + QStringLiteral(" 000") + QString::number(c.named[i]);
                EXPECT_EQ(said, QStringList{message(DamagedFiles, {damagedLine(kind.file, records.join(", "))})});
                break;
            }
            case Harm::Unreadable: EXPECT_EQ(said, QStringList{message(UnreadableFiles, {kind.file})}); break;
            }
            // Record 1 stands before every damage and is read; a file that
            // could not be read gives nothing of its own.
            EXPECT_EQ(store().Entry(kind.type, 1)->DATA == kind.image(1), c.harm != Harm::Unreadable);

            // A quit without edits leaves the folder byte for byte.
            NQ4_File_Module::PreSave_App();
            EXPECT_EQ(folderBytes(folder()), before);

            dialogs.messages.clear();
            editAndSave(kind);
            const QString bak = path(kind.file + QStringLiteral(".bak"));
            if (c.harm == Harm::Unreadable) {
                EXPECT_EQ(folderBytes(folder()), before);
                EXPECT_EQ(QFileInfo(path(kind.file)).isDir(), c.folderInItsPlace);
                if (c.oversized)
                    EXPECT_EQ(QFileInfo(path(kind.file)).size(), HLQ_FileM_Module::MaxFileBytes + 1);
                // Only a save asked for while the editor runs has someone to
                // tell; at exit the start's message has said it.
                if (kind.atExit)
                    EXPECT_TRUE(dialogs.messages.isEmpty());
                else
                    EXPECT_EQ(dialogs.messages,
                              QStringList{QStringLiteral("\"%1\" in the folder \"RT9 Data\" could not be read when "
                                                         "the editor started. It is left as it is, so this change is "
                                                         "not saved in it.")
                                              .arg(kind.file)});
                continue;
            }
            EXPECT_EQ(FileBytes::read(path(kind.file)), NQ4_File_Module::BankText(kind.type));
            EXPECT_EQ(FileBytes::read(bak), c.harm == Harm::Parts ? file : QByteArray("<missing>"));
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();

            // Later saves of the run keep no further copy.
            const auto kept = folderBytes(folder());
            store().EntryToWrite(kind.type, 6)->DATA = kind.image(6);
            if (kind.atExit)
                NQ4_File_Module::PreSave_App();
            else
                NQ4_File_Module::FILE_OBJ_SAVE(kind.type);
            EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), kept.size());
            EXPECT_EQ(FileBytes::read(path(kind.file)), NQ4_File_Module::BankText(kind.type));
        }
    }
}

// A record that reached the data folder not laid out whole, its tags kept
// (an image cut short, a count its image does not hold), is the data
// folder's damage like any other: named at start, never kept in the store
// (so never sent, nor written back), and the file is kept aside before it
// is first written again. The start-up load, the save and the data-file
// loader read the same records.
TEST_F(DamagedDataFiles, ARecordNotLaidOutWholeIsNamedAtStartAndKeptAside)
{
    struct Case {
        std::string damage;
        int kind; // index into dataKinds()
        std::function<QByteArray(const QByteArray&)> harm;
        QString named;
    };
    std::vector<Case> cases = {
        {"a program cut by its last 10 bytes", 0, [](const QByteArray& w) { return RecordDamage::cutImage(w, 138, 2, 10); },
         damagedLine("Program Data.dat", "Program 0002")},
        {"a program's layer count 200", 0, [](const QByteArray& w) { return RecordDamage::setByte(w, 138, 2, 60, 200); },
         damagedLine("Program Data.dat", "Program 0002")},
        {"a multi cut by 30 bytes", 1, [](const QByteArray& w) { return RecordDamage::cutImage(w, 155, 2, 30); },
         damagedLine("Setup Data.dat", "Multi 0002")},
        {"a multi's zone count 17", 1, [](const QByteArray& w) { return RecordDamage::setByte(w, 155, 2, 49, 17); },
         damagedLine("Setup Data.dat", "Multi 0002")},
        {"a chain cut from its length to 100 bytes", 2,
         [](const QByteArray& w) {
             return RecordDamage::cutImage(w, 156, 2, WholeImages::chain(2).size() - 100);
         },
         damagedLine("FX Chain Data.dat", "FX Chain 0002")},
        {"a chain's box count 17", 2, [](const QByteArray& w) { return RecordDamage::setByte(w, 156, 2, 371, 17); },
         damagedLine("FX Chain Data.dat", "FX Chain 0002")},
        {"an algorithm cut by 4 bytes", 6, [](const QByteArray& w) { return RecordDamage::cutImage(w, 149, 2, 4); },
         damagedLine("Alg Data.dat", "Algorithm 0002")},
    };
    // An algorithm with a field one past what its record allows there.
    for (const algorithm_fixture::FieldCase& field : algorithm_fixture::FieldCases) {
        if (!field.whole)
            cases.push_back({std::string("an algorithm with ") + field.field, 6,
                             [field](const QByteArray& w) { return RecordDamage::setByte(w, 149, 2, field.at, field.value); },
                             damagedLine("Alg Data.dat", "Algorithm 0002")});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const DataKind& kind = dataKinds()[std::size_t(c.kind)];
        const QByteArray whole = wholeFile(kind);
        const QByteArray file = c.harm(whole);
        ASSERT_NE(file, whole);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        ASSERT_TRUE(FileBytes::write(path(kind.file), file));

        EXPECT_EQ(start(), QStringList{message(DamagedFiles, {c.named})});
        EXPECT_EQ(store().Entry(kind.type, 1)->DATA, kind.image(1));
        EXPECT_TRUE(store().Entry(kind.type, 2)->DATA.isEmpty()) << "never kept";
        EXPECT_EQ(store().Entry(kind.type, 3)->DATA, kind.image(3));
        // The loader reads what the start-up load reads of the same bytes.
        const TaggedText::TagKind& tags = *TaggedText::KindOf(kind.type);
        NQ4Class loaded;
        Load_Obj_from_File_Module::LoadAllData(loaded, store(), QByteArray(tags.bankOpen) + QByteArray(600, ' ')
                                                                     + file.mid(qstrlen(tags.bankOpen)));
        EXPECT_EQ(loaded.Entry(kind.type, 2)->DATA, QByteArray());
        // And what the editor then saves as all data, the loader reads whole.
        NQ4Class reread;
        EXPECT_EQ(Load_Obj_from_File_Module::LoadAllData(reread, store(), NQ4_File_Module::Save_ALL_NQ4("SSS")),
                  Load_Obj_from_File_Module::AllDataLoad::Loaded);

        NQ4_File_Module::PreSave_App();
        EXPECT_EQ(FileBytes::read(path(kind.file)), file) << "a quit without edits";
        editAndSave(kind);
        EXPECT_EQ(FileBytes::read(path(kind.file + QStringLiteral(".bak"))), file);
        EXPECT_EQ(FileBytes::read(path(kind.file)), NQ4_File_Module::BankText(kind.type));
    }
}

// An algorithm with each field at the last value its record allows there
// is read at start without a word, as it stands in the file, and so does
// the data-file loader read it.
TEST_F(DamagedDataFiles, AnAlgorithmWhoseFieldsHoldWhatTheRecordAllowsIsReadWithoutAWord)
{
    const DataKind& kind = dataKinds()[6];
    ASSERT_EQ(kind.type, 149);
    for (const algorithm_fixture::FieldCase& field : algorithm_fixture::FieldCases) {
        if (!field.whole)
            continue;
        SCOPED_TRACE(field.field);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        // Algorithm 2 of the file becomes the field's image, byte by byte.
        const QByteArray image = algorithm_fixture::withField(field);
        QByteArray file = wholeFile(kind);
        for (int at = 0; at < image.size(); ++at)
            file = RecordDamage::setByte(file, 149, 2, at, static_cast<unsigned char>(image[at]));
        ASSERT_TRUE(FileBytes::write(path(kind.file), file));
        EXPECT_EQ(start(), QStringList{});
        EXPECT_EQ(store().Alg[2].DATA, image);
        NQ4Class loaded;
        const QByteArray open = TaggedText::KindOf(149)->bankOpen;
        EXPECT_EQ(Load_Obj_from_File_Module::LoadAllData(loaded, store(), open + QByteArray(600, ' ') + file.mid(open.size())),
                  Load_Obj_from_File_Module::AllDataLoad::Loaded);
        EXPECT_EQ(loaded.Alg[2].DATA, image);
    }
}

TEST_F(DamagedDataFiles, OneMessageNamesEveryFileThatCouldNotBeReadWhole)
{
    writeUsersDataFolder(folder());
    QByteArray programs = FileBytes::read(path("Program Data.dat"));
    ASSERT_TRUE(FileBytes::write(path("Program Data.dat"), programs.chopped(10)));
    ASSERT_TRUE(FileBytes::write(path("RT9_Song_Data.dat"), QByteArray(100, '\0')));
    QFile::remove(path("Alg Data.dat"));
    QDir().mkpath(path("Alg Data.dat"));
    QDir().mkpath(path("RT9_Arp_Data.dat"));
    EXPECT_EQ(start(), QStringList{UnreadHeader + "\n\n" + UnreadableFiles + "\nAlg Data.dat\nRT9_Arp_Data.dat\n\n"
                                   + DamagedFiles + "\n" + damagedLine("Program Data.dat") + "\n"
                                   + damagedLine("RT9_Song_Data.dat")});
    // The programs that could be read are there; the algorithms that could
    // not are the factory's, and are not written at exit.
    EXPECT_EQ(store().Program[1025].Name(), "Warm Pad");
    NQ4Class factory;
    Preset_Module::Load_Factory_Presets(149, &factory);
    EXPECT_EQ(store().Alg[1].DATA, factory.Alg[1].DATA);
    store().Alg[1].DATA = QByteArray(24, '\x01');
    NQ4_File_Module::PreSave_App();
    EXPECT_TRUE(QFileInfo(path("Alg Data.dat")).isDir());
}

// The copy of a damaged file never writes over an earlier copy: that may be
// the only one of what a later damage hid. The same bytes kept already count
// as kept; when no copy can be made, the file is not written.
TEST_F(DamagedDataFiles, ACopyKeptEarlierIsNeverWrittenOver)
{
    const DataKind& songs = dataKinds()[3];
    const QByteArray damaged = wholeFile(songs).chopped(10);
    const struct {
        const char* name;
        QStringList copies; // copies there before, holding other bytes
        bool sameBytesAsBak = false;
        QString keptAs;
    } cases[] = {
        {"no copy yet", {}, false, "RT9_Song_Data.dat.bak"},
        {"an earlier copy", {"RT9_Song_Data.dat.bak"}, false, "RT9_Song_Data.dat.bak2"},
        {"two earlier copies", {"RT9_Song_Data.dat.bak", "RT9_Song_Data.dat.bak2"}, false, "RT9_Song_Data.dat.bak3"},
        {"the same bytes kept by an earlier run", {}, true, "RT9_Song_Data.dat.bak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        ASSERT_TRUE(FileBytes::write(path(songs.file), damaged));
        for (const QString& copy : c.copies)
            ASSERT_TRUE(FileBytes::write(path(copy), "an earlier copy: " + copy.toLatin1()));
        if (c.sameBytesAsBak)
            ASSERT_TRUE(FileBytes::write(path("RT9_Song_Data.dat.bak"), damaged));
        const auto before = folderBytes(folder());
        const QStringList said = start();
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].endsWith("\n" + damagedLine(songs.file, QString(), c.keptAs))) << said[0].toStdString();
        editAndSave(songs);
        auto after = folderBytes(folder());
        // The record of the numbers read beside the files is no copy of one.
        after.erase(QStringLiteral("Numbers Read.txt"));
        EXPECT_EQ(after[c.keptAs], damaged);
        for (const QString& copy : c.copies)
            EXPECT_EQ(after[copy], before.at(copy));
        EXPECT_EQ(after.size(), before.size() + (c.sameBytesAsBak ? 0 : 1));
    }

    // Every name taken by something that is not such a copy: the file stays
    // as it was, and the user hears it was not written.
    QDir(folder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(FileBytes::write(path(songs.file), damaged));
    for (int copy = 1; copy <= 99; ++copy)
        QDir().mkpath(path(QStringLiteral("RT9_Song_Data.dat.bak") + (copy > 1 ? QString::number(copy) : QString())));
    start();
    dialogs.messages.clear();
    editAndSave(songs);
    EXPECT_EQ(FileBytes::read(path(songs.file)), damaged);
    EXPECT_EQ(dialogs.messages,
              QStringList{"These data files could not be written to the folder \"RT9 Data\":\nRT9_Song_Data.dat: the "
                          "file as it was could not be kept beside it first (every name from \".bak\" to \".bak99\" "
                          "is taken)"});
}

// The factory texts and every data file the editor writes read whole, with
// objects of every number the kind's reader reaches, empty ones between.
TEST_F(DamagedDataFiles, TheFactoryTextsAndWhatTheEditorWritesReadWhole)
{
    for (const DataKind& kind : dataKinds()) {
        SCOPED_TRACE(kind.file);
        const QByteArray factory = kind.type == 151 ? FactoryData::FXPresetData() : FactoryData::ForType(kind.type);
        Load_Obj_from_File_Module::Parser factoryText(factory);
        factoryText.LoadTo(kind.type, store());
        EXPECT_TRUE(factoryText.Whole());

        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        int top = TaggedText::KindOf(kind.type)->last;
        while (!store().Entry(kind.type, top))
            --top;
        for (int n : {1, 2, 77, top - 1, top})
            store().EntryToWrite(kind.type, n)->DATA = kind.image(n);
        const QByteArray written = NQ4_File_Module::BankText(kind.type);
        NQ4Class fresh;
        Load_Obj_from_File_Module::Parser file(written);
        file.LoadTo(kind.type, fresh);
        EXPECT_TRUE(file.Whole());
        EXPECT_EQ(file.Taken(), 5);
        EXPECT_EQ(fresh.Entry(kind.type, top)->DATA, kind.image(top)) << "the highest number read is written";
    }
}

// FX presets received into an empty preset bank make a file of few presets;
// the next start loads it rather than the factory presets.
TEST_F(DamagedDataFiles, AShortPresetFileThatHoldsPresetsIsLoaded)
{
    // As an earlier version wrote it: presets 1 to 2560, one of them filled.
    QByteArray older = "FXpr*Bank>";
    for (int n = 1; n <= 2560; ++n)
        older += TaggedText::Record("FXps*Dat*>", "<FXps*Dat*", n, n == 7 ? QByteArray("received preset") : "");
    older += "<FXpr*Bank";
    ASSERT_LT(older.size(), NQ4_File_Module::FXPresetFileMinimum);
    QDir().mkpath(folder());
    ASSERT_TRUE(FileBytes::write(path("RT9_FX Preset Data.dat"), older));
    EXPECT_TRUE(start().isEmpty());
    EXPECT_EQ(store().FX_Box[7].DATA, "received preset");

    // What this version writes for it, and for an empty bank, is read back.
    NQ4_File_Module::FILE_OBJ_SAVE(151);
    start();
    EXPECT_EQ(store().FX_Box[7].DATA, "received preset");
}

} // namespace
