#pragma once

#include "app/ViewSlot.h"
#include "library/ObjectChooserHooks.h"

namespace ObjectChooserView {

// The slot of the chooser that lists an object-transfer kind (shift and
// velocity patterns, intonation tables, arpeggiator presets); null for a
// kind no such chooser lists.
const ViewSlot<Hooks>* SlotOf(int objectType);

} // namespace ObjectChooserView
