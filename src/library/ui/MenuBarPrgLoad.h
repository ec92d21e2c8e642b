#pragma once

#include "app/ui/NamedMenuBar.h"

// The program arrangement window's own menu bar: File ("Import Current
// Program", "Load Program Arrangement", "Save Program Arrangement",
// "Close") and MIDI ("Reload All Program Objects"). One bar serves the
// whole program run.
class MenuBarPrgLoad : public NamedMenuBar {
    Q_OBJECT
public:
    // The shared bar, built on first request.
    static MenuBarPrgLoad& shared();

private:
    MenuBarPrgLoad();
};
