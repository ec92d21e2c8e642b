#pragma once

#include "app/ui/ViewWindow.h"

#include "device/M_BAR_PN.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class ProgressBar;
class SpoolClass;
class StaticText;

namespace M_BAR_PN {

// The progress panel: a status line and a bar in a small modal window.
//
// It runs the fetches of ShowRecR: the status line names the mode, the bar
// stays hidden, the engine that fetches is lent the status, the bar and the
// close timer, and when the engine sets the timer the mode's follow-up runs
// and the panel closes. The send queue's small mode also shows its progress
// here (RunQueue) and closes the panel when it is done.
//
// The user closes the panel with Escape or a click on it. A fetch still
// under way is then cancelled, so its follow-up never runs.
//
// It also runs the asking about many numbers before a send of many
// (RunChecks): all of them in one modal run, the bar shown counting them and
// a Stop beside it, which ends the asking as Escape or a click does.
class Panel : public ViewWindow<QDialog> {
    Q_OBJECT
public:
    Panel();

    // The panel that is open, or a new one. A panel whose fetch has ended is
    // no longer the open one: a follow-up that needs a panel of its own (a
    // send queue) gets a new one.
    static Panel& instance();
    static Panel* existing();

    // Makes this panel the one ShowRecR runs; uninstall returns to a
    // ShowRecR that only records the request.
    static void install();
    static void uninstall();

    // Lends the queue the status line and bar and runs the panel modally;
    // returns when the panel has closed.
    void RunQueue(SpoolClass& queue);
    // Runs the request stored in the panel's properties: the status text,
    // the hidden bar, the fetch, then the panel modally; returns when it has
    // closed.
    void RunFetch();
    // Asks about every number of the checks, one after another, in this one
    // modal run; returns when the panel has closed, after the last answer or
    // a stop.
    void RunChecks(Checks& checks);
    // No effect.
    void ShowTrn() {}

    void Stat_MouseDown();
    void TimerClose_Action();
    void PBar_KeyDown(int key);
    void Event_KeyDown(int key);

    QProgressBar* PBar;
    QLabel* Stat;
    QTimer* TimerClose;
    // Shown only while the panel asks about many numbers.
    QPushButton* StopB;
    // What the engines and the send queue write to; the status line and the
    // bar follow.
    StaticText* StatText;
    ProgressBar* Progress;

    // The period of the close timer for the modes' fetches; a fetch whose
    // caller tells how it ended (a write's own check, settling or read-back)
    // closes the panel at once.
    static constexpr int ClosePeriod = 20;
    // The panel's height while it asks about many numbers: room for Stop
    // under the bar.
    static constexpr int CheckingHeight = 66;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Closes the panel by hand, at most once.
    void closeByHand();
    // Cancels this panel's fetch while it is under way.
    void endFetch();

    // Each number's fetch ended: the next one starts, or the panel closes
    // after the last.
    void nextCheck();

    Fetch fetch_;
    Checks* checks_ = nullptr;
    bool fetching_ = false;
    bool inActions_ = false;
    static inline QPointer<Panel> current_;
};

} // namespace M_BAR_PN
