#pragma once

// The generator of the shipped effect algorithm catalogue: a handful of
// algorithms of our own whose parameters carry the display and unit types
// the value texts know, written as the six tables in the layouts a capture
// from a keyboard writes. The shipped resources are these bytes until a
// keyboard's tables are captured.
#include "model/FX_Alg_Class.h"

#include <QByteArray>

#include <initializer_list>
#include <utility>
#include <vector>

namespace FXCatalogueFixture {

// One 42-byte parameter entry: two index digits, the name blank-padded to
// 20, minimum (two's complement), maximum, display type and unit type high
// byte first, and 12 bytes the catalogue does not read.
inline QByteArray Entry(int index, const QByteArray& name, int min, int max, int display, int unit)
{
    QByteArray e = QByteArray::number(index).rightJustified(2, '0') + name.leftJustified(20, ' ', true);
    for (int v : {min & 0xFFFF, max & 0xFFFF, display, unit}) {
        e.append(char((v >> 8) & 0xFF));
        e.append(char(v & 0xFF));
    }
    return e + QByteArray(12, '\0');
}

// A record: "<FXP" and the number in at least three digits, the body, then
// ">FXP" and the same digits.
inline QByteArray Record(int algorithm, const QByteArray& body)
{
    const QByteArray digits = QByteArray::number(algorithm).rightJustified(3, '0');
    return "<FXP" + digits + body + ">FXP" + digits;
}

struct Parameter {
    const char* name;
    int min, max, display, unit;
};

struct Algorithm {
    int number;
    const char* name;
    const char* category;
    int reportedCount; // what the keyboard reports; -1: the number of parameters
    int offset;
    std::vector<Parameter> parameters;
};

// Numbers 0 to 1500 have entries in the name, category, count and
// preset-name tables; the offset table covers 0 to 1499.
constexpr int Entries = 1501;
constexpr int OffsetEntries = 1500;
// The offset table's first byte of every pair, which the catalogue ignores.
constexpr char UnusedOffsetByte = 0x7F;

inline const std::vector<Algorithm>& Algorithms()
{
    static const std::vector<Algorithm> algorithms{
        {7, "Velvet Hall", "Rvrb", -1, 2,
         {{"Wet/Dry", -100, 100, 0, 8},
          {"Out Gain", -79, 24, 0, 1},
          {"Hall Size", 8, 200, 13, 11},
          {"Pre Delay", 0, 250, 16, 5},
          {"Decay Time", -500, 500, 45, 10},
          {"HF Damping", 0, 100, 25, 2},
          {"Envelope", 0, 9, 54, 0},
          {"Late Level", -120, 24, 22, 1},
          {"Booth", 0, 15, 99, 0},
          {"Infinite Hold", 0, 46, 61, 0},
          {"Reverse Time", -225, 225, 96, 0},
          {"Bass Boost", -12, 12, 0, 3}}},
        {23, "Glass Chorus Hall", "CRvb", -1, 0,
         {{"Wet/Dry", -100, 100, 1, 8},
          {"Chorus Mix", 0, 100, 1, 7},
          {"Chorus Rate", -100, 100, 47, 2},
          {"Chorus Depth", -100, 100, 46, 7},
          {"Vib/Chorus", 0, 1, 48, 0},
          {"Spread", 0, 100, 9, 25},
          {"Offset", 0, 100, 10, 25},
          {"L/R Phase", 0, 64, 23, 9},
          {"Mod Phase", 0, 64, 24, 9},
          {"Room Size", 0, 80, 12, 11},
          {"Decay Time", -500, 500, 46, 10},
          {"Routing", 0, 1, 70, 0},
          {"HF Cut", -139, 139, 51, 19},
          {"Chorus Time", -100, 100, 21, 5},
          {"Chorus Taps", -100, 100, 21, 25},
          {"Sync", 0, 1, 6, 0},
          {"Input Gain", -79, 24, 1, 1}}},
        {150, "Stairwell Echo", "CDly", -1, 1,
         {{"Wet/Dry", -100, 100, 0, 8},
          {"Beat Delay", 0, 255, 90, 26},
          {"Beat Swing", -64, 64, 91, 26},
          {"Tempo", 0, 127, 27, 16},
          {"Tempo Time", 0, 500, 36, 16},
          {"Delay Left", 0, 500, 34, 5},
          {"Delay Right", 0, 500, 35, 5},
          {"Fine Delay", 0, 100, 14, 5},
          {"Feedback", -50, 50, 27, 7},
          {"Cross Feedback", -50, 50, 27, 8},
          {"Tap Spread", 0, 100, 34, 35},
          {"Tap Offset", 0, 100, 35, 25},
          {"Ping Pong", 0, 2, 50, 0},
          {"Smear", 0, 100, 28, 25},
          {"Mod Spread", 0, 100, 13, 25},
          {"Stereo Width", 0, 100, 27, 12},
          {"Mic Distance", 0, 100, 1, 12}}},
        {301, "Prism Wash A", "DW6a", -1, 3,
         {{"Pitch", -24, 24, 27, 3},
          {"Fine Pitch", -100, 100, 15, 3},
          {"Cents", -100, 100, 15, 4},
          {"Detune", -50, 50, 27, 4},
          {"Shift", -24, 24, 0, 3},
          {"Shift Cents", -100, 100, 0, 4},
          {"Semitones", -60, 60, 14, 3},
          {"Squeeze", -100, 100, 14, 14},
          {"Length", 0, 100, 14, 11},
          {"Distance", 0, 100, 11, 11},
          {"Freq Offset", -100, 100, 11, 2},
          {"Scale", -100, 100, 11, 19},
          {"Scale Fine", -100, 100, 12, 19},
          {"Pitch Sweep", -128, 127, 19, 0},
          {"Formant", 0, 127, 26, 4},
          {"Factor", 0, 100, 42, 19},
          {"Root Note", 0, 127, 43, 0},
          {"Multiply", 0, 400, 41, 19},
          {"Times", 1, 4, 52, 19},
          {"Anti Mode", -3, 10, 4, 0},
          {"Mix", 0, 100, 16, 0},
          {"Drive", -128, 20, 49, 0},
          {"Spread", 0, 200, 8, 7},
          {"Squash", -100, 100, 36, 14},
          {"Warp Time", -100, 100, 45, 5},
          {"Warp Rate", -100, 100, 45, 15},
          {"Warp Cents", -100, 100, 45, 4},
          {"Warp Depth", -100, 100, 45, 7},
          {"Balance", -100, 100, 15, 0}}},
        {302, "Prism Wash B", "DW6b", -1, 0,
         {{"Cutoff", -12, 127, 2, 2},
          {"Mid Width", -100, 100, 3, 0},
          {"Bandwidth", 0, 100, 25, 19},
          {"Ratio", 0, 100, 44, 0},
          {"Cent Spread", -100, 100, 46, 4},
          {"Glide Time", 0, 100, 46, 5},
          {"Mod Rate", -100, 100, 47, 19},
          {"Resonance", -100, 100, 51, 2},
          {"Voices", 0, 16, 0, 0},
          {"Voice Mult", 0, 16, 0, 19},
          {"Voice Offset", 0, 100, 0, 25},
          {"Voice Mix", 0, 100, 0, 7},
          {"Steps", 0, 16, 1, 0},
          {"Step Gain", -79, 24, 1, 1},
          {"Step Scale", 0, 100, 1, 19},
          {"Step Offset", 0, 100, 1, 25},
          {"Depth", -12, 12, 27, 1},
          {"Depth Offset", 0, 100, 27, 25},
          {"Ratio Fine", 0, 100, 55, 19},
          {"Rotor Speed", 0, 2, 118, 0}}},
        // The keyboard reports algorithm 600 with a count that does not
        // match its boxes.
        {600, "Tilt EQ", "EQ  ", 9, 0,
         {{"Low Gain", -48, 48, 22, 1},
          {"Low Freq", 0, 139, 51, 19},
          {"Mid Gain", -12, 12, 27, 1},
          {"High Gain", -79, 24, 79, 25},
          {"Band", 0, 2, 126, 0}}},
        {1000, "Quad Slap", "CDly", -1, 1,
         {{"Slap Time", -206, 206, 58, 5},
          {"Slap Spread", -206, 206, 59, 5},
          {"Fade Rate", 0, 186, 78, 15},
          {"Tempo", 0, 200, 53, 0},
          {"Slap Offset", -100, 100, 92, 10}}},
    };
    return algorithms;
}

// Preset names of our own by preset number.
inline const std::vector<std::pair<int, const char*>>& PresetNames()
{
    static const std::vector<std::pair<int, const char*>> names{
        {1, "Velvet Hall Small"}, {2, "Velvet Hall Large"},  {3, "Glass Chorus Hall"},
        {4, "Stairwell Echo"},    {5, "Stairwell Dotted"},   {6, "Prism Wash Wide"},
        {7, "Prism Wash Narrow"}, {8, "Tilt EQ Warm"},       {9, "Tilt EQ Bright"},
        {10, "Quad Slap Short"},  {11, "Quad Slap Long"},
    };
    return names;
}

inline QByteArray blankPadded(const char* text, int width) { return QByteArray(text).leftJustified(width, ' ', true); }

inline FXAlgTables Tables()
{
    FXAlgTables t;
    t.names = QByteArray(Entries * 20, ' ');
    t.categories = QByteArray(Entries * 4, ' ');
    t.paramNum = QByteArray(Entries, '\0');
    t.presetNames = QByteArray(Entries * 20, ' ');
    t.parOffset.reserve(OffsetEntries * 2);
    for (int n = 0; n < OffsetEntries; ++n)
        t.parOffset.append(UnusedOffsetByte).append('\0');
    for (const Algorithm& a : Algorithms()) {
        t.names.replace(a.number * 20, 20, blankPadded(a.name, 20));
        t.categories.replace(a.number * 4, 4, blankPadded(a.category, 4));
        const int count = a.reportedCount >= 0 ? a.reportedCount : int(a.parameters.size());
        t.paramNum[a.number] = char(count);
        t.parOffset[2 * a.number + 1] = char(a.offset);
        QByteArray body;
        for (std::size_t k = 0; k < a.parameters.size(); ++k) {
            const Parameter& p = a.parameters[k];
            body += Entry(int(k), p.name, p.min, p.max, p.display, p.unit);
        }
        t.parametersDat += Record(a.number, body);
    }
    for (const auto& [number, name] : PresetNames())
        t.presetNames.replace(number * 20, 20, blankPadded(name, 20));
    return t;
}

// The tables with the file names the catalogue's resources and a capture use.
inline std::vector<std::pair<const char*, QByteArray>> Files(const FXAlgTables& t)
{
    return {{"FXAlg_Names.bin", t.names},         {"FXAlg_ParametersDat.bin", t.parametersDat},
            {"FXAlg_ParamNum.bin", t.paramNum},   {"FXAlg_ParOffset.bin", t.parOffset},
            {"FXAlg_Categories.bin", t.categories}, {"FX_Preset_Names.bin", t.presetNames}};
}

} // namespace FXCatalogueFixture
