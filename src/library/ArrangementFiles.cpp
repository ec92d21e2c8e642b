#include "library/ArrangementFiles.h"

#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/TaggedText.h"
#include "library/SetupArrangeClass.h"
#include "platform/Dialogs.h"

#include <QDir>

#include <functional>

namespace ArrangementFiles {

namespace {

// The tags by which a text is taken for an arrangement of a kind at all: a
// text holding one that gives no arrangement is a damaged one, not another
// kind of file.
bool holdsTagsOf(int type, const QByteArray& text)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    return text.contains(kind->recordOpen) || text.contains(kind->recordClose);
}

Loaded load(int kind, bool dialog, const QString& path, int type, const QString& none,
            const std::function<bool(SetupArrangeClass&)>& read)
{
    Loaded loaded;
    if (!HLQ_FileM_Module::LoadKindFile(kind, dialog, path)) {
        loaded.cancelled = true;
        return loaded;
    }
    // A file that could not be read is told as such, never as empty.
    if (HLQ_FileM_Module::NotRead())
        return loaded;
    auto arrangement = std::make_shared<SetupArrangeClass>();
    arrangement->ArrData = HLQ_FileM_Module::FILEMANData;
    if (arrangement->ArrData.isEmpty() || !read(*arrangement)) {
        Dialogs::message(holdsTagsOf(type, arrangement->ArrData) ? HLQ_FileM_Module::LastReadDamagedText() : none);
        return loaded;
    }
    // Said once, before any road can send: what is missing is marked "!",
    // not ticked, and keeps the arrangement from being sent.
    if (const QStringList missing = arrangement->MissingRows(); !missing.isEmpty())
        Dialogs::message(NotAllReadText(HLQ_FileM_Module::FILEMANReadPath) + missing.join(QLatin1Char('\n')));
    loaded.arrangement = std::move(arrangement);
    return loaded;
}

bool save(int kind, bool dialog, const QString& name, const QByteArray& text, const QString& notWritten,
          const QString& saved)
{
    if (text.isEmpty())
        return false;
    const bool chosen = dialog || name.isEmpty();
    switch (HLQ_FileM_Module::SaveKindFileAs(kind, dialog, name, text)) {
    case HLQ_FileM_Module::Saved::Written:
        // A path the caller gave is its own to tell of.
        if (chosen)
            Dialogs::message(saved);
        return true;
    case HLQ_FileM_Module::Saved::Cancelled: return false;
    case HLQ_FileM_Module::Saved::Failed: break;
    }
    // A file chosen in the dialog is named by its path, a direct save by the
    // path it was given; and why it could not be written, as a file that
    // could not be read is told.
    Dialogs::message(notWritten.arg(chosen ? HLQ_FileM_Module::FILEMANFileName : name,
                                    HLQ_FileM_Module::FILEMANWriteWhy));
    return false;
}

} // namespace

QString NotAllReadText(const QString& path)
{
    return QStringLiteral("These records of the file \"%1\" could not be read. They are marked \"!\" and nothing "
                          "is sent while they are missing:\n")
        .arg(QDir::toNativeSeparators(path));
}

Loaded LoadMulti(bool dialog, const QString& path)
{
    return load(FileKinds::MultiArrang, dialog, path, TransferType::Multi, NoMultiArrangement,
                [](SetupArrangeClass& a) { return a.ImportSetup(); });
}

Loaded LoadProgram(bool dialog, const QString& path, int slot)
{
    return load(FileKinds::ProgramArrang, dialog, path, TransferType::Program, NoProgramArrangement,
                [slot](SetupArrangeClass& a) { return a.ImportProgram(slot); });
}

} // namespace ArrangementFiles

namespace ArrangementFiles {

bool SaveMulti(SetupArrangeClass& arrangement, int number, bool dialog, const QString& name,
               const QString& notWritten)
{
    if (!arrangement.ObjSet.OK())
        return false;
    return save(FileKinds::MultiArrang, dialog, name, arrangement.RenderSTP(number), notWritten, MultiSaved);
}

bool SaveProgram(SetupArrangeClass& arrangement, int number, bool dialog, const QString& name)
{
    if (arrangement.mCHAN < 0 || arrangement.mCHAN >= SetupArrangeClass::Zones
        || !arrangement.ObjPrg[std::size_t(arrangement.mCHAN)].OK())
        return false;
    return save(FileKinds::ProgramArrang, dialog, name, arrangement.RenderPRG(number), NotWritten, ProgramSaved);
}

} // namespace ArrangementFiles
