#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>

#include <array>
#include <functional>

// The algorithm windows as the core reaches them. Each window holds its hooks
// in its slot while it is open; the receive engine and the bank file loader
// call only what is installed.
namespace AlgWindows {

// The algorithm window "AlgWin" (open flag Declaration_Module::ALG_Win;
// Edit-menu code EditMenuCode::AlgorithmEditor).
struct AlgWinHooks {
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
inline ViewSlot<AlgWinHooks> EditWindow;

// The algorithm bank window "AlgBank" (AlgBankWindow; open flag
// Declaration_Module::ALGBank_Win; Edit-menu code
// EditMenuCode::AlgorithmEditor).
struct AlgBankHooks {
    // Redraws its algorithm grid from the object store.
    std::function<void()> RepaintBankGrid;
};
inline ViewSlot<AlgBankHooks> BankWindow;

// The algorithm write dialog "WriteAlg" (open flag
// Declaration_Module::WriteAlg_Win, open from its creation until it closes;
// no Edit-menu code of its own).
struct WriteAlgHooks {
    // Shows an algorithm, given as its packed record, as its picture.
    std::function<void(const QByteArray& packed)> SetAlg;
};
inline ViewSlot<WriteAlgHooks> WriteAlgDialog;

// Redraws the grids of the open algorithm windows: the store's algorithms
// have changed.
void RepaintGrids();

} // namespace AlgWindows
