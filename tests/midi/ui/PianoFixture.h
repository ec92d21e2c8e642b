#pragma once

#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"

// The computer-keyboard piano as start-up leaves it (octave base 60,
// velocity 100, channel 1), playing into an open output.
class PianoFixture : public ShellFixture {
protected:
    PianoFixture()
    {
        Declaration_Module::Octave = 60;
        Declaration_Module::MIDIVolume = 100;
        midi.setPorts({}, {"Keyboard"});
        midi.openOutput("Keyboard");
    }
};
