#include "performance/Key_Piano_Module.h"

namespace Key_Piano_Module {

QString KEYLIST(int note)
{
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Floor division keeps a note below 0 (never played, but named safely)
    // inside the table.
    const int pitch = ((note % 12) + 12) % 12;
    const int octave = (note - pitch) / 12 - 1;
    return QLatin1String(names[pitch]) + QString::number(octave);
}

} // namespace Key_Piano_Module
