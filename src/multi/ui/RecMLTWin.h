#pragma once

#include "app/ui/ViewWindow.h"

#include <QDialog>

class QLabel;

// The multi progress window: one status line while a zone job waits for the
// keyboard. Escape or a click anywhere ends the job; closing the window by
// any road ends it too. The job itself lives in RecMLT; the window only shows
// it. The instance is discarded when it closes.
class RecMLTWin : public ViewWindow<QDialog> {
    Q_OBJECT
public:
    // Makes the window the zone jobs' view (RecMLTView).
    static void install();
    static void uninstall();
    // The open window; nullptr when none is open.
    static RecMLTWin* existing();

    QLabel* Stat;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecMLTWin();
};
