#pragma once

#include "app/ViewSlot.h"
#include "tools/TrafficLog.h"

#include <QString>

#include <functional>

// What the parameter-message log (DebNRPN; open flag
// Declaration_Module::DebNRPN_win, open from its first showing until it
// closes; no Edit-menu code of its own) is handed: each parameter message
// sent, with its whole address, while the log is open and the developer's
// switch Debug_Module::DEBUGNRPN_WIN is on. The log holds its hooks while it
// is open.
namespace ParameterLog {

struct Hooks {
    // One parameter message: channel, controllers 110 to 114, 118 and 119.
    std::function<void(const TrafficLog::ParameterRow&)> ShowMe;
};

inline ViewSlot<Hooks> Slot;

// The log's line of one message: the address fields in decimal and the two
// value bytes in upper-case hexadecimal; the channel is not shown.
QString LineText(const TrafficLog::ParameterRow& row);

} // namespace ParameterLog
