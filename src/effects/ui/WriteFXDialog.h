#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "app/ui/WriteDialogParts.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class ProgressBar;
class StaticText;

namespace WriteFX {

// The window "Save FX Chain to the NQ4": the list of the keyboard's 8100
// chain numbers with their stored names, the number field, the chosen
// destination and the name field. Every way out closes it, and the next
// opening starts anew from what it is given. Closed during the store or the
// read-back, it receives nothing more and assigns nothing.
class Dialog : public ViewWindow<QDialog>, public SharedWindow<Dialog>, public WriteDialogParts::Destination {
    Q_OBJECT
public:
    Dialog();
    ~Dialog() override;

    // Prepares the dialog and runs it modally; returns when it has closed.
    static void ShowMe(int number, int kind, int layer, const QString& name);

    int TypeX = 0;
    int PNX = 0;
    int C_Layer = 0;
    // The number field is moving the list's selection.
    bool gonX = false;

    QLabel* Stat = nullptr;
    QProgressBar* PBar = nullptr;
    QTimer* TimerReq = nullptr;
    QTimer* TimerClose = nullptr;
    // What the status line and the bar show, lent to the read-back.
    StaticText* StatText = nullptr;
    ProgressBar* Progress = nullptr;

    // Fills the list and shows the destination.
    void FXChain_Edit();
    void BankList_Change(int index);
    void EFT_TextChange(const QString& text);
    void WriteB_Action();
    void done(int result) override;

protected:
    bool event(QEvent* event) override;

private:
    // Stops what the dialog started and takes its controls back from the
    // engine; runs once, at the first way out.
    void finish();
    bool finished_ = false;
    // The store went out: the read-back and the slot's assignment follow.
    bool storing_ = false;
};

} // namespace WriteFX
