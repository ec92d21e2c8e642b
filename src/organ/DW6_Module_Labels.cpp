/*
 * Turns organ parameter values into display texts. Let_DW6_Label uses the format number as an
 * index into Formats, whose entries are small functions that look up a word, add a unit or compute
 * a figure. Nothing here keeps state, so the same format and value give the same text.
 */
#include "organ/DW6_Module.h"

#include "texts/NQ4_Labels_Scales.h"

#include <cmath>
#include <cstdlib>
#include <span>

namespace DW6_Module {

namespace {

using Text = QString (*)(int);

// The size is cast to int so that a negative value compares as negative and is refused, instead of
// turning into a huge unsigned index.
QString wordOf(std::span<const char* const> words, int value)
{
    return value >= 0 && value < int(words.size()) ? QString::fromLatin1(words[std::size_t(value)]) : QString();
}

// The unit text brings its own leading space, as in " dB".
QString withUnit(int value, const char* unit) { return QString::number(value) + QString::fromLatin1(unit); }

// A signed decimal written as its magnitude with a minus sign in front.
QString signedDecimal(int sign, double magnitude, int decimals, const char* unit)
{
    // Only the sign of the first argument counts, and the magnitude is expected without one: -15
    // in format 16 passes sign -15 and magnitude 1.5 and reads "-1.5 dB". Zero gets no minus.
    return (sign < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude, 'f', decimals) +
           QString::fromLatin1(unit);
}

// In this and the following word lists the position is the stored value, so reordering the words
// would relabel existing programs.
constexpr const char* LeakModes[] = {"None", "Type A", "Type X", "Type Y", "Type Z", "Type R"};
constexpr const char* Speeds[] = {"Slow", "Fast"};
constexpr const char* LesliePedals[] = {"None", "Sustain", "Sostenuto", "Soft"};
constexpr const char* OrganMaps[] = {"Equal", "Dask's", "Vob's", "Orun's"};
constexpr const char* WheelVolumeMaps[] = {"Equal", "Bright", "Mellow", "Junky"};
constexpr const char* Volumes[] = {"Soft", "Loud"};
constexpr const char* Harmonics[] = {"Low", "High"};
constexpr const char* NoteModes[] = {"Normal", "Hard", "Perc Hard"};
constexpr const char* DrawbarModes[] = {"PRESET", "LIVE"};
constexpr const char* DrawbarSteps[] = {"1 - 127", "0 - 8"};

// Leakage: 1.51 half-decibels a step up from -96 dB, the fraction dropped;
// the top steps, which would read -1, read 0.
QString leakage(int value)
{
    // Truncation goes toward zero: 0 gives -96, 1 gives -95.245 and reads -95, and 124 gives -2.38
    // and reads -2. 125 gives -1.625, which truncates to -1 and is shown as 0, while 126 and 127
    // truncate to 0 by themselves.
    int level = int(std::trunc(value * 1.51 * 0.5 - 96));
    if (level == -1)
        level = 0;
    return withUnit(level, " dB");
}

// Half decibels from -96 dB up to 0 dB; nothing above.
QString halfDecibels(int value)
{
    // Counts half decibels relative to 192: value 0 reads "-96.0 dB", 191 reads "-0.5 dB", 192
    // reads "0 dB" and 193 gives the empty text. Dividing by 2.0 keeps the half that integer
    // division would drop.
    const int half = value - 192;
    if (half == 0)
        return QStringLiteral("0 dB");
    if (half > 0)
        return {};
    return signedDecimal(-1, -half / 2.0, 1, " dB");
}

// Six values in two groups of three, each numbered from 1: 0 to 2 read "Vib 1" to "Vib 3", and 3
// to 5 read "Chr 1" to "Chr 3".
QString vibratoChorus(int value)
{
    if (value >= 0 && value <= 2)
        return QStringLiteral("Vib ") + QString::number(value + 1);
    if (value >= 3 && value <= 5)
        return QStringLiteral("Chr ") + QString::number(value - 2);
    return {};
}

// Fills the table places of formats without a text, so that the formats after them keep their
// numbers.
QString none(int) { return {}; }

// The texts by format number.
constexpr Text Formats[] = {
    /* 0 */ [](int v) { return QString::number(v); },
    /* 1 */ [](int v) { return NQ4_Labels_Module::PEPEnvDBAdj(v); },
    /* 2 */ [](int v) { return DW6_25088_Frq(v); },
    /* 3 */ [](int v) { return withUnit(v * 2, " ST"); },
    /* 4 */ leakage,
    /* 5 */ [](int v) { return wordOf(LeakModes, v); },
    /* 6 */ [](int v) { return wordOf(Speeds, v); },
    /* 7 */ vibratoChorus,
    /* 8 */ [](int v) { return withUnit(v, " dB"); },
    /* 9 */ [](int v) { return wordOf(LesliePedals, v); },
    /* 10 */ [](int v) { return withUnit(v, " ST"); },
    /* 11 */ [](int v) { return wordOf(OrganMaps, v); },
    /* 12 */ [](int v) { return wordOf(WheelVolumeMaps, v); },
    /* 13 */ [](int v) { return wordOf(Volumes, v); },
    /* 14 */ [](int v) { return wordOf(Harmonics, v); },
    /* 15 */ [](int v) { return withUnit(v, " %"); },
    /* 16 */ [](int v) { return signedDecimal(v, std::abs(v) / 10.0, 1, " dB"); },
    /* 17 */ [](int v) { return DW6_01_510s(v); },
    // The harmonic sources name the drawbar they follow.
    /* 18 */ [](int v) { return v == 0 ? QStringLiteral(" None") : QStringLiteral(" DrawBar  ") + QString::number(v); },
    /* 19 */ none,
    /* 20 */ [](int v) { return QString::number((v + 1) * 5 / 1000.0, 'f', 3) + QStringLiteral(" s"); },
    /* 21 */ [](int v) { return wordOf(NoteModes, v); },
    /* 22 */ [](int v) { return wordOf(DrawbarModes, v); },
    /* 23 */ [](int v) { return wordOf(DrawbarSteps, v); },
    /* 24 */ halfDecibels,
    // The drawbars count down; their control writes the number itself.
    /* 25 */ none,
    /* 26 */ [](int v) { return v != 0 ? QStringLiteral("ON") : QStringLiteral("OFF"); },
};

} // namespace

// The upper bound comes from the table itself, so a format appended at its end is reachable
// without a change here. One inserted in the middle would shift the numbers of those after it.
QString Let_DW6_Label(int /*channel*/, int format, int value)
{
    return format >= 0 && format < int(std::size(Formats)) ? Formats[std::size_t(format)](value) : QString();
}

QString DW6_25088_Frq(int index)
{
    if (index < 0 || index > 127)
        return QStringLiteral("0 Hz");
    // Twelve steps double the frequency: index 57 gives 440 Hz, 69 gives 880 Hz, 0 gives about
    // 16.35 and reads "16 Hz", and 127 reads "25088 Hz".
    return withUnit(int(std::lround(440.0 * std::pow(2.0, (index - 57) / 12.0))), " Hz");
}

QString DW6_01_510s(int value)
{
    // Worked out in whole hundredths of a second: 0 gives 1, 1 and 2 both give 2, 3 gives 4, and
    // 255 gives 508, shown as "5.08 s". The first two values need their own rule because (value -
    // 1) * 2 would make them -2 and 0.
    const int hundredths = value == 0 || value == 1 ? value + 1 : (value - 1) * 2;
    return QString::number(hundredths / 100.0, 'f', 2) + QStringLiteral(" s");
}

} // namespace DW6_Module
