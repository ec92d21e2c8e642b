#include "midi/MidiFollowers.h"

namespace MidiFollowers {

void RemoveAll()
{
    NoteCatch.clear();
    VeloCatch.clear();
}

} // namespace MidiFollowers
