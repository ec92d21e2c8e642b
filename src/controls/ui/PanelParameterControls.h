#pragma once

#include <QWidget>

// The panel controls that open the panel value pop-up: what the pop-up reads
// of them and how it hands a chosen value back. Their drawing and editing
// grow here.

// What every panel control that opens the pop-up has: its range, its kind
// and the width of its value box.
class PanelParameterControl : public QWidget {
    Q_OBJECT
public:
    int Min = 0;
    int Max = 0;
    int CntType = 0;
    int ValueLabWidth = 0;

signals:
    void ValueChanged(int value);

protected:
    explicit PanelParameterControl(QWidget* parent) : QWidget(parent) {}

    // Places the panel pop-up beside the control; left and top are the host
    // window's screen position. False for an LED, which has no pop-up.
    bool placePopUp(int left, int top) const;
};

// A control of one layer parameter on a panel (layer mixer, layer arrays).
class ParameterLAY : public PanelParameterControl {
    Q_OBJECT
public:
    explicit ParameterLAY(QWidget* parent = nullptr) : PanelParameterControl(parent) {}

    int mValue = 0;
    // The layer parameter number, also its catalogue index; for Domain 5 the
    // DSP parameter slot.
    int ParamType = 0;
    // 0 layer parameter, 5 parameter of a DSP block, 99 catalogue name, -1
    // plain number.
    int Domain = 0;
    int MixP = 0;
    bool DB_ON = false;

    // Opens the panel pop-up beside the control; left and top are the host
    // window's screen position. An LED has no pop-up.
    void PopCnt(int left, int top, QWidget* window);
    // A chosen value: stored and announced when inside Min..Max.
    void PutValue(int value);
};

// A control of one multi parameter on a multi page.
class ParameterSTP : public PanelParameterControl {
    Q_OBJECT
public:
    explicit ParameterSTP(QWidget* parent = nullptr) : PanelParameterControl(parent) {}

    // Value-text format of the multi parameter.
    int Param = 0;
    // The control's index in its control array.
    int Index = 0;

    void PopCnt(int left, int top, QWidget* window);
    // A chosen value is announced (its handler stores and sends it) when
    // inside Min..Max.
    void PutValue(int value);
};
