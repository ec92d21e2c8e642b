/*
 * Brings up one of two windows by number; the remaining arguments are ignored and an unmatched
 * number has no effect.
 */
#include "app/ui/ShortCut_Module.h"

#include "midi/ui/MIDI_IO.h"
#include "performance/ui/VPiano.h"

namespace ShortCut_Module {

void Editor(int number, int, int)
{
    if (number == 1) {
        MIDI_IO& setup = MIDI_IO::instance();
        setup.show();
        setup.raise();
        setup.activateWindow();
    } else if (number == 2)
        VPiano::showMe();
}

} // namespace ShortCut_Module
