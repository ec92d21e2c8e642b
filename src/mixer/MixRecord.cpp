/*
 * Turns a mixer channel into its fixed-size record and back, and wraps rendered records into the
 * tagged mixer text or finds them in one. Render and Read go through put and get with the same
 * offsets and the same SlotFields table, so a field moved in one has to move in the other. Text
 * and Records share Digits in the same way: the number is searched for exactly as it was written.
 */
#include "mixer/MixRecord.h"

#include "model/BlockBytes.h"

namespace MixRecord {

namespace {

constexpr char kMark[] = "<Chn_";
constexpr int kMarkSize = 5;
constexpr int kSecondMark = 94;

} // namespace

void put(QByteArray& record, int at, Encoding encoding, int value)
{
    switch (encoding) {
    // A signed byte's two's complement is its low eight bits.
    case Encoding::Byte:
    case Encoding::Signed: BlockBytes::putByte(record, at, value); break;
    case Encoding::Word: {
        // High byte first: 8100 becomes 31 and 164, since 31 * 256 is 7936.
        const int high = value / 256;
        BlockBytes::putPair(record, at, high, value - 256 * high);
        break;
    }
    }
}

int get(const QByteArray& record, int at, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Byte: return BlockBytes::byteAt(record, at);
    case Encoding::Signed: return BlockBytes::signedByte(BlockBytes::byteAt(record, at));
    case Encoding::Word: return BlockBytes::u16At(record, at);
    }
    return 0;
}

QByteArray Render(const Channel& channel)
{
    // Zero filling matters, because bytes 27 to 93 are written by nothing below.
    QByteArray record(Size, '\0');
    record.replace(0, kMarkSize, kMark);
    put(record, 5, Encoding::Byte, channel.channel);
    put(record, 6, Encoding::Word, channel.program);
    put(record, 8, Encoding::Byte, channel.organ ? 1 : 0);
    put(record, 9, Encoding::Byte, channel.sendType1);
    put(record, 10, Encoding::Byte, channel.sendType2);
    for (std::size_t k = 0; k < SlotFields.size(); ++k)
        put(record, SlotFields[k].offset, SlotFields[k].encoding, channel.values[k]);
    record.replace(kSecondMark, kMarkSize, kMark);
    // Lands on byte 99, the record's last.
    put(record, kSecondMark + kMarkSize, Encoding::Byte, channel.channel);
    return record;
}

Channel Read(const QByteArray& record)
{
    Channel channel;
    channel.channel = get(record, 5, Encoding::Byte);
    channel.program = get(record, 6, Encoding::Word);
    channel.organ = get(record, 8, Encoding::Byte) > 0;
    channel.sendType1 = get(record, 9, Encoding::Byte);
    channel.sendType2 = get(record, 10, Encoding::Byte);
    for (std::size_t k = 0; k < SlotFields.size(); ++k)
        channel.values[k] = get(record, SlotFields[k].offset, SlotFields[k].encoding);
    return channel;
}

// Pads on the left, so 7 gives "0007" and 123 gives "0123".
QByteArray Digits(int number)
{
    const QByteArray digits = QByteArray::number(number);
    if (number < 10)
        return "000" + digits;
    if (number < 100)
        return "00" + digits;
    if (number < 1000)
        return "0" + digits;
    return digits;
}

QByteArray Text(int number, const QByteArray& records)
{
    const QByteArray digits = Digits(number);
    return QByteArray(OpenTag) + digits + records + QByteArray(CloseTag) + digits;
}

Found Records(const QByteArray& text, int number)
{
    Found found;
    const QByteArray tag = QByteArray(OpenTag) + Digits(number);
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return found;
    found.tag = true;
    // Skips the eleven tag bytes and four digits, so the first record starts 15 bytes after the
    // tag's start.
    const qsizetype first = at + HeadSize;
    for (int i = 0; i < Channels; ++i) {
        const qsizetype from = first + qsizetype(i) * Size;
        // The text's length alone ends the loop early: 250 bytes after the head yield two records.
        if (from + Size > text.size())
            break;
        found.records.append(text.mid(from, Size));
    }
    return found;
}

} // namespace MixRecord
