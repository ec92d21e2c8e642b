#pragma once

#include "app/ui/NamedMenuBar.h"

// The template kit window's own menu bar: File (load and save a template, a
// new project, "Exit"), Edit ("Add Control", "Paste") and View (hide or show
// the property panel). One bar serves the whole program run, so the View
// item's caption carries over while the window is hidden.
class MenuBarKit : public NamedMenuBar {
    Q_OBJECT
public:
    // The shared bar, built on first request.
    static MenuBarKit& shared();

private:
    MenuBarKit();
};
