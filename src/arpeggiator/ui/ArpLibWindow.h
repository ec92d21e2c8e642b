#pragma once

#include "app/ui/SharedWindow.h"
#include "main/ui/ChooserWindow.h"

#include <QWidget>

class Button_Class;
class QvsGridControl;

// The arpeggiator copy window "Arp" (ArpLib): lists the stored programs with
// their arpeggiator types, and every row clicked copies that program's
// arpeggiator into the program edited on the current channel at once
// (ArpLib::SelectObject). It floats beside the editor windows; OK, a double
// click (whose first click has copied), Esc and the close box close it.
// Closing ends the window: the next opening starts afresh in the Found view.
// A contextual click offers nothing, and "MANAGER" does nothing.
class ArpLibWindow : public ChooserWindow<ArpLibWindow>, public SharedWindow<ArpLibWindow> {
    Q_OBJECT
public:
    // The one window, created on first use, listing the programs found.
    static ArpLibWindow& instance();
    // Makes ArpLib::ShowMe open this window.
    static void Install();
    // Shows the window, creating it on first use.
    static void ShowMe();
    // Closes the window when it is open.
    static void CloseOpen();

    // Copies the arpeggiator of program n, recording n.
    void SelectObject(int n);
    // View 0 Found, 1 (or 99) A...Z, 2 All.
    void GridShowType(int view);
    void ResizeMe();

    int Cur_Obj = 0;
    int MBn = 0;
    int MPr = 0;
    int GridMode = 0;

    QvsGridControl* ABGrid;
    Button_Class* ExitC;
    Button_Class* ButF;
    Button_Class* ButLib;

private:
    friend class SharedWindow<ArpLibWindow>;
    ArpLibWindow();

    void Event_Open();
};
