#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

#include <array>
#include <memory>

class QvSCCont;

// The four blocks of the layer's algorithm side by side, each with its
// heading, its hosted entries (ids 400 + 100 k + slot) and three controller
// knobs, one beside each control-source selector, shown while that source is
// a MIDI controller; turning a knob sends that controller.
//
// A press goes to the entry under the pointer first and only then to a knob;
// knobs take presses and drags only, in their own coordinates.
class LRC_QARNCon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_QARNCon(QWidget* parent);
    ~LRC_QARNCon() override;

    // Places the panel, builds its background, lists its entries and makes
    // the knobs, hidden.
    void Event_Open() override;
    // The skin with the lines that part the blocks and their bands; no
    // caption, no glass.
    void MakeBackGround();
    void Initialize();

    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_MouseDrag(int x, int y);
    // A control source is chosen from its menu only: the wheel over one is
    // taken and changes nothing.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

    // Brings the four blocks in line with their DSP functions: headings,
    // ranges, the values of the slots in use, which entries show, and the
    // knobs.
    void DisplayFunction(int channel, int layer);
    void DisplayFun0(int layer);
    void DisplayFun1(int layer);
    void DisplayFun2(int layer);
    void DisplayFun3(int layer);
    // Redraws one block entry after its value changed, and its knob.
    void Par_SetValueALG(int id);
    // Shows or hides the knob of a control-source id for a source number.
    void Display_CC(int id, int source);
    void CC_SetVisible(int index, bool visible);
    // Redraws one knob at once, when it shows.
    void CC_SetValue(int index);
    // The first visible knob strictly inside whose rectangle the point lies,
    // or -1; sets Cur_CC to -1 first.
    int Find_CC(int x, int y);

    // The knob of a control-source id (0 to 11), or -1 for any other id.
    static int KnobOf(int id);
    // The controller knobs, three per block; null before the panel opens.
    QvSCCont* Knob(int index) const;
    // The knob armed by the last press that no entry took, -1 none.
    int Cur_CC = -1;

protected:
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override
    {
        return Event_MouseWheel(x, y, deltaX, deltaY);
    }
    void paintEvent(QPaintEvent* event) override;

private:
    class MLab;
    void displayBlock(int block, int channel, int layer);

    std::array<MLab*, 4> labels_{};
    std::array<std::unique_ptr<QvSCCont>, 12> CC_Cnt;
};
