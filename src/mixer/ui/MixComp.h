#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QString>

#include <array>

// One channel strip of the mixer: the globals LED, the insert and two aux
// effects-chain fields, two send knobs with their pre/post switches, the pan
// knob and the output-gain fader with its gain ladder, on thirteen value
// slots (MixStrip::Table). It draws values given to it through ValueChanged
// and turns presses, drags and clicks into proposals raised by QvsMixCompAct
// after setting CallType and Param; the owner stores and sends, and the value
// comes back through ValueChanged. The strip never stores or sends anything
// itself.
class MixComp : public CanvasControl {
    Q_OBJECT
public:
    static constexpr int PerSlot = 257;
    using SlotInts = std::array<int, PerSlot>;

    explicit MixComp(QWidget* parent = nullptr);

    // The strip's MIDI channel, set by the panel; the strip never reads it.
    int ChanNo = 0;
    // What the last QvsMixCompAct reports: 1 a dragged knob or fader value
    // (in chValue), 3 a clicked chain field, 4 a toggled LED or switch (the
    // new value in Par_mValue).
    int CallType = 0;
    int Param = 0;
    int xIndex = 0;
    SlotInts ParamType{};
    std::array<QString, PerSlot> Caption;
    // Kept for the panel: entries 4 and 8 hold the aux send types. The strip
    // neither draws nor changes them.
    SlotInts dbt{};
    SlotInts Par_Value{};
    SlotInts chValue{};
    SlotInts Par_kIndex{};
    bool DownOn = false;
    bool DragOn = false;
    int bValue = 0;
    int DownCntr = -1;
    SlotInts Par_Left{};
    SlotInts Par_Top{};
    SlotInts Par_Height{};
    SlotInts Par_Width{};
    // The value last drawn: a value equal to it draws nothing. Setting it
    // to 999 (outside every range) makes the next value draw again.
    SlotInts Par_mValue{};
    SlotInts Max{};
    SlotInts Min{};
    // A knob's filmstrip frame; the fader thumb's offset below its top.
    SlotInts KnobIndex{};
    SlotInts CntType{};
    SlotInts Range{};
    int THUMBSize = 0;
    int SliderZone = 0;
    float SliderRange = 0;
    int Y_onMouseDown = 0;
    int X_onMouseDown = 0;
    std::array<int, 21> KnobType{};

    // Shows a value on a slot, held to its range; raises nothing.
    void ValueChanged(int slot, int value);
    void Draw_LedIndicator(int x, int y, int gain);
    // Draws the whole strip from its stored state, the ladder lit for the
    // current gain too, so a repaint shows every value as last applied.
    void PaintMe_Tarvo();
    int FindControl(int x, int y) const;
    int GetValueK(int slot, int value) const;
    int GetValueV(int slot, int y) const;

    // What the strip shows.
    const QImage& Surface() const { return surface_; }

signals:
    void QvsMixCompAct();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;

private:
    void Event_Open();
    void Initialize_TRV();
    void SetMinMax(int slot, int min, int max);
    void MoveSlider(int slot, int value);
    void Send_Change(int slot);
    void SetCaption(int slot, int value);
    void ValueCaption(int x, int y, const QString& text);
    void ValueFXCaption(int x, int y, const QString& text);

    QImage& strip();
    void drawSwitch(int slot);
    void drawKnobFace(int slot);
    void drawFader();

    QImage surface_;
    bool painting_ = false;
    // A repaint was asked for: the next paint draws the strip afresh.
    bool repaintAsked_ = true;
    QImage KNOBpic;
    QImage ValPic;
    QImage ValFxPic;
};
