#include "midi/MIDIInPortClasses.h"

#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "midi/SysexCollector.h"

namespace {

// A byte beyond the end of the packet counts as 0.
int byteAt(const QByteArray& packet, qsizetype index)
{
    return index < packet.size() ? uchar(packet[index]) : 0;
}

// F0, F7 or a data byte: the start, the end or a piece of a
// system-exclusive message.
bool belongsToSysex(int first) { return first <= 0x7F || first == 0xF0 || first == 0xF7; }

} // namespace

void MIDIInPortInClass::Event_Read(const QList<QByteArray>& packets)
{
    // Nothing is filtered here: a packet goes over whole, whatever it holds.
    for (const QByteArray& packet : packets)
        NQ4_MIDI_Module::SysexFilter(packet);
}

void MIDIInPortKbdClass::Event_Read(const QList<QByteArray>& packets)
{
    for (const QByteArray& packet : packets) {
        const int first = byteAt(packet, 0);
        if (belongsToSysex(first)) {
            // With pass-through off, the rest of the list is not looked at.
            if (!MIDI_Module::MC_SysexOn)
                return;
            SysFilt(packet);
            continue;
        }
        const bool passed = (first >= 0x80 && first <= 0x9F)  // note off, note on
            || (first >= 0xB0 && first <= 0xCF)               // controller, program change
            || (first >= 0xF1 && first <= 0xF6) || first >= 0xF8; // system, clock, active sensing
        // Key pressure, channel pressure and pitch bend stay behind. Only the
        // packet's first message goes out, on the controller keyboard's own
        // channel; Send_CC leaves out the data bytes the status does not take.
        if (passed)
            MIDI_Module::Send_CC(first, byteAt(packet, 1), byteAt(packet, 2));
    }
}

void MIDIInPortKbdClass::SysFilt(const QByteArray& piece)
{
    if (!piece.isEmpty() && !belongsToSysex(byteAt(piece, 0)))
        return;
    // Collected as the instrument input's sorter collects: a piece that ends
    // one message and starts the next sends the first and keeps collecting,
    // and data bytes with nothing being collected start nothing.
    const QList<QByteArray> complete = SysexCollector::Collect(VMIDIMes, piece);
    for (const QByteArray& message : complete) {
        MinmV = message;
        MIDI_Module::Send_sysex(MinmV);
    }
}
