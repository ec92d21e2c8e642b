#pragma once

#include "app/ui/NamedMenuBar.h"

// The librarian window's own menu bar, apart from the application's: File,
// Bank, Librarian, MIDI, Options and Help, with 27 commands and 11
// separators. One bar serves the whole program run: it is built on the first
// request and every librarian window carries that same bar.
class MenuBank : public NamedMenuBar {
    Q_OBJECT
public:
    // The shared bar, built on first request.
    static MenuBank& shared();

private:
    MenuBank();

    // The menus in the order they stand in the bar.
    void Untitled0();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
};
