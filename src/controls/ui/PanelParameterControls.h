#pragma once

// The panel controls that open the panel value pop-up.
#include "controls/ui/PanelParameterControl.h"
#include "controls/ui/ParameterLAY.h"

// A control of one multi parameter on a multi page: a value box, an LED, a
// horizontal or vertical slider, a knob, a value field dragged sideways, or a
// caption alone. It is the layer parameter control's engine with the multi
// pages' own layout, value texts and editing rules. A user change is only
// reported (ValueChanged); the owner stores and sends it and shows it through
// SetValue, which is what moves the control along. It takes no focus.
class ParameterSTP : public ParameterLAY {
    Q_OBJECT
public:
    static constexpr int CaptionOnly = 6;

    explicit ParameterSTP(QWidget* parent = nullptr);

    // Carried for the owner.
    int PARM = 0;

    void Init() override;
    void SetValue(int v) override;
    // A chosen value is announced (its handler stores and sends it) when
    // inside Min..Max; nothing is stored.
    void PutValue(int value) override;
    // A step that would leave the range is dropped; a caption reports none.
    void Increment(int step) override;
    void PopCnt(int left, int top, QWidget* window) override;

    void Repaint() override;
    void SetCaption(const QString& text) override;
    void ValueLab(const QString& text) override;
    void PaintLed() override;
    void PaintSlidH() override;
    void PaintSlidV() override;

    bool Event_MouseDown(int x, int y, bool contextual = false) override;
    void Event_MouseDrag(int x, int y);
    // Only a control of a set (Index not -1) takes the wheel; never reports
    // the turn as handled.
    bool Event_MouseWheel(int x, int y, int deltaY) override;

protected:
    QString valueText(int v) const override;
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }

private:
    // Whether the range gives the knob or slider any travel: without it the
    // pointer leaves the value alone and a slider's thumb rests at the start.
    bool hasTravel() const;
    // Stores a dragged value and reports it, unless it is the one shown.
    void report(int v);
};
