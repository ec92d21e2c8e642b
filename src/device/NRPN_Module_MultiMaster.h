#pragma once

// Parameter messages of the multi and of the master. Both are global to the
// keyboard, so they go out on channel 0 (MIDI channel 1); only the zone sender
// takes a channel, and its callers pass 0. Every sender ends in
// NRPN_Module::Send_NRPN with the value split as value + 8192, so a value
// outside -8192 to 8191 sends nothing.
namespace NRPN_Module {

// Pass-through senders: segment, instance and parameter number come from the
// caller (the multi's and the master's own parameter tables).
void Send_NRPN_SetB(int segment, int instance, int parameter, int value);  // multi base, page 4
void Send_NRPN_SetFX(int segment, int instance, int parameter, int value); // multi effects, page 6
void Send_NRPN_MstFX(int segment, int instance, int parameter, int value); // master effects, page 15
// Multi zone, page 5, the zone on controller 111. The riff tempo (id 276)
// arrives scaled by 100 from the multi handler; above 1000 it is brought back
// to whole beats per minute.
void Send_NRPN_Setup_Zone(int channel, int zone, int id, int value, int segment, int instance, int parameter);

// Whether a master effects id belongs to the compressor page: the odd ids 231
// to 279. The ids just below them (218 to 230) are effect ids the compressor
// formula would turn into parameter numbers below 3, negative below 225.
bool IsCompressorId(int id);
// Compressor page: page 15, segment 5, parameter number (id - 231) / 2 + 3.
// Any id outside the compressor page sends nothing and returns false.
bool Send_NRPN_MstCOMP(int id, int value);
// Master effects routing: id 282 to parameter number 8, 283 to 9 (page 15,
// segment 0). Other ids, 284 among them, have no routing position of their
// own; they send nothing and return false rather than landing on parameter
// number 0, which is another master effect's address.
bool Send_NRPN_MstCERoute(int id, int value);

// Global settings, page 14: common positions (segment 0) and MIDI positions
// (segment 1). An id without a position sends nothing.
void Send_NRPN_MstComm(int id, int value);
void Send_NRPN_MstMIDI(int id, int value);

// The remaining global settings by keyboard layout: the RT9's (the one this
// editor's master object uses), the Tarvo's and the Tarvo SE's. An id without
// a row in the layout sends nothing.
void Send_NRPN_MstTarvoRT9(int id, int value);
void Send_NRPN_MstTarvoTRV(int id, int value);
void Send_NRPN_MstTarvoTZE(int id, int value);

} // namespace NRPN_Module
