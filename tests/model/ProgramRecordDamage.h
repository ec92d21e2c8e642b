#pragma once

// A program record of a file's text damaged as a disk, a copy or a hand edit
// damages it, its tags kept: the image cut short before its inner closing
// tag, or its layer count byte (image byte 60) changed. The text is returned
// as it was when it holds no record of that number.

#include <QByteArray>

#include <utility>

namespace ProgramRecordDamage {

// Where the image of program number's record starts and ends in text; -1s
// when there is no such record.
inline std::pair<qsizetype, qsizetype> imageOf(const QByteArray& text, int number)
{
    const qsizetype record = text.indexOf("Prog*Dat*>" + QByteArray::number(number).rightJustified(4, '0'));
    const qsizetype open = record < 0 ? -1 : text.indexOf("Prog_Dat*>", record);
    const qsizetype close = open < 0 ? -1 : text.indexOf("<Prog_Dat*", open);
    if (close < 0)
        return {-1, -1};
    return {open + 10, close};
}

inline QByteArray cutImage(QByteArray text, int number, qsizetype bytes)
{
    const auto [from, to] = imageOf(text, number);
    if (from >= 0 && to - from > bytes)
        text.remove(to - bytes, bytes);
    return text;
}

inline QByteArray layerCount(QByteArray text, int number, int count)
{
    const auto [from, to] = imageOf(text, number);
    if (from >= 0 && to - from > 60)
        text[from + 60] = char(count);
    return text;
}

} // namespace ProgramRecordDamage
