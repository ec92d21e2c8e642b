// Files from outside reach the editor's readers by the entries the editor
// itself calls: the start-up load of the data folder, every file the user
// opens (the bank files of each kind, the multi and algorithm banks, the
// user program bank, a program bank filed into the library, layer,
// algorithm and FX chain files, the all-data file in the data-file loader,
// the master EQ and compressor presets) and the settings, MIDI settings,
// recent-files and layer-mixer favourites files, and the record of the
// numbers read beside the data files. The first byte picks the
// reader, the second its kind, channel or layer, the rest is the file.
// Whatever the file, nothing reads or writes out of bounds, nothing is
// thrown, reading a data file never writes one, an object is only filled
// from the records the file names, no file is told in more than one
// message (the all-data file in exactly one when it is refused, at most one
// when it is taken: what it left out), what a reader of a whole kind's
// layout takes is laid out whole, every message a loaded file sends is a whole
// system-exclusive message, and a settings file is written back within the
// line limit, line for line, and reads back to what was written, no port
// name takes a line that does not read, and a settings file not read whole
// is kept beside itself before it is written.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "files/DataFileLoader.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/NQ4_File_Module.h"
#include "library/Lib_Prg_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "master/MasterEQPresets.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainClass.h"
#include "model/NQ4ProgClass.h"
#include "model/STCollection.h"
#include "program/ColStrClass.h"
#include "program/LayMixFavorites.h"
#include "platform/VirtualMidiBackend.h"

#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

using fuzz::fail;

VirtualMidiBackend* backend;
std::unique_ptr<fuzz::BaselineStore> baseline;
// The data-file loader's own store, which an all-data file fills.
std::unique_ptr<NQ4Class> loaderStore;
QString chosenFile; // the file a user-opened reader reads
// Every file dialog chooses it; what the readers say is counted.
std::unique_ptr<fuzz::ChosenFileDialogs> dialogs;

enum Reader : int {
    DataFolder,
    BankFile,
    MultiBank,
    AlgorithmBank,
    UserProgramBank,
    BankIntoLibrary,
    LayerFile,
    AlgorithmFile,
    FXChainFile,
    AllDataFile,
    SettingsFile,
    MidiSettingsFile,
    RecentFiles,
    MixerFavourites,
    EQPresets,
    NumbersRead,
    Readers
};

// The bank file kinds LoadTo_Bank_Obj reads, and each one's type code.
constexpr std::pair<int, int> BankKinds[] = {
    {FileKinds::AlgBank, TransferType::Algorithm},           {FileKinds::FXChainBank, TransferType::FXChain},
    {FileKinds::KeyMapBank, TransferType::KeyMap},           {FileKinds::IntonationBank, TransferType::IntonationTable},
    {FileKinds::ShiftPatternBank, TransferType::ShiftPattern}, {FileKinds::VelocityPatternBank, TransferType::VelocityPattern},
    {FileKinds::SongBank, TransferType::Song},               {FileKinds::SampleBank, TransferType::SampleSetting},
    {FileKinds::ArpPresetBank, TransferType::ArpPreset},
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail("the fuzz file could not be written", bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The store holds only what the factory data and the text's records can
// have put there, and is set back afterwards.
void checkAndRestore(NQ4Class& store, int type, const std::set<int>& numbers, const QByteArray& text,
                     fuzz::BaselineStore* factory)
{
    for (const int number : numbers) {
        const StoredObject* object = store.Entry(type, number);
        if (!object || object->DATA.isEmpty() || (factory && factory->Factory(type, number)))
            continue;
        // Programs and algorithms may be rebuilt from their records; the
        // other kinds keep the record's bytes, less a name a reader adds.
        if (type != TransferType::Program && type != TransferType::Algorithm
            && !text.contains(object->DATA.mid(NameBytes::Field)))
            fail("an object holds bytes the file does not", number);
        // A kind read against its layout holds only an object laid out whole.
        if (!NQ4Class::LaidOutWhole(type, object->DATA))
            fail("a reader took an object not laid out whole", number);
    }
    for (const int number : numbers) {
        if (factory)
            factory->Restore(type, number);
        else
            store.CleanToWrite(type, number);
    }
}

// The numbers of a type a text names, as they reach the store: records of
// the user program bank may be numbered by position, the all-data file's
// program and multi records are read only above the keyboard's own banks.
std::set<int> touchedNumbers(int type, const QByteArray& text, int userOffset = 0)
{
    std::set<int> numbers = fuzz::NamedNumbers(*TaggedText::KindOf(type), text);
    if (userOffset > 0) {
        for (const int number : std::set<int>(numbers)) {
            if (number + userOffset <= TaggedText::KindOf(type)->last)
                numbers.insert(number + userOffset);
        }
    }
    return numbers;
}

// The start-up load's reading of one data file, the input, from a data
// folder that holds it alone. The other kinds' files are not read: a missing
// one would only load the factory data the store holds already, and the
// marks of every bank would cost each input many times the file's reading.
void loadDataFolder(int pick, const QByteArray& text)
{
    const NQ4_File_Module::DataFile& file = NQ4_File_Module::DataFiles()[std::size_t(pick) % 12];
    const QString path = NQ4_File_Module::DataFilePath(QLatin1String(file.name));
    // The FX preset file is read only from its least size on: the text is
    // padded to it, so that its own bytes reach the reader.
    QByteArray content = text;
    if (file.type == TransferType::FXPreset && content.size() < NQ4_File_Module::FXPresetFileMinimum)
        content.append(QByteArray(NQ4_File_Module::FXPresetFileMinimum - content.size(), ' '));
    writeFile(path, content);

    NQ4_File_Module::Load_NQ4_DataFile(file.type);
    // Reading never writes: the file is as it was, and the folder holds no
    // other file.
    if (readFile(path) != content)
        fail("the start-up load changed the data file it read", pick);
    if (QDir(QFileInfo(path).path()).entryList(QDir::Files).size() != 1)
        fail("the start-up load wrote a data file", pick);
    checkAndRestore(*Declaration_Module::NQ4OBJ, file.type, touchedNumbers(file.type, text), text, baseline.get());
    QFile::remove(path);
}

// The record of the numbers read, the input, beside a song data file as the
// editor writes it (the smallest of the files a line names, which the
// record reads alike), into a store of songs alone, whose read numbers each
// load sets anew: with the option's lowest bit the input is given the last line
// a whole record ends with, so that its lines are judged. The start-up load
// reads it and writes no data file; no number counts as read that the
// record does not count for the file's bytes; a record it writes again (a
// whole one that said more than the file holds) keeps the lines of the other
// files and says of the song file what the store holds; and the lines of a
// whole record render to a record that reads back to them.
QByteArray songFile;
std::unique_ptr<NQ4Class> recordStore;
void loadNumbersRead(int option, const QByteArray& input)
{
    QByteArray text = input;
    if (option & 1) {
        text += "end\t" + ReadRecord::Digest(text) + '\n';
    }
    const QString record = NQ4_File_Module::DataFilePath(QLatin1String(ReadRecord::FileName));
    const QString songs = NQ4_File_Module::DataFilePath(NQ4_File_Module::DataFileName(TransferType::Song));
    const QString songName = NQ4_File_Module::DataFileName(TransferType::Song);
    writeFile(record, text);
    writeFile(songs, songFile);
    std::swap(recordStore, Declaration_Module::NQ4OBJ);
    NQ4_File_Module::Load_NQ4_DataFile(TransferType::Song);
    std::swap(recordStore, Declaration_Module::NQ4OBJ);
    if (readFile(songs) != songFile)
        fail("the start-up load changed the data file", text.size());
    if (QDir(QFileInfo(record).path()).entryList(QDir::Files).size() != 2)
        fail("the start-up load wrote a file", text.size());
    const ReadRecord::Record read = ReadRecord::Parse(text);
    const ReadRecord::Verdict verdict = ReadRecord::Judge(read, songName, songFile);
    const NQ4Class::ReadMarks marks = recordStore->Marks(TransferType::Song);
    for (const int number : marks.listed) {
        if (std::none_of(verdict.read.begin(), verdict.read.end(),
                         [number](const auto& range) { return range.first <= number && number <= range.second; }))
            fail("a number counts as read that the record does not name", number);
    }
    if (const QByteArray after = readFile(record); after != text) {
        const ReadRecord::Record rewritten = ReadRecord::Parse(after);
        if (read.state != ReadRecord::Record::State::Whole || rewritten.state != ReadRecord::Record::State::Whole)
            fail("the start-up load wrote over a record it could not read whole", text.size());
        for (const auto& [file, lines] : rewritten.lines) {
            if (file == songName) {
                if (lines.size() != 1 || lines[0].digest != ReadRecord::Digest(songFile) || marks.listed.empty())
                    fail("a record written again says of the song file more than the store holds", int(lines.size()));
            } else if (read.lines.count(file) == 0 || read.lines.at(file) != lines) {
                fail("a record written again changed another file's lines", int(lines.size()));
            }
        }
    }
    if (read.state == ReadRecord::Record::State::Whole) {
        std::vector<std::pair<QString, ReadRecord::Line>> lines;
        for (const auto& [file, ofFile] : read.lines) {
            for (const ReadRecord::Line& line : ofFile)
                lines.emplace_back(file, line);
        }
        if (ReadRecord::Parse(ReadRecord::Render(lines)) != read)
            fail("a record's lines did not read back", int(lines.size()));
    }
    QFile::remove(record);
    QFile::remove(songs);
}

// Settings, MIDI settings and recent files: read, then written. The written
// file holds its lines within the limit and reads back to the same file.
void checkLines(const QByteArray& written, int lines, const char* what)
{
    const QByteArray nl = Declaration_Module::NL.toLatin1();
    if (lines > 0 && written.count(nl) != lines)
        fail(what, written.count(nl));
    for (const QByteArray& line : written.split('\n')) {
        if (line.size() > MacModule::MaxLineBytes + 1)
            fail("a settings line beyond the limit was written", line.size());
    }
}

// The layer mixer's favourites: read, shown as the menu names them, and
// written. A foreign favourite that ends in a carriage return loses it each
// time it is read again (it reads as a line end), so the file may shrink
// from one writing to the next, but it never grows.
void readFavourites(const QString& path)
{
    const auto readWrite = [] {
        GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("R"));
        const ColStrClass& read = *GEN_StrLayer_Module::LayMixFav.LFav;
        for (int i = 0; i < read.Count(); ++i)
            (void)GEN_StrLayer_Module::FavoriteText(read.A(i));
        GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("W"));
        return read.Count();
    };
    const int first = readWrite();
    if (GEN_StrLayer_Module::LayMixFav.KeepFile)
        return;
    const QByteArray written = readFile(path);
    if (readWrite() > first || readFile(path).size() > written.size())
        fail("the favourites file grew when read and written again", written.size());
}

// The master EQ and compressor presets: the whole records of the file, each
// written back as it was read.
void readEQPresets(const QByteArray& text)
{
    STCollection loaded;
    const int added = MasterEQPresets::AddRecords(loaded, text);
    if (added < 0 || added > text.size() / MasterEQPresets::RecordBytes)
        fail("more presets than the file holds records", added);
    for (int i = 0; i < loaded.Count; ++i)
        (void)MasterEQPresets::EntryName(loaded.Item[i]);
    STCollection again;
    MasterEQPresets::AddRecords(again, MasterEQPresets::FileContent(loaded));
    if (MasterEQPresets::FileContent(again) != MasterEQPresets::FileContent(loaded))
        fail("the presets did not read back", added);
}

void readSettingsFile(int reader, const QByteArray& text)
{
    using namespace Declaration_Module;
    if (reader == EQPresets) {
        readEQPresets(text);
        return;
    }
    for (QString& line : sss)
        line.clear();
    const QString path = MacModule::app_pref_path
                       + QLatin1String(reader == SettingsFile       ? MacModule::SettingsFileName
                                       : reader == MidiSettingsFile ? MIDI_Module::MidiSettingsFileName
                                       : reader == RecentFiles      ? MacModule::RecentFilesName
                                                                    : GEN_StrLayer_Module::FavoritesFileName);
    writeFile(path, text);
    if (reader == MixerFavourites) {
        readFavourites(path);
        return;
    }
    if (reader == RecentFiles) {
        MacModule::FileHistory(QStringLiteral("R"));
        if (NQ4_File_Hist.size() > MacModule::MaxTextLines)
            fail("the recent-files list grew beyond its lines", NQ4_File_Hist.size());
        for (const QString& entry : NQ4_File_Hist) {
            if (entry.toUtf8().size() > MacModule::MaxLineBytes)
                fail("a recent file beyond the line limit", entry.size());
        }
        return;
    }
    const auto readWrite = [reader](const char* mode) {
        if (reader == SettingsFile)
            MacModule::ReadWriteIni(QLatin1String(mode));
        else
            MIDI_Module::ReadWriteMIDI(QLatin1String(mode));
    };
    // A file of no text, or one with lines that do not read, is kept beside
    // itself before it is written over: each input starts without an
    // earlier input's copies, which would otherwise take every name a copy
    // may have.
    for (const QString& kept : QDir(MacModule::app_pref_path).entryList({QFileInfo(path).fileName() + ".bak*"}))
        QFile::remove(MacModule::app_pref_path + kept);
    MacModule::ForgetUnreadableSettings();
    readWrite("R");
    // A line holding a control character does not read: no port name
    // takes one.
    if (reader == MidiSettingsFile) {
        for (const QString& name : {MIDI_Module::MIDI_IN_STRING, MIDI_Module::MIDI_KBD_STRING,
                                    MIDI_Module::MIDI_OUT_STRING}) {
            if (std::any_of(name.begin(), name.end(),
                            [](QChar c) { return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F; }))
                fail("a port name took a line that does not read", name.size());
        }
    }
    const bool keptBeside = MacModule::UnreadableSettingsText().contains(QLatin1String("The file is kept as it was"));
    readWrite("W");
    if (keptBeside && readFile(path + ".bak") != text)
        fail("a settings file not read whole was not kept beside itself", text.size());
    const QByteArray written = readFile(path);
    checkLines(written, reader == SettingsFile ? 56 : 0, "the settings file was written with other lines");
    readWrite("R");
    readWrite("W");
    if (readFile(path) != written)
        fail("a written settings file did not read back to itself", written.size());
}

void openFile(int reader, int option, const QByteArray& text)
{
    writeFile(chosenFile, text);
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    const int channel = option & 0x0F;
    const int layer = (option >> 4) * 3;
    switch (reader) {
    case BankFile: {
        const auto [kind, type] = BankKinds[std::size_t(option) % std::size(BankKinds)];
        NQ4_File_Module::LoadTo_Bank_Obj(kind, store, false, chosenFile);
        checkAndRestore(store, type, touchedNumbers(type, text), text, baseline.get());
        break;
    }
    case MultiBank:
        NQ4_File_Module::LoadTo_Bank_Setup(false, chosenFile, option & 1);
        checkAndRestore(store, TransferType::Multi, touchedNumbers(TransferType::Multi, text), text, baseline.get());
        break;
    case AlgorithmBank:
        Declaration_Module::ALGBank_Win = option & 1;
        NQ4_File_Module::LoadTo_Bank_Alg_File(false, chosenFile);
        checkAndRestore(store, TransferType::Algorithm, touchedNumbers(TransferType::Algorithm, text), text,
                        baseline.get());
        break;
    case UserProgramBank:
        NQ4_File_Module::LoadTo_Bank_Program_USER(false, chosenFile, option & 1);
        checkAndRestore(store, TransferType::Program, touchedNumbers(TransferType::Program, text, 1024), text,
                        baseline.get());
        break;
    case BankIntoLibrary:
        if (HLQ_FileM_Module::LoadKindFile(FileKinds::ProgramBank, false, chosenFile))
            NQ4_File_Module::LoadTo_Bank_Program_Data_To_Lib();
        {
            qsizetype filed = 0;
            for (const auto& category : Lib_Prg_Module::LIB_PRG)
                filed += category.size();
            // A one-bank file holds 128 programs, the user bank the editor
            // saves 1024.
            const qsizetype most = NQ4_File_Module::Get_File_Bank_No(text) >= 0 ? 128 : 1024;
            if (filed > most)
                fail("a bank filed more programs into the library than it holds", filed);
        }
        Lib_Prg_Module::Reset();
        break;
    case LayerFile:
        NQ4_File_Module::LoadTo_Single_Layer_Edit(channel, layer, false, chosenFile);
        break;
    case AlgorithmFile:
        NQ4_File_Module::LoadTo_Single_Alg_Edit(channel, layer, false, chosenFile);
        break;
    case FXChainFile:
        NQ4_File_Module::LoadTo_Single_FXChain_Edit(channel, false, chosenFile);
        break;
    default: {
        // The all-data file, read by the data-file loader into its own store
        // as the user opens one: taken whole without a word or in part with
        // one naming what it left out, or refused in one message with the
        // store as it was. What it takes is laid out whole.
        dialogs->take();
        const bool taken = DataFileLoader::LoadTo_ALLarr(*loaderStore, false, chosenFile);
        if (!taken && dialogs->take() != 1) {
            dialogs->show();
            fail("an all-data file refused without a message, or with several", taken);
        }
        for (const int type : {TransferType::Program, TransferType::FXChain, TransferType::Multi, TransferType::Algorithm}) {
            for (const int number : touchedNumbers(type, text)) {
                const StoredObject* object = loaderStore->Entry(type, number);
                if (object && object->OK() && !NQ4Class::LaidOutWhole(type, object->DATA))
                    fail("the loader took an object not laid out whole", number);
            }
        }
        for (const int type : {TransferType::Program, TransferType::Multi, TransferType::FXChain, TransferType::Algorithm}) {
            const std::set<int> numbers = touchedNumbers(type, text);
            if (!taken) {
                for (const int number : numbers) {
                    const StoredObject* object = loaderStore->Entry(type, number);
                    if (object && !object->DATA.isEmpty())
                        fail("a refused all-data file filled the loader's store", number);
                }
            }
            checkAndRestore(*loaderStore, type, numbers, text, nullptr);
        }
        break;
    }
    }
    // Every reader says at most one thing about one file.
    if (dialogs->take() > 1) {
        dialogs->show();
        fail("one file told in more than one message", reader);
    }
    // Whatever a file sent or queued, and the edited program it went into,
    // start afresh for the next input.
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    if (reader == LayerFile || reader == AlgorithmFile)
        Program_Banks_Module::NQ4EDIT[std::size_t(channel)] = std::make_unique<NQ4ProgClass>();
}

// Seeds: every reader's file as the editor writes it from the factory data.
void writeSeeds(const QString& folder)
{
    const auto seed = [&folder](int reader, int option, const QString& name, const QByteArray& file) {
        fuzz::WriteSeed(folder, name, QByteArray(1, char(reader)) + char(option) + file);
    };
    const NQ4Class& store = *Declaration_Module::NQ4OBJ;
    const auto& files = NQ4_File_Module::DataFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TaggedText::TagKind* kind = TaggedText::KindOf(files[i].type);
        const QByteArray bank = fuzz::WithoutEmptyRecords(NQ4_File_Module::BankText(files[i].type), kind->recordOpen,
                                                          kind->recordClose);
        seed(DataFolder, int(i), QStringLiteral("data-%1").arg(files[i].type), bank);
    }
    for (std::size_t i = 0; i < std::size(BankKinds); ++i) {
        const TaggedText::TagKind* kind = TaggedText::KindOf(BankKinds[i].second);
        seed(BankFile, int(i), QStringLiteral("bank-%1").arg(BankKinds[i].first),
             fuzz::WithoutEmptyRecords(NQ4_File_Module::BankText(kind->type), kind->recordOpen, kind->recordClose));
    }
    seed(AlgorithmBank, 0, QStringLiteral("algorithm-bank"), NQ4_File_Module::S_Format_NQ4_Alg_Bank());
    QByteArray multi = QByteArray("Multi") + QByteArray(18, '\0') + "\x03\x0a" + QByteArray(24, '\0') + '\x03'
                     + QByteArray(319 + 3 * 261, '\0');
    ObjMultiClass stored;
    stored.DATA = multi;
    seed(MultiBank, 0, QStringLiteral("multi-bank"), "Set**Bank>" + stored.Format_STP(1) + "<Set**Bank");

    // The factory programs as the user bank's first programs and as bank 8.
    NQ4Class& device = *Declaration_Module::NQ4OBJ;
    device.ProgramsToWrite()[1025].DATA = store.Program[1].DATA;
    device.ProgramsToWrite()[1026].DATA = store.Program[999].DATA;
    const QByteArray user = NQ4_File_Module::S_Format_NQ4_Program_Bank_USER_Prg();
    seed(UserProgramBank, 0, QStringLiteral("user-bank"), fuzz::WithoutEmptyRecords(user, "Prog*Dat*>", "<Prog*Dat*"));
    seed(BankIntoLibrary, 0, QStringLiteral("library-bank"),
         "Prog*Bank>008" + store.Program[1].Format_PRG(1025) + store.Program[999].Format_PRG(1026) + "<Prog*Bank");
    seed(BankIntoLibrary, 0, QStringLiteral("library-user-bank"),
         fuzz::WithoutEmptyRecords(user, "Prog*Dat*>", "<Prog*Dat*"));
    baseline->Restore(TransferType::Program, 1025);
    baseline->Restore(TransferType::Program, 1026);

    NQ4ProgClass edited;
    edited.CopyFrom_Obj(store.Program[999]);
    seed(LayerFile, 0, QStringLiteral("layer"), NQ4_File_Module::S_Format_NQ4_Layer(edited, 0));
    NQ4_File_Module::ModSlots modRows{};
    for (int i = 0; i < 15; ++i)
        modRows[std::size_t(i)] = i;
    seed(AlgorithmFile, 0, QStringLiteral("algorithm"),
         NQ4_File_Module::S_Format_nQ4_AlgFun(store.Alg[2].DATA, modRows, modRows, modRows, modRows));
    // A chain of the factory chain's name with one box.
    FXChainClass chain;
    QByteArray base = store.FXXChain[1].DATA.left(NameBytes::Field) + QByteArray(400, '\0');
    base[NameBytes::Field + 351] = 1;
    chain.SetChain(base, 0);
    chain.SetChainBox(QByteArray(64, '\x01') + char(0xF7), 0);
    seed(FXChainFile, 0, QStringLiteral("fx-chain"), chain.Format_FXC(0));
    QByteArray allData = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
    for (const TaggedText::TagKind& kind : TaggedText::Kinds())
        allData = fuzz::WithoutEmptyRecords(allData, kind.recordOpen, kind.recordClose);
    seed(AllDataFile, 0, QStringLiteral("all-data"), allData);

    // The settings files as a quit writes them.
    MacModule::ReadWriteIni(QStringLiteral("W"));
    MIDI_Module::MIDI_IN_STRING = QStringLiteral("RT9 Virtual Out");
    MIDI_Module::MIDI_OUT_STRING = QStringLiteral("RT9 Virtual In");
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    seed(SettingsFile, 0, QStringLiteral("settings"), readFile(MacModule::app_pref_path + MacModule::SettingsFileName));
    seed(MidiSettingsFile, 0, QStringLiteral("midi-settings"),
         readFile(MacModule::app_pref_path + MIDI_Module::MidiSettingsFileName));
    seed(RecentFiles, 0, QStringLiteral("recent-files"), "/home/user/one.t_pb\n\n/home/user/two.t_mb\n");
    seed(MixerFavourites, 0, QStringLiteral("favourites"),
         GEN_StrLayer_Module::MakeFavorite({275, 277, 290, 323, 326}) + '\n'
             + GEN_StrLayer_Module::MakeFavorite({1, 2, 3, 4, 5}) + '\n');
    STCollection presets;
    presets.Add(MasterEQPresets::FirstEntry());
    presets.Add(MasterEQPresets::SecondEntry());
    seed(EQPresets, 0, QStringLiteral("eq-presets"), MasterEQPresets::FileContent(presets));
    // A whole record, and its lines alone for the option that ends them.
    const QByteArray numbersRead =
        ReadRecord::Render({{NQ4_File_Module::DataFileName(TransferType::Song), {ReadRecord::Digest(""), {{3, 9}}}},
                            {NQ4_File_Module::DataFileName(TransferType::Song),
                             {ReadRecord::Digest(songFile), {{1, 1}, {12, 30}, {2048, 2048}}}},
                            {QLatin1String(NQ4_File_Module::MultiFile), {{}, {}}}});
    seed(NumbersRead, 0, QStringLiteral("numbers-read"), numbersRead);
    seed(NumbersRead, 1, QStringLiteral("numbers-read-lines"), numbersRead.left(numbersRead.lastIndexOf("end\t")));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // In memory where the system has such a folder: every settings write
    // syncs its file, which on a disk would cost more than the reading.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/rt9-files-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/rt9-files-fuzz-XXXXXX"));
    backend = &fuzz::KeyboardPort();
    MacModule::app_App_Path = folder.path() + QLatin1Char('/');
    MacModule::app_pref_path = folder.path() + QStringLiteral("/prefs/");
    MacModule::INI_FILE = QLatin1String(MacModule::SettingsFileName);
    QDir().mkpath(MacModule::app_pref_path);
    QDir().mkpath(MacModule::app_App_Path + QLatin1String(MacModule::DataFolderName));
    Declaration_Module::NL = QStringLiteral("\n");
    chosenFile = folder.path() + QStringLiteral("/chosen file");
    dialogs = std::make_unique<fuzz::ChosenFileDialogs>(chosenFile);

    NQ4_Program_Setup_Module::InitializeNQ4Class();
    baseline = std::make_unique<fuzz::BaselineStore>(*Declaration_Module::NQ4OBJ);
    // A song file of two songs: the reading of the record, not of a bank,
    // is what that reader's inputs cost.
    {
        auto two = std::make_unique<NQ4Class>(std::initializer_list<int>{TransferType::Song});
        two->Song[1].DATA = "first song";
        two->Song[12].DATA = "twelfth song";
        std::swap(two, Declaration_Module::NQ4OBJ);
        const TaggedText::TagKind* kind = TaggedText::KindOf(TransferType::Song);
        songFile = fuzz::WithoutEmptyRecords(NQ4_File_Module::BankText(TransferType::Song), kind->recordOpen,
                                             kind->recordClose);
        std::swap(two, Declaration_Module::NQ4OBJ);
        recordStore = std::move(two);
    }
    // Of the four kinds an all-data file fills: a store of every kind would
    // make each leak check scan thousands of empty entries more.
    loaderStore = std::make_unique<NQ4Class>(std::initializer_list<int>{
        TransferType::Program, TransferType::Multi, TransferType::FXChain, TransferType::Algorithm});
    fuzz::WriteSeedsIfAsked(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int reader = data[0] % Readers;
    const int option = data[1];
    const QByteArray text(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    dialogs->take();
    if (reader == DataFolder)
        loadDataFolder(option, text);
    else if (reader == NumbersRead)
        loadNumbersRead(option, text);
    else if (reader >= SettingsFile)
        readSettingsFile(reader, text);
    else
        openFile(reader, option, text);
    fuzz::CheckSentMessages(backend->sent());
    backend->clearSent();
    return 0;
}
