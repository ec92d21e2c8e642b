/*
 * Builds the blocks that answer effect preset requests from two tables keyed by number, one of
 * algorithms and one of preset names. A request enters through block(), which picks the table by
 * part and checks number and index before it reads anything; a failed check gives nullopt instead
 * of an empty block. The two tables are independent, so a number can have a preset name and no
 * algorithm. Names share one padding helper, which keeps the fields behind them at fixed offsets.
 */
#include "emulator/AlgorithmInfo.h"

namespace rt9emu {

namespace {

// leftJustified pads but does not shorten, so the cut has to come first: the 21 characters of "Emu
// Delay Line Twenty" become "Emu Delay Line Twent".
QByteArray padded(const QByteArray& text) { return text.left(AlgorithmInfo::NameLength).leftJustified(AlgorithmInfo::NameLength, ' '); }

// Negative values come out as two's complement: -500 gives fe 0c. Bits above the low 16 are
// dropped.
void append16(QByteArray& out, int value)
{
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}

// Fills the block up to ParameterLength: 20 + 4 * 2 + 12 = 40.
constexpr int UnreadFields = 12;

} // namespace

AlgorithmInfo AlgorithmInfo::small()
{
    AlgorithmInfo info;
    info.algorithms[1] = {"Emu Plate", "Rvrb", 0, 2,
                          {{"Wet/Dry", -100, 100, 0, 8}, {"Plate Size", 8, 200, 13, 11}, {"Decay", -500, 500, 45, 10}}};
    info.algorithms[4] = {"Emu Chorus", "Chor", 1, 4, {{"Rate", 0, 127, 47, 2}, {"Depth", -100, 100, 46, 7}}};
    info.algorithms[130] = {"Emu Delay Line Twenty", "Dly ", 3, 0, {}};
    info.algorithms[1500] = {"Emu Last", "EQ  ", 0, 1, {{"Gain", -79, 24, 0, 1}}};
    info.presetNames[1] = "Emu Preset One";
    info.presetNames[200] = "Emu Preset 200";
    info.presetNames[1500] = "Emu Preset Last";
    return info;
}

std::optional<QByteArray> AlgorithmInfo::block(int number, int part, int index) const
{
    switch (part) {
    case InformationPart:
        // On a const map, operator[] gives a default value for an absent key, so without
        // contains() an unknown number would be answered with a blank block.
        if (index != 0 || !algorithms.contains(number))
            return std::nullopt;
        return information(algorithms[number]);
    case ParameterPart:
        if (!algorithms.contains(number) || index < 0 || index >= algorithms[number].parameters.size())
            return std::nullopt;
        return parameter(algorithms[number].parameters[index]);
    case PresetNamePart:
        if (index != 0 || !presetNames.contains(number))
            return std::nullopt;
        return padded(presetNames[number]);
    default:
        return std::nullopt;
    }
}

QByteArray AlgorithmInfo::information(const Algorithm& algorithm)
{
    QByteArray out = padded(algorithm.name);
    out.append(char(0));
    out.append(char(algorithm.parameters.size()));
    out.append(char(algorithm.firstOffset));
    out.append(char(algorithm.secondOffset));
    out.append(algorithm.category.left(4).leftJustified(4, ' '));
    return out;
}

QByteArray AlgorithmInfo::parameter(const Parameter& p)
{
    QByteArray out = padded(p.name);
    for (int value : {p.minimum, p.maximum, p.displayType, p.unitType})
        append16(out, value);
    out.append(QByteArray(UnreadFields, '\0'));
    return out;
}

} // namespace rt9emu
