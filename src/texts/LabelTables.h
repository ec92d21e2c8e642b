#pragma once

// The pieces the value-text functions are built from: exact lookups in word
// lists and piecewise number scales printed without binary fractions.
#include <QString>

#include <cmath>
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

// Tables keyed by ranges of ids or raw values (rows with .first and .last)
// are looked up by the first row that holds a key: a row that claims a key
// another row claims too would be hidden there. Checked where each table is
// defined.
template <class Rows>
constexpr bool claimsOverlap(const Rows& rows)
{
    for (auto a = std::begin(rows); a != std::end(rows); ++a)
        for (auto b = std::next(a); b != std::end(rows); ++b)
            if (a->first <= b->last && b->first <= a->last)
                return true;
    return false;
}

// No row of any of the tables claims a key another row of its table claims.
template <class... Tables>
constexpr bool eachKeyHasOneRow(const Tables&... tables)
{
    return (!claimsOverlap(tables) && ...);
}

// Whether any row claims the key: keys decided before a table is consulted
// must belong to no row of it.
template <class Rows>
constexpr bool claims(const Rows& rows, int key)
{
    for (const auto& row : rows)
        if (row.first <= key && key <= row.last)
            return true;
    return false;
}

inline qint64 segmentValue(const Segment& s, int raw) { return s.base + s.step * (qint64(raw) - s.origin); }

inline std::optional<qint64> scaleValue(std::span<const Segment> scale, int raw)
{
    for (const Segment& s : scale)
        if (raw >= s.first && raw <= s.last)
            return segmentValue(s, raw);
    return std::nullopt;
}

// Where the last piece of a scale ends, for scales that share their pieces
// and differ only there: at raw `last`, or nowhere, so that the last piece
// also takes every raw value no other piece holds, negatives included.
struct Reach {
    int last;
    bool open;
};
inline constexpr Reach Open{0, true};
inline constexpr Reach upTo(int last) { return {last, false}; }

inline std::optional<qint64> scaleValue(std::span<const Segment> scale, int raw, Reach reach)
{
    const Segment& end = scale.back();
    if (const auto value = scaleValue(scale.first(scale.size() - 1), raw))
        return value;
    if (reach.open || (raw >= end.first && raw <= reach.last))
        return segmentValue(end, raw);
    return std::nullopt;
}

inline qint64 magnitudeOf(qint64 value) { return value < 0 ? -value : value; }

// "-" for a negative value, nothing otherwise: a mask never writes a sign,
// so a text that shows one puts it in front itself.
inline QString signOf(qint64 value) { return value < 0 ? QStringLiteral("-") : QString(); }

// A value counted in 10^-decimals printed with a "0.0..0" mask: at least
// `integerDigits` integer digits (leading zeros added), exactly `decimals`
// decimals, never a sign.
inline QString masked(qint64 scaled, int decimals, int integerDigits = 1)
{
    const qint64 magnitude = magnitudeOf(scaled);
    qint64 divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    return QString::number(magnitude / divisor).rightJustified(integerDigits, QLatin1Char('0'))
        + QLatin1Char('.') + QString::number(magnitude % divisor).rightJustified(decimals, QLatin1Char('0'));
}

// A masked value followed by its unit; the empty text, unit and all, for no
// value.
inline QString maskedWithUnit(std::optional<qint64> scaled, int decimals, const char* unit)
{
    return scaled ? masked(*scaled, decimals) + QLatin1String(unit) : QString();
}

// A value counted in 10^-decimals in plain decimal notation: its sign, no
// trailing zeros, and no point when it is whole.
inline QString plainDecimal(qint64 scaled, int decimals)
{
    QString text = masked(scaled, decimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return signOf(scaled) + text;
}

// The equal-tempered frequency `semitones` above (below, when negative)
// 440 Hz, to the nearest whole hertz with a half going up.
inline qint64 noteHertz(int semitones)
{
    return qint64(std::floor(440.0 * std::pow(2.0, semitones / 12.0) + 0.5));
}

} // namespace NQ4_Labels_Module::LabelTables
