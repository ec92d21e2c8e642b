#pragma once

#include "app/ui/NamedMenuBar.h"

// The multi arrangement window's own menu bar: File ("Import Current
// Multi", "Load Multi Arrangement", "Save Multi Arrangement", "Close") and
// MIDI ("Reload All Setup Objects"). One bar serves the whole program run.
class MenuBarSetLoad : public NamedMenuBar {
    Q_OBJECT
public:
    // The shared bar, built on first request.
    static MenuBarSetLoad& shared();

private:
    MenuBarSetLoad();
};
