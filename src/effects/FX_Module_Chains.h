#pragma once

// Applying the effects chain the user took in the chain chooser.
namespace FX_Module {

// The chain being edited has changes not yet stored on the keyboard.
inline bool FXCHANGED = false;

// The chain becomes the current chain (Declaration_Module::Cur_FXChain) and
// goes into the slot the chooser was opened for, through that slot's
// parameter control, so it is stored, sent and redrawn like any edit: kind
// 501 the Aux 1 chain of the program on the channel (program common entry
// 96), 502 its Aux 2 chain (108), 601 the multi's AUX 1 override chain
// (entry 3162), 602 its AUX 2 override chain (3164). Any other kind only sets
// the current chain.
void SelectChain(int kind, int channel, int layer, int chain);

} // namespace FX_Module
