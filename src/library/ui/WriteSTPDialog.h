#pragma once

#include "library/WriteSTP.h"
#include "device/ProtocolNumbers.h"
#include "library/ui/UserWriteDialog.h"

#include <QString>

namespace WriteSTP {

// The window "Write Multi": the user multis 1025 to the bank's end with
// their stored names, the number field, the chosen destination and the name
// field. A store of the edit multi keeps the dialog open, "Write" switched
// off, until the keyboard's answer is in; a store the keyboard does not hold
// leaves it open with its number and name.
class Dialog : public UserWriteDialog<Dialog> {
    Q_OBJECT
public:
    Dialog();
    ~Dialog() override;

    // Start-up: the opener that runs the dialog for WriteSTP::ShowMe.
    static void Install();
    // Prepares the dialog and runs it modally; returns when it has closed.
    // The number is the one an arrangement is offered (WriteSTP::Proposal);
    // the extra value is accepted and not used.
    // Opened on the edit multi (kind 11) without its name held, the name
    // field waits for the keyboard's.
    static void ShowMe(int number, int kind, const QString& name, int extra, bool nameHeld = true);

    int TypeX = 0;
    int C_SetNo = 0;
    // The number the caller handed over.
    int Offered = 0;

    // The core the shared dialog runs on.
    int& Chosen() { return C_SetNo; }
    static int ObjectType() { return TransferType::Multi; }
    static int LastUser() { return WriteSTP::LastUser(); }
    static QString StoredName(int number) { return WriteSTP::StoredName(number); }
    int Proposal() const { return WriteSTP::Proposal(Offered, TypeX); }
    static int RowForTyped(const QString& text) { return WriteSTP::RowForTyped(text); }
    // True once written (the dialog then closes); a store of the edit multi
    // waits for the keyboard's answer first (Answer).
    bool Write(int number, const QString& name);
    void done(int result) override;

    // The wait for the keyboard's answer to a store.
    WriteDialogParts::StoreWait* Answer = nullptr;
    // A "Write" of the edit multi given before its name came waits for it.
    WriteDialogParts::NameWait* Names = nullptr;
    // Whether "Write" may go on with the name shown (UserWriteDialog).
    bool NameReady();
};

} // namespace WriteSTP
