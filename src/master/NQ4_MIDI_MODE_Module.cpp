#include "master/NQ4_MIDI_MODE_Module.h"

namespace NQ4_MIDI_MODE_Module {

QString Let_MASTER_Label(int /*format*/, int value) { return QString::number(value); }

} // namespace NQ4_MIDI_MODE_Module
