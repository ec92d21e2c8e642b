#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>

class QLabel;

// The small window that stands in front of the editor while a multi-step
// effect box operation talks to the keyboard: one line of progress. It
// follows the FX transfer steps through their window hooks; Esc or a click
// in it, or its close box, ends the transfer, so a step that gets no reply
// never holds the editor. Shown, it becomes the active window and takes the
// keys, over a modal window too.
class RecFXWindow : public ViewWindow<QDialog>, public SharedWindow<RecFXWindow> {
    Q_OBJECT
public:
    RecFXWindow();
    ~RecFXWindow() override;

    // Makes the window follow the FX transfer steps for the whole run.
    static void Install();

    QLabel* Stat = nullptr;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
