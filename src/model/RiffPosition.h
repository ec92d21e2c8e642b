#pragma once

// A riff's start or stop: one count of ticks from the beginning of its song,
// shown and edited as bar, beat and fraction (the ticks inside the beat). A
// parameter message carries the count in two halves of 13 bits.
namespace RiffPosition {

inline constexpr int TicksPerBeat = 960;
inline constexpr int BeatsPerBar = 4;
inline constexpr int TicksPerBar = TicksPerBeat * BeatsPerBar;
inline constexpr int LastBar = 100;
inline constexpr int HalfSize = 8192;

// Bars and beats count from 1, the fraction from 0.
struct Parts {
    int bar = 1;
    int beat = 1;
    int fraction = 0;
    friend constexpr bool operator==(const Parts&, const Parts&) = default;
};

constexpr int Ticks(const Parts& p)
{
    return (p.bar - 1) * TicksPerBar + (p.beat - 1) * TicksPerBeat + p.fraction;
}

// Integer division truncates: a negative count gives the bar and beat of its
// magnitude's position and a fraction of the same sign.
constexpr Parts PartsOf(int ticks)
{
    return {ticks / TicksPerBar + 1, ticks % TicksPerBar / TicksPerBeat + 1, ticks % TicksPerBeat};
}

// The parts the editor lets a musician set: bar 1 to 100, beat 1 to 4,
// fraction 0 to 959.
constexpr int Bound(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
constexpr Parts InRange(const Parts& p)
{
    return {Bound(p.bar, 1, LastBar), Bound(p.beat, 1, BeatsPerBar), Bound(p.fraction, 0, TicksPerBeat - 1)};
}

// The two values a position travels as: high * 8192 + low.
constexpr int HighHalf(int ticks) { return ticks / HalfSize; }
constexpr int LowHalf(int ticks) { return ticks % HalfSize; }

} // namespace RiffPosition
