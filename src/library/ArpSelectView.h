#pragma once

#include "app/ViewSlot.h"
#include "library/ObjectChooserHooks.h"

// What the widget-free code reaches of the arpeggiator preset chooser
// (ArpSelect; open flag Declaration_Module::ArpSelect_win; no Edit-menu code
// of its own) while it is open.
namespace ArpSelectView {

inline ViewSlot<ObjectChooserView::Hooks> Slot;

} // namespace ArpSelectView
