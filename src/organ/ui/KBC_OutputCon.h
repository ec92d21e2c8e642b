#pragma once

#include "organ/ui/OrganPanel.h"

// "OUTPUT" of the organ editor window: the organ layer's level (layer 76)
// and the output gain, pan mode and pan (program common 55, 57 and 58), all
// of group 113. Its controls send as they change, so the panel never holds
// them back nor uses the timed send; a wheel step over no control is left
// to what holds the panel.
class KBC_OutputCon : public OrganPanel {
    Q_OBJECT
public:
    static constexpr int Group = 113;

    explicit KBC_OutputCon(QWidget* parent = nullptr);

    // Takes the page's rectangle 3, hosts its four ids and builds the
    // background.
    void Event_Open() override;
    // A background 280 pixels high, whatever the panel's height.
    void Punch();

    // Two passes over the hosted ids, each ending at the first shown control
    // that holds the point (edges outside): the layer table's control of each
    // id, then the program-common table's. The press, the wheel and hovering
    // go by it.
    int FindControl(int x, int y) const;

    // Draws any program-common control at once at its place, shown or not,
    // hosted or not.
    void Par_SetValueC(int id);
    // Draws the level at once; any other id nothing.
    void Par_SetValueLL(int id);

    bool Event_MouseDown(int x, int y, bool contextual = false);
    // Answers what the control under the pointer answers, false over none.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_MouseMove(int x, int y);

protected:
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasHover(int x, int y) override { Event_MouseMove(x, y); }
    void canvasDrag(int x, int y) override { ParameterPanel::Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { ParameterPanel::Event_MouseUp(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override
    {
        return Event_MouseWheel(x, y, deltaX, deltaY);
    }
};
