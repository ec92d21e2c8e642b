#pragma once

#include "app/ui/SharedWindow.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class ProgressBar;
class SpoolClass;
class StaticText;

namespace M_BAR_PN {

// The small progress panel: a bar and a status line. The send queue's small
// mode shows its progress here. The user ends the run by closing the panel:
// Escape, or a click on the status line.
class Panel : public QDialog, public SharedWindow<Panel> {
    Q_OBJECT
public:
    Panel();

    // Lends the queue the status line and bar and runs the panel modally;
    // returns when the panel has closed.
    void RunQueue(SpoolClass& queue);

    QProgressBar* PBar;
    QLabel* Stat;
    // What the send queue writes to; the status line and the bar follow.
    StaticText* StatText;
    ProgressBar* Progress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace M_BAR_PN
