#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QTimer>
#include <QWidget>

class NoteIndClass;

// The layer monitor: a small keyboard that marks every received note while
// the window is open and clears its marks a second after the last one. So
// far it holds the keyboard only; the layer rows come with the layer mixer.
class WhatPlay : public ViewWindow<QWidget>, public SharedWindow<WhatPlay> {
    Q_OBJECT
public:
    WhatPlay();

    // Marks the note; the channel is not used. Restarts the clearing second.
    void SetKeyNoteSm(int channel, int note);

    NoteIndClass* Keys = nullptr;
    // 1000 ms, once: clears the marks.
    QTimer ClearTimer;
};
