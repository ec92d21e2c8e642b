#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"

namespace {

// The kinds whose data file is rewritten whenever their bank changes.
struct ObjectFile {
    int type;
    const char* name; // behind "RT9_"
};

const ObjectFile* objectFile(int type)
{
    static const ObjectFile files[] = {
        {103, "Pat_Int_Data.dat"},
        {112, "Song_Data.dat"},
        {133, "KeyMap_Data.dat"},
        {151, "FX Preset Data.dat"},
        {158, "Sample_Data.dat"},
        {163, "Pat_Shift_Data.dat"},
        {164, "Pat_Vel_Data.dat"},
        {168, "Arp_Data.dat"},
    };
    for (const ObjectFile& file : files) {
        if (file.type == type)
            return &file;
    }
    return nullptr;
}

} // namespace

namespace NQ4_File_Module {

QByteArray ObjectBank(int type)
{
    const ObjectFile* file = objectFile(type);
    if (!file || !Declaration_Module::NQ4OBJ)
        return QByteArray();
    return BankText(type);
}

QString ObjectFileName(int type)
{
    const ObjectFile* file = objectFile(type);
    return file ? QStringLiteral("RT9_") + QLatin1String(file->name) : QString();
}

void FILE_OBJ_SAVE(int type)
{
    const QByteArray text = ObjectBank(type);
    if (text.isEmpty())
        return;
    if (!MacModule::Save_File_Folder(QLatin1String(MacModule::DataFolderName), ObjectFileName(type), text))
        ReportFailedWrites({ObjectFileName(type)});
}

} // namespace NQ4_File_Module
