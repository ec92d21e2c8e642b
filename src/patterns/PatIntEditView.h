#pragma once

#include "app/ViewSlot.h"
#include "library/ObjectChooserHooks.h"

// What the widget-free code reaches of the intonation table chooser (PatIntEdit; open flag
// Declaration_Module::PatIntEdit_win; no Edit-menu code of its own) while it is
// open: the list of intonation tables again after a reception, a deletion or a
// write, and the written number chosen.
namespace PatIntEditView {

inline ViewSlot<ObjectChooserView::Hooks> Slot;

} // namespace PatIntEditView
