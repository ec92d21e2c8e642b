#pragma once

#include "device/DumpOpcodes.h"
#include "midi/ProtocolIds.h"

#include <QByteArray>

#include <initializer_list>

// The model and family bytes every system-exclusive header carries, and the
// dump message: one block of one object, framed after that header. Start-up
// sets the identifiers once to the RT9's; nothing switches model at run time.
namespace Model_Module {

inline int Model_ID = 0;
inline int Family_ID = 0;
inline int Device_ID = ProtocolIds::DeviceId;

inline void SetRT9()
{
    Model_ID = ProtocolIds::RT9Model;
    Family_ID = ProtocolIds::RT9Family;
}

// Whether every field fits its byte: number 0 to 16383, type, source, part,
// index and opcode 0 to 127. The keyboard cannot read a message with a byte of
// 80 hex or above between F0 and F7, so such a message is never built.
bool DumpFieldsFit(int number, int type, int source, int part, int index, int opcode);

// Header, type, number div 128, number mod 128, source, part, index, opcode,
// then data unchanged: the data is the whole tail of the message (packed block
// with its F7, a store's 18 name bytes and F7, or F7 alone). Empty when a field
// does not fit its byte.
QByteArray Dump_Print(int number, int type, int source, int part, int index, const QByteArray& data, int opcode);
// Builds the same message and sends it at once; sends nothing when a field
// does not fit its byte.
void Dump_Send(int number, int type, int source, int part, int index, const QByteArray& data, int opcode);

// A keyboard command: header, the command code, one byte per field, F7
// (codes in CommandCode, device/ProtocolNumbers.h). Empty when the code or a
// field does not fit a data byte.
QByteArray Command_Print(int code, std::initializer_list<int> fields);
// Builds the same message and sends it at once; no reply is awaited. Sends
// nothing when the code or a field does not fit a data byte.
void Command_Send(int code, std::initializer_list<int> fields);

} // namespace Model_Module
