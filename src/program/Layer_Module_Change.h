#pragma once

// The layer parameter change: how one edited layer value reaches the
// channel's edited program, the layer summary views and the keyboard.
namespace Layer_Module {

// Writes the value into the layer's values of the channel's edited program.
// An organ-mode program keeps layer 0's transpose (id 2) 40 higher than the
// control shows it and sends the value with the organ-mode addresses; nothing
// else happens for it. A standard program refreshes the layer strip, the
// layer mixer and the layer array rows open for the current channel, sends
// the layer parameter message (a parameter without a message address has the
// layer's algorithm asked for 100 ms later) and rebuilds the layer's record.
// Nothing is sent and the record is not rebuilt while
// Declaration_Module::GONOT is set. A channel outside 0..15, a layer outside
// 0..32 or an id outside 0..500 changes nothing.
void LAY_Parameter(int channel, int layer, int id, int value);

} // namespace Layer_Module
