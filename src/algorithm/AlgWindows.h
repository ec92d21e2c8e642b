#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>

#include <functional>

// The algorithm windows as the core reaches them. Each window installs its
// hooks in its slot while it exists; the receive engine and the bank file
// loader call only what is installed.
namespace AlgWindows {

// The algorithm bank window "AlgBank".
struct AlgBankHooks {
    // Redraws its algorithm grid from the object store.
    std::function<void()> RepaintBankGrid;
};
inline ViewSlot<AlgBankHooks> BankWindow;

// The algorithm write dialog "WriteAlg".
struct WriteAlgHooks {
    // Shows an algorithm, given as its packed record, as its picture.
    std::function<void(const QByteArray& packed)> SetAlg;
};
inline ViewSlot<WriteAlgHooks> WriteAlgDialog;

// Redraws the grids of the open algorithm windows: the store's algorithms
// have changed.
void RepaintGrids();

} // namespace AlgWindows
