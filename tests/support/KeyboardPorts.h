// The keyboard's two ports open on the virtual back end, as a start-up that
// found them leaves them: the output the editor sends by and the instrument
// input its answers come in by. A write, a rename, a delete or a
// transmission goes out only where both are open.
#pragma once

#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <QString>

namespace keyboard_ports {

inline bool Open(VirtualMidiBackend& backend)
{
    return backend.openOutput(QStringLiteral("RT9 Virtual In"))
        && backend.openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
}

// For a test that needs no port of its own but writes: the editor's back end
// for as long as it lives. What goes out is in backend.sent().
struct Installed {
    Installed()
    {
        Open(backend);
        MIDI_Module::setBackend(&backend);
    }
    ~Installed() { MIDI_Module::setBackend(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    VirtualMidiBackend backend;
};

} // namespace keyboard_ports
