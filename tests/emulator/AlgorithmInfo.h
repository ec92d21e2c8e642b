#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <optional>

namespace rt9emu {

// The keyboard's effect algorithm tables as it answers effect preset
// requests (object type 12) from an edit-buffer source: part 0 the
// information of algorithm n, part 1 the definition of its parameter
// `index`, part 2 the name of effect preset n. A number, part or index the
// tables do not hold is refused.
class AlgorithmInfo {
public:
    static constexpr int Type = 12;
    enum Part : int { InformationPart = 0, ParameterPart = 1, PresetNamePart = 2 };
    static constexpr int NameLength = 20;
    static constexpr int InformationLength = 28;
    static constexpr int ParameterLength = 40;

    struct Parameter {
        QByteArray name;
        int minimum = 0;
        int maximum = 0;
        int displayType = 0;
        int unitType = 0;
    };
    struct Algorithm {
        QByteArray name;
        QByteArray category; // four characters
        int firstOffset = 0;
        int secondOffset = 0;
        QList<Parameter> parameters;
    };

    QMap<int, Algorithm> algorithms;
    QMap<int, QByteArray> presetNames;

    // A few algorithms and presets of the emulator's own, the last number
    // of the tables among them.
    static AlgorithmInfo small();

    // The unpacked block the keyboard sends; nothing when it has none.
    std::optional<QByteArray> block(int number, int part, int index) const;

    // Information: the name blank-padded to 20, a byte not used, the
    // parameter count, the two offsets and the category.
    static QByteArray information(const Algorithm& algorithm);
    // A parameter: the name blank-padded to 20, minimum (two's complement),
    // maximum, display and unit type as 16 bits high byte first, then 12
    // bytes of fields nobody reads here, zero.
    static QByteArray parameter(const Parameter& parameter);
};

} // namespace rt9emu
