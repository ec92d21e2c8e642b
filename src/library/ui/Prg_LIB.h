#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

// The program librarian: one shared window, created on first use. So far it
// only opens under its title; its bank lists grow here.
class Prg_LIB : public ViewWindow<QWidget>, public SharedWindow<Prg_LIB> {
    Q_OBJECT
public:
    Prg_LIB();

    // Refreshes the lists for the bank kind shown and shows the window.
    void Show_Me();
};
