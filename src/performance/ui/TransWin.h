#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;

// The small borderless slider that sets how opaque another window is, from
// 10 to 100 %, at once and while the thumb is dragged. What was chosen for
// each window index is remembered for the run (Transparency), so reopening it
// for a window shows that window's setting. One instance, hidden rather than
// closed: clicking anywhere else dismisses it, and the target keeps the
// opacity last set.
class TransWin : public ViewWindow<QWidget>, public SharedWindow<TransWin> {
    Q_OBJECT
public:
    TransWin();

    // Shows the slider for a target window and its index; an index outside
    // the remembered table is ignored, the call doing nothing.
    void ShowMe(QWidget* window, int index);
    void Slider1_ValueChanged(int value);

    // The target's index and the target.
    int PIndex = -1;
    QPointer<QWidget> FFF;

    QSlider* Slider1 = nullptr;
    QLabel* StaticT = nullptr;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Open();
};
