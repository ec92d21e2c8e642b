#pragma once

// Applying the effects chain the user took in the chain chooser.
namespace FX_Module {

// The chain being edited has changes not yet stored on the keyboard.
inline bool FXCHANGED = false;

// The chain becomes the current chain (Declaration_Module::Cur_FXChain) and,
// while the chain chooser is open, its current object; then it goes into the
// slot the chooser was opened for, through that slot's parameter control, so
// it is stored, sent and redrawn like any edit: kind 34 the master's audio
// input chain (master entry 89), 501 the Aux 1 chain of the program on the
// channel (program common entry 96), 502 its Aux 2 chain (108), 503 its
// insert chain (84), 504 the insert chain of that program's layer (layer
// entry 277), 601 and 602 the multi's AUX 1 and AUX 2 override chains
// (entries 3162 and 3164), 701 and 702 the master's (3162 and 3164). Any
// other kind only sets the current chain. True when the slot's control took
// the chain; false when the kind names no slot, the slot's table has no such
// entry, or the chain lies outside the entry's range.
bool SelectChain(int kind, int channel, int layer, int chain);

} // namespace FX_Module
