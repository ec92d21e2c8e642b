#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>

class Button_Class;
class LCDClass;
class ObjProgramClass;
class PBarClass;
class QLabel;
class QPlainTextEdit;

// The program properties window: a stored program's number, name and
// categories on its display, the effects chains, layers and algorithms it
// uses ("EditP") and, under "Used in Setups:", the multi zones that play it
// ("EditF"). A view: nothing typed into its fields is read back. Shown
// modally; closing it deletes it.
class ProgProp : public ViewWindow<QDialog>, public SharedWindow<ProgProp> {
    Q_OBJECT
public:
    static constexpr int Width = 577;
    static constexpr int Height = 379;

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
    QLabel* StatCap1 = nullptr;
    PBarClass* pbAR = nullptr;
    Button_Class* ResetB = nullptr;
    Button_Class* ExitO = nullptr;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowModal();
    // Searches the multis afresh and shows the last program again.
    void ResetB_Click();

    bool modal_ = false;
};
