#include "performance/Mix_Module.h"

#include "device/DumpReq_Module.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "platform/Dialogs.h"

namespace Mix_Module {

void Start_Request_Mixer()
{
    Mix_Rec_ON = true;
    Mix_Awaited = 0;
    Request_Mixer(0);
}

void Request_Mixer(int channel)
{
    if (!Mix_Rec_ON)
        return;
    // Channel 0 starts the walk; any later channel continues it only from the
    // answer it waits for or one past it (a lost answer does not stop it).
    if (channel > 0 && channel <= Mix_Awaited)
        return;
    if (channel >= 0 && channel <= 15) {
        Mix_Awaited = channel;
        DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    }
    if (channel > 14)
        Mix_Rec_ON = false;
}

bool Save_Single_Mixer(const QByteArray& text, bool dialog, const QString& path)
{
    return HLQ_FileM_Module::SaveKindFile(FileKinds::MixerLibrary, dialog, path, text);
}

bool LoadTo_Single_Mixer(bool dialog, const QString& path)
{
    if (!HLQ_FileM_Module::LoadKindFile(FileKinds::MixerLibrary, dialog, path) || HLQ_FileM_Module::NotRead())
        return false;
    if (!HLQ_FileM_Module::FILEMANData.isEmpty())
        return true;
    Dialogs::message(QStringLiteral("The file \"%1\" holds no mixer; no channel was changed.")
                         .arg(dialog || path.isEmpty() ? HLQ_FileM_Module::FILEMANFileName : path));
    return false;
}

} // namespace Mix_Module
