#pragma once

#include "app/Declaration_Module_Objects.h"
#include "device/MultiImageFixture.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/Preset_Module.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <map>

// The store of a user's earlier run: factory data and a program and a multi
// of the user's own. The user's program, 1025 "Warm Pad", is the factory
// organ program renamed, or, with organ false, that program with organ mode
// off.
inline void fillUsersStore(NQ4Class& store, bool organ = true)
{
    for (int type : {138, 155, 156, 149})
        Preset_Module::Load_Factory_Presets(type, &store);
    store.ProgramsToWrite()[1025].DATA = store.ProgramsToWrite()[1].DATA;
    store.ProgramsToWrite()[1025].ReName("Warm Pad");
    if (!organ && store.Program[1025].DATA.size() > 157)
        store.ProgramsToWrite()[1025].DATA[157] = 0;
    store.MultisToWrite()[2048].DATA = multi_image::multiImage("Split Bass", {{.program = 1025}, {.program = 1, .channel = 2}});
}

// The data folder as that run left it: the four banks written at exit, and
// no record of the numbers read, so that none of them counts as read. Leaves
// no store behind, as a fresh process has none.
inline void writeUsersDataFolder(const QString& folder, bool organ = true)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    fillUsersStore(*Declaration_Module::NQ4OBJ, organ);
    QDir().mkpath(folder);
    for (const NQ4_File_Module::DataFile& file : NQ4_File_Module::DataFiles()) {
        QFile out(folder + QLatin1String(file.name));
        if (file.writtenAtExit && out.open(QIODevice::WriteOnly))
            out.write(NQ4_File_Module::BankText(file.type));
    }
    Declaration_Module::NQ4OBJ.reset();
}

// Every file of a folder with its bytes; a file too large for the editor to
// read with its size and its first bytes.
inline std::map<QString, QByteArray> folderBytes(const QString& folder)
{
    std::map<QString, QByteArray> bytes;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile f(folder + name);
        if (!f.open(QIODevice::ReadOnly))
            bytes[name] = "<unreadable>";
        else if (f.size() > HLQ_FileM_Module::MaxFileBytes)
            bytes[name] = QByteArray::number(f.size()) + " bytes: " + f.read(64 * 1024);
        else
            bytes[name] = f.readAll();
    }
    return bytes;
}
