#pragma once

#include <QString>

// The parameter-message throughput test (the window TestWPX): each step
// gives "Out Gain" and "Out Pan" the next value of their cycles on all
// sixteen channels through the program-common table's controls, so every
// change is stored, shown and sent as a user's edit is, and counts the
// changes.
class ThroughputTest {
public:
    // Program-common entries "Out Gain" (-96 to 24) and "Out Pan" (-64 to 64).
    static constexpr int OutGain = 55;
    static constexpr int OutPan = 58;
    static constexpr int GainFirst = -96;
    static constexpr int GainLast = 24;
    // The pan cycle stays one short of either end of its range.
    static constexpr int PanFirst = -63;
    static constexpr int PanLast = 63;
    static constexpr int Channels = 16;
    // Two parameters on every channel.
    static constexpr int ChangesPerStep = 2 * Channels;

    // The value last given to "Out Gain" and to "Out Pan"; the changes made
    // since the last start; the tick count at the last start.
    int ValueQ = 0;
    int Count = 0;
    int valueP = 0;
    // Held as a double: the system's count would lose whole ticks in a float
    // once the computer has run for a few days.
    double TmS = 0;

    // A new count and a new clock; the values go on from where they are.
    void Start();
    void Step();

    QString CountText() const;
    // The time since the last start (since the first tick for a test never
    // started), in seconds.
    QString TimeText() const;

    // So many ticks as seconds, as " sec." ends them.
    static QString ElapsedText(double ticks);
};
