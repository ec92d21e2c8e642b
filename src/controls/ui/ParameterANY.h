#pragma once

#include "controls/ui/PanelParameterControls.h"

#include <functional>

class QPainter;

// The generic parameter control: one integer value in one of six looks (a
// menu box, an LED button, a horizontal slider, a knob, a vertical slider
// with an LED level meter beside it, a drag box), for holders that give the
// value its meaning themselves, such as the controller sliders and the organ
// morpher's output gain. It lays itself out, takes the pointer and the wheel
// as the multi pages' control does, and like it only reports a wanted value
// (ValueChanged): the holder shows it through SetValue. Its value text comes
// from GetCaption, the plain number when that gives none. A range without
// span, a slider strip no longer than its thumb and a pointer on the knob's
// centre leave the value where it is.
class ParameterANY : public ParameterSTP {
public:
    explicit ParameterANY(QWidget* parent = nullptr);

    // The value text SetValue shows; empty (or unset) shows the number.
    std::function<QString()> GetCaption;
    // Owner data the control never reads.
    int Channel = 0;
    int CCNumber = 0;

    void Increment(int step) override;
    // The generic control has no value pop-up of its own: its holder answers
    // Pop_Cnt.
    void PopCnt(int left, int top, QWidget* window) override;

    void Repaint() override;
    void ValueLab(const QString& text) override;
    void PaintSlidV() override;
    // The LED level meter of value v with its top-left corner at (x, y).
    void Draw_LedIndicator(QPainter& g, int x, int y, int v) const;

protected:
    QString valueText(int v) const override;
};
