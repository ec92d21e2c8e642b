/*
 * Turns parameter edits into control changes and remembers the last address sent in NRPN_0 to
 * NRPN_5, so that a run of edits at one place repeats less of it. The value variants check the
 * range, split the number into two seven-bit halves and go through Send_NRPN, which alone compares
 * against the remembered address. Reset_NRPNs forgets that address, which makes the next message
 * carry it in full.
 */
#include "device/NRPN_Module.h"

#include "device/EditBuffers.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/MIDI_Module.h"
#include "tools/TrafficLog.h"

#include <initializer_list>

namespace NRPN_Module {

namespace {

constexpr int ControlChange = 176;

bool fitsByte(int value) { return value >= 0 && value <= 127; }

bool allFitBytes(std::initializer_list<int> values)
{
    for (int value : values) {
        if (!fitsByte(value))
            return false;
    }
    return true;
}

bool validChannel(int channel) { return channel >= 0 && channel <= 15; }

bool validValue(int value) { return value >= ValueMin && value <= ValueMax; }

void control(int channel, int controller, int value) { MIDI_Module::Send_CC(ControlChange + channel, controller, value); }

} // namespace

// Adding 8192 moves the signed range to 0 to 16383: -8192 gives 0 and 0, -1 gives 63 and 127, 0
// gives 64 and 0, 8191 gives 127 and 127. Below -8192 the halves would turn negative, so callers
// check the value first.
SplitValue SplitSigned(int value)
{
    const int w = value + 8192;
    return {w / 128, w % 128};
}

void Send_NRPN(int channel, int page, int c111, int c112, int c113, int c114, int high, int low)
{
    // Checked before the log, the edit buffers and the remembered address are touched, so a
    // rejected message leaves all three as they were.
    if (!validChannel(channel) || !allFitBytes({page, c111, c112, c113, c114, high, low}))
        return;
    TrafficLog::SentParameter({channel, page, c111, c112, c113, c114, high, low});
    NQ4_Program_Setup_Module::Show_First_Edit(EditBuffers::SentParameter(channel, page));

    if (page != NRPN_1 || channel != NRPN_0) {
        control(channel, 110, page);
        control(channel, 111, c111);
        control(channel, 112, c112);
        control(channel, 113, c113);
    } else if (c111 == NRPN_2) {
        // With channel, page and 111 unchanged, only what differs is sent: going from 112 = 5, 113
        // = 0 to 112 = 5, 113 = 1 sends 113 alone, then 114, 118 and 119.
        if (c112 != NRPN_3)
            control(channel, 112, c112);
        if (c113 != NRPN_4)
            control(channel, 113, c113);
    } else {
        // Another layer or zone: the keyboard reads 112 and 113 afresh after 111.
        control(channel, 111, c111);
        control(channel, 112, c112);
        control(channel, 113, c113);
    }
    // Sent every time, even when 114 equals the remembered NRPN_5; the value halves on 118 and 119
    // follow the complete address.
    control(channel, 114, c114);
    control(channel, 118, high);
    control(channel, 119, low);

    NRPN_0 = channel;
    NRPN_1 = page;
    NRPN_2 = c111;
    NRPN_3 = c112;
    NRPN_4 = c113;
    NRPN_5 = c114;
}

void Send_NRPN_Any(int channel, int page, int c111, int c112, int c113, int c114, int value)
{
    if (!validValue(value))
        return;
    const SplitValue split = SplitSigned(value);
    Send_NRPN(channel, page, c111, c112, c113, c114, split.high, split.low);
}

void Send_NRPN_Arp(int channel, int page, int c111, int c112, int c113, int c114, int value)
{
    Send_NRPN_Any(channel, page, c111, c112, c113, c114, value);
}

void Reset_NRPNs()
{
    // No valid channel or page is -1, so the next Send_NRPN takes the full-address branch.
    NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = -1;
}

void Send_KSA(int channel, int command, int c111, int c112, int value1, int value2, int value3)
{
    if (!validChannel(channel) || !allFitBytes({command, c111, c112}) || !validValue(value1) || !validValue(value2)
        || !validValue(value3))
        return;

    NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = 0;

    const SplitValue v1 = SplitSigned(value1);
    const SplitValue v2 = SplitSigned(value2);
    const SplitValue v3 = SplitSigned(value3);
    // The command leads on 115; 113 and 114 here carry the halves of the first value, not an
    // address.
    control(channel, 115, command);
    control(channel, 111, c111);
    control(channel, 112, c112);
    control(channel, 113, v1.high);
    control(channel, 114, v1.low);
    control(channel, 116, v2.high);
    control(channel, 117, v2.low);
    control(channel, 118, v3.high);
    control(channel, 119, v3.low);
}

} // namespace NRPN_Module
