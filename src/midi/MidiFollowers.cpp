#include "midi/MidiFollowers.h"

namespace MidiFollowers {

void RemoveAll()
{
    NoteCatch.clear();
    VeloCatch.clear();
    NoteIndicator.clear();
    VPiano.clear();
    PatShiftEdit.clear();
    ArpSelect.clear();
    CC_Sliders.clear();
    CC_Knobs.clear();
    DW6Win.clear();
    ReceivedSysex.clear();
}

} // namespace MidiFollowers
