#pragma once

#include "app/ViewSlot.h"

#include <array>
#include <functional>

// What the widget-free code reaches of the algorithm window (AlgWin) while
// it exists; Declaration_Module::ALG_Win says whether it is open.
namespace AlgWinView {

struct Hooks {
    // A received algorithm: the input switches 0 to 3 take the input
    // counts, the output switches the output counts and input switch 4 the
    // output mode (entry 4 of inputs), all without raising their change;
    // then the display redraws the diagram and the window adjusts to it.
    std::function<void(const std::array<int, 5>& inputs, const std::array<int, 4>& outputs)> ShowAlg;
    // The stored algorithms changed: the window's algorithm grid repaints.
    std::function<void()> RepaintGrid;
    // The row selected in the window's algorithm grid (-1 for none).
    std::function<int()> GridRow;
};
inline ViewSlot<Hooks> Slot;

} // namespace AlgWinView
