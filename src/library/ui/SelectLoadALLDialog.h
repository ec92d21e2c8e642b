#pragma once

#include "app/ui/SharedWindow.h"
#include "library/ArrangementChoosers.h"
#include "library/ui/LoadModeChooser.h"

#include <array>
#include <map>

class Button_Class;
class QComboBox;
class QLabel;
class QPushButton;

namespace SelectLoadALL {

// The modal dialog "Select Load Mode": the top line StatO, the kind rows 0
// (multis), 1 (programs), 2 (FX chains) and 9 (algorithms), each a label
// Stat, a count NObj and an "i" button BevB, one pop-up PopM that an "i"
// button fills with its kind's objects and moves beside its row, and the
// buttons "Send to original locations" (3), "Custom" (1, Return) and
// "Cancel" (0). No close box, and Escape does nothing: only a button ends it.
class Dialog : public LoadModeChooser, public SharedWindow<Dialog> {
    Q_OBJECT
public:
    static constexpr int Width = 439;
    static constexpr int Height = 181;
    static constexpr std::array<int, 4> Rows{MultiRow, ProgramRow, FXChainRow, AlgRow};

    Dialog();
    ~Dialog() override;

    // Start-up: the openers behind SelectLoadALL::SetCount and SelectMode.
    static void Install();
    // Writes a count, the dialog made when none is open.
    static void SetCount(int row, const QString& caption);
    // Runs the dialog modally; the pressed button's index. The dialog goes
    // afterwards, so the next use starts afresh.
    static int SelectMode(int mode, const QString& text);

    QLabel* StatO = nullptr;
    std::map<int, QLabel*> Stat;
    std::map<int, QLabel*> NObj;
    std::map<int, QPushButton*> BevB;
    QComboBox* PopM = nullptr;
    std::array<Button_Class*, 4> PushB{}; // by index; PushB[2] is null

    void BevB_Action(int row);

private:
    // Value, the answer, is LoadModeChooser's.
    void PushB_Action(int index) { press(index); }
};

} // namespace SelectLoadALL
