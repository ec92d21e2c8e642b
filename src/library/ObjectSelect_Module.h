#pragma once

#include "model/NQ4Class.h"

#include <memory>

// The object choosers' shared edit menu and the clipboards it fills: one
// clipboard per kind of stored object, each holding nothing or one object of
// its kind with a copy of the copied object's image as it was when copied.
namespace ObjectSelect_Module {

inline std::unique_ptr<ObjPatIntClass> Copy_PatInt;     // 103
inline std::unique_ptr<ObjSongClass> Copy_Song;         // 112
inline std::unique_ptr<ObjKeyMapClass> Copy_KeyMap;     // 133
inline std::unique_ptr<ObjFXChainClass> Copy_FXCR;      // 156
inline std::unique_ptr<ObjSampleClass> Copy_Sample;     // 158
inline std::unique_ptr<ObjPatShiftClass> Copy_PatShift; // 163
inline std::unique_ptr<ObjPatVelClass> Copy_PatVel;     // 164
inline std::unique_ptr<ObjArpClass> Copy_Arp;           // 168

// Pops up at (x, y) the edit menu of stored object number of a kind: "Copy " +
// its name (1), "Paste " + the clipboard object's name (2; "Paste " alone and
// disabled while the kind's clipboard holds no object with data to paste), a separator and
// "Delete " + its name (3), and carries the choice out: copy fills the
// kind's clipboard, paste sends the clipboard's image to the keyboard under
// number (sample settings, which are never sent, only take it in the store)
// once the keyboard was asked what a number the store holds nothing under
// holds (StoreSettle::MayStoreInto), delete goes through
// Master_Module::COM_Delete_OBJ. Returns the chosen entry once its action
// has ended, -1 when nothing was chosen or the paste was declined at that
// check (the kind's open chooser then lists what the keyboard holds), and
// -1 at once for a number of 0 or less, a kind outside the eight or a number
// the kind holds no entry for.
int PopSubObjEdit(int kind, int number, int x, int y);

} // namespace ObjectSelect_Module
