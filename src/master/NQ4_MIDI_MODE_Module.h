#pragma once

#include <QString>

namespace NQ4_MIDI_MODE_Module {

// The display text of a master parameter value by format number. No format
// has a text of its own yet: every value shows in decimal, as an unknown
// format does.
QString Let_MASTER_Label(int format, int value);

} // namespace NQ4_MIDI_MODE_Module
