/*
 * Turns raw parameter values into display text in one of three ways: a lookup in a constant table
 * of value and word, a number with its unit appended, or a short branch where some values have a
 * meaning of their own. The functions share no state, so they can be called in any order. How they
 * treat an unexpected value differs: some give the empty text, some show the bare number, and the
 * two-way choices let every value but one fall into the second word.
 */
#include "texts/NQ4_Labels_Words.h"

#include "texts/LabelTables.h"

#include <array>
#include <cstddef>

namespace NQ4_Labels_Module {

namespace {

using LabelTables::Word;
using LabelTables::wordFor;

// The number followed by a literal unit text (its leading blank included).
QString numberWithUnit(qint64 value, const char* unit)
{
    return QString::number(value) + QLatin1String(unit);
}

constexpr std::array<Word, 2> AltMethods{{{0, "Switched"}, {1, "Continuous"}}};

constexpr std::array<Word, 4> PlayBackModes{{
    {0, "Normal"}, {1, "Reverse"}, {2, "BiDirect"}, {3, "Noise"}}};

constexpr std::array<Word, 8> VelocityZones{{
    {0, "ppp"}, {1, "pp"}, {2, "p"}, {3, "mp"}, {4, "mf"}, {5, "f"}, {6, "ff"}, {7, "fff"}}};

constexpr std::array<Word, 3> PitchBendModes{{{0, "All"}, {1, "OFF"}, {2, "Key"}}};

// The enable sense counts the other way round from the playback mode.
constexpr std::array<Word, 2> EnableSenses{{{0, "Reverse"}, {1, "Normal"}}};

constexpr std::array<Word, 4> OutPanModes{{
    {0, "Fixed"}, {1, "+MIDI"}, {2, "Auto"}, {3, "Reverse"}}};

constexpr std::array<Word, 10> PanTables{{
    {0, "0 None"}, {1, "1 DrmPan01"}, {2, "2"}, {3, "3"}, {4, "4 PnoPan40"},
    {5, "5 PnoPan25"}, {6, "6 PnoPan20"}, {7, "7 Perc Pan"}, {8, "8 GMPan01"},
    {9, "9 GMPan02"}}};

constexpr std::array<Word, 3> FXModes{{
    {0, "Use Program FX"}, {1, "Layer-Specific FX"}, {2, "Use Another Layer FX"}}};

// Layers are counted from 1 on screen and from 0 in the value.
QString layerNumber(int value) { return QStringLiteral("Layer ") + QString::number(qint64(value) + 1); }

} // namespace

QString PEP1Xpose(int value) { return numberWithUnit(value, " ST"); }

QString PEP1AltMethod(int value) { return wordFor(AltMethods, value); }

QString PEP1PlayBack(int value) { return wordFor(PlayBackModes, value); }

QString PEP2VelZone(int value) { return wordFor(VelocityZones, value); }

QString PEP2PBMode(int value) { return wordFor(PitchBendModes, value); }

QString PEP2S(int value) { return wordFor(EnableSenses, value); }

QString PEP2AltInput(int value)
{
    // The test for 127 has to come before the numbering, which would otherwise show "Layer 128". A
    // value of 0 gives "Layer 1".
    return value == 127 ? QStringLiteral("None") : layerNumber(value);
}

QString PEPPERCENT(int value) { return numberWithUnit(value, " %"); }

QString PEPLoopSeg(int value)
{
    // Values 1 to 3 start the loop on a forward segment, 4 to 6 on a
    // backward one; both are numbered 1 to 3.
    if (value == 0)
        return QStringLiteral("Off");
    if (value >= 1 && value <= 3)
        return QStringLiteral("Seg ") + QString::number(value) + QStringLiteral(" F");
    // Subtracting 3 brings the backward segments back to the numbers 1 to 3: 5 gives "Seg 2 B".
    if (value >= 4 && value <= 6)
        return QStringLiteral("Seg ") + QString::number(value - 3) + QStringLiteral(" B");
    // Reached by negative values and by those from 7 up.
    return QString();
}

QString PEPLoopX(int value)
{
    // Only 0 stands for an endless loop; 1 already shows as a count, "1 x".
    return value == 0 ? QStringLiteral("Inf") : numberWithUnit(value, " x");
}

QString PEPEnvMode(int value)
{
    return value == 0 ? QStringLiteral("User") : QStringLiteral("Natural");
}

QString PEPOutPanMode(int value) { return wordFor(OutPanModes, value); }

QString PEPDB(int value) { return numberWithUnit(value, " dB"); }

QString PEPLASRMODE(int value)
{
    if (value == 0)
        return QStringLiteral("Normal");
    if (value == 1)
        return QStringLiteral("Hold");
    // Every value other than 0 and 1 lands here, so an out-of-range one reads "Repeat" and not
    // blank.
    return QStringLiteral("Repeat");
}

QString PEPPANT(int value)
{
    // A table without a word still shows its number: 12 gives "12", where the plain lookups would
    // give the empty text.
    const QString word = wordFor(PanTables, value);
    return word.isEmpty() ? QString::number(value) : word;
}

QString PEPLFOPhase(int value)
{
    // The range is checked before the multiplication, so the largest result is 3 * 90, shown as
    // 270 degrees.
    if (value < 0 || value > 3)
        return QString();
    return QString::number(value * 90) + QStringLiteral(" \u00B0");
}

QString PEPDBFX(int value)
{
    // 96 is unity gain; 0 switches the send off.
    if (value == 0)
        return QStringLiteral("OFF");
    // Widening before the subtraction keeps even the lowest int from overflowing. A value of 90
    // gives "-6 dB" and 100 gives "4 dB".
    return numberWithUnit(qint64(value) - 96, " dB");
}

QString PEPFXMODE(int value) { return wordFor(FXModes, value); }

QString PEPUSEFX(int value) { return layerNumber(value); }

QString PEPPREPOST(int value)
{
    return value == 0 ? QStringLiteral("POST") : QStringLiteral("PRE");
}

QString PEPOFFON(int value) { return value == 0 ? QStringLiteral("OFF") : QStringLiteral("ON"); }

QString PEPDBPERCENT(int value) { return value == 0 ? QStringLiteral("dB") : QStringLiteral("%"); }

} // namespace NQ4_Labels_Module
