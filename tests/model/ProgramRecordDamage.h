#pragma once

// A program record of a file's text damaged as a disk, a copy or a hand edit
// damages it, its tags kept: the image cut short before its inner closing
// tag, or its layer count byte (image byte 60) changed. The text is returned
// as it was when it holds no record of that number.

#include "support/RecordDamage.h"

#include <QByteArray>

#include <utility>

namespace ProgramRecordDamage {

inline constexpr int ProgramType = 138;

inline QByteArray cutImage(QByteArray text, int number, qsizetype bytes)
{
    return RecordDamage::cutImage(std::move(text), ProgramType, number, bytes);
}

inline QByteArray layerCount(QByteArray text, int number, int count)
{
    return RecordDamage::setByte(std::move(text), ProgramType, number, 60, count);
}

} // namespace ProgramRecordDamage
