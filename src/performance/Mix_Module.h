#pragma once

// The channel mixer's receive: it walks the 16 channels' common blocks one
// reply at a time, each common reply asking for the next channel.
namespace Mix_Module {

// A mixer receive runs.
inline bool Mix_Rec_ON = false;
// Set by whoever opens a window from the mixer after changing the channel:
// the mixer's next activation only takes the focus instead of asking the
// keyboard for the mixer data again.
inline bool LoadON = false;

// Starts a mixer receive from channel 0; one that runs starts again.
void Start_Request_Mixer();

// While a mixer receive runs, asks the common block of the channel's edit
// buffer; the request for channel 15 is the last and ends the receive.
void Request_Mixer(int channel);

} // namespace Mix_Module
