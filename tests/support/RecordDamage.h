#pragma once

// A record of any kind in a file's text damaged as a disk, a copy or a hand
// edit damages it, its tags kept: its image cut short before its end, or
// one byte of the image changed. The image of the kinds with inner tags
// (programs, multis, FX chains) is what stands between those; the others'
// is the whole body between the record's numbered tags. The text is
// returned as it was when it holds no record of that number.

#include "files/TaggedText.h"

#include <QByteArray>

#include <utility>

namespace RecordDamage {

// The inner tags of a kind's image; empty for a kind without them.
inline std::pair<QByteArray, QByteArray> innerTags(int type)
{
    switch (type) {
    case 138: return {"Prog_Dat*>", "<Prog_Dat*"};
    case 155: return {"Set*-Dat*>", "<Set*-Dat*"};
    case 156: return {"FX*-*Data>", "<FX*-*Data"};
    default: return {};
    }
}

// Where the image of record number of the kind starts and ends in text; -1s
// when there is no such record.
inline std::pair<qsizetype, qsizetype> imageOf(const QByteArray& text, int type, int number)
{
    const TaggedText::TagKind* kind = TaggedText::KindOf(type);
    const QByteArray digits = TaggedText::Number4(number);
    const qsizetype record = text.indexOf(kind->recordOpen + digits);
    if (record < 0)
        return {-1, -1};
    const qsizetype body = record + qsizetype(qstrlen(kind->recordOpen)) + 4;
    const qsizetype end = text.indexOf(kind->recordClose + digits, body);
    const auto [open, close] = innerTags(type);
    if (open.isEmpty())
        return end < 0 ? std::pair<qsizetype, qsizetype>{-1, -1} : std::pair{body, end};
    const qsizetype inner = text.indexOf(open, body);
    const qsizetype innerEnd = inner < 0 ? -1 : text.lastIndexOf(close, end);
    if (innerEnd < 0 || end < 0)
        return {-1, -1};
    return {inner + open.size(), innerEnd};
}

inline QByteArray cutImage(QByteArray text, int type, int number, qsizetype bytes)
{
    const auto [from, to] = imageOf(text, type, number);
    if (from >= 0 && to - from > bytes)
        text.remove(to - bytes, bytes);
    return text;
}

// Image byte at of the record takes value.
inline QByteArray setByte(QByteArray text, int type, int number, qsizetype at, int value)
{
    const auto [from, to] = imageOf(text, type, number);
    if (from >= 0 && to - from > at)
        text[from + at] = char(value);
    return text;
}

} // namespace RecordDamage
