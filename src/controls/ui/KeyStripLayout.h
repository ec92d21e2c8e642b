#pragma once

// Column layout of the 128-note keyboard strip pictures (uOct127 / uOct127drk,
// 269 x 18). Each octave spans 25 columns; within an octave the twelve notes
// occupy the column ranges Left(k)..Right(k). The strip pictures are generated
// from this same table, so what the strip lights and what a click hits agree
// with what the picture shows.
namespace KeyStripLayout {

inline constexpr int kOctaveWidth = 25;

// First column of the note's key, counted from the strip's left edge.
constexpr int Left(int note)
{
    constexpr int kLeft[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
    return kOctaveWidth * (note / 12) + kLeft[note % 12];
}

// Last column of the note's key.
constexpr int Right(int note)
{
    constexpr int kRight[12] = {0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26};
    return kOctaveWidth * (note / 12) + kRight[note % 12];
}

// One past the last column of the note's key: the note covers
// Left(note) <= x < End(note).
constexpr int End(int note) { return Right(note) + 1; }

// Black keys are the sharps: C#, D#, F#, G#, A#.
constexpr bool IsBlack(int note)
{
    const int k = note % 12;
    return k == 1 || k == 3 || k == 6 || k == 8 || k == 10;
}

} // namespace KeyStripLayout
