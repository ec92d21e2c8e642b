#pragma once

// The program-common change: how one edited program-common value reaches the
// open views, the channel's edited program and the keyboard.
namespace ProgComm_Module {

// Refreshes the open editor window of the channel's mode (the program common
// window of a standard program, the organ window of an organ-mode one) for
// the ids it shows specially, and the channel's strip on the open mixer;
// stores the value among the edited program's common values and, unless
// Declaration_Module::GONOT is set, sends it as a program parameter message.
// A value without a message address has the channel's whole common block
// sent 300 ms later instead, in either mode, with every value stored until
// then. A send-type change (176, 177) also clears the edited program's
// matching send level (86, 87), as the value store's; Globals (100) sets the
// program's GlobalsON while its mode's window is open. A channel outside
// 0..15 or an id outside 0..402 changes nothing.
void COM_Parameter(int channel, int id, int value);

} // namespace ProgComm_Module
