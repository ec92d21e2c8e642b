#pragma once

#include <array>
#include <cstdint>

// The geometry of the drawn piano keyboard `GrandPiano_Class`, with no widget
// in it: where each key index lies, which key a pointer position hits, and how
// many keys a width holds. The canvas draws its keys and answers the mouse
// from this one table, so what the user sees is what the pointer plays. Key
// indices count from the leftmost C of the drawing; the owner adds its own
// transpose to make a note number.
namespace PianoKeyboard {

// The key indices the canvas plays, draws and reports.
inline constexpr int Keys = 128;
// Octaves of 126 pixels (seven white keys 18 apart), twelve key indices each.
inline constexpr int OctaveWidth = 126;
inline constexpr int KeysPerOctave = 12;
inline constexpr int WhiteWidth = 18;
inline constexpr int BlackWidth = 11;
// Rows 0 to 95 hold the keys; black keys reach down to row 62.
inline constexpr int KeyRows = 96;
inline constexpr int BlackRows = 63;
// The status line under the keys: erased from row 97 for 12 rows, its text on
// a baseline at row 105, 10 pixels in, in orange at text size 10.
inline constexpr int StatusTop = 97;
inline constexpr int StatusRows = 12;
inline constexpr int StatusBaseline = 105;
inline constexpr int StatusLeft = 10;
inline constexpr int StatusTextSize = 10;
inline constexpr std::uint32_t StatusColour = 0xFF9D3C;
// The height the piano window gives the canvas.
inline constexpr int Height = 108;

// The left edge of each pitch class (0 = C to 11 = B) within its octave.
inline constexpr std::array<int, KeysPerOctave> LeftInOctave{0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};

constexpr bool IsBlack(int pitchClass)
{
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

// `kIndex` and `kLeft` of a key index 0 or more.
constexpr int PitchClass(int key) { return key % KeysPerOctave; }
constexpr int KeyLeft(int key) { return OctaveWidth * (key / KeysPerOctave) + LeftInOctave[PitchClass(key)]; }

// `PianoZone`: the key index at (x, y), or -1. Black keys win in their rows;
// the C-sharp zone starts one column left of its picture. The white zones tile
// each octave and set no lower bound on y, so the result may pass 127 to the
// right of the last key: the caller checks the range.
constexpr int PianoZone(int x, int y)
{
    const int octave = x / OctaveWidth;
    const int xo = x - OctaveWidth * octave;
    const int base = KeysPerOctave * octave;
    int result = -1;
    if (y < BlackRows) {
        for (int p = 1; p < KeysPerOctave; ++p) {
            if (!IsBlack(p))
                continue;
            const int from = LeftInOctave[p] - (p == 1 ? 1 : 0);
            if (xo >= from && xo < LeftInOctave[p] + BlackWidth)
                result = base + p;
        }
    }
    if (result <= 0) {
        for (int p = 0; p < KeysPerOctave; ++p)
            if (!IsBlack(p) && xo >= LeftInOctave[p] && xo < LeftInOctave[p] + WhiteWidth)
                result = base + p;
    }
    return result;
}

// Whether (x, y) lies on the keys of a canvas of that width: presses and drags
// elsewhere (the status line included) play nothing.
constexpr bool OnKeys(int x, int y, int width) { return x >= 0 && x <= width - 1 && y >= 0 && y <= KeyRows - 1; }

// How many key indices, from 0, a canvas of that width draws: each key whose
// left edge lies inside it, the last one possibly cut off.
constexpr int KeysDrawn(int width)
{
    int count = 0;
    while (count < Keys && KeyLeft(count) < width)
        ++count;
    return count;
}

} // namespace PianoKeyboard
