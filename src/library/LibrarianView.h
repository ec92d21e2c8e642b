#pragma once

#include "app/ViewSlot.h"

#include <functional>

// What the widget-free code reaches of the librarian window (Prg_LIB; open
// flag Lib_Prg_Module::Win_Lib). The window holds the hooks only while it is
// open, so a change to the library never creates it.
namespace LibrarianView {

struct Hooks {
    // Every category's count label, then the category shown, drawn again
    // from the store as it stands.
    std::function<void()> ShowLibrary;
    // One program was added to the category: the category is drawn again
    // when it is the one shown, else only its count label changes, so the
    // user's selection in the library grid survives an add from outside.
    std::function<void(int category)> ShowAdded;
    // The bank grid drawn again from the store's programs: a program the
    // keyboard has deleted leaves its row.
    std::function<void()> RepaintBank;
};

inline ViewSlot<Hooks> Slot;

} // namespace LibrarianView
