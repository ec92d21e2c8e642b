#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

// Where each numbered marker of one record tag (the tag followed by the
// record's number in four digits) stands in a text, found in one pass, so a
// search for a number costs no further pass over the text: a text with few
// records, or a huge one, is read as fast as a full bank.
class RecordMarkerIndex {
public:
    static constexpr int Digits = 4;

    RecordMarkerIndex(const QByteArray& text, const QByteArray& tag);
    // The same from the tag's positions in the text, ascending, found
    // beforehand (KindTagPositions): no further pass over the text.
    RecordMarkerIndex(const QByteArray& text, const std::vector<qsizetype>& tagPositions, qsizetype tagSize);
    // The first 0-based position at or after from of the tag followed by
    // number; -1 when there is none.
    qsizetype Find(int number, qsizetype from) const;
    // Every number some marker carries, ascending, each once.
    std::vector<int> Numbers() const;

private:
    // Takes the marker of the tag at a position; false when the text ends
    // before its digits do.
    bool Take(const QByteArray& text, qsizetype at, qsizetype tagSize);
    void Sort();

    std::vector<std::pair<int, qsizetype>> markers_; // (number, position), sorted
};
