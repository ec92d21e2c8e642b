#pragma once

#include "app/ViewSlot.h"
#include "library/ObjectChooserHooks.h"

// What the widget-free code reaches of the velocity-pattern chooser (PatVelEdit; open flag
// Declaration_Module::PatVelEdit_win; no Edit-menu code of its own) while it is
// open: the list of velocity patterns again after a reception, a deletion or a
// write, and the written number chosen.
namespace PatVelEditView {

inline ViewSlot<ObjectChooserView::Hooks> Slot;

} // namespace PatVelEditView
