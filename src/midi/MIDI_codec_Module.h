#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// 7-in-8 packing of device data for system-exclusive messages. Every 7 data
// bytes (full 8-bit bytes) travel as 8 packed bytes of 7 bits, least
// significant bits first: the 7 data bytes form one 56-bit number with the
// first as its lowest byte, and packed byte k holds bits 7k..7k+6 of it. A
// short last group of r data bytes travels as r + 1 packed bytes.
//
// All the routines are pure: they keep no state and never change their input.
namespace MIDI_codec_Module {

// The packed groups followed by F7: the data part of dump and edit-buffer
// messages (the message builder puts the header in front).
QByteArray Data_Pack(const QByteArray& data);

// The packed groups alone: the object-transfer builder appends its checksum
// and the F7 itself.
QByteArray Data_Pack_NoF7(const QByteArray& data);

// The data bytes of packed bytes, with or without one closing F7 (only the
// last byte is dropped when it is F7). Packed bytes are not masked to 7 bits;
// each data byte keeps the low 8 bits of its computed value. A last group of
// a single packed byte carries no whole data byte and gives nothing.
QByteArray Data_Unpack(const QByteArray& packed);

// Whether every byte is a 7-bit one, but for one closing F7 that may
// follow: packed data as a message can carry it. WholePacked also asks for
// the closing F7 and at least one byte before it.
bool SevenBit(const QByteArray& packed);
bool WholePacked(const QByteArray& packed);

// Packs the entries of values (upper bound U = size - 1) for the layer
// algorithm block, then keeps at most length bytes and appends F7. Groups
// start at 0, 7, 14, ... while the start is at most U - 8, so entries U - 1
// and U are never packed and fewer than 9 entries give F7 alone. Entries are
// packed as they are (expected 0..255); each packed byte keeps the low 8 bits
// of its computed value. A length below 0 keeps nothing.
QByteArray Data_EnCode(const std::vector<int>& values, std::int32_t length);

// Decodes text from the 1-based position start to its end (m bytes; none when
// start is past the end, the whole text when it is below 1) as packed groups
// of 8, followed by eight 0 bytes. The result has m + 17 entries, 0 where no
// group reached; (m div 8) + 2 groups are decoded, the last ones from the
// padding. Values are not reduced to 8 bits, so a byte with bit 7 set (such
// as a closing F7 inside the range) can give values above 255.
std::vector<int> Data_DeCode(const QByteArray& text, std::int32_t start);

} // namespace MIDI_codec_Module
