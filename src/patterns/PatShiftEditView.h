#pragma once

#include "app/ViewSlot.h"
#include "library/ObjectChooserHooks.h"

// What the widget-free code reaches of the shift-pattern chooser (PatShiftEdit; open flag
// Declaration_Module::PatShiftEdit_win; no Edit-menu code of its own) while it is
// open: the list of shift patterns again after a reception, a deletion or a
// write, and the written number chosen.
namespace PatShiftEditView {

inline ViewSlot<ObjectChooserView::Hooks> Slot;

} // namespace PatShiftEditView
