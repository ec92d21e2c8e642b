/*
 * Builds system-exclusive messages in memory and passes them to MIDI_Module only when they are
 * whole. The two print functions check values against the seven-bit range and return an empty
 * array on a misfit; the two send functions take an empty array as nothing to send, so a caller
 * gets no error back.
 */
#include "device/Model_Module.h"

#include "device/DumpReq_Module.h"
#include "midi/MIDI_Module.h"

namespace Model_Module {

namespace {

bool fitsByte(int value) { return value >= 0 && value <= 127; }

} // namespace

bool DumpFieldsFit(int number, int type, int source, int part, int index, int opcode)
{
    // 16383 is 127 * 128 + 127, the largest number whose two halves both stay within 127; 300, for
    // instance, travels as 2 and 44.
    return number >= 0 && number <= 16383 && fitsByte(type) && fitsByte(source) && fitsByte(part)
        && fitsByte(index) && fitsByte(opcode);
}

QByteArray Dump_Print(int number, int type, int source, int part, int index, const QByteArray& data, int opcode)
{
    if (!DumpFieldsFit(number, type, source, part, index, opcode))
        return {};
    QByteArray message = MIDI_Module::SYSEX_HEADER();
    message.reserve(message.size() + 7 + data.size());
    message.append(char(type));
    message.append(char(DumpReq_Module::GET_BANK_N(number)));
    message.append(char(DumpReq_Module::GET_PROG_N(number)));
    message.append(char(source));
    message.append(char(part));
    message.append(char(index));
    message.append(char(opcode));
    // No F7 is added here: data has to bring its own, or the message goes out unterminated.
    message.append(data);
    return message;
}

void Dump_Send(int number, int type, int source, int part, int index, const QByteArray& data, int opcode)
{
    const QByteArray message = Dump_Print(number, type, source, part, index, data, opcode);
    if (!message.isEmpty())
        MIDI_Module::Send_sysex(message);
}

QByteArray Command_Print(int code, std::initializer_list<int> fields)
{
    if (!fitsByte(code))
        return {};
    QByteArray message = MIDI_Module::SYSEX_HEADER();
    message.append(char(code));
    for (int field : fields) {
        // One misfit drops the whole message, including the bytes already appended, so a command
        // never goes out with fields absent.
        if (!fitsByte(field))
            return {};
        message.append(char(field));
    }
    message.append(char(0xF7));
    return message;
}

void Command_Send(int code, std::initializer_list<int> fields)
{
    const QByteArray message = Command_Print(code, fields);
    if (!message.isEmpty())
        MIDI_Module::Send_sysex(message);
}

} // namespace Model_Module
