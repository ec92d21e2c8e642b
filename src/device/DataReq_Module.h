#pragma once

#include <QByteArray>

// Requests answered inside the editor instead of by the keyboard: the same
// 13-byte dump request the keyboard would get, handed to the off-line
// answerer. Nothing reaches the MIDI output, whether or not a keyboard is
// connected.
namespace DataReq_Module {

// The request message: header, type, number div 128, number mod 128, source,
// part, index, status 0, F7. Empty when a field does not fit its byte.
QByteArray Print_Request(int number, int type, int source, int part, int index);
// Builds the request and hands it to Off_Line_Module::Get_OFFLINE.
void Data_Request(int number, int type, int source, int part, int index);
// The program-common request (type 2, part 0, index 0): source 32 for a
// stored program, the channel for number 0.
void GDT_PROGRAM_COMM(int number, int channel);

} // namespace DataReq_Module
