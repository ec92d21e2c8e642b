#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/SpokenFocus.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ProgressBar;
class SpoolClass;
class StaticText;

// The transmit range dialog: sends a range of stored objects of one kind from
// the whole-keyboard store to the keyboard. The kind's filler puts one
// object after the other into a new send queue and starts it in its large
// mode, for which this same dialog is the progress view: the bar, the status
// line with the entry last sent, and Stop and Cancel acting on the queue.
//
// With speech on, someone working by ear hears the dialog as it opens (what
// it sends and the range it proposes), each field and button Tab reaches,
// the start of a range's sending, what Stop holds, and at the end how many
// objects the keyboard took.
class M_TRN : public ViewWindow<QDialog>, public SharedWindow<M_TRN>, public SpokenOpening {
    Q_OBJECT
public:
    M_TRN();
    ~M_TRN() override;

    // Prepares the dialog for the kind and runs it modally; returns when it
    // has closed. The second argument (a bank) is not used.
    static void ShowMe(int kind, int extra = 0);

    void StartCom_Action();
    void CancelCom_Action();
    void StopCom_Action();
    void E_From_TextChange();
    void E_To_TextChange();
    // Reads the range and hands it to the kind's filler; returns when the
    // queue's run is over.
    void StartSending();
    // A plain progress view: the range fields and their labels disappear.
    void Hide_FromTo();

    // The send queue's progress view in the large and mixed modes: lends the
    // queue the status line and bar, then waits until the dialog closes
    // (already shown: in a nested event loop; else shown modally).
    void RunQueue(SpoolClass& queue, int mode);

    // The leading decimal number of a field's text (an optional sign, then
    // digits; a fraction is dropped); 0 when there is none.
    static int NumericValue(const QString& text);

    int TrnType = 0;
    QString RTT;
    int IO_IDL = 0;
    int IO_IDH = 0;
    // Passed to the filler as its selective flag; nothing sets it.
    bool Check_If_exists = false;
    bool Started = false;

    QLabel* StatT;
    QProgressBar* PBar;
    QLabel* Stat;
    QLabel* E_From_lab;
    QLineEdit* E_From;
    QLabel* E_To_Lab;
    QLineEdit* E_To;
    QPushButton* CancelCom;
    QPushButton* StopCom;
    QPushButton* StartCom;

    // What the send queue writes to; the status line and the bar follow.
    StaticText* StatText;
    ProgressBar* Progress;

signals:
    // The dialog has been closed (by the user, Cancel or the queue's end).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The range of the sending Start began, as it is said ("Programs 1025
    // to 1030"); empty while the dialog shows the progress of another
    // sender's queue.
    QString sending_;
    // The range fields and the buttons say themselves as Tab reaches them.
    std::unique_ptr<SpokenFocus> spokenFocus_;
};
