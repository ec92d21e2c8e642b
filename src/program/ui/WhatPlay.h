#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

// The "Layer Monitor": the last played notes ticked above a small keyboard
// and, for every layer of the program common page's strip, a bar lit while
// that layer's key zone holds the latest note. A second after the last note
// the ticks and every bar are cleared. It takes the notes of every channel
// while it is open, and is a companion of the program common page.
class WhatPlay : public ViewWindow<QWidget>, public SharedWindow<WhatPlay> {
    Q_OBJECT
public:
    WhatPlay();

    // Shows the window, creating it on first use.
    static void showMe();

    // Ticks the note (0 to 127), shows which layers cover it and restarts the
    // clearing second; the channel has no effect.
    void SetKeyNoteSm(int channel, int note);
    void TimerNT_Action();

    // Everything is drawn here; the window shows it.
    QImage GGG;
    // 1000 ms, once: clears the ticks and the bars.
    QTimer TimerNT;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Event_Open();
};
