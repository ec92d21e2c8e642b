#pragma once

#include "organ/ui/OrganPanel.h"
#include "program/layer_panels/ui/FunctionRows.h"

// "FUNCTIONS" of the organ editor window: four rows of "Input a", "Input b"
// and "Function" value boxes with a slider under every input that dials a
// constant into it. With the program's Globals switch on when the list is
// built, rows 2 and 4 show the program's global functions (program-common
// 68, 69, 67 and 78, 79, 77) in place of the layer's (group 349 layer
// controls, group 119 common ones).
//
// The boxes send as they change, so the panel never holds them back nor uses
// the timed send; it draws and hits every listed box, shown or not, gives no
// backdrops, and leaves a wheel step over no box to what holds it.
class FunWinKBCon : public OrganPanel, public FunctionRows {
    Q_OBJECT
public:
    static constexpr int LayerGroup = 349;
    static constexpr int CommonGroup = 119;

    explicit FunWinKBCon(QWidget* parent = nullptr);

    // 1 from Event_Open on.
    int DispType = 0;

    // Takes the layer page's rectangle 15, builds the background and the
    // list.
    void Event_Open() override;
    void MakeBackGround();
    // Chooses the list by the current program's Globals switch. The window
    // runs it whenever it places the panel in sight, and should whenever the
    // switch changes, so the boxes shown are the ones edited.
    void Initialize();
    void InitializeL();
    void InitializeC();

    // Draw the common or layer control of id at once at its place, whatever
    // the list. A layer input (112 to 119) also sets its slider to the
    // layer's value; nothing moves a slider from a common value.
    void Par_SetValueC(int id);
    void Par_SetValueL(int id);

protected:
    void canvasDrag(int x, int y) override { ParameterPanel::Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { ParameterPanel::Event_MouseUp(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override
    {
        return ParameterPanel::Event_MouseWheel(x, y, deltaX, deltaY);
    }
};
