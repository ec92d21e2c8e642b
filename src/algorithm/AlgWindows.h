#pragma once

#include <QByteArray>

#include <array>
#include <functional>

// What the algorithm windows show when an algorithm arrives from the
// keyboard. Each window installs its part while it exists; the receive
// engine calls a part only while the window's open flag says it is open.
namespace AlgWindows {

// The algorithm editor (AlgWin): repaints its algorithm grid "AlgGrid".
inline std::function<void()> RepaintAlgGrid;
// The algorithm bank window (AlgBank): repaints its algorithm grid "AlgGrid".
inline std::function<void()> RepaintBankGrid;
// The algorithm editor: sets its input buttons "INNO"(0 to 4) and output
// buttons "OUTNO"(0 to 3), then draws the diagram into its canvas "AlgC".
inline std::function<void(const std::array<int, 5>& inputs, const std::array<int, 4>& outputs)> ShowInOut;
// The write-algorithm dialog (WriteAlg.SetAlg): the packed algorithm record
// to store, shown as a small diagram.
inline std::function<void(const QByteArray& record)> WriteAlgSetAlg;

} // namespace AlgWindows
