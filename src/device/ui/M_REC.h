#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/SpokenFocus.h"
#include "app/ui/ViewWindow.h"
#include "device/TransferKinds.h"

#include <QDialog>

#include <memory>

class IOClass;
class ProgressBar;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class StaticText;

// The receive range dialog: fetches a range of stored objects of one kind from
// the keyboard into the object store through the object-transfer engine, which
// drives the dialog's progress bar and status line. When the engine has passed
// the last number it fires the close timer once; the timer's action saves the
// kind's data file, repaints the views that show the kind and closes the
// dialog. The instance is discarded when it closes.
//
// With speech on, someone working by ear hears the dialog as it opens (what
// it receives and the range it proposes), each field and button Tab reaches,
// the reception's start, and at its end how many objects came.
class M_REC : public ViewWindow<QDialog>, public SharedWindow<M_REC>, public SpokenOpening {
    Q_OBJECT
public:
    // Prepares the shared instance for the kind (extra1 and extra2 are not
    // used) with a fresh object-transfer engine and runs it modally.
    static void ShowMe(int kind, int extra1 = 0, int extra2 = 0);
    ~M_REC() override;

    void StartCom_Action();
    void TimerClose_Action();
    void CancelCom_Action();
    void E_From_TextChange();
    void E_To_TextChange();
    // The end of a reception, run by the close timer.
    void CloseActions();

    int RecType = 0;
    int IO_Type = 0;
    int IO_ID = 0;
    int IO_Rec_Type = 0;
    int IO_Ofs = 0;
    int IO_RegLen = 0;
    QString RTT;

    QLabel* StatT;
    QProgressBar* PBar;
    QLabel* Stat;
    QLabel* Stat1;
    QLineEdit* E_From;
    QLabel* Stat11;
    QLineEdit* E_To;
    QPushButton* CancelCom;
    QPushButton* StartCom;
    QTimer* TimerClose;

    // What the engine drives; PBar and Stat follow them.
    ProgressBar* BarShown;
    StaticText* StatShown;

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SharedWindow<M_REC>;
    M_REC();
    void prepare(int kind);
    // Stops this dialog's reception, if one runs, and keeps the close timer
    // from acting on a window that is going away.
    void endReception();
    // Every view that lists the kind shows what the store now holds.
    void showReceived();
    // How many objects of the range the reception put into the store: those
    // the store holds now, but for the ones the keyboard could not give,
    // whose copies were kept.
    int objectsReceived(const IOClass& engine) const;

    TransferKind kind_;
    bool known_ = false;
    bool closing_ = false;
    // The engine this dialog started with; stopping it never stops another
    // window's transfer.
    std::weak_ptr<IOClass> engine_;
    // The range fields and the buttons say themselves as Tab reaches them.
    std::unique_ptr<SpokenFocus> spokenFocus_;
};
