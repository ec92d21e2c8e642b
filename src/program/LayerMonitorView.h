#pragma once

#include <QPoint>
#include <QRect>

#include <utility>

// The layout and the rule of the layer monitor ("WhatPlay"): 32 layer slots
// in two columns of 16 below the keyboard picture, each a framed bar that
// is lit while the last played note lies in that layer's key zone.
namespace LayerMonitorView {

inline constexpr int Width = 270;
inline constexpr int Height = 240;
inline constexpr int Slots = 32;
// The keyboard picture's top; the slots begin at y 45, clear of it.
inline constexpr int KeyboardTop = 7;
// The strip above the keyboard where the notes are ticked, and the tick.
inline constexpr int StripHeight = 6;
inline constexpr int TickWidth = 2;
inline constexpr int TickHeight = 5;

// The frame of slot i (layer i + 1): 100 x 8 from its origin.
constexpr QRect Frame(int slot)
{
    const int column = slot < 16 ? 30 : 160;
    return {column, 45 + 12 * (slot % 16), 100, 8};
}
// The bar inside the frame that shows whether the layer covers the note.
constexpr QRect Bar(int slot) { return Frame(slot).adjusted(3, 2, -3, -2); }
// Where the slot's number ("1." to "32.") stands: left end and baseline.
constexpr QPoint LabelAt(int slot) { return {Frame(slot).left() - 18, Frame(slot).top() + 8}; }

// A key zone (low, high) covers a note when the note lies between its ends,
// both ends included.
constexpr bool Covers(std::pair<int, int> zone, int note) { return zone.first <= note && note <= zone.second; }

} // namespace LayerMonitorView
