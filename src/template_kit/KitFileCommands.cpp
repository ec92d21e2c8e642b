#include "template_kit/KitFileCommands.h"

#include "app/MacModule.h"
#include "app/Declaration_Module.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "platform/Dialogs.h"
#include "template_kit/TemplateFile.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int KitExtensionBytes = 4;

// Whether the path's last four bytes, letter case ignored, are one of the
// list's extensions: the first, the last and, in a list of three, the second.
bool KitEndsWithListed(const QString& path, const QString& list)
{
    const QString ext = path.right(KitExtensionBytes).toLower();
    if (ext == list.left(KitExtensionBytes).toLower() || ext == list.right(KitExtensionBytes).toLower())
        return true;
    return list.size() >= 11 && ext == list.mid(5, KitExtensionBytes).toLower();
}

void KitLoadRefused(const QString& why) { Dialogs::message(why + QStringLiteral(" Nothing was loaded.")); }

} // namespace

const FileType& KitFileTypes()
{
    // Named as the editor's other kinds are, so its dialogs offer "RT9
    // Template (*.q4t)" beside "RT9 Program Arrangement (*.tprg)".
    static const FileType type{QStringLiteral("RT9 Template"), QStringLiteral(".q4t"), QString(), QString()};
    return type;
}

bool KitFileCommands::Kit_Load_As()
{
    Kit_Set_FileDial(0, QString());
    xFileName = Kit_ShowMeOpen(QStringLiteral("l"), QString());
    return !xFileName.isEmpty() && Kit_Load();
}

bool KitFileCommands::Kit_Save_As()
{
    Kit_Set_FileDial(1, QString());
    xFileName = Kit_ShowMeOpen(QStringLiteral("s"), QString());
    return !xFileName.isEmpty() && Kit_Save(TemplateFile::Kit_CollectAll(panel_.placed()));
}

void KitFileCommands::Kit_Set_FileDial(int mode, const QString& fileName)
{
    xDefaultExt = KitFileTypes().Extensions;
    xFILEFilter = KitFileTypes().Name;
    if (mode == 0)
        xDialogTitle = QStringLiteral("Load Template");
    else if (mode == 1)
        xDialogTitle = QStringLiteral("Save Template");
    xFileName = fileName;
}

QString KitFileCommands::Kit_ShowMeOpen(const QString& mode, const QString& suggested)
{
    // The filter is the type's name; the dialog shows it with the extension.
    const QString filter = FileType{xFILEFilter, xDefaultExt.left(KitExtensionBytes), QString(), QString()}.filter();
    const QString chosen = mode.toLower();
    if (chosen == QLatin1String("s")) {
        const QString path = Dialogs::backend().saveFile(xDialogTitle, suggested, filter);
        if (path.isEmpty())
            return QString();
        // A name ending in the extension, in any letter case, is kept; any
        // other ending grows by it, an older data file's too: "panel.txt" is
        // saved as "panel.txt.q4t".
        return HLQ_FileM_Module::SavedPath(path, xDefaultExt.left(KitExtensionBytes),
                                           HLQ_FileM_Module::OlderEndings::Extended);
    }
    if (chosen == QLatin1String("l")) {
        const QString path = Dialogs::backend().openFile(xDialogTitle, filter);
        if (path.isEmpty())
            return QString();
        if (KitEndsWithListed(path, xDefaultExt))
            return QFileInfo(path).absoluteFilePath();
        KitLoadRefused(QStringLiteral("\"%1\" is not a template file (%2).").arg(path, xDefaultExt));
        return QString();
    }
    return QString();
}

bool KitFileCommands::Kit_Load()
{
    using HLQ_FileM_Module::FileRead;
    QByteArray text;
    QString why;
    const FileRead read = HLQ_FileM_Module::ReadWholeFile(xFileName, text, &why);
    if (read == FileRead::Unreadable) {
        // The shared words, which end in what was loaded.
        Dialogs::message(HLQ_FileM_Module::NotReadText(xFileName, why));
        return false;
    }
    if (read == FileRead::Missing) {
        KitLoadRefused(QStringLiteral("The template \"%1\" could not be read.").arg(xFileName));
        return false;
    }
    // An empty file, or one of fewer than ten bytes, cannot hold control
    // block 000 and is refused with every other file that holds none.
    const TemplateFile::ReadResult result = TemplateFile::Kit_GetAll(text);
    switch (result.fault) {
    case TemplateFile::ReadFault::None: break;
    case TemplateFile::ReadFault::NoControls:
        KitLoadRefused(QStringLiteral("\"%1\" holds no template.").arg(xFileName));
        return false;
    case TemplateFile::ReadFault::RowCountRange:
        KitLoadRefused(QStringLiteral("Control %1 in \"%2\" has a parameter row count outside 0 to %3.")
                           .arg(result.faultControl)
                           .arg(xFileName)
                           .arg(KitControl::MaxRows));
        return false;
    case TemplateFile::ReadFault::Damaged:
        KitLoadRefused(QStringLiteral("Control %1 in \"%2\" is damaged: a tag of its settings was lost.")
                           .arg(result.faultControl)
                           .arg(xFileName));
        return false;
    case TemplateFile::ReadFault::CutShort:
        KitLoadRefused(QStringLiteral("\"%1\" ends inside control %2: the file is cut short.")
                           .arg(xFileName)
                           .arg(result.faultControl));
        return false;
    }
    // Controls past those read stay as they were, outside the count.
    const int count = int(result.controls.size());
    if (int(panel_.ParK.size()) < count)
        panel_.ParK.resize(std::size_t(count));
    std::copy(result.controls.begin(), result.controls.end(), panel_.ParK.begin());
    panel_.CntCount = count;
    return true;
}

bool KitFileCommands::Kit_Save(const QByteArray& text)
{
    // No placed control: nothing is made or touched.
    if (text.isEmpty())
        return false;
    using HLQ_FileM_Module::Saved;
    const bool written = MacModule::Save_File(xFileName, text, &HLQ_FileM_Module::FILEMANWriteWhy);
    return HLQ_FileM_Module::TellSave(written ? Saved::Written : Saved::Failed, KitFileTypes().Name, xFileName);
}

int KitPopMenu(const QStringList& entries, int x, int y) { return Declaration_Module::Pop_Up_Menu(entries, x, y); }
