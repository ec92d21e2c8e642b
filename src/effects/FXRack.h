#pragma once

#include <QString>

#include <functional>

// The rack units of the FX chain editor (FXWin, one unit per box 0 to 15)
// and of the FX box detail window (FXMore, one unit), as the stored chains
// reach them. Each window installs its hook while it exists; without one a
// call shows nothing.
namespace FXRack {

// FXWin.FXRack(box).Select_FX: shows the algorithm with that many parameter
// controls and that category in the box's rack unit.
inline std::function<void(int box, int algorithm, int parameterCount, const QString& category)> SelectChainFX;
// FXMore's "FXRack" control, Select_FX.
inline std::function<void(int algorithm, int parameterCount, const QString& category)> SelectMoreFX;

} // namespace FXRack
