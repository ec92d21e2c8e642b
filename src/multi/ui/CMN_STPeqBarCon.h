#pragma once

#include "controls/ui/ParameterPanel.h"

// The bar along the top of the multi EQ and compressor window: "Mode"
// (whether the multi uses the master's EQ and compressor or its own), and
// "Order" and "Bypass", which the window shows only while the multi uses its
// own. It has no background of its own; a hidden entry is neither drawn nor
// hit.
class CMN_STPeqBarCon : public ParameterPanel {
    Q_OBJECT
public:
    explicit CMN_STPeqBarCon(QWidget* parent = nullptr);

    // The upper index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }

    void Event_Open();
    void Initilize();
    // Redraws one entry at once from the edited multi, when it is shown.
    void Par_SetValueS(int id);
    // Shows or hides one entry of the table, listed or not: a shown one is
    // drawn at once, a hidden one's place painted again without it.
    void Par_SetVisibleS(int id, bool visible);

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }
};
