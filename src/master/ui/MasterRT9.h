#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

#include <span>

class Button_Class;
class CMN_MST_rt9;
class QTimer;

// The "Global Settings" window: the global settings page and "OK". Opening
// it puts the keyboard into its global mode (page 12, parameter 11, value
// 3); every activation fetches the master blocks one after another, each
// arrival redrawing its entries and asking for the next (MIDI, edit, FX,
// messages). Closing it saves the settings in the keyboard (command 12)
// and, a fifth of a second later, gives the keyboard and the main window
// back to program mode.
class MasterRT9 : public ViewWindow<QWidget>, public SharedWindow<MasterRT9> {
    Q_OBJECT
public:
    MasterRT9();
    ~MasterRT9() override;

    // Shows the window, creating it on first use.
    static void showMe();

    CMN_MST_rt9* CMN_MST = nullptr;
    Button_Class* ExitC = nullptr;
    // Asks for the master MIDI block when it fires; off until the master
    // table asks for one firing.
    QTimer* TimerR = nullptr;

    void DisplayMIDI_rt9();
    void DisplayEDIT_rt9();
    void DisplayFX_rt9();
    void DisplayMIDI_MESS();

    // How long a close waits, in milliseconds, between the store command
    // and the program mode.
    static constexpr int ProgramModeDelay = 200;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Open();
    void Event_Activate();
    // The rest of a close once the keyboard has stored the settings: page
    // 12 parameter 11 value 1, then program mode.
    static void finishClose();
    // Redraws a block's entries, then asks for the next block (none at the
    // end of the chain).
    void showBlock(std::span<const int> byMT, std::span<const int> byMAIN, void (*askNext)());
};
