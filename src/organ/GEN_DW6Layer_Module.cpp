/*
 * Converts organ block bytes to row values and back, and supplies the labels, limits and group
 * ranges that breeding and the exclusion grid work from. LoadDW6Labels has to run before any
 * breeding, because a row without a label is skipped. GEN_DW6Layer then decodes each parent into
 * DW6_PValue, and GEN_UpdateDW6 stores each bred value in the program's block or in DW6_GenName.
 * The codec goes by EncodingOf, not by the encoding column of Grid, so a change to one has to be
 * made in the other.
 */
#include "organ/GEN_DW6Layer_Module.h"

#include "model/NQ4ProgClass.h"

namespace GEN_DW6Layer_Module {

namespace {

constexpr Encoding S = Encoding::Signed;
constexpr Encoding U = Encoding::Unsigned;

// Row 55 and the name characters are bred but have no line: no exclusion
// reaches them.
constexpr int SoftSlowPercLevel = 55;
// The printable ASCII range: a randomly drawn or clamped name character stays within it.
constexpr int NameMin = 32;
constexpr int NameMax = 126;

bool between(int value, int first, int last) { return value >= first && value <= last; }

} // namespace

const std::array<GridLine, GridLines> Grid{{
    {85, "Upper XPose", -128, 127, S, NoGroup},
    {3, "Num of Tone Wheels", 24, 91, U, NoGroup},
    {13, "Organ Map", 0, 3, U, NoGroup},
    {23, "Wheel Volume Map", 0, 3, U, NoGroup},
    {25, "Upper Volume Adjust", -96, 25, S, DW6EQ},
    {28, "Low Shelf Gain", -120, 120, S, DW6EQ},
    {29, "Low Shelf Frequency", 0, 127, S, DW6EQ},
    {64, "High Mid 2 Width", -64, 64, S, DW6EQ},
    {30, "Para Mid 1 Shelf Gain", -120, 120, S, DW6EQ},
    {31, "Para Mid 1 Frequency", 0, 127, S, DW6EQ},
    {32, "Para Mid 1 Width", -64, 64, S, DW6EQ},
    {33, "Para Mid 2 Shelf Gain", -120, 120, S, DW6EQ},
    {34, "Para Mid 2 Frequency", 0, 127, S, DW6EQ},
    {35, "Para Mid 2 Width", -64, 64, S, DW6EQ},
    {37, "High Mid 2 Frequency", 0, 127, S, DW6EQ},
    {65, "High Mid 2 Width", -64, 64, S, DW6EQ},
    {36, "High Shelf Gain", -120, 120, S, DW6EQ},
    {43, "Percussion On/Off", 0, 1, U, Percussion},
    {46, "Percussion Volume", 0, 1, U, Percussion},
    {45, "Percussion Decay", 0, 1, U, Percussion},
    {44, "Percussion Harmonic", 0, 1, U, Percussion},
    {51, "Vel Attack", 0, 100, U, Percussion},
    {48, "Low Harmonic", 1, 9, U, Percussion},
    {49, "High Harmonic", 1, 9, U, Percussion},
    {47, "Steel Bar", 0, 9, U, Percussion},
    {52, "Loud+Fast Perc level", 0, 240, U, Percussion},
    {53, "Loud+Slow Perc Level", 0, 240, U, Percussion},
    {54, "Soft+Fast Perc Level", 0, 240, U, Percussion},
    {56, "Loud+Fast Decay Time", 0, 255, U, Percussion},
    {57, "Loud+Slow Decay Time", 0, 255, U, Percussion},
    {58, "Soft+Fast Decay Time", 0, 255, U, Percussion},
    {59, "Soft+Slow Decay Time", 0, 255, U, Percussion},
    {60, "Loud+Fast Org Level", -120, 120, S, Percussion},
    {61, "Loud+Slow Org Level", -120, 120, S, Percussion},
    {62, "Soft+Fast Org Level", -120, 120, S, Percussion},
    {63, "Soft+Slow Org Level", -120, 120, S, Percussion},
    {9, "Key Click On/Off", 0, 1, Encoding::Switch, KeyClick},
    {41, "Key Click Volume", 0, 192, U, KeyClick},
    {42, "Key Click Decay", 0, 255, U, KeyClick},
    {50, "Key Click Vel Track", 0, 100, U, KeyClick},
    {83, "Key Random", 0, 100, U, KeyClick},
    {66, "Retrig Threshold", 0, 192, U, KeyClick},
    {40, "Key Click Pitch", 1, 120, U, KeyClick},
    {81, "Key Note Attack", 0, 2, U, KeyClick},
    {82, "Key Note Release", 0, 1, U, KeyClick},
    {5, "PreAmp Response", 0, 1, Encoding::InvertedSwitch, Miscellaneous},
    {67, "Leak Mode", 0, 5, U, Miscellaneous},
    {12, "Leakage", 0, 192, U, Miscellaneous},
    {68, "Speed Control", 0, 1, U, Miscellaneous},
    {69, "Vib Chor Control", 0, 1, U, Miscellaneous},
    {70, "Vib Chor Select", 0, 5, U, Miscellaneous},
    {87, "Leslie Pedal", 0, 3, S, Miscellaneous},
    {24, "Volume Adj", -96, 96, S, Miscellaneous},
    {7, "Drawbars Mode", 0, 1, Encoding::Switch, Drawbars},
    {8, "Drawbars Steps", 0, 1, Encoding::Switch, Drawbars},
    {72, "Drawbar 1", 0, 127, U, Drawbars},
    {73, "Drawbar 2", 0, 127, U, Drawbars},
    {74, "Drawbar 3", 0, 127, U, Drawbars},
    {75, "Drawbar 4", 0, 127, U, Drawbars},
    {76, "Drawbar 5", 0, 127, U, Drawbars},
    {77, "Drawbar 6", 0, 127, U, Drawbars},
    {78, "Drawbar 7", 0, 127, U, Drawbars},
    {79, "Drawbar 8", 0, 127, U, Drawbars},
    {80, "Drawbar 9", 0, 127, U, Drawbars},
}};

LineRange GroupLines(int button)
{
    switch (button) {
    case SelectAll: return {0, GridLines - 1};
    case Drawbars: return {53, 63};
    case DW6EQ: return {4, 16};
    case Percussion: return {17, 35};
    case KeyClick: return {36, 44};
    case Miscellaneous: return {45, 52};
    default: return {0, -1};
    }
}

void LoadDW6Labels()
{
    if (LoadDW6Labels_OK)
        return;
    LoadDW6Labels_OK = true;
    for (const GridLine& line : Grid) {
        DW6_Label[std::size_t(line.row)] = QString::fromLatin1(line.label);
        DW6_Min[std::size_t(line.row)] = line.min;
        DW6_Max[std::size_t(line.row)] = line.max;
    }
    DW6_Label[SoftSlowPercLevel] = QStringLiteral("Soft+Slow Perc Level");
    DW6_Min[SoftSlowPercLevel] = 0;
    DW6_Max[SoftSlowPercLevel] = 240;
    for (int i = 0; i < NameLength; ++i) {
        // The breeding tests a label only for being empty, so this text serves to mark the row as
        // bred.
        DW6_Label[std::size_t(FirstNameRow + i)] = QStringLiteral("n");
        DW6_Min[std::size_t(FirstNameRow + i)] = NameMin;
        DW6_Max[std::size_t(FirstNameRow + i)] = NameMax;
    }
}

// Rows that match no case, such as 4, 71 or 88 to 179, give None: they are neither decoded nor
// written, so a child keeps the byte its block started with.
Encoding EncodingOf(int row)
{
    if (row == 24 || row == 25 || between(row, 28, 37) || between(row, 60, 65) || row == 85 || row == 87)
        return Encoding::Signed;
    if (row == 3 || row == 12 || row == 13 || row == 23 || between(row, 40, 59) || between(row, 66, 70)
        || between(row, 72, 83))
        return Encoding::Unsigned;
    if (between(row, 7, 9))
        return Encoding::Switch;
    if (row == 5)
        return Encoding::InvertedSwitch;
    if (between(row, FirstNameRow, FirstNameRow + NameLength - 1))
        return Encoding::NameCharacter;
    return Encoding::None;
}

// The range test comes first because it guards the array index.
bool Bred(int row) { return between(row, 0, LastRow) && !DW6_Label[std::size_t(row)].isEmpty(); }

// Expects a byte from 0 to 255. A signed row reads it as two's complement: 127 stays 127, 200
// becomes -56.
int DecodeByte(int row, int byte)
{
    switch (EncodingOf(row)) {
    case Encoding::Signed: return byte < 128 ? byte : byte - 256;
    case Encoding::Unsigned: return byte;
    // Row 9 reads as rows 7 and 8 do: a byte the editor never writes there
    // is "off", not whatever another program held.
    case Encoding::Switch: return byte == 255 ? 1 : 0;
    case Encoding::InvertedSwitch: return byte == 255 ? 0 : 1;
    default: return 0;
    }
}

// Undoes DecodeByte: -56 on a signed row is stored as 200 again. The value is not range-checked
// here, so the caller clamps it first. A switch byte does not always survive the round trip: 3 on
// row 7 decodes to 0 and is written back as 0.
int EncodeValue(int row, int value)
{
    switch (EncodingOf(row)) {
    case Encoding::Signed: return value < 0 ? value + 256 : value;
    case Encoding::Unsigned: return value;
    case Encoding::Switch: return value == 1 ? 255 : 0;
    case Encoding::InvertedSwitch: return value == 0 ? 255 : 0;
    default: return 0;
    }
}

void GEN_DW6Layer(int slot, const QByteArray& block)
{
    if (slot != 0 && slot != 1)
        return;
    std::array<int, RowCount>& values = DW6_PValue[std::size_t(slot)];
    // Stops before the name rows; DW6_Generator fills those from the parents' names in its own
    // copy of the values.
    for (int row = 0; row < FirstNameRow; ++row) {
        if (EncodingOf(row) == Encoding::None)
            continue;
        // The quint8 cast matters where char is signed: without it byte 200 would arrive as -56
        // and 255 as -1, which breaks the unsigned rows and the switch tests.
        values[std::size_t(row)] = row < block.size() ? DecodeByte(row, quint8(block[row])) : 0;
    }
}

void GEN_UpdateDW6(NQ4ProgClass& program, int row, int value)
{
    const Encoding encoding = EncodingOf(row);
    if (encoding == Encoding::NameCharacter) {
        const int at = row - FirstNameRow;
        // DW6_GenName must already have its full length, as DW6_Generator gives it for each child;
        // a character beyond the end is dropped.
        if (at < DW6_GenName.size())
            DW6_GenName[at] = char(value);
        return;
    }
    // A negative row has no encoding and leaves here too, so the index below is always within the
    // block.
    if (encoding == Encoding::None || row >= program.DAT_K.size())
        return;
    program.DAT_K[row] = char(EncodeValue(row, value));
}

} // namespace GEN_DW6Layer_Module
