#pragma once

// The pieces the value-text functions are built from: exact lookups in word
// lists and piecewise number scales printed without binary fractions.
#include <QString>

#include <iterator>
#include <optional>
#include <span>

namespace NQ4_Labels_Module::LabelTables {

// The entry of a word list (anything with .value and .text) whose value
// matches exactly; null when none does.
template <class List>
auto findWord(const List& list, int value) -> decltype(&*std::begin(list))
{
    for (const auto& word : list) {
        if (word.value == value)
            return &word;
    }
    return nullptr;
}

// A word list entry whose text is plain ASCII.
struct Word {
    int value;
    const char* text;
};

// The text of the entry whose value matches exactly, or the empty text.
template <class List>
QString wordFor(const List& list, int value)
{
    const Word* word = findWord(list, value);
    return word ? QString::fromLatin1(word->text) : QString();
}

// One piece of a scale: raw values first..last have the value
// base + step * (raw - origin), counted in units of the scale's last printed
// decimal so that no binary fraction ever reaches the text. A single raw
// value with a value of its own is a piece with step 0.
struct Segment {
    int first;
    int last;
    qint64 base;
    qint64 step;
    int origin;
};

inline std::optional<qint64> scaleValue(std::span<const Segment> scale, int raw)
{
    for (const Segment& s : scale)
        if (raw >= s.first && raw <= s.last)
            return s.base + s.step * (qint64(raw) - s.origin);
    return std::nullopt;
}

// A value counted in 10^-decimals printed with a "0.0..0" mask: at least one
// integer digit, exactly `decimals` decimals, never a sign.
inline QString masked(qint64 scaled, int decimals)
{
    const qint64 magnitude = scaled < 0 ? -scaled : scaled;
    qint64 divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    return QString::number(magnitude / divisor) + QLatin1Char('.')
        + QString::number(magnitude % divisor).rightJustified(decimals, QLatin1Char('0'));
}

} // namespace NQ4_Labels_Module::LabelTables
