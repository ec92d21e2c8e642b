#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QTimer>
#include <QWidget>

// The MIDI set-up window. Its non-visual members serve the system whether or
// not it is shown; so far the one-shot interface search, which the main
// window starts when it opens.
class MIDI_IO : public ViewWindow<QWidget>, public SharedWindow<MIDI_IO> {
    Q_OBJECT
public:
    MIDI_IO();

    // The keyboard's own USB MIDI port, as listed in lower case.
    static inline const char* InterfaceName = "zaltrove tarvo se";

    // Period 1000 ms; the main window sets it to fire once.
    QTimer SearchForIF;
    // Connects the keyboard's USB MIDI ports when the last listing holds
    // them: every matching input in turn (the last one stays), then the first
    // matching output, after which the connection check runs and the master's
    // MIDI block is asked for. Nothing while the system is off line; the
    // ports are not listed again.
    void SearchForIF_Action();
};
