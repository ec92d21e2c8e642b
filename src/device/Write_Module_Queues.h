#pragma once

class NQ4Class;

// Sending whole banks of stored objects from a store (the whole-keyboard
// store or a loaded data file's) into the keyboard's memory. Each routine
// puts a new queue in Write_Module::SendSpool, queues every present object of
// its numbers and starts the queue, which shows its progress and returns when
// it is over. With skipEqual set, an object equal to what the whole-keyboard
// store holds for that number is not sent.
namespace Write_Module {

// Numbers first to last of one kind. A range that reaches past the store's
// array sends nothing and leaves the whole-keyboard store as it was.
void SpoolProgram_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolSetup_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolFXChain_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolAlg_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolKeyMap_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolSample_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolPattShift_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolPattVel_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolPattInt_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolArp_ALL(NQ4Class& store, int first, int last, bool skipEqual);
void SpoolSong_ALL(NQ4Class& store, int first, int last, bool skipEqual);

// Every kind over its whole bank, multis first and algorithms last.
void Spool_ALL(NQ4Class& store, bool skipEqual);
// Every user (not factory) multi, program, FX chain and algorithm to its own
// number, without comparing; the whole-keyboard store keeps its images and
// records the sent ones as its second images.
void Spool_USER_ALL(NQ4Class& store);

} // namespace Write_Module
