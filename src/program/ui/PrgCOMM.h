#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class QTimer;

// The program common page. So far it holds the data request timer that asks
// the keyboard for the current channel's program common data after an edit
// that makes the keyboard adjust other common values.
class PrgCOMM : public ViewWindow<QWidget>, public SharedWindow<PrgCOMM> {
    Q_OBJECT
public:
    PrgCOMM();

    // Created switched off with a period of 50 ms; started, it fires once.
    QTimer* Dreq = nullptr;

    // Shows the window, creating it on first use.
    static void showMe();

protected:
    // An activation after a File menu only clears PrgCOMMView::NoDump.
    bool event(QEvent* event) override;

private:
    void Dreq_Action();
};
