#pragma once

#include <QString>

#include <array>

// What an effect parameter row (the aux-send rows of the master and multi
// effect pages) holds in common for all its positions: one range, one
// value-text rule and, per position, the percent scale flag. The drawn row
// derives from it; the value list of the row's pop-up reads it without any
// widget.
struct ParControlRowFormat {
    // Positions 0 to 16: a row has at most 17.
    static constexpr int Positions = 17;

    int Min = 0;
    int Max = 0;
    // Value-text rule: 0 plain, 1 dB, 2 dB or percent by position with "OFF"
    // at 0, 3 the multi send texts (see CaptionType).
    int ParamType = 0;
    // With ParamType 3: 69 the zone sends' percent texts, anything else the
    // channel sends' dB texts.
    int CaptionType = 0;
    // Per position: 1 puts the position on a 0 to 100 scale.
    std::array<int, Positions> dBt{};

    static bool IsPosition(int i) { return i >= 0 && i < Positions; }
    // The percent flag of a position; 0 for a position the row cannot have.
    int dBtAt(int i) const { return IsPosition(i) ? dBt[std::size_t(i)] : 0; }
    // The highest value a step may reach at a position: 100 on the percent
    // scale, Max otherwise.
    int StepTop(int i) const { return dBtAt(i) == 1 ? 100 : Max; }

    // The position under x with columns every pitch pixels: the first 8
    // pixels of each column are a gap (-1). Every x from 8 up is position 0
    // when the pitch is 0.
    static int FindIndex(int x, int pitch)
    {
        const int column = pitch != 0 ? x / pitch : 0;
        if (x - column * pitch <= 7)
            return -1;
        return column;
    }

    // The text the row shows for value v at position i; a null text for a
    // rule that shows none.
    QString ValueText(int i, int v) const;

    // The multi's send texts of rule 3, by value-text format (69 the zone
    // sends, 116 the channel sends): the multi family installs them; while
    // none is installed the rule shows no text.
    static inline QString (*SendText)(int format, int value) = nullptr;
};
