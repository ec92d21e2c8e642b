/*
 * Cuts numbered records and tagged sections out of a text in forward order. Either constructor
 * fills one index of opening and one of closing markers; a read pairs a position from each and
 * keeps the closing one as the next start. A failed read changes nothing, so another number can be
 * tried at once.
 */
#include "files/RecordCursor.h"

#include "files/KindTagPositions.h"
#include "files/TaggedText.h"

#include <algorithm>

namespace {

constexpr int Digits = 4;
constexpr int HighestNumber = 9999;

} // namespace

RecordCursor::RecordCursor(const QByteArray& section, const QByteArray& recordOpen, const QByteArray& recordClose)
    : section_(section), markerLength_(recordOpen.size() + Digits), opens_(section, recordOpen),
      closes_(section, recordClose)
{
}

RecordCursor::RecordCursor(const QByteArray& section, const TaggedText::TagKind& kind, const KindTagPositions& tags)
    : section_(section), markerLength_(qsizetype(qstrlen(kind.recordOpen)) + Digits),
      opens_(section, tags.Of(kind.recordOpen), qsizetype(qstrlen(kind.recordOpen))),
      closes_(section, tags.Of(kind.recordClose), qsizetype(qstrlen(kind.recordClose)))
{
}

std::optional<QByteArray> RecordCursor::Next(int number)
{
    if (number < 0 || number > HighestNumber)
        return std::nullopt;
    const qsizetype open = opens_.Find(number, std::max<qsizetype>(position_, 1) - 1);
    // After a close at offset 200, position_ is 201: openings count from 200, closings from 215.
    const qsizetype close = closes_.Find(number, position_ + TaggedText::CloseSearchOffset);
    if (open < 0 || close < 0 || open >= close)
        return std::nullopt;
    const qsizetype length = close - open - markerLength_;
    // Negative when the closing marker begins inside the opening one.
    if (length < 0)
        return std::nullopt;
    position_ = close + 1;
    return section_.mid(open + markerLength_, length);
}

bool RecordCursor::Follows(int number) const
{
    return number >= 0 && number <= HighestNumber
        && opens_.Find(number, std::max<qsizetype>(position_, 1) - 1) >= 0;
}

QByteArray SectionCursor::Next(const QByteArray& open, const QByteArray& close)
{
    qsizetype found = 0;
    const QByteArray data = TaggedText::ExtractFrom(open, close, text_, position_, &found);
    // An empty section still sets found, so it moves the position although its data looks like a
    // miss.
    if (found > 0)
        position_ = found;
    return data;
}
