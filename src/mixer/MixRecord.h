#pragma once

#include "mixer/MixStrip.h"

#include <QByteArray>
#include <QList>

#include <array>

// A mixer channel as bytes, with no widget in it: the 100-byte channel record
// (program, organ flag, the two send types and the strip's thirteen values)
// and the mixer text of sixteen records between an opening and a closing
// tag, which is a mixer file's whole content and the all-channels clipboard.
namespace MixRecord {

inline constexpr int Size = 100;
inline constexpr int Channels = 16;
// Both tags are 11 bytes; the opening one begins with "<", the closing one
// with ">", and each is followed by the mixer number's four digits.
inline constexpr char OpenTag[] = "<NQ4MixerCh";
inline constexpr char CloseTag[] = ">NQ4MixerCh";
inline constexpr int TagSize = 11;
inline constexpr int HeadSize = TagSize + 4;
inline constexpr int TextSize = 2 * HeadSize + Channels * Size;

// The three encodings: a byte as it is, a signed byte in two's complement,
// and 16 bits high byte first. A reader takes only its own bytes.
enum class Encoding { Byte, Signed, Word };
void put(QByteArray& record, int at, Encoding encoding, int value);
int get(const QByteArray& record, int at, Encoding encoding);

// Where slot k of the strip lies in a record and how it is written.
struct Field {
    int offset;
    Encoding encoding;
};
inline constexpr std::array<Field, MixStrip::Slots> SlotFields{{
    {11, Encoding::Byte},
    {12, Encoding::Word},
    {14, Encoding::Byte},
    {15, Encoding::Word},
    {17, Encoding::Signed},
    {18, Encoding::Byte},
    {19, Encoding::Byte},
    {20, Encoding::Word},
    {22, Encoding::Signed},
    {23, Encoding::Byte},
    {24, Encoding::Byte},
    {25, Encoding::Signed},
    {26, Encoding::Signed},
}};

// What one record carries.
struct Channel {
    int channel = 0;
    int program = 0;
    bool organ = false;
    int sendType1 = 0; // id 176
    int sendType2 = 0; // id 177
    std::array<int, MixStrip::Slots> values{};
};

// The record of a channel: 100 bytes, "<Chn_" and the channel at 0 and 94.
QByteArray Render(const Channel& channel);
// What a record of at least Size bytes holds; the marks and channel bytes
// are not looked at.
Channel Read(const QByteArray& record);

// A mixer number as decimal digits, four for 0 to 9999.
QByteArray Digits(int number);

// The mixer text of a number around records already rendered.
QByteArray Text(int number, const QByteArray& records);

// The records that follow the first opening tag of the number in a text:
// only whole ones, at most sixteen, stopping at the first that is cut short.
struct Found {
    bool tag = false;        // the opening tag and its digits are there
    QList<QByteArray> records;
};
Found Records(const QByteArray& text, int number);

} // namespace MixRecord
