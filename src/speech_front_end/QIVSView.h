#pragma once

#include "app/ViewSlot.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the widget-free code reaches of the speaking front end's window (QIVS):
// its column lists, parameter list, display, status lines, value choosers and
// search combo. The window installs the hooks when it opens and removes them
// when it closes; with the slot empty the window is closed and the navigation
// tree keeps only its own rows.
namespace QIVSView {

struct Hooks {
    // --- columns, parameter list, display, status lines and value choosers ---

    // --- search combo and effects chain chooser ---
    // The search combo prepared for a view (SearchViews): index is the bank
    // (0 to 15) or the main category (0 to 20) of those two views, -1 for
    // the others.
    std::function<void(int index, const QString& view)> PrepareSearch;
};

inline ViewSlot<Hooks> Slot;

} // namespace QIVSView
