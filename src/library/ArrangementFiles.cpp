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

bool save(int kind, bool dialog, const QString& name, const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    if (HLQ_FileM_Module::SaveKindFile(kind, dialog, name, text))
        return true;
    // A cancelled dialog leaves the name it was given; a chosen file has
    // replaced it with its path.
    const bool asked = dialog || name.isEmpty();
    const QString target = asked ? HLQ_FileM_Module::FILEMANFileName : name;
    if (!asked || target != name)
        Dialogs::message(NotWritten.arg(target));
    return false;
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

namespace ArrangementFiles {

bool SaveMulti(SetupArrangeClass& arrangement, int number, bool dialog, const QString& name)
{
    if (!arrangement.ObjSet.OK())
        return false;
    return save(FileKinds::MultiArrang, dialog, name, arrangement.RenderSTP(number));
}

bool SaveProgram(SetupArrangeClass& arrangement, int number, bool dialog, const QString& name)
{
    if (arrangement.mCHAN < 0 || arrangement.mCHAN >= SetupArrangeClass::Zones
        || !arrangement.ObjPrg[std::size_t(arrangement.mCHAN)].OK())
        return false;
    return save(FileKinds::ProgramArrang, dialog, name, arrangement.RenderPRG(number));
}

} // namespace ArrangementFiles
