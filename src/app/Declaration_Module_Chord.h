#pragma once

#include "app/ChordClass.h"

// The one chord table that the computer keys and the on-screen piano play
// with: ChordNo 0 plays single notes, 1 to 9 the chosen kind. Start-up (and
// a test's reset) sets it back to a fresh table.
namespace Declaration_Module {

inline ChordClass Chord;

} // namespace Declaration_Module
