#pragma once

#include "platform/rtmidi/RtMidiBackend.h"

#include <memory>
#include <string>

// The editor's back end on the JACK server that scripts/test.sh runs, or
// none, with the reason a test that needs it gives for skipping.
inline std::unique_ptr<RtMidiBackend> OpenJackBackend(std::string& whyNot)
{
    auto backend = std::make_unique<RtMidiBackend>(RtMidiBackend::Service::Jack);
    if (backend->isAvailable())
        return backend;
    whyNot = "No JACK server to connect to (" + backend->failure().toStdString()
             + "); scripts/test.sh runs one: jackd -d dummy -r 48000 -p 256";
    return nullptr;
}
