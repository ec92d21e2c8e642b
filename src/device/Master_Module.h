#pragma once

#include <functional>

// Keyboard commands about multis and stored objects.
namespace Master_Module {

// Records number as the current multi and tells the keyboard to select it:
// header, 0x11, number div 128, number mod 128, F7. Negative numbers do nothing.
void COM_ChangeSetup(int number);

// Deletes stored object number of an object type after asking "Delete " + the
// object's description + "?"; only the confirming answer empties the object
// in the whole-keyboard store and re-lists an open chooser of that type.
// Numbers below 1 do nothing. Types served so far: 112 (songs).
void COM_Delete_OBJ(int type, int number);

// An open chooser of an object type installs how it re-lists itself after one
// of its objects was deleted, and removes it (an empty function) on closing.
void setDeletedObjectFollower(int type, std::function<void()> follower);

} // namespace Master_Module
