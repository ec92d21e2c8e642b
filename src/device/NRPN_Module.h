#pragma once

// Parameter messages and the command message: runs of control changes on one
// channel. A parameter message names its address on controllers 110 to 114
// and carries its value on 118 and 119; the address cache below lets it leave
// out the address controllers that the keyboard already holds.
namespace NRPN_Module {

// Address cache of the last parameter message sent. A cached page of 0 (which
// no parameter family uses) or -1 makes the next message carry its whole
// address; editor windows set NRPN_1 = 0 when they activate for that reason.
inline int NRPN_0 = 0; // channel
inline int NRPN_1 = 0; // page (controller 110)
inline int NRPN_2 = 0; // layer or zone (111)
inline int NRPN_3 = 0; // segment (112)
inline int NRPN_4 = 0; // instance (113)
inline int NRPN_5 = 0; // parameter (114), kept but not consulted

// Value range of parameter and command messages; a value v goes out as
// v + 8192 in two 7-bit halves.
inline constexpr int ValueMin = -8192;
inline constexpr int ValueMax = 8191;

// Sends the parameter message: 110 to 113 when the channel or the page
// differs from the cache, else 111 to 113 when 111 differs, else only a
// changed 112 or 113; then always 114, 118 = high, 119 = low. The caller has
// split the value already. A channel outside 0 to 15 or any other field
// outside 0 to 127 sends nothing and leaves the cache as it was.
void Send_NRPN(int channel, int page, int c111, int c112, int c113, int c114, int high, int low);
// The same with a signed value -8192 to 8191, split here; a value outside
// that range sends nothing.
void Send_NRPN_Any(int channel, int page, int c111, int c112, int c113, int c114, int value);
// The arpeggiator editors' entry; the same as Send_NRPN_Any.
void Send_NRPN_Arp(int channel, int page, int c111, int c112, int c113, int c114, int value);
// Makes the next parameter message carry its whole address.
void Reset_NRPNs();
// The command message: 115 = command, 111, 112, then the three signed values
// as high/low pairs on 113/114, 116/117 and 118/119. Clears the cached
// channel, page, 111 and 112 so the next parameter message resends its
// address. Out-of-range arguments send nothing and leave the cache alone.
void Send_KSA(int channel, int command, int c111, int c112, int value1, int value2, int value3);

// The two 7-bit halves of value + 8192.
struct SplitValue {
    int high;
    int low;
};
SplitValue SplitSigned(int value);

} // namespace NRPN_Module
