#pragma once

// The program-common change: how one edited program-common value reaches the
// channel's edited program and the keyboard.
namespace ProgComm_Module {

// Stores the value among the edited program's common values and, unless
// Declaration_Module::GONOT is set, sends it as a program parameter message;
// a standard program's value without a message address has the whole common
// block sent 300 ms later instead. A send-type change (176, 177) also clears
// the edited program's matching send level (86, 87), as the value store's.
// A channel outside 0..15 or an id outside 0..402 changes nothing.
void COM_Parameter(int channel, int id, int value);

} // namespace ProgComm_Module
