#pragma once

#include <functional>
#include <vector>

// One row of effect parameter entries (the aux rows of the master and multi
// effect pages): one range and one value format for every entry of the row.
class ParControlRow {
public:
    int Min = 0;
    int Max = 0;
    // Value format of the row: 0 plain, 1 dB, 2 dB or percent by entry with
    // "OFF" at 0, 3 dB with "PRG" at -1.
    int ParamType = 0;
    // By entry: not 0 when the entry's values are percentages.
    std::vector<int> dBt;

    // Raised with (entry index, value) for a value inside Min..Max.
    std::function<void(int index, int value)> ValueChanged;

    void PutValue(int index, int value)
    {
        if (value < Min || value > Max)
            return;
        if (ValueChanged)
            ValueChanged(index, value);
    }
};
