#pragma once

#include <QByteArray>

#include <functional>

// The developer windows the transfer side reaches while they are open.
namespace Debug_Module {

// True from the object window's opening to its closing.
inline bool DebugOb_Win = false;

} // namespace Debug_Module

namespace DebugIO {

// The object window's SetOB: keeps the buffer as its received object and
// shows it from the first position on. Installed by the window while open.
inline std::function<void(const QByteArray& object, int firstPosition)> SetOB;

} // namespace DebugIO
