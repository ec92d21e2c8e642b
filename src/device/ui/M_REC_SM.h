#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QString>

#include <memory>

class FIFOClass;
class ProgressBar;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class StaticText;

// The receive-then-act window: fetches a channel's edited program
// (RecKind::WholeProgram) or the edited effects chain (RecKind::EditedChain)
// through the receive engine, showing a status line and a bar, and once the
// engine has everything runs the follow-up its function text names
// (ReceiveThenAct) and closes. Return or Escape abandons the fetch: the
// window closes and nothing of it runs any more, whatever replies still come.
class M_REC_SM : public ViewWindow<QDialog>, public SharedWindow<M_REC_SM> {
    Q_OBJECT
public:
    // Starts the reception and shows the window modelessly; returns at once.
    // The four further numbers are not used.
    void ShowMe(const QString& function, int kind, int channel, int = 0, int = 0, int = 0, int = 0);
    // Starts the reception, then shows the window modally; returns once the
    // window has closed: after the follow-up, or after the user abandoned it.
    void ShowMeModal(const QString& function, int kind, int channel, int = 0, int = 0, int = 0, int = 0);
    // The follow-up, run by the close timer.
    void Actions();
    // Abandons the fetch and closes the window.
    void CloseMe();
    void StartCom_Action() { CloseMe(); }
    void TimerClose_Action() { Actions(); }
    // Escape abandons the fetch; every key is reported as not handled.
    bool Event_KeyDown(int key);

    int RecType = 0;
    QString FunctionX;
    int ChanX = 0;

    QLabel* Stat;
    QProgressBar* PBar;
    QPushButton* StartCom;
    QTimer* TimerClose;
    // What the receive engine writes to; the status line and the bar follow.
    StaticText* StatText;
    ProgressBar* Progress;

    static constexpr int ClosePeriod = 200;
    // The window's title while it receives a reception of this kind.
    static QString Title(int kind);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SharedWindow<M_REC_SM>;
    M_REC_SM();
    void prepare(const QString& function, int kind, int channel);
    void startReception();
    // True, the user told and the window closed, when no port could carry
    // the reception of a read the user asked for (PortWatch::RefuseRead,
    // ReceiveThenAct::AskedByUser).
    bool refusedForWantOfPorts(const QString& function);
    // Drops this window's reception from the engine that runs it.
    void dropReception();

    std::weak_ptr<FIFOClass> engine_;
    bool inActions_ = false;
};
