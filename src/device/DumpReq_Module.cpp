#include "device/DumpReq_Module.h"

#include "midi/MIDI_Module.h"

namespace DumpReq_Module {

void Dump_Request(int number, int type, int source, int part, int index)
{
    QByteArray message = MIDI_Module::SYSEX_HEADER();
    message.append(char(type & 0x7F));
    message.append(char((number / 128) & 0x7F));
    message.append(char(number % 128));
    message.append(char(source & 0x7F));
    message.append(char(part & 0x7F));
    message.append(char(index & 0x7F));
    message.append(char(0));
    message.append(char(0xF7));
    MIDI_Module::Send_sysex(message);
}

void ASK_MASTER_EDIT() { Dump_Request(0, 4, 0, 2, 0); }

void ASK_MASTER_VOLP() { Dump_Request(0, 4, 0, 3, 0); }

void ASK_SETUP_BASE(int number) { Dump_Request(number, 11, number != 0 ? 32 : 0, 0, 0); }

void ASK_SUMMARY_SETUP(int number)
{
    if (number == -1)
        return;
    Dump_Request(number, 11, number != 0 ? 32 : 0, 3, 0);
}

} // namespace DumpReq_Module
