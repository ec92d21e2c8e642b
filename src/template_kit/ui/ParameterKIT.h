#pragma once

#include "controls/ui/CanvasControl.h"
#include "template_kit/KitControl.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <vector>

// One control of a user-built template panel: a knob, slider, LED, value box
// or panel (Settings.CntType) showing one integer value. Moving it with the
// mouse or the wheel sends the value, scaled, to every layer parameter it is
// bound to on the current channel. It also serves as the design surface's
// clipboard: a free-standing instance of kind -1 that is never shown.
//
// A control with an empty range (Max equal to Min), a slider whose track has
// no travel and a knob pointer at the knob's very centre keep the value and
// send nothing.
class ParameterKIT : public CanvasControl {
    Q_OBJECT
public:
    // The index of a control that belongs to no control set.
    static constexpr int NoIndex = -1;

    explicit ParameterKIT(QWidget* parent = nullptr);

    // What a template file keeps of the control.
    KitControl Settings;
    int mValue = 0;
    // The value last shown; -999 after Init, so the next value always shows.
    int nValue = -999;
    // Knob: Max - Min; sliders: value units per pixel (0 when there is no travel).
    float Range = 0.0f;
    QString ValueLabel;
    int SliderZone = 0;
    int Offset = 0;
    // Knob: the frame shown; box: the x of the press that started a drag.
    int KnobIndex = 0;
    int KnLeft = 0;
    int KnTop = 0;
    int CapLeft = 0;
    // 0 caption on top, 1 caption beside.
    int Align = 0;
    int BackValue = 0;
    int SliderSize = 100;
    int ValueLabWidth = 100;
    bool HasBevel = true;
    int KnobType = 0;
    int DownB = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    bool InFocus = false;
    // Set by the design surface while it moves the control; a release clears it.
    bool Moving = false;
    // The control's place in its holder's control set.
    int Index = NoIndex;
    QColor SliderColor = QColor(20, 20, 22);
    QColor LayParCaptionColor;
    QColor LayParCntColor;
    QColor LayParLabColor;
    int LayParCntFontSize = 11;

    // The settings with the control's place and size as it stands on the
    // surface: what a template file writes of it.
    KitControl Placed() const;

    int Min() const { return Settings.Min.toInt(); }
    int Max() const { return Settings.Max.toInt(); }
    int kind() const { return Settings.CntType.toInt(); }

    void SetMinMax(int low, int high);
    // Stores and shows a value without sending it.
    void SetValue(int value);
    // Shows the value, raises ValueChange and sends the bindings.
    void ValueChanged(int value);
    // A value from outside: applied only inside Min..Max.
    void PutValue(int value);
    // One wheel or LED step; a step that would leave Min..Max is dropped whole.
    void Increment(int step);
    // Colours, layout and scale after the settings changed; the next value shows.
    void Init();

    void Repaint();
    void SetCaption(const QByteArray& text);
    void ValueLab(const QString& text);
    void PaintKnob();
    void PaintSlidH();
    void PaintSlidV();
    void PaintLed();
    void DrawBevel(int width, int height);
    void FocusSet();
    void FocusOut();

    // Handlers; Qt's events call them. Shift or Alt held: the press is the
    // design surface's (it moves controls) and only MouseIn is raised.
    bool Event_MouseDown(int x, int y, bool contextual, bool shiftOrAlt);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Vertical delta positive when scrolling down. Never reported as handled.
    bool Event_MouseWheel(int deltaY);

    // What the control shows.
    const QImage& Surface() const { return surface_; }
    // The vertical slider's scale, right of its track.
    struct ScaleTick {
        int y;
        bool longTick;
        bool centre;
    };
    std::vector<ScaleTick> ScaleTicks() const;
    // Where a slider's thumb is drawn along the track, fromEnd value units
    // from the end it starts at; one pixel further while held.
    int ThumbOffset(int fromEnd) const;

signals:
    void ShowMenu();
    void Right_Click();
    void Mouse_UP(int value);
    void Pop_Cnt();
    void ValueChange(int value);
    void MouseIn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }
    bool canvasWheel(int, int, int, int deltaY) override { return Event_MouseWheel(deltaY); }

private:
    bool hasRange() const { return Max() != Min(); }
    // Clamps g into Min..Max, stores it and applies it.
    void apply(int g);
    bool insideLed(int x, int y) const;
    void drawLedPicture(int entry);
    QImage& canvas();

    QImage surface_;
    QPixmap LabP;
    bool painting_ = false;
    bool pressWithShiftOrAlt_ = false;
    // An LED shows its pressed picture from the press to the release; every
    // repaint draws it while this is set.
    bool ledHeld_ = false;
};
