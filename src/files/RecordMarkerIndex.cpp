/*
 * Turns a text into a sorted list of (number, position) pairs that answers lookups by binary
 * search. Both constructors pass tag positions through Take, which reads the digits, and then
 * sort; Find and Numbers rely on that order.
 */
#include "files/RecordMarkerIndex.h"

#include <algorithm>

RecordMarkerIndex::RecordMarkerIndex(const QByteArray& text, const QByteArray& tag)
{
    if (tag.isEmpty())
        return;
    qsizetype at = text.indexOf(tag);
    // Once the digits no longer fit before the end of the text, no later tag can have them either,
    // so the scan stops.
    while (at >= 0 && Take(text, at, tag.size()))
        at = text.indexOf(tag, at + 1);
    Sort();
}

RecordMarkerIndex::RecordMarkerIndex(const QByteArray& text, const std::vector<qsizetype>& tagPositions,
                                     qsizetype tagSize)
{
    if (tagSize <= 0)
        return;
    for (const qsizetype at : tagPositions) {
        if (!Take(text, at, tagSize))
            break;
    }
    Sort();
}

bool RecordMarkerIndex::Take(const QByteArray& text, qsizetype at, qsizetype tagSize)
{
    const qsizetype digits = at + tagSize;
    if (digits + Digits > text.size())
        return false;
    int number = 0;
    bool allDigits = true;
    for (qsizetype i = digits; i < digits + Digits && allDigits; ++i) {
        const char c = text[i];
        allDigits = c >= '0' && c <= '9';
        number = number * 10 + (c - '0');
    }
    // A tag with damaged digits is skipped, yet the scan goes on to the markers behind it.
    if (allDigits)
        markers_.emplace_back(number, at);
    return true;
}

void RecordMarkerIndex::Sort()
{
    // Found in text order, so each number's positions stay ascending.
    std::stable_sort(markers_.begin(), markers_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

qsizetype RecordMarkerIndex::Find(int number, qsizetype from) const
{
    // Pairs compare by number, then position: with (5,10), (5,90), (7,40), Find(5, 11) gives 90,
    // while Find(5, 91) lands on 7 and gives -1.
    const auto found = std::lower_bound(markers_.begin(), markers_.end(), std::pair<int, qsizetype>(number, from));
    return found != markers_.end() && found->first == number ? found->second : -1;
}

std::vector<int> RecordMarkerIndex::Numbers() const
{
    std::vector<int> numbers;
    for (const auto& [number, position] : markers_) {
        if (numbers.empty() || numbers.back() != number)
            numbers.push_back(number);
    }
    return numbers;
}
