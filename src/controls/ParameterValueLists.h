#pragma once

#include "controls/ValueLists.h"

class QvSVirPRGCont;

// The list engine of the parameter-control pop-up: has the control's family
// build the control's value list and applies a typed or chosen text to it.
// The pop-up's combo box shows what this builds; the speaking front end uses
// it without any window.
class ParameterValueLists : public ValueList {
public:
    QvSVirPRGCont* QVSC = nullptr;
    int xChan = 0;
    int xLay = 0;
    int xIndex = 0;
    // Set while a list is built: a text change then applies nothing.
    bool BlockMe = false;

    // Records the control, channel and layer and its range, removes every row
    // and builds the list of the control's family. False when the family
    // (or its group) has no list. The current value selects nothing.
    bool BuildFor(QvSVirPRGCont& control, int channel, int layer);

    // Applies the first row the text begins with to the control, through
    // its PutValue; false when nothing was applied.
    bool ChangeValue(const QString& text);
    // Applies row's own value to the control, through its PutValue; false
    // (nothing applied) for a row the list does not hold.
    bool ApplyRow(int row);
};
