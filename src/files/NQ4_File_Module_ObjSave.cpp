#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <map>

namespace {

// The kinds whose data file is rewritten whenever their bank changes: those
// of the data folder not written at exit.
const NQ4_File_Module::DataFile* objectFile(int type)
{
    for (const NQ4_File_Module::DataFile& file : NQ4_File_Module::DataFiles()) {
        if (file.type == type && !file.writtenAtExit)
            return &file;
    }
    return nullptr;
}

} // namespace

namespace NQ4_File_Module {

QByteArray ObjectBank(int type)
{
    if (!objectFile(type) || !Declaration_Module::NQ4OBJ)
        return QByteArray();
    return BankText(type);
}

QString ObjectFileName(int type)
{
    const DataFile* file = objectFile(type);
    return file ? QLatin1String(file->name) : QString();
}

void FILE_OBJ_SAVE(int type)
{
    const QByteArray text = ObjectBank(type);
    if (text.isEmpty())
        return;
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    if (store.Unreadable(type)) {
        Dialogs::message(QStringLiteral("\"%1\" in the folder \"%2\" could not be read when the editor started. "
                                        "It is left as it is, so this change is not saved in it.")
                             .arg(ObjectFileName(type), QLatin1String(MacModule::DataFolderName)));
        return;
    }
    // The record goes with the file at once: a run that never quits leaves
    // it describing the files as they are.
    DataFilesSaved saved;
    // Asked of each kind more than once as the record is made: each bank is
    // gathered and compared once.
    std::map<int, bool> changed;
    SaveBanks(store, {PlannedWrite(store, type, text)},
              [&store, &changed](int kind) {
                  const auto [at, first] = changed.try_emplace(kind);
                  if (first)
                      at->second = store.ChangedSinceLoad(kind, BankImages(kind));
                  return at->second;
              },
              saved.failed, saved.kept);
    ReportSaved(saved);
}

} // namespace NQ4_File_Module
