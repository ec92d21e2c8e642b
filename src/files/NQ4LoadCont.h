#pragma once

#include "library/SetupArrangeClass.h"

#include <memory>

// The loaded-file object list's destination numbers, which the write dialogs
// of kind 997 choose before the list sends a loaded object.
namespace NQ4LoadCont {

// The arrangement of the loaded program or multi chosen for sending: the
// program and multi write dialogs of kind 988 record their choice in it.
// Absent until the list makes one.
inline std::shared_ptr<SetupArrangeClass> SAX;

// Where a loaded FX chain goes: the list sets -1 before it opens the chain
// write dialog and sends the chain only when the dialog left a number above 0.
inline int FXcID_DST = -1;
// Where a loaded algorithm goes, chosen the same way through the algorithm
// write dialog.
inline int algcID_DST = -1;

} // namespace NQ4LoadCont
