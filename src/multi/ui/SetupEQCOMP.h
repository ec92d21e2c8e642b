#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

#include <array>

class Button_Class;
class CMN_STPcompCon;
class CMN_STPeqBarCon;
class CMN_STPeqCon;
class QTimer;

// The multi EQ and compressor window, titled "Multi EQ and Compressor": the
// bar with the multi's EQ "Mode" along the top, the compressor panel under
// it and the EQ panel below that. While "Mode" is "MASTER" (0) the multi
// uses the master's EQ and compressor: both panels stand out of view and the
// bar shows "Mode" alone. Every activation asks the keyboard for the edited
// multi's effects block, whose arrival refreshes the window. It is opened
// by the multi editor's "EQ + COMP" page and goes when it closes.
class SetupEQCOMP : public ViewWindow<QWidget>, public SharedWindow<SetupEQCOMP> {
    Q_OBJECT
public:
    SetupEQCOMP();
    ~SetupEQCOMP() override;

    // Shows the window, creating it on first use.
    static void showMe();

    Button_Class* ExitC = nullptr;
    // Index 0: "Functions", the EQ pop-up; laid out hidden.
    std::array<Button_Class*, 1> Butt{};
    CMN_STPeqCon* CMN_STPeq = nullptr;
    CMN_STPcompCon* CMN_STPcomp = nullptr;
    CMN_STPeqBarCon* CMN_STPeqBar = nullptr;
    // The multi module's deferred send (SetupEQTimer): an EQ or compressor
    // edit arms it, and it sends the edited multi's whole effects block once.
    QTimer* TimerEQ = nullptr;

    // When set, the next activation clears it and asks for nothing.
    bool nodump = false;

    // Everything shown again from the edited multi, the panels placed by
    // "Mode".
    void UpdateSTPEQ();
    // Draws one entry of the multi EQ table at its own place on the window,
    // where the bar lies, whether shown or not.
    void Par_SetValueS(int id);
    // Shows or hides one entry of the multi EQ table on the window.
    void Par_SetVisibleS(int id, bool visible);
    void Butt_Click(int index);
    void TimerEQ_Action();

    // Where the panels stand while the multi uses its own EQ and compressor,
    // and while it uses the master's.
    static constexpr int PanelsIn = 6;
    static constexpr int PanelsOut = -906;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Open();
    void Event_Activate();
};
