#pragma once

#include "app/ui/NamedMenuBar.h"

// The data-file loader window's own menu bar: File ("Load Data File", "Save
// All Data As... ", "Close"), "Send Objects" (the seven sends of the loaded
// file's objects) and "Display Dependencies" (the multi and program
// dependency tables). One bar serves the whole program run.
class MenuBarNQ4Load : public NamedMenuBar {
    Q_OBJECT
public:
    // The shared bar, built on first request.
    static MenuBarNQ4Load& shared();

private:
    MenuBarNQ4Load();
};
