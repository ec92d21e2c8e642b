#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "app/ui/WriteDialogParts.h"
#include "library/WriteObj.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class QTimer;

namespace WriteObj {

// The window "Save " + kind + " to the NQ4": every number of one small kind
// of stored object with the name stored there, the number field, the chosen
// destination and the name field. One shared dialog serves the seven kinds
// in turn; every way out closes it, and the next opening starts anew from
// what it is given.
class Dialog : public ViewWindow<QDialog>, public SharedWindow<Dialog>, public WriteDialogParts::Destination {
    Q_OBJECT
public:
    Dialog();
    ~Dialog() override;

    // Start-up: the opener that runs the dialog for WriteObj::ShowMe.
    static void Install();
    // Prepares the dialog and runs it modally; returns when it has closed.
    static void ShowMe(int number, int type, int origin, const QByteArray& data, const QString& name);

    int PNX = 0;
    int O_TypeX = 0;
    int TypeX = 0;
    // The image it was given.
    QByteArray DataX;
    // The number field is moving the list's selection.
    bool gonX = false;

    QTimer* TimerStart = nullptr;

    // Fills the list and the title for O_TypeX and shows the destination.
    void Set_O_Type();
    // The row of number shows what the store holds there now.
    void ShowStored(int number);
    void BankList_Change(int index);
    void EFT_TextChange(const QString& text);
    void WriteBut();
    void WriteComn();
    void done(int result) override;

private:
    // Whether PNX is a number of the kind; where the number field holds a
    // text that chose none, the user is told that nothing was written.
    bool numberChosen(const Kind& kind);
    bool finished_ = false;
};

} // namespace WriteObj
