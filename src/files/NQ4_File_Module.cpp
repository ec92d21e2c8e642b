#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "controls/Global_Module.h"
#include "device/ProtocolNumbers.h"
#include "files/FactoryData.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/Preset_Module.h"
#include "files/RecordsLeftOut.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"
#include "platform/FolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <map>
#include <vector>

namespace {

// The bank of one exit kind to write back to its data file: only when the
// store was filled from that file (or from the factory data that stood in
// for a missing or empty one) in this run, so a file that could not be read
// is never written over; only when the bank changed since (a run without
// edits leaves the file byte for byte as it was); and only when the text is
// longer than the threshold (below it the text cannot hold a bank worth
// keeping). Whether the bank changed goes to changed.
void plan(const NQ4Class& store, int type, qsizetype threshold, std::vector<NQ4_File_Module::BankWrite>& writes,
          std::map<int, bool>& changed)
{
    if (!store.Loaded(type))
        return;
    const ImageList images = NQ4_File_Module::BankImages(type);
    const bool differs = store.ChangedSinceLoad(type, images);
    changed[type] = differs;
    if (!differs)
        return;
    const QByteArray text = NQ4_File_Module::BankText(type);
    if (text.size() > threshold)
        writes.push_back(NQ4_File_Module::PlannedWrite(type, text, images));
}

// Fills a kind of the store from its factory data: the FX presets from the
// bank section of theirs, the other kinds through their factory loader.
void loadFactoryData(int type, NQ4Class& store)
{
    using namespace NQ4_File_Module;
    if (type == TransferType::FXPreset)
        Load_Obj_from_File_Module::LoadAll(
            type, store, GET_DATA_FROM_FILE("FXpr*Bank>", "<FXpr*Bank", FactoryData::FXPresetData()));
    else
        Preset_Module::Load_Factory_Presets(type, &store);
}

// Tells the user, in one message, which data files the start-up load could
// not read whole and what becomes of them, and of a record of the numbers
// read that cannot be kept (recordText).
void reportUnreadFiles(const QStringList& unreadable, const QStringList& damaged, const QString& recordText)
{
    if (unreadable.isEmpty() && damaged.isEmpty()) {
        if (!recordText.isEmpty())
            Dialogs::message(recordText);
        return;
    }
    const QString nl = MacModule::LineEnd();
    QString text = QStringLiteral("Some data files in the folder \"%1\" could not be read whole.")
                       .arg(QLatin1String(MacModule::DataFolderName));
    if (!unreadable.isEmpty()) {
        text += nl + nl
                + QStringLiteral("These could not be read. Each is left as it is and nothing is saved to it while "
                                 "the editor runs; the factory data stands in for it:");
        for (const QString& name : unreadable)
            text += nl + name;
    }
    if (!damaged.isEmpty()) {
        text += nl + nl
                + QStringLiteral("These hold parts that could not be read. What could be read is loaded, and each "
                                 "file is kept as it was, beside it under the name given, before it is first "
                                 "written again; the records named were left out:");
        for (const QString& name : damaged)
            text += nl + name;
    }
    if (!recordText.isEmpty())
        text += nl + nl + recordText;
    Dialogs::message(text);
}

} // namespace

namespace NQ4_File_Module {

void PreLoad_NQ4() { Load_ALL_NQ4(); }

void PreSave_App() { Save_ALL_NQ4(QString()); }

HLQ_FileM_Module::Saved Save_All_As(bool ask, const QString& name)
{
    // The text is built before any dialog opens.
    const QByteArray text = Save_ALL_NQ4(QStringLiteral("SSS"));
    return HLQ_FileM_Module::SaveKindFileAs(FileKinds::AllData, ask, name, text);
}

void SaveAllDataAs()
{
    // A cancelled dialog is the user's own answer and says nothing; a save
    // says that it was written and where, as every other save does, and a
    // write that failed says why, the file that was there still whole.
    switch (Save_All_As(true, QStringLiteral("Untitled"))) {
    case HLQ_FileM_Module::Saved::Cancelled: break;
    case HLQ_FileM_Module::Saved::Written:
        Dialogs::message(HLQ_FileM_Module::SavedText(QStringLiteral("RT9 All Data"), HLQ_FileM_Module::FILEMANSavedPath));
        break;
    case HLQ_FileM_Module::Saved::Failed:
        Dialogs::message(HLQ_FileM_Module::NotWrittenText(QStringLiteral("data"), HLQ_FileM_Module::FILEMANSavedPath,
                                                          HLQ_FileM_Module::FILEMANWriteWhy));
        break;
    }
}

} // namespace NQ4_File_Module

namespace NQ4_File_Module {

const std::array<DataFile, 12>& DataFiles()
{
    static const std::array<DataFile, 12> files{{
        {TransferType::Program, ProgramFile, true},
        {TransferType::Multi, MultiFile, true},
        {TransferType::FXChain, FXChainFile, true},
        {TransferType::Song, "RT9_Song_Data.dat", false},
        {TransferType::SampleSetting, "RT9_Sample_Data.dat", false},
        {TransferType::KeyMap, "RT9_KeyMap_Data.dat", false},
        {TransferType::Algorithm, AlgFile, true},
        {TransferType::VelocityPattern, "RT9_Pat_Vel_Data.dat", false},
        {TransferType::ShiftPattern, "RT9_Pat_Shift_Data.dat", false},
        {TransferType::ArpPreset, "RT9_Arp_Data.dat", false},
        {TransferType::IntonationTable, "RT9_Pat_Int_Data.dat", false},
        {TransferType::FXPreset, "RT9_FX Preset Data.dat", false},
    }};
    return files;
}

QString DataFilePath(const QString& fileName)
{
    return MacModule::app_App_Path + QLatin1String(MacModule::DataFolderName) + QLatin1Char('/') + fileName;
}

QByteArray BankText(int type)
{
    switch (type) {
    case TransferType::Program: return S_Format_NQ4_Program_All();
    case TransferType::Multi: return S_Format_NQ4_Setup_Bank();
    case TransferType::FXChain: return S_Format_NQ4_FX_Chain_Bank();
    case TransferType::Algorithm: return S_Format_NQ4_Alg_Bank();
    case TransferType::Song: return S_Format_NQ4_Song_Bank();
    case TransferType::ShiftPattern: return S_Format_NQ4_PatShift_Bank();
    case TransferType::VelocityPattern: return S_Format_NQ4_PatVel_Bank();
    case TransferType::IntonationTable: return S_Format_NQ4_PatInt_Bank();
    case TransferType::KeyMap: return S_Format_NQ4_KeyMap_Bank();
    case TransferType::SampleSetting: return S_Format_NQ4_Sample_Bank();
    case TransferType::ArpPreset: return S_Format_NQ4_Arp_Bank();
    case TransferType::FXPreset: return S_Format_NQ4_FXPreset_Bank();
    default: return QByteArray();
    }
}

namespace {

// A damaged data file's line in the start-up message: its name and the
// records of it that were left out, the first few of them.
QString withRecordsLeftOut(const QString& name, int type, const std::vector<int>& numbers)
{
    constexpr std::size_t Named = 8;
    if (numbers.empty())
        return name;
    QStringList records;
    for (std::size_t i = 0; i < numbers.size() && i < Named; ++i)
        records << RecordsLeftOut::Line({type, numbers[i]});
    QString line = name + QStringLiteral(": ") + records.join(QStringLiteral(", "));
    if (numbers.size() > Named)
        line += QStringLiteral(" and %1 more").arg(numbers.size() - Named);
    return line;
}

// One data file of the start-up load into the store, its numbers read as
// the record says; the file's name joins unreadable or damaged where it
// could not be read whole.
void loadDataFile(const DataFile& file, NQ4Class& store, const ReadRecord::Record& record, QStringList& unreadable,
                  QStringList& damaged)
{
    const QString name = QLatin1String(file.name);
    QByteArray text;
    const HLQ_FileM_Module::FileRead read = HLQ_FileM_Module::ReadWholeFile(DataFilePath(name), text);
    if (read == HLQ_FileM_Module::FileRead::Unreadable) {
        // The file may hold everything of the user's: the factory data
        // stands in for it so the editor can work, but the kind is not
        // marked loaded, so nothing is written over the file.
        loadFactoryData(file.type, store);
        store.MarkUnreadable(file.type);
        unreadable << name;
        return;
    }
    if (read != HLQ_FileM_Module::FileRead::Whole) {
        // A missing folder, a missing file and an empty one hold nothing:
        // the factory data takes their place and, for the four kinds
        // written at exit, is written back.
        loadFactoryData(file.type, store);
        store.MarkLoaded(file.type, file.writtenAtExit ? ImageList() : BankImages(file.type));
        return;
    }
    // Each text gets a parser of its own: no two loads share a cursor.
    Load_Obj_from_File_Module::Parser parser(text);
    parser.LoadTo(file.type, store);
    // A short preset file without a single preset is a leftover: the
    // factory presets take its place. One that holds presets (a few
    // received into an empty bank) is the user's and is kept.
    if (file.type == TransferType::FXPreset && parser.Taken() == 0 && text.size() < FXPresetFileMinimum)
        loadFactoryData(file.type, store);
    if (!parser.Whole()) {
        store.MarkDamaged(file.type, text);
        // The copy's name as it will be kept: ".bak2" and on where an
        // earlier copy of other bytes holds ".bak".
        const QString kept = MacModule::KeptName(DataFilePath(name), text);
        damaged << withRecordsLeftOut(
            kept.isEmpty() ? name : name + QStringLiteral(" (kept as \"%1\")").arg(QFileInfo(kept).fileName()),
            file.type, parser.LeftOut());
    }
    // What the kind's bank holds right after a load from its file: the
    // exit save compares with it, so a run without edits writes nothing
    // back.
    const ImageList images = BankImages(file.type);
    store.MarkLoaded(file.type, images);
    MarkReadFromFile(store, file.type, name, text, record);
}

// The start-up load of every data file (type 0) or of one kind's, told in
// one message.
void loadDataFiles(int type)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return;
    // What a save killed half-way left beside the record or a file is no
    // part of it: the folder is looked through once for all of them.
    QStringList paths{ReadRecordPath()};
    for (const DataFile& file : DataFiles()) {
        if (type == 0 || file.type == type)
            paths << DataFilePath(QLatin1String(file.name));
    }
    MacModule::RemoveLeftoverSaves(paths);
    const RecordFound record = LoadReadRecord();
    QStringList unreadable, damaged;
    for (const DataFile& file : DataFiles()) {
        if (type == 0 || file.type == type)
            loadDataFile(file, *store, record.record, unreadable, damaged);
    }
    store->MarkRecordAsLoaded();
    KeepRecordTrue(*store, record);
    reportUnreadFiles(unreadable, damaged, RecordNotKeptText(record));
}

} // namespace

void Load_ALL_NQ4() { loadDataFiles(0); }

void Load_NQ4_DataFile(int type)
{
    if (type != 0)
        loadDataFiles(type);
}

void MarkWritten(NQ4Class& store, int type, const QByteArray& text)
{
    MarkWritten(store, PlannedWrite(store, type, text));
}

BankWrite PlannedWrite(const NQ4Class& store, int type, const QByteArray& text)
{
    return PlannedWrite(type, text, BankImages(store, type));
}

BankWrite PlannedWrite(int type, const QByteArray& text, const ImageList& images)
{
    return {type, text, {}, images};
}

QString DataFileName(int type)
{
    for (const DataFile& file : DataFiles()) {
        if (file.type == type)
            return QLatin1String(file.name);
    }
    return QString();
}

namespace {

// Keeps the data file at path beside it when another program changed it, or
// put it there, since the store read or last wrote it, and it does not hold
// text already: those bytes may be the only copy of another editor's or the
// user's work. False, with why, where it could not be read or kept, and is
// not to be written over.
bool keepChangedOutside(const NQ4Class& store, int type, const QString& path, const QByteArray& text, QString* why,
                        QString* keptAs)
{
    const QFileInfo file(path);
    // Nothing there to keep; a folder in its place fails the write itself.
    if (!file.isFile())
        return true;
    // As the store read or last wrote it: its size and time of change.
    const NQ4Class::FileFacts* facts = store.File(type);
    if (facts && file.size() == facts->size && file.lastModified().toMSecsSinceEpoch() == facts->changedAt)
        return true;
    QByteArray bytes;
    QString readWhy;
    if (HLQ_FileM_Module::ReadWholeFile(path, bytes, &readWhy) == HLQ_FileM_Module::FileRead::Unreadable) {
        if (why)
            *why = QStringLiteral("it changed on the disk while the editor ran and cannot be read (%1), so it is "
                                  "left as it is")
                       .arg(readWhy);
        return false;
    }
    // The same bytes all the same (a file touched, or copied back as it
    // was), where the store took their digest; nothing, where the store
    // found nothing there.
    if (bytes == text || (facts ? !facts->digest.isEmpty() && ReadRecord::Digest(bytes) == facts->digest : bytes.isEmpty()))
        return true;
    // What refuses the file's own write refuses it before anything is kept
    // beside it: its place, its folder, this editor's lock on the folder.
    QString refusal;
    if (const char* blocked = MacModule::WriteBlocked(path))
        refusal = QLatin1String(blocked);
    if (!refusal.isEmpty() || !FolderLock::MayWrite(path, &refusal)) {
        if (why)
            *why = refusal;
        return false;
    }
    return MacModule::KeepBeside(path, bytes, why, ChangedEnding, keptAs);
}

} // namespace

bool WriteDataFile(NQ4Class& store, int type, const QByteArray& text, QString* why, QString* keptAs)
{
    const QString name = DataFileName(type);
    if (name.isEmpty() || store.Unreadable(type)) {
        if (why)
            *why = QStringLiteral("it could not be read when the editor started, so it is left as it is");
        return false;
    }
    const QString path = DataFilePath(name);
    if (!keepChangedOutside(store, type, path, text, why, keptAs))
        return false;
    const QByteArray damaged = store.DamagedFile(type);
    if (!damaged.isEmpty()) {
        if (!MacModule::KeepBeside(path, damaged, why))
            return false;
        store.DamagedFileKept(type);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return MacModule::SaveFileUnlessSame(path, text, why);
}

DataFilesSaved SaveDataFiles()
{
    DataFilesSaved saved;
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return saved;
    std::vector<BankWrite> writes;
    std::map<int, bool> changed;
    plan(*store, ObjProgramClass::ObjectType, ProgramFileMinimum, writes, changed);
    plan(*store, ObjAlgClass::ObjectType, BankFileMinimum, writes, changed);
    plan(*store, ObjFXChainClass::ObjectType, BankFileMinimum, writes, changed);
    plan(*store, ObjMultiClass::ObjectType, BankFileMinimum, writes, changed);
    // Whatever wrote to the keyboard, pasted or deleted an object of these
    // kinds, the bank it changed is what the keyboard holds.
    for (const DataFile& file : DataFiles()) {
        if (!file.writtenAtExit)
            plan(*store, file.type, 0, writes, changed);
    }
    SaveBanks(*store, writes, [&changed](int type) { return changed[type]; }, saved.failed, saved.kept);
    return saved;
}

QByteArray Save_ALL_NQ4(const QString& mode)
{
    if (mode.isEmpty()) {
        ReportSaved(SaveDataFiles());
        return QByteArray();
    }
    if (!Declaration_Module::NQ4OBJ)
        return QByteArray();
    QByteArray text;
    for (int type : AllDataKinds)
        text += BankText(type);
    return text;
}

void ReportSaved(const DataFilesSaved& saved)
{
    QStringList parts{KeptAsideText(saved.kept),
                      FailedWritesText(QStringLiteral("data"), QLatin1String(MacModule::DataFolderName), saved.failed)};
    parts.removeAll(QString());
    if (!parts.isEmpty())
        ReportAtQuit(parts.join(MacModule::LineEnd() + MacModule::LineEnd()));
}

QString KeptAsideText(const QList<KeptAside>& kept)
{
    if (kept.isEmpty())
        return QString();
    QString text = QStringLiteral("These data files in the folder \"%1\" changed on the disk while the editor ran, "
                                  "not through it. Each was kept as it was, beside it under the name given, and the "
                                  "editor's own was written in its place:")
                       .arg(QLatin1String(MacModule::DataFolderName));
    const QString nl = MacModule::LineEnd();
    for (const KeptAside& file : kept)
        text += nl + QStringLiteral("%1 (kept as \"%2\")").arg(file.name, file.keptAs);
    return text;
}

void ReportFailedWrites(const QList<MacModule::Unwritten>& files)
{
    // Lost data would only show at the next start, as objects gone back to
    // the factory set: say so while the user can still act.
    ReportFailedWrites(QStringLiteral("data"), QLatin1String(MacModule::DataFolderName), files);
}

void ReportFailedWrites(const QString& kind, const QString& folder, const QList<MacModule::Unwritten>& files)
{
    if (!files.isEmpty())
        ReportAtQuit(FailedWritesText(kind, folder, files));
}

QString FailedWritesText(const QString& kind, const QString& folder, const QList<MacModule::Unwritten>& files)
{
    if (files.isEmpty())
        return QString();
    QString text = QStringLiteral("These %1 files could not be written to the folder \"%2\":").arg(kind, folder);
    const QString nl = MacModule::LineEnd();
    for (const MacModule::Unwritten& file : files)
        text += nl + (file.why.isEmpty() ? file.name : file.name + QStringLiteral(": ") + file.why);
    return text;
}

void ReportAtQuit(const QString& message)
{
    QString text = message;
    const QString nl = MacModule::LineEnd();
    if (Global_Module::Force_Quit) {
        // A quit the system asked for (a signal, the end of the session) must
        // end: nobody may be there to answer a message, and a modal one would
        // keep the editor running until it is killed.
        std::fputs(qPrintable(text.replace(nl, QStringLiteral("\n")) + QLatin1Char('\n')), stderr);
        std::fflush(stderr);
        return;
    }
    Dialogs::message(text);
}

} // namespace NQ4_File_Module
