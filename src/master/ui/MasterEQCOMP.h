#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

#include <array>

class Button_Class;
class CMN_MSTcompCon;
class CMN_MSTeqBarCon;
class CMN_MSTeqCon;
class PresetsCon;
class QTimer;

// The "Master  EQ and Compressor" window: the EQ bar along the top, the
// master compressor under it and the master EQ below that, "Write", which
// has the keyboard store its master settings, and "OK". Every activation
// asks the keyboard for the master effects block, whose arrival (or the
// mirror of a block just sent) redraws the three panels.
//
// An EQ edit reaches the keyboard as the whole effects block, once, 100 ms
// after the last change. The timer that sends it is the master module's
// (MasterEQTimer), so an edit made while this window does not exist is sent
// all the same and creates no window.
class MasterEQCOMP : public ViewWindow<QWidget>, public SharedWindow<MasterEQCOMP> {
    Q_OBJECT
public:
    MasterEQCOMP();
    ~MasterEQCOMP() override;

    // Shows the window, creating it on first use.
    static void ShowMe();

    CMN_MSTeqBarCon* CMN_MSTeqBar = nullptr;
    Button_Class* ExitC = nullptr;
    Button_Class* ExitSav = nullptr;
    CMN_MSTeqCon* CMN_MSTeq = nullptr;
    CMN_MSTcompCon* CMN_MSTcomp = nullptr;
    // Index 0: "Functions", the EQ and compressor pop-up; laid out hidden.
    std::array<Button_Class*, 1> Butt{};
    // The named EQ and compressor presets; laid out hidden.
    PresetsCon* Presets = nullptr;
    // The deferred block send, owned by the master module.
    QTimer* TimerEQ = nullptr;

    // The 42 entries of the three panels redrawn from the master object.
    void UpdateMe();
    // Draws one master entry at its own place on the window, where the bar
    // lies.
    void Par_SetValueM(int id);
    void Butt_Click(int index);
    // "Write": the keyboard stores its master settings; nothing else goes.
    void ExitSav_Click();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Activate();
};
