#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "files/TaggedText.h"

#include <vector>

namespace {

struct ObjectFile {
    int type;
    const char* name;
    const char* bankOpen;
    const char* bankClose;
    const char* recordOpen;
    const char* recordClose;
    int last;
};

const ObjectFile* objectFile(int type)
{
    static const ObjectFile files[] = {
        {103, "Pat_Int_Data.dat", "IntT*Bank>", "<IntT*Bank", "IntT*Dat*>", "<IntT*Dat*", 2560},
        {112, "Song_Data.dat", "Song*Bank>", "<Song*Bank", "Song*Dat*>", "<Song*Dat*", 2560},
        {133, "KeyMap_Data.dat", "KeyM*Bank>", "<KeyM*Bank", "KeyM*Dat*>", "<KeyM*Dat*", 5120},
        // The preset bank tags say "FXpr" where its record tags say "FXps".
        {151, "FX Preset Data.dat", "FXpr*Bank>", "<FXpr*Bank", "FXps*Dat*>", "<FXps*Dat*", 2560},
        {158, "Sample_Data.dat", "Samp*Bank>", "<Samp*Bank", "Samp*Dat*>", "<Samp*Dat*", 2560},
        {163, "Pat_Shift_Data.dat", "PatS*Bank>", "<PatS*Bank", "PatS*Dat*>", "<PatS*Dat*", 2560},
        {164, "Pat_Vel_Data.dat", "PatV*Bank>", "<PatV*Bank", "PatV*Dat*>", "<PatV*Dat*", 2560},
        {168, "Arp_Data.dat", "Arp *Bank>", "<Arp *Bank", "Arp *Dat*>", "<Arp *Dat*", 2560},
    };
    for (const ObjectFile& file : files) {
        if (file.type == type)
            return &file;
    }
    return nullptr;
}

template <typename Objects>
QByteArray bankText(const ObjectFile& file, const Objects& objects)
{
    QByteArray text = file.bankOpen;
    for (int number = 1; number <= file.last && number < int(objects.size()); ++number)
        text += TaggedText::Record(file.recordOpen, file.recordClose, number, objects[number].DATA);
    text += file.bankClose;
    return text;
}

} // namespace

namespace NQ4_File_Module {

QByteArray ObjectBank(int type)
{
    const ObjectFile* file = objectFile(type);
    if (!file || !Declaration_Module::NQ4OBJ)
        return QByteArray();
    const NQ4Class& store = *Declaration_Module::NQ4OBJ;
    switch (type) {
    case 103: return bankText(*file, store.Patt_Int);
    case 112: return bankText(*file, store.Song);
    case 133: return bankText(*file, store.KeyMap);
    case 151: return bankText(*file, store.FX_Box);
    case 158: return bankText(*file, store.Sample);
    case 163: return bankText(*file, store.Patt_Shift);
    case 164: return bankText(*file, store.Patt_Vel);
    case 168: return bankText(*file, store.Arp_Obj);
    default: return QByteArray();
    }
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
    MacModule::Save_File_Folder(QLatin1String(MacModule::DataFolderName), ObjectFileName(type), text);
}

} // namespace NQ4_File_Module
