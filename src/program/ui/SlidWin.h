#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class Button_Class;
class CMN_Sliders;

// The "Controls" window: the current channel's controller sliders (the
// Controls panel, group 114 of the program-common table) and an OK button.
// It keeps no state of its own; the panel edits the entries, the program-
// common update path refreshes them here while Declaration_Module::Slid_Win
// is 1, and typed keys go to the armed control or to the note player.
class SlidWin : public ViewWindow<QWidget>, public SharedWindow<SlidWin> {
    Q_OBJECT
public:
    SlidWin();

    CMN_Sliders* CMN_Slid = nullptr;
    Button_Class* ExitC = nullptr;

    // Shows the current value of a group-114 entry; any other id is left
    // alone.
    void Par_SetValueC(int id);

    // Shows the window, creating it on first use.
    static void showMe();
    // The mixer's channel menu for this window at a screen point: "Channel 1"
    // to "Channel 16". A choice makes that channel current as the main
    // window's channel selector does, tells the mixer that its next
    // activation needs no new data, and shows the window; no choice does
    // nothing.
    static void ChannelMenu(int x, int y);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
