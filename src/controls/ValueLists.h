#pragma once

#include <QString>

#include <vector>

struct ParControlRowFormat;
class QvSVirPRGCont;

// The list of a value pop-up: row texts (Capt) and the value each row stands
// for (ValInx), in row order, with Count the index of the last row (-1 for a
// list without rows). A list holds at most MaxRows rows; rows past that are
// dropped rather than letting one huge range grow without bound.
class ValueList {
public:
    static constexpr int MaxRows = 70001;

    std::vector<QString> Capt;
    std::vector<int> ValInx;
    int Count = -1;
    // Lowest and highest value a builder walks.
    int MinX = 0;
    int MaxX = 0;
    int IndexX = 0;

    // Removes every row.
    void ClearRows();
    // Adds a row; false (and nothing added) when the list is full.
    bool AddRow(const QString& text, int value);
    // A value without a text is one the parameter does not have: no row.
    void AddRowIfText(const QString& text, int value)
    {
        if (!text.isEmpty())
            AddRow(text, value);
    }
    int Rows() const { return int(Capt.size()); }
    // One row per value MinX..MaxX that textOf gives a text, until the list
    // is full.
    template <class TextOf>
    void AddRange(TextOf textOf)
    {
        for (long long v = MinX; v <= MaxX; ++v) {
            const QString text = textOf(int(v));
            if (!text.isEmpty() && !AddRow(text, int(v)))
                return;
        }
    }

    // The row a typed text picks: blanks around it dropped, a leading "."
    // read as "0.", then the first row (0 to Count) that begins with it,
    // letter case ignored. -1 for an empty text or when no row matches.
    int MatchRow(const QString& typed) const;
    // The last row (0 to Count) that stands for value, -1 when none does.
    int LastRowOf(int value) const;
};

// Lists that more than one pop-up shows.
namespace ValueLists {

// Every stored program (numbers 1 to 2048) as its number, one blank and its
// name; the value is the program number.
bool MakePrgNo(ValueList& list);
// The values of entry index of an effect parameter row in the row's format.
// A missing row is a missing object: throws std::invalid_argument after
// IndexX was set and before any row is added.
bool MakeMAFX(ValueList& list, const ParControlRowFormat* row, int index);
// The values MinX..MaxX of an effect-chain common setting.
bool MakeFXC(ValueList& list);

} // namespace ValueLists
