#pragma once

#include <algorithm>

// The key-zone editor's keyboard: 49 pixels per octave, eleven octave copies
// in a 526-pixel band. One table gives every key its place (the x a note is
// drawn at) and its column zone (the columns that turn back into the note
// when dragged); the octave pictures are generated from the same zones, so the
// keys the user sees are the keys the mouse hits.
namespace KeyZoneLayout {

inline constexpr int OctaveWidth = 49;
inline constexpr int OctaveHeight = 36;
inline constexpr int BandWidth = 526;
inline constexpr int Notes = 128;

// x of each key within its octave.
inline constexpr int Offset[12] = {3, 8, 11, 15, 19, 25, 28, 32, 35, 38, 42, 47};
// First column of each key's zone within the octave; a zone runs to the
// column before the next key's first column, the last one to column 48.
inline constexpr int ZoneFirst[12] = {0, 6, 10, 14, 17, 22, 27, 31, 34, 37, 41, 45};

constexpr bool IsBlack(int pitch)
{
    return pitch == 1 || pitch == 3 || pitch == 6 || pitch == 8 || pitch == 10;
}

// The pitch (0 for C to 11 for B) whose zone holds a column of the octave;
// any column is first brought into 0..48.
constexpr int PitchAtColumn(int column)
{
    column = ((column % OctaveWidth) + OctaveWidth) % OctaveWidth;
    int pitch = 0;
    while (pitch < 11 && column >= ZoneFirst[pitch + 1])
        ++pitch;
    return pitch;
}

// The columns [first, last] of a pitch's zone within the octave.
constexpr int ZoneLast(int pitch) { return pitch >= 11 ? OctaveWidth - 1 : ZoneFirst[pitch + 1] - 1; }

// The note's x on the keyboard band. The two ends are pulled in so the
// handles stay on the band: note 0 sits at 0, note 127 at 521. Notes outside
// the keyboard are taken as its nearest end.
constexpr int GetPos(int note)
{
    note = std::clamp(note, 0, Notes - 1);
    if (note == 0)
        return 0;
    if (note == Notes - 1)
        return 521;
    return Offset[note % 12] + OctaveWidth * (note / 12);
}

// The note under a band x (x less the left margin); left of the band is note
// 0, past note 127 is 127.
constexpr int NoteAtX(int a)
{
    a = std::max(a, 0);
    return std::min(PitchAtColumn(a) + 12 * (a / OctaveWidth), Notes - 1);
}

} // namespace KeyZoneLayout
