#pragma once

#include "app/ui/SharedWindow.h"
#include "main/ui/ChooserWindow.h"

#include <QDialog>

class Button_Class;
class LibControl;
class PattShiftPanel;
class QvSVirPRGCont;
class QvsGridControl;

// The arpeggiator preset chooser "Arp Preset Select", run modally for the
// "Arp Preset" parameter of a program or a multi zone. Every row picked (by
// mouse or by the arrow keys) is applied at once through that parameter,
// which stores and sends it, and the open arpeggiator editor shows the
// preset; there is no cancel, and OK, a double click, Esc and the close box
// only close. Closing ends the window: the next opening starts afresh in the
// Found view.
class ArpSelect : public ChooserWindow<ArpSelect, QDialog>, public SharedWindow<ArpSelect> {
    Q_OBJECT
public:
    // The one window, created on first use, listing the presets found.
    static ArpSelect& instance();

    // Runs the chooser for control and returns once it has closed. The kind
    // is not used. A chooser already shown is only retargeted.
    static void ShowArpSelect(int kind, QvSVirPRGCont& control);
    // Closes the chooser when it is open.
    static void CloseOpen();

    // Applies preset n: into the parameter control for the current zone (a
    // number outside its range changes nothing there), and on the open
    // arpeggiator editor's display.
    void SelectObject(int n);
    // View 0 Found, 1 (or 99) A...Z, 2 All.
    void GridShowType(int view);
    void ShowLib(bool show);
    void ResizeMe();

    QvSVirPRGCont* APR_PST = nullptr;
    int Cur_Obj = 0;
    int GridMode = 0;

    QvsGridControl* ARPGrid;
    Button_Class* ExitC;
    Button_Class* ButF;
    PattShiftPanel* PSC;
    LibControl* LibC;
    Button_Class* ButLib;

private:
    friend class SharedWindow<ArpSelect>;
    ArpSelect();

    void Event_Open();
    QString GetCaption(int n, int column) const;
    void ARPGrid_Pop(int x, int y);
    bool keyDown(const QKeyEvent& event);
};
