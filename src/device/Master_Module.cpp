#include "device/Master_Module.h"

#include "app/Declaration_Module.h"
#include "midi/MIDI_Module.h"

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
    MIDI_Module::Send_Sysex(message);
}

} // namespace Master_Module
