// The editor's road to the emulated keyboard over the virtual back end, as
// the tests of whole conversations set it up.
#pragma once

#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

namespace rt9emu {

// The editor talks to an RT9 through backend: its messages leave by the
// backend's output, and every packet from the instrument input reaches a
// fresh receive engine. False when a port does not open.
inline bool openEditorRoad(VirtualMidiBackend& backend)
{
    Model_Module::SetRT9();
    if (!backend.openOutput(QStringLiteral("RT9 Virtual In"))
        || !backend.openInstrumentInput(QStringLiteral("RT9 Virtual Out")))
        return false;
    MIDI_Module::setBackend(&backend);
    QObject::connect(&backend, &MidiBackend::instrumentPacket, &backend,
                     [](const QByteArray& packet) { NQ4_MIDI_Module::SysexFilter(packet); });
    NQ4_MIDI_Module::MIDImex.clear();
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    return true;
}

} // namespace rt9emu
