#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QTimer>
#include <QWidget>

class QLabel;

// The borderless strip that flashes a changed setting of the
// computer-keyboard piano for a second. While it is in front it keeps the key
// focus, so playing and changing settings go on from the keyboard.
class StatWin : public ViewWindow<QWidget>, public SharedWindow<StatWin> {
    Q_OBJECT
public:
    StatWin();

    // Puts the strip in the piano's status slot for the whole run.
    static void Install();
    // Shows one status and restarts the second after which the strip closes.
    static void ShowStatus(const QString& text);

    QLabel* Stat = nullptr;
    // 1000 ms, once: closes the strip.
    QTimer Timer1;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
