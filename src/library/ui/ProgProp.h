#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>

class LCDClass;
class ObjProgramClass;
class PBarClass;
class QPlainTextEdit;
class QPushButton;

// The program properties window: a stored program's number, name and
// categories on its display, the multi zones that play it ("EditF") and the
// effects chains, layers and algorithms it uses ("EditP"). Shown modally;
// closing it deletes it.
class ProgProp : public ViewWindow<QDialog>, public SharedWindow<ProgProp> {
    Q_OBJECT
public:
    ProgProp();
    ~ProgProp() override;

    // Routes ObjProgramClass::DisplayProgramProperty to this window, created
    // on first use.
    static void Install();

    // Fills the window with program (number, 0 for a library program) and
    // shows it modally; while it is already showing it is only refilled.
    void Display(const ObjProgramClass& program, int number);

    // The number of the program last shown; 0 for one without a number.
    int LAstChecked = 0;

    LCDClass* LCD = nullptr;
    QPlainTextEdit* EditF = nullptr;
    QPlainTextEdit* EditP = nullptr;
    PBarClass* pbAR = nullptr;
    QPushButton* Refresh = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowModal();
    // Searches the multis afresh and shows the last program again.
    void Event_Refresh();

    bool modal_ = false;
};
