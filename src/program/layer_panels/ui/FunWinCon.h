#pragma once

#include "program/layer_panels/ui/FunctionRows.h"
#include "program/layer_panels/ui/LayerPanelCanvas.h"

// The FUNCTIONS panel: four rows of "Input a", "Input b" and "Function", with
// a slider under every input that sets it to a constant (133 to 251). While
// the program's Globals switch is on, rows 2 and 4 show and edit the
// program's two global functions in place of the layer's.
//
// The panel draws and hits every hosted entry, shown or not, and has no
// glass: its value boxes keep their own backdrop.
class FunWinCon final : public LayerPanelCanvas, public FunctionRows {
    Q_OBJECT
public:
    explicit FunWinCon(QWidget* parent);

    void Event_Open() override;
    // Chooses the hosted list by the current program's Globals switch.
    void Initialize();
    void InitializeL();
    void InitializeC();
    void AddGlass() override {}
    // Draws the entry and, for an input, sets its slider. An id whose entry
    // the panel does not show at the moment (a layer input of rows 2 and 4
    // with Globals on, a global one with Globals off) is left alone, so the
    // page never shows a value other than the one being edited.
    void Par_SetValueL(int id) override;
    void Par_SetValueC(int id) override;

private:
    // Whether the hosted list shows entry id of table.
    bool shows(const std::vector<QvSVirPRGCont>& table, int id) const;
};
