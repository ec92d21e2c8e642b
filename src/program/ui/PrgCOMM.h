#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class NoteIndClass;
class QTimer;

// The program common page. So far it holds the data request timer that asks
// the keyboard for the current channel's program common data after an edit
// that makes the keyboard adjust other common values, and the note indicator
// of its layer strip.
class PrgCOMM : public ViewWindow<QWidget>, public SharedWindow<PrgCOMM> {
    Q_OBJECT
public:
    PrgCOMM();
    ~PrgCOMM() override;

    // Created switched off with a period of 50 ms; started, it fires once.
    QTimer* Dreq = nullptr;
    // The layer strip's note indicator: received notes of the current
    // channel, while the page follows notes.
    NoteIndClass* NoteInd = nullptr;

    // Shows the window, creating it on first use.
    static void showMe();

protected:
    // An activation after a File menu only clears PrgCOMMView::NoDump.
    bool event(QEvent* event) override;

private:
    void Dreq_Action();
};
