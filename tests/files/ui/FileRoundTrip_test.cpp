// Byte-exact round trips of the editor's bank files and data files: a file
// opened and saved again, and the data folder read at start-up and written
// back, give the bytes they were made of. Every image opens with a 20-byte
// name field as the keyboard fills it and then runs through every byte
// value, so a step that treats either as text shows.
#include "device/MultiImageFixture.h"
#include "model/FXChainFixture.h"
#include "model/ProgramImageFixture.h"
#include "support/ScriptedSeams.h"
#include "support/FileBytes.h"
#include "support/TempFolders.h"
#include "support/WholeImages.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/App.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "main/ui/Menu_Module.h"
#include "model/NQ4Class.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace NQ4_File_Module;

QByteArray number4(int n) { return QByteArray::number(n).rightJustified(4, '0'); }

// The name fields a stored object may hold: a name the keyboard filled up with
// zero bytes, names of exactly 16 and 20 bytes, and one with bytes above 127.
const QByteArray NameFields[] = {
    QByteArray("Test Prog 1025\0\0\0\0\0\0", 20),
    QByteArray("Sixteen Bytes Nm\0\0\0\0", 20),
    QByteArray("Twenty Bytes Name 20", 20),
    QByteArray("Caf\xe9 \x80\xff Fl\xfbte\0\0\0\0\0\0\0", 20),
};

// A named image: a name field, then every byte value once, from a different
// value in each image. The kinds read against their layout carry them where
// their layout holds any bytes: a program and a chain in a description's
// text, a multi behind its last zone.
QByteArray namedImage(int number, int nameCase, const QByteArray& recordOpen)
{
    const QByteArray& name = NameFields[nameCase % 4];
    QByteArray values;
    for (int i = 0; i < 256; ++i)
        values += char((i + number) & 0xFF);
    if (recordOpen == "Prog*Dat*>") {
        ProgramImageFixture::Options options;
        options.info = {{7, 74, values}};
        return ProgramImageFixture::build(options).image.replace(0, 20, name);
    }
    if (recordOpen == "Set**Dat*>")
        return multi_image::multiImage("", {{.program = 1025}}).replace(0, 20, name) + values;
    if (recordOpen == "FX***Data>")
        return FXChainFixture::Chain(name).info(1, {{5, 74, values}}).image();
    return name + values;
}

// An algorithm's 24 unnamed bytes laid out whole; over the numbers the two
// it carries as they come reach every value.
QByteArray algImage(int number) { return WholeImages::algorithm(number * 24); }

// How one kind's bank stands in a file: the bank tags, one record per number
// from first to last (the algorithms' only for those with an image), each
// image inside the record's inner tags where the kind has them.
struct Layout {
    QByteArray bankOpen, bankClose;
    QByteArray recordOpen, recordClose;
    QByteArray innerOpen, innerClose;
    int first, last;
    bool named; // false: 24-byte algorithm images, written only when present
    // The last number the readers take: programs and multis are written up to
    // 2304 but read up to 2048, the keyboard's last, so a record above comes
    // back empty.
    int readLast = 8100;
};

// A kind whose records hold the image inside a second pair of tags.
Layout nested(const char* bank, const char* tag, const char* inner, int last, int readLast = 8100)
{
    const QByteArray b(bank), t(tag), i(inner);
    return {b + "Bank>", "<" + b + "Bank", t + ">", "<" + t, i + ">", "<" + i, 1, last, true, readLast};
}
// A kind whose record body is the image itself.
Layout plain(const char* tag, int last)
{
    const QByteArray t(tag);
    return {t + "Bank>", "<" + t + "Bank", t + "Dat*>", "<" + t + "Dat*", "", "", 1, last, true};
}

const Layout Programs = nested("Prog*", "Prog*Dat*", "Prog_Dat*", 2304, 2048);
const Layout Multis = nested("Set**", "Set**Dat*", "Set*-Dat*", 2304, 2048);
const Layout Chains = nested("FX***", "FX***Data", "FX*-*Data", 8100);
const Layout Algs{"Alg**Bank>", "<Alg**Bank", "Alg**Data>", "<Alg**Data", "", "", 1, 2560, false};
// The user program bank file: a bank number behind each bank tag, the
// programs 1025 to 2048 under their own numbers.
const Layout UserPrograms{"ProgUBank>000", "<ProgUBank000", "Prog*Dat*>", "<Prog*Dat*",
                          "Prog_Dat*>", "<Prog_Dat*", 1025, 2048, true};
// The same bank in an older file, its records numbered by position 1 to 1024.
const Layout UserProgramsByPosition{"ProgUBank>000", "<ProgUBank000", "Prog*Dat*>", "<Prog*Dat*",
                                    "Prog_Dat*>", "<Prog_Dat*", 1, 1024, true};
const Layout Songs = plain("Song*", 2560);
const Layout Samples = plain("Samp*", 5120);
const Layout KeyMaps = plain("KeyM*", 5120);
const Layout VelPatterns = plain("PatV*", 2560);
const Layout ShiftPatterns = plain("PatS*", 2560);
const Layout ArpPresets = plain("Arp *", 2560);
const Layout Intonations = plain("IntT*", 2560);
const Layout FXPresets{"FXpr*Bank>", "<FXpr*Bank", "FXps*Dat*>", "<FXps*Dat*", "", "", 1, 5120, true};

// The numbers that carry an image: both ends of the range, the edges of a
// 128-number group and of the user bank.
std::map<int, QByteArray> imagesOf(const Layout& layout)
{
    std::map<int, QByteArray> images;
    const std::vector<int> numbers{layout.first, layout.first + 1, 127, 128, 129, 1024, 1025, 2048, layout.last};
    int nameCase = 0;
    for (int n : numbers) {
        if (n >= layout.first && n <= layout.last && !images.count(n))
            images[n] = layout.named ? namedImage(n, nameCase++, layout.recordOpen) : algImage(n);
    }
    return images;
}

// Empty when the texts are equal; else where they first differ, with what
// stands there in each, so a failure shows the step that changed a byte.
std::string difference(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return {};
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const auto around = [at](const QByteArray& text) {
        return text.mid(std::max<qsizetype>(0, at - 24), 48).toPercentEncoding("*<>-_ ").toStdString();
    };
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size())
        + ", first difference at byte " + std::to_string(at) + "\n  saved:    " + around(actual)
        + "\n  expected: " + around(expected);
}

QByteArray record(const Layout& layout, int number, const QByteArray& image)
{
    return layout.recordOpen + number4(number) + layout.innerOpen + image + layout.innerClose + layout.recordClose
        + number4(number);
}

// The bank as the file holds it.
QByteArray bankText(const Layout& layout, const std::map<int, QByteArray>& images)
{
    QByteArray text = layout.bankOpen;
    for (int n = layout.first; n <= layout.last; ++n) {
        const auto found = images.find(n);
        if (found != images.end())
            text += record(layout, n, found->second);
        else if (layout.named)
            text += record(layout, n, QByteArray());
    }
    return text + layout.bankClose;
}

// The bank as the editor writes it back after reading a file in layout read:
// the same images, less those above the last number read, under the numbers
// of layout written.
QByteArray bankTextBack(const Layout& read, const Layout& written, const std::map<int, QByteArray>& images)
{
    std::map<int, QByteArray> kept;
    for (const auto& [number, image] : images) {
        if (number <= read.readLast)
            kept[number - read.first + written.first] = image;
    }
    return bankText(written, kept);
}

// The menu choice codes of the multi bank File menu.
constexpr int LoadMultis = 5;
constexpr int SaveMultis = 6;

class FileRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NL = QStringLiteral("\n");
        HLQ_FileM_Module::FILEMANData.clear();
    }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    QString path(const QString& name) const { return folders.appDir() + name; }
    static QByteArray read(const QString& file) { return FileBytes::read(file); }
    static void write(const QString& file, const QByteArray& data) { ASSERT_TRUE(FileBytes::write(file, data)); }

    TempFolders folders;
    ScriptedDialogs dialogs;
};

// Each bank file kind the editor both opens and saves, opened and saved again
// through its menu command where one exists and through the file dialogs.
TEST_F(FileRoundTrip, ABankFileOpenedAndSavedAgainKeepsEveryByte)
{
    using namespace Menu_Module;
    const auto load = [](int code) {
        return [code] { LoadTo_Bank_Obj(code, store(), true, QString()); };
    };
    const auto save = [](int code) { return [code] { Save_Bank_Obj(code, true, QString()); }; };
    const struct {
        const char* kind;
        int code; // the dialog kind, which gives the extension
        Layout layout;
        std::function<void()> open, saveAs;
        const Layout* saved = nullptr; // when not as opened
        // What the load names as left out of the opened file ("%1"): a
        // multi with data numbered past the keyboard's last (written to
        // 2304, read to 2048).
        QString told = {};
        // What the save says it saved.
        const char* what = "";
    } cases[] = {
        {"user program bank", FileKinds::ProgramBank, UserPrograms,
         [] { HandlerPopUpBank(8, LoadUserPrograms); }, [] { HandlerPopUpBank(8, SaveUserPrograms); }, nullptr, {},
         "RT9 Program Bank"},
        // Saved with the programs' own numbers, as every bank the editor writes.
        {"user program bank numbered by position", FileKinds::ProgramBank, UserProgramsByPosition,
         [] { HandlerPopUpBank(0, LoadUserPrograms); }, [] { HandlerPopUpBank(0, SaveUserPrograms); }, &UserPrograms,
         {}, "RT9 Program Bank"},
        {"multi bank", FileKinds::MultiBank, Multis, [] { HandlerPopUpSetupBank(LoadMultis); },
         [] { HandlerPopUpSetupBank(SaveMultis); }, nullptr,
         QStringLiteral("These records of the file \"%1\" could not be read and were left out:\nMulti 2304"),
         "RT9 Multi Bank"},
        {"algorithm bank", FileKinds::AlgBank, Algs, [] { LoadTo_Bank_Alg_File(true, QString()); },
         save(FileKinds::AlgBank), nullptr, {}, "RT9 Algorithm Bank"},
        {"FX chain bank", FileKinds::FXChainBank, Chains, load(FileKinds::FXChainBank), save(FileKinds::FXChainBank),
         nullptr, {}, "RT9 FX Chain Bank"},
        {"key map bank", FileKinds::KeyMapBank, KeyMaps, load(FileKinds::KeyMapBank), save(FileKinds::KeyMapBank),
         nullptr, {}, "Key Map Bank Data"},
        {"intonation bank", FileKinds::IntonationBank, Intonations, load(FileKinds::IntonationBank),
         save(FileKinds::IntonationBank), nullptr, {}, "Intonation Bank Data"},
        {"shift pattern bank", FileKinds::ShiftPatternBank, ShiftPatterns, load(FileKinds::ShiftPatternBank),
         save(FileKinds::ShiftPatternBank), nullptr, {}, "Shift Pattern Bank Data"},
        {"velocity pattern bank", FileKinds::VelocityPatternBank, VelPatterns, load(FileKinds::VelocityPatternBank),
         save(FileKinds::VelocityPatternBank), nullptr, {}, "Velocity Pattern Bank Data"},
        {"song bank", FileKinds::SongBank, Songs, load(FileKinds::SongBank), save(FileKinds::SongBank), nullptr, {},
         "Song Bank Data"},
        {"arpeggiator preset bank", FileKinds::ArpPresetBank, ArpPresets, load(FileKinds::ArpPresetBank),
         save(FileKinds::ArpPresetBank), nullptr, {}, "Arp Preset Bank Data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        dialogs.messages.clear();
        const QString extension = FileKinds::byCode(c.code)->Extensions;
        write(path("opened" + extension), bankText(c.layout, imagesOf(c.layout)));

        dialogs.chosenPath = path("opened" + extension);
        dialogs.answers = {Dialogs::No}; // not sent to the keyboard now
        c.open();
        dialogs.chosenPath = path("saved" + extension);
        c.saveAs();

        const QByteArray back = bankTextBack(c.layout, c.saved ? *c.saved : c.layout, imagesOf(c.layout));
        EXPECT_EQ(difference(read(path("saved" + extension)), back), "");
        QStringList told = c.told.isEmpty() ? QStringList() : QStringList{c.told.arg(path("opened" + extension))};
        told << QLatin1String(c.what) + " saved!\n" + path("saved" + extension);
        EXPECT_EQ(dialogs.messages, told) << dialogs.messages.join(" | ").toStdString();
    }
}

// The data folder read at start-up and written back, forced or after a
// change, keeps the bytes of every record the change did not touch; the
// all-data file saved from the File menu holds the eleven banks as read.
TEST_F(FileRoundTrip, TheDataFolderWrittenBackKeepsEveryRecordNotEdited)
{
    using T = TransferType::Code;
    const struct {
        const char* file;
        Layout layout;
        int type;
        bool atExit; // written at exit when edited; the others whenever received
    } files[] = {
        {"Program Data.dat", Programs, T::Program, true},
        {"Setup Data.dat", Multis, T::Multi, true},
        {"FX Chain Data.dat", Chains, T::FXChain, true},
        {"Alg Data.dat", Algs, T::Algorithm, true},
        {"RT9_Song_Data.dat", Songs, T::Song, false},
        {"RT9_Pat_Shift_Data.dat", ShiftPatterns, T::ShiftPattern, false},
        {"RT9_Pat_Vel_Data.dat", VelPatterns, T::VelocityPattern, false},
        {"RT9_Pat_Int_Data.dat", Intonations, T::IntonationTable, false},
        {"RT9_KeyMap_Data.dat", KeyMaps, T::KeyMap, false},
        {"RT9_Sample_Data.dat", Samples, T::SampleSetting, false},
        {"RT9_Arp_Data.dat", ArpPresets, T::ArpPreset, false},
        {"RT9_FX Preset Data.dat", FXPresets, T::FXPreset, false},
    };
    ASSERT_TRUE(QDir().mkpath(path("RT9 Data")));
    QByteArray allData;
    std::map<QString, QByteArray> original, expected; // each file as written, and as written back
    for (const auto& f : files) {
        // Sample settings and FX presets reach 5120; a preset file holding a
        // few presets is read, however short.
        const std::map<int, QByteArray> images = imagesOf(f.layout);
        original[QLatin1String(f.file)] = bankText(f.layout, images);
        write(DataFilePath(QLatin1String(f.file)), original[QLatin1String(f.file)]);
        expected[QLatin1String(f.file)] = bankTextBack(f.layout, f.layout, images);
        if (f.type != T::FXPreset)
            allData += expected[QLatin1String(f.file)];
    }
    PreLoad_NQ4();
    // Programs and multis above 2048 are not read: the user is told, and the
    // two files are kept as they were before they are written again.
    EXPECT_EQ(dialogs.messages,
              QStringList{"Some data files in the folder \"RT9 Data\" could not be read whole.\n\nThese hold parts "
                          "that could not be read. What could be read is loaded, and each file is kept as it was, "
                          "beside it under the name given, before it is first written again; the records named were "
                          "left out:\nProgram Data.dat (kept as \"Program Data.dat.bak\"): Program 2304\nSetup "
                          "Data.dat (kept as \"Setup Data.dat.bak\"): Multi 2304"});
    dialogs.messages.clear();

    // File > Save all data, before anything changed.
    dialogs.chosenPath = path("all.t_all");
    App::Dispatch(QStringLiteral("FileSaveNQ4as"));
    EXPECT_EQ(difference(read(HLQ_FileM_Module::FILEMANFileName), allData), "");
    EXPECT_EQ(dialogs.messages,
              QStringList{"RT9 All Data saved!\n" + QDir::toNativeSeparators(HLQ_FileM_Module::FILEMANFileName)});
    EXPECT_TRUE(HLQ_FileM_Module::FILEMANFileName.startsWith(path("all.t_all")));
    dialogs.messages.clear();

    // Every bank written back: an exit file after one object changed (an
    // unchanged bank is not written at exit), the others forced as after a
    // reception.
    for (const auto& f : files) {
        if (!f.atExit) {
            FILE_OBJ_SAVE(f.type);
            continue;
        }
        QByteArray changed = f.layout.named ? namedImage(7, 0, f.layout.recordOpen) : algImage(9);
        changed[0] = 'E';
        store().EntryToWrite(f.type, 128)->DATA = changed;
        QByteArray& file = expected[QLatin1String(f.file)];
        file.replace(record(f.layout, 128, imagesOf(f.layout).at(128)), record(f.layout, 128, changed));
        ASSERT_TRUE(file.contains(record(f.layout, 128, changed))) << f.file;
    }
    PreSave_App();
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        EXPECT_EQ(difference(read(DataFilePath(QLatin1String(f.file))), expected[QLatin1String(f.file)]), "");
        const bool kept = f.type == T::Program || f.type == T::Multi;
        EXPECT_EQ(read(DataFilePath(QLatin1String(f.file) + ".bak")),
                  kept ? original[QLatin1String(f.file)] : QByteArray("<missing>"));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(" | ").toStdString();
}

} // namespace
