#include "library/ArrangementFiles.h"

#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "library/SetupArrangeClass.h"
#include "platform/Dialogs.h"

#include <functional>

namespace ArrangementFiles {

namespace {

Loaded load(int kind, bool dialog, const QString& path, const QString& none,
            const std::function<bool(SetupArrangeClass&)>& read)
{
    Loaded loaded;
    if (!HLQ_FileM_Module::LoadKindFile(kind, dialog, path)) {
        loaded.cancelled = true;
        return loaded;
    }
    auto arrangement = std::make_shared<SetupArrangeClass>();
    arrangement->ArrData = HLQ_FileM_Module::FILEMANData;
    if (arrangement->ArrData.isEmpty() || !read(*arrangement)) {
        Dialogs::message(none);
        return loaded;
    }
    loaded.arrangement = std::move(arrangement);
    return loaded;
}

} // namespace

Loaded LoadMulti(bool dialog, const QString& path)
{
    return load(FileKinds::MultiArrang, dialog, path, NoMultiArrangement,
                [](SetupArrangeClass& a) { return a.ImportSetup(); });
}

Loaded LoadProgram(bool dialog, const QString& path, int slot)
{
    return load(FileKinds::ProgramArrang, dialog, path, NoProgramArrangement,
                [slot](SetupArrangeClass& a) { return a.ImportProgram(slot); });
}

} // namespace ArrangementFiles
