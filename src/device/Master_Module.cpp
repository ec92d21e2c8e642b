#include "device/Master_Module.h"

#include "app/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/Dialogs.h"

#include <map>

namespace {

std::map<int, std::function<void()>>& followers()
{
    static std::map<int, std::function<void()>> table;
    return table;
}

void followDeletion(int type)
{
    auto it = followers().find(type);
    if (it != followers().end() && it->second)
        it->second();
}

} // namespace

namespace Master_Module {

void COM_ChangeSetup(int number)
{
    if (number < 0)
        return;
    Declaration_Module::CUR_SetNo = number;
    QByteArray message = MIDI_Module::SYSEX_HEADER();
    message.append(char(0x11));
    message.append(char((number / 128) & 0x7F));
    message.append(char(number % 128));
    message.append(char(0xF7));
    MIDI_Module::Send_sysex(message);
}

void COM_Delete_OBJ(int type, int number)
{
    using namespace Declaration_Module;
    if (number < 1 || !NQ4OBJ)
        return;
    if (type != 112 || number >= int(NQ4OBJ->Song.size()))
        return;
    const QString description = (QStringLiteral("Song: : ") + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'))
                                 + QStringLiteral("   ") + NQ4OBJ->Song[number].DisplayName())
                                    .trimmed();
    OKSelect = Dialogs::ask(QStringLiteral("Delete ") + description + QLatin1Char('?'), Dialogs::Buttons::YesCancel);
    if (OKSelect != Dialogs::Yes)
        return;
    NQ4OBJ->Song[number] = ObjSongClass();
    followDeletion(type);
    // The keyboard's own copy is deleted by the object-transfer delete
    // message, which joins here with the object-transfer engine.
}

void setDeletedObjectFollower(int type, std::function<void()> follower)
{
    followers()[type] = std::move(follower);
}

} // namespace Master_Module
