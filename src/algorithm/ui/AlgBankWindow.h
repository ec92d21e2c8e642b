#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>
#include <QString>

#include <array>

class AlgGridClass;
class Button_Class;
class PBarClass;
class QLabel;
class QPlainTextEdit;

// The algorithm bank window "AlgBank": for one layer of the program edited
// on the current channel, the user picks an algorithm of the bank by number
// and picture, and the pick becomes the layer's algorithm at once. Beside
// the grid an optional usage pane lists the program layers that use the
// picked algorithm. Closing it destroys it: each opening starts narrow,
// with no pick.
class AlgBankWindow : public ViewWindow<QDialog>, public SharedWindow<AlgBankWindow> {
    Q_OBJECT
public:
    AlgBankWindow();

    // Lets the editor open the window (AlgBank::ShowMe).
    static void Install();

    static constexpr int NarrowWidth = 323;
    static constexpr int UsageWidth = 760;
    // The width a closed pane leaves the window.
    static constexpr int ClosedPaneWidth = 380;
    static constexpr int Height = 456;

    // The algorithm picked last (0 none), the layer served, whether the
    // usage pane shows, the algorithm whose users were listed last.
    int cur_Obj = 0;
    int C_Layer = 0;
    bool Usage = false;
    int LastChecked = 0;

    // "File" and "MIDI".
    std::array<Button_Class*, 2> ButA{};
    Button_Class* ButF = nullptr;
    AlgGridClass* AlgGrid = nullptr;
    Button_Class* ButU = nullptr;
    Button_Class* ResetB = nullptr;
    Button_Class* ExitC = nullptr;
    QLabel* StatCap = nullptr;
    QPlainTextEdit* EditF = nullptr;
    PBarClass* pbAR = nullptr;

    // Titles the window for the layer (0-based) and runs it modally; returns
    // when it closes.
    static void ShowMe(int layer, const QString& title);

    // "File" (0) or "MIDI" (1): its menu opens under the button's lower left
    // corner.
    void ButA_Click(int member);
    void AlgGrid_ValueChanged(int n);
    void ButU_Click();
    void ResetB_Click();
    // Lists the program layers that use algorithm n, while the pane shows.
    void DisplayUsage(int n);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setWidth(int width);
    bool closed_ = false;
};
