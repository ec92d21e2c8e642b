#pragma once

struct KitControl;

// Sends a placed control's value to the layer parameters it is bound to:
// each binding that may go out, in order, through its own PutValue of the
// layer parameter table on the current channel, which stores, sends and
// shows it (and drops a value outside the parameter's range).
void SendKitValue(const KitControl& control, int value);
