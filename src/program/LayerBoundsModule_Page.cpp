// The layer page's panel slots and row tops.
#include "program/LayerBoundsModule.h"

namespace LayerBoundsModule {

namespace {

constexpr int Margin = 4;
constexpr int FirstTop = 113;
constexpr int Gap = 4;

void place(int slot, int left, int top, int width, int height)
{
    LC_L[std::size_t(slot)] = left;
    LC_T[std::size_t(slot)] = top;
    LC_W[std::size_t(slot)] = width;
    LC_H[std::size_t(slot)] = height;
}

// A half panel to the right of slot s, on its row.
void beside(int slot, int s, int height)
{
    place(slot, LC_W[std::size_t(s)] + 8, LC_T[std::size_t(s)], 1000 - LC_W[std::size_t(s)], height);
}

// A panel starting the row below slot s.
void below(int slot, int s, int width, int height)
{
    place(slot, Margin, LC_T[std::size_t(s)] + LC_H[std::size_t(s)] + Gap, width, height);
}

} // namespace

void MakeLayerBounds()
{
    constexpr int Full = 1004;
    constexpr int Half = 500;
    auto row = [](int r, int slot) { LC_Y[std::size_t(r)] = LC_T[std::size_t(slot)]; };
    place(0, Margin, FirstTop, Half, 206);
    beside(1, 0, 206);
    row(0, 0);
    below(2, 1, Half, 206);
    beside(3, 2, 206);
    row(1, 2);
    below(4, 3, Full, 206);
    row(2, 4);
    below(5, 4, Full, 370);
    row(3, 5);
    below(6, 5, Full, 206);
    row(4, 6);
    below(7, 6, Full, 206);
    row(5, 7);
    below(8, 7, Full, 130);
    row(6, 8);
    below(9, 8, Half, 130);
    beside(10, 9, 130);
    row(7, 10);
    below(11, 9, Full, 270);
    row(8, 11);
    below(12, 11, Full, 130);
    row(9, 12);
    below(13, 12, Full, 500);
    row(10, 13);
    below(15, 13, Full, 196);
    row(11, 15);
}

} // namespace LayerBoundsModule
