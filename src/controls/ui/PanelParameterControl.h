#pragma once

#include "controls/ui/CanvasControl.h"

// What the panel value pop-up reads of the controls that open it and how it
// hands a chosen value back.

// What every panel control that opens the pop-up has: its range, its kind
// and the width of its value box.
class PanelParameterControl : public CanvasControl {
    Q_OBJECT
public:
    int Min = 0;
    int Max = 0;
    int CntType = 0;
    int ValueLabWidth = 0;

signals:
    void ValueChanged(int value);

protected:
    PanelParameterControl(unsigned inputOptions, QWidget* parent) : CanvasControl(inputOptions, parent) {}

    // Places the panel pop-up beside the control; left and top are the host
    // window's screen position. False for an LED, which has no pop-up.
    bool placePopUp(int left, int top) const;
};
