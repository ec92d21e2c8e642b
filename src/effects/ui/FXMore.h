#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class FXRackCon;

// The "Effect" window (FXMore): one rack unit with all the parameters of one
// box of the edited chain, opened by a rack unit's "More". Its open flag is
// Declaration_Module::FXMore_Win; it has no Edit-menu code of its own. It
// goes when it closes, and follows the arrivals of its box while it is open.
class FXMore : public ViewWindow<QWidget>, public SharedWindow<FXMore> {
    Q_OBJECT
public:
    FXMore();

    // Shows the window, creating it on first use, on box `box` of the
    // edited chain slot.
    static void showMe(int box);

    FXRackCon* FXRack = nullptr;
};
