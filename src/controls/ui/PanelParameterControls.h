#pragma once

#include "controls/ui/CanvasControl.h"

// The panel controls that open the panel value pop-up: what the pop-up reads
// of them and how it hands a chosen value back.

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

// A control of one multi parameter on a multi page.
class ParameterSTP : public PanelParameterControl {
    Q_OBJECT
public:
    explicit ParameterSTP(QWidget* parent = nullptr) : PanelParameterControl(PressAndRelease, parent) {}

    // Value-text format of the multi parameter.
    int Param = 0;
    // The control's index in its control array.
    int Index = 0;

    void PopCnt(int left, int top, QWidget* window);
    // A chosen value is announced (its handler stores and sends it) when
    // inside Min..Max.
    void PutValue(int value);
};
