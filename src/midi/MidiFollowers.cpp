#include "midi/MidiFollowers.h"

namespace MidiFollowers {

void RemoveAll()
{
    NoteCatch.clear();
    VeloCatch.clear();
    ArpSelectPattern.clear();
    PatShiftEditPattern.clear();
    ProgramCommonNotes.clear();
    MultiEditorNotes.clear();
    ZoneStripNotes.clear();
    LayerMonitorNotes.clear();
    DW6Win.clear();
}

} // namespace MidiFollowers
