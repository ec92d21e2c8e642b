#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "app/ui/WriteDialogParts.h"

#include <QDialog>
#include <QString>

namespace WriteARP {

// The window "Write Arp Preset": the user numbers 1025 to the last user
// multi with the names of the stored presets, the number field, the chosen
// destination and the name field. Every way out closes it, and the next
// opening starts anew from the store as it is then.
class Dialog : public ViewWindow<QDialog>, public SharedWindow<Dialog>, public WriteDialogParts::Destination {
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
    // The number field is moving the list's selection.
    bool gonX = false;

    // Fills the list and proposes the first user number without a name.
    void FillList();
    void BankList_Change(int index);
    void EFT_TextChange(const QString& text);
    void Write_Action();
    void done(int result) override;

private:
    bool finished_ = false;
};

} // namespace WriteARP
