#pragma once

#include <functional>

// The layer mixer's value rows as other windows reach them.
namespace LayMixRows {

// Gives the row's parameter selector the catalogue index again, so the row
// shows the values now held; installed by the layer mixer while it is open.
inline std::function<void(int row, int catalogueIndex)> PutValue;

} // namespace LayMixRows
