#pragma once

#include "app/ui/NamedMenuBar.h"

#include <array>

// The speaking front end's own menu bar: File, Mode (the six top nodes of
// the navigation on F3 to F8), Edit, MIDI (receive and transmit submenus),
// Menus (the spoken command menus, shown as the columns on screen allow),
// Options (speech, and the value control: list box or autocomplete combo)
// and Help. A command runs the front-end window's handler of the item's name
// first, then the application's own, names compared without regard to letter
// case; an item neither has runs nothing. One bar serves the whole program
// run: its check marks and hidden items carry over from one opening of the
// window to the next.
class MenuBarAppQIV : public NamedMenuBar {
    Q_OBJECT
public:
    // The shared bar, built on first request.
    static MenuBarAppQIV& shared();

    // The item of that name (and index, for the pair OptionsPrefVB), or
    // nullptr.
    QAction* Item(const QString& name, int index = -1);

    // The nine items of the Menus menu in the order the window hides them.
    static const std::array<const char*, 9> MenusItems;

private:
    MenuBarAppQIV();
    void runCommand(const QString& name, int index);
};
