#pragma once

#include "library/WriteARP.h"
#include "device/ProtocolNumbers.h"
#include "library/ui/UserWriteDialog.h"

#include <QString>

namespace WriteARP {

// The window "Write Arp Preset": the user numbers 1025 to the last user
// multi with the names of the stored presets, the number field, the chosen
// destination and the name field.
class Dialog : public UserWriteDialog<Dialog> {
    Q_OBJECT
public:
    Dialog();
    ~Dialog() override;

    // Start-up: the opener that runs the dialog for WriteARP::ShowMe.
    static void Install();
    // Prepares the dialog and runs it modally; returns when it has closed.
    // The two numbers are accepted and not used.
    static void ShowMe(int first, int kind, const QString& name);

    int C_ArpNo = 0;

    // The core the shared dialog runs on.
    int& Chosen() { return C_ArpNo; }
    static int ObjectType() { return TransferType::ArpPreset; }
    static int LastUser() { return WriteARP::LastUser(); }
    static QString StoredName(int number) { return WriteARP::StoredName(number); }
    static int Proposal() { return WriteARP::Proposal(); }
    static int RowForTyped(const QString& text) { return WriteARP::RowForTyped(text); }
    static bool Write(int number, const QString& name) { return WriteARP::Write_Action(number, name); }
};

} // namespace WriteARP
