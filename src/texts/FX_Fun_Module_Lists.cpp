#include "texts/FX_Fun_Module.h"

#include "texts/LabelTables.h"

#include <span>

namespace FX_Fun_Module {

using NQ4_Labels_Module::LabelTables::Word;
using NQ4_Labels_Module::LabelTables::wordFor;

namespace {

// A run of consecutive room types under one word, each numbered within the
// run from 1; a single entry may stand without a number.
struct RoomGroup {
    const char* word;
    int members;
    bool numbered = true;
};

constexpr RoomGroup BoothGateRooms[] = {
    {"Booth ", 3}, {"Gate ", 2}, {"Room ", 3}, {"Chamber ", 1, false},
    {"Plate ", 2}, {"Hall ", 3}, {"Large ", 2}, {"Delay", 1, false},
};
constexpr RoomGroup BoothLargeRooms[] = {
    {"Booth ", 3}, {"Room ", 3}, {"Chamber ", 3}, {"Plate ", 2}, {"Hall ", 4}, {"Large ", 4},
};
constexpr RoomGroup RoomDelayRooms[] = {
    {"Booth ", 5}, {"Room ", 4}, {"Plate ", 3}, {"Hall ", 4}, {"Delay", 1, false},
};
constexpr RoomGroup RoomDelay2Rooms[] = {
    {"Booth ", 3}, {"Room ", 3}, {"Chamber ", 2}, {"Plate ", 1},
    {"Hall ", 5}, {"Large ", 2}, {"Delay", 1, false},
};

QString roomType(std::span<const RoomGroup> groups, int value)
{
    if (value < 0)
        return QString();
    int first = 0;
    for (const RoomGroup& g : groups) {
        if (value < first + g.members) {
            const QString word = QString::fromLatin1(g.word);
            return g.numbered ? word + QString::number(value - first + 1) : word;
        }
        first += g.members;
    }
    return QString();
}

constexpr const char* EnvelopeFamilies[] = {"FWD", "SYM", "REV"};

constexpr Word DelaySelections[] = {{0, "OFF"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}};

// Delay time in 24ths of a beat: each piece starts at a whole beat and
// counts `step` 24ths per raw unit.
struct BeatPiece {
    int first;
    int last;
    int beat;
    int step;
};
constexpr BeatPiece BeatPieces[] = {
    {0, 119, 0, 1},
    {120, 167, 5, 2},
    {168, 227, 9, 4},
    {228, 254, 19, 12},
};

static_assert(NQ4_Labels_Module::LabelTables::eachKeyHasOneRow(BeatPieces), "each delay value has one piece");

} // namespace

QString FXF_BoothGate(int value) { return roomType(BoothGateRooms, value); }
QString FXF_BoothLarge(int value) { return roomType(BoothLargeRooms, value); }
QString FXF_RoomDelay(int value) { return roomType(RoomDelayRooms, value); }
QString FXF_RoomDelay2(int value) { return roomType(RoomDelay2Rooms, value); }

QString FXF_RevEnv(int value)
{
    if (value < 0 || value > 26)
        return QString();
    return QStringLiteral("%1 R%2S%3")
        .arg(QLatin1String(EnvelopeFamilies[value / 9]))
        .arg(1 + (value % 9) / 3)
        .arg(1 + value % 3);
}

QString FXF_DlySel(int value) { return wordFor(DelaySelections, value); }

QString FXF_DlyTime(int value)
{
    for (const BeatPiece& p : BeatPieces) {
        if (value < p.first || value > p.last)
            continue;
        const int perBeat = 24 / p.step;
        const int beats = p.beat + (value - p.first) / perBeat;
        const int fraction = p.step * ((value - p.first) % perBeat);
        if (fraction == 0)
            return QString::number(beats) + QStringLiteral(" bts");
        const QString twentyFourths = QString::number(fraction) + QStringLiteral("/24 bts");
        return beats == 0 ? twentyFourths : QString::number(beats) + QLatin1Char(' ') + twentyFourths;
    }
    return QString();
}

} // namespace FX_Fun_Module
