#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "device/ProtocolNumbers.h"
#include "files/FactoryData.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/Preset_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QCryptographicHash>
#include <QStringList>

namespace {

QByteArray fingerprint(const QByteArray& bankText)
{
    return QCryptographicHash::hash(bankText, QCryptographicHash::Sha1);
}

// Writes the bank of one exit kind back to its data file: only when the
// store was filled from that file in this run (a store that never loaded it
// holds nothing of the user's), only when the bank changed since (a run
// without edits leaves the file byte for byte as it was), and only when the
// text is longer than the threshold (below it the text cannot hold a bank
// worth keeping). The name of a file that could not be written goes to
// failed.
void save(const NQ4Class& store, int type, qsizetype threshold, QStringList& failed)
{
    if (!store.Loaded(type))
        return;
    const QByteArray text = NQ4_File_Module::BankText(type);
    if (text.size() <= threshold || !store.ChangedSinceLoad(type, fingerprint(text)))
        return;
    const char* file = nullptr;
    for (const NQ4_File_Module::DataFile& each : NQ4_File_Module::DataFiles()) {
        if (each.type == type)
            file = each.name;
    }
    if (!MacModule::Save_File_Folder(QLatin1String(MacModule::DataFolderName), QLatin1String(file), text))
        failed << QLatin1String(file);
}

} // namespace

namespace NQ4_File_Module {

void PreLoad_NQ4() { Load_ALL_NQ4(); }

void PreSave_App() { Save_ALL_NQ4(QString()); }

bool Save_All_As(bool ask, const QString& name)
{
    // The text is built before any dialog opens.
    const QByteArray text = Save_ALL_NQ4(QStringLiteral("SSS"));
    return HLQ_FileM_Module::SaveKindFile(FileKinds::AllData, ask, name, text);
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

void Load_ALL_NQ4()
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return;
    for (const DataFile& file : DataFiles()) {
        // A missing folder, a missing or unreadable file and an empty one all
        // read as the empty text.
        QByteArray text = HLQ_FileM_Module::Load_File(DataFilePath(QLatin1String(file.name)));
        const bool fromFile = !text.isEmpty();
        if (file.type == TransferType::FXPreset) {
            // A preset file too short to hold the keyboard's presets is a
            // leftover: the factory presets take its place.
            if (text.size() < FXPresetFileMinimum)
                text = GET_DATA_FROM_FILE("FXpr*Bank>", "<FXpr*Bank", FactoryData::FXPresetData());
            Load_Obj_from_File_Module::LoadAll(file.type, *store, text);
        } else if (text.isEmpty()) {
            Preset_Module::Load_Factory_Presets(file.type, store);
        } else {
            // Each text gets a parser of its own: no two loads share a cursor.
            Load_Obj_from_File_Module::LoadAll(file.type, *store, text);
        }
        // What the kind's bank holds right after a load from its file: the
        // exit save compares with it, so a run without edits writes nothing
        // back. Factory data has no file yet and is written at exit.
        store->MarkLoaded(file.type, fromFile && file.writtenAtExit ? fingerprint(BankText(file.type)) : QByteArray());
    }
}

QByteArray Save_ALL_NQ4(const QString& mode)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return QByteArray();
    if (mode.isEmpty()) {
        QStringList failed;
        save(*store, ObjProgramClass::ObjectType, ProgramFileMinimum, failed);
        save(*store, ObjAlgClass::ObjectType, BankFileMinimum, failed);
        save(*store, ObjFXChainClass::ObjectType, BankFileMinimum, failed);
        save(*store, ObjMultiClass::ObjectType, BankFileMinimum, failed);
        ReportFailedWrites(failed);
        return QByteArray();
    }
    QByteArray text;
    using T = TransferType::Code;
    for (int type : {T::Program, T::Multi, T::FXChain, T::Algorithm, T::Song, T::ShiftPattern, T::VelocityPattern,
                     T::IntonationTable, T::KeyMap, T::SampleSetting, T::ArpPreset})
        text += BankText(type);
    return text;
}

void ReportFailedWrites(const QStringList& fileNames)
{
    if (fileNames.isEmpty())
        return;
    // Lost data would only show at the next start, as objects gone back to
    // the factory set: say so while the user can still act.
    QString text = QStringLiteral("These data files could not be written to the folder \"%1\":")
                       .arg(QLatin1String(MacModule::DataFolderName));
    const QString nl = Declaration_Module::NL.isEmpty() ? QStringLiteral("\n") : Declaration_Module::NL;
    for (const QString& name : fileNames)
        text += nl + name;
    Dialogs::message(text);
}

} // namespace NQ4_File_Module
