#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The chord table of the on-screen piano and the computer keys: a played key
// sounds its root and the chosen kind's other notes.
class ChordClass {
public:
    ChordClass();

    // Shows the menu of the ten kinds at (x, y); returns the chosen kind, or
    // 999 when the menu closed without a choice.
    int PopMe(int x, int y);
    // A note-on (a note-off) for the root plus each offset, on the piano's
    // channel with the note velocity of the moment; a note outside 0..127
    // is left out.
    void PlayChord(int root) const;
    void EndChord(int root) const;
    // The notes a chord on root sounds: the root, then root plus each
    // offset, in the order they are sent (notes past 127 included).
    std::vector<int> Notes(int root) const;
    // The notes a key on root sounds now: the chosen chord on it, or, with
    // no chord chosen (ChordNo 0), the root alone.
    std::vector<int> Sounded(int root) const;
    static QString ChordName(int kind);
    void SetChord(int kind);

    // All kind names in menu order.
    static QStringList ChordNames();

    int ChordNo = 0;
    // Semitone offsets from the root; entry 0 is always 0.
    std::vector<int> NT;

private:
    void sendChord(int status, int root) const;
};
