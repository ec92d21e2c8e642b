#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class Multi_FXCon;

// The multi effects window, titled "Multi FX": it holds the multi effects
// page and nothing else. New_SetupModule::MultiFX_ON tells the rest of the
// editor it is open. Esc closes it; Return, Enter and the arrow keys go to
// the box armed under the pointer; other keys play notes.
class MultiFX : public ViewWindow<QWidget>, public SharedWindow<MultiFX> {
    Q_OBJECT
public:
    MultiFX();

    // Creates the window when it is not open, shows it and brings it to the
    // front.
    static MultiFX& showMe();

    Multi_FXCon* Multi_AFX = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
