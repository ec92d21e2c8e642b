#pragma once

#include "model/NQ4Class.h"

#include <memory>

// The object choosers' shared edit menu and the clipboards it fills.
namespace ObjectSelect_Module {

// The song clipboard: a song holding a copy of the copied song's image, or none.
inline std::unique_ptr<ObjSongClass> Copy_Song;

// Pops up at (x, y) the edit menu of stored object number of a kind: "Copy " +
// its name (1), "Paste " + the clipboard object's name (2, only while the
// kind's clipboard holds one), a separator and "Delete " + its name (3), and
// carries the choice out: copy fills the clipboard, paste writes the
// clipboard's image into the object and sends it, delete goes through
// Master_Module::COM_Delete_OBJ. Returns the chosen entry, -1 when nothing was
// chosen, and -1 at once for a number of 0 or less. Kinds served so far: 112
// (songs).
int PopSubObjEdit(int kind, int number, int x, int y);

} // namespace ObjectSelect_Module
