#include "device/IOClass.h"

#include "device/Master_Module.h"
#include "midi/MIDI_Module.h"

namespace {

constexpr int DeleteCode = 0x07;
constexpr int HighestField = 16383;

} // namespace

QByteArray IOClass::DELETE_OBJECT(int type, int number)
{
    if (type < 0 || type > HighestField || number < 0 || number > HighestField)
        return {};
    // Object-transfer fields go low 7 bits first, unlike the dump message.
    QByteArray message = MIDI_Module::SYSEX_HEADER();
    for (int byte : {0x5A, DeleteCode, 0x00, type % 128, type / 128, number % 128, number / 128, 0xF7})
        message.append(char(byte));
    DeletePending = true;
    DeleteType = type;
    DeleteNumber = number;
    return message;
}

void IOClass::Delete_Answered(bool accepted)
{
    if (!DeletePending)
        return;
    DeletePending = false;
    if (accepted)
        Master_Module::COM_Delete_OBJ_Done(DeleteType, DeleteNumber);
}
