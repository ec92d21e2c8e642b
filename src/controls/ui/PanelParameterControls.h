#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

class QPaintEvent;
class QShowEvent;

// The panel controls that open the panel value pop-up: what the pop-up reads
// of them and how it hands a chosen value back.

// What every panel control that opens the pop-up has: its range, its kind
// and the width of its value box.
class PanelParameterControl : public CanvasControl {
    Q_OBJECT
public:
    int Min = 0;
    int Max = 0;
    int CntType = 0;
    int ValueLabWidth = 0;

signals:
    void ValueChanged(int value);

protected:
    PanelParameterControl(unsigned inputOptions, QWidget* parent) : CanvasControl(inputOptions, parent) {}

    // Places the panel pop-up beside the control; left and top are the host
    // window's screen position. False for an LED, which has no pop-up.
    bool placePopUp(int left, int top) const;
};

// The drawn control of one multi parameter on a multi page: a value box, an
// LED, a horizontal or vertical slider, a knob, a value field dragged
// sideways, or a caption alone, drawn straight onto its own surface. A user
// change is only reported (ValueChanged); the owner stores and sends it and
// shows it through SetValue, which is what moves the control along.
class ParameterSTP : public PanelParameterControl {
    Q_OBJECT
public:
    // Looks (CntType).
    enum Kind { ValueBox = 0, Led = 1, HorizontalSlider = 2, Knob = 3, VerticalSlider = 4, ValueField = 5, CaptionOnly = 6 };

    explicit ParameterSTP(QWidget* parent = nullptr);

    int mValue = 0;
    QString Caption;
    // Slider: value units per pixel of travel; knob: Max - Min. 0 while the
    // range gives no travel (Max <= Min, or a slider no longer than its thumb).
    float Range = 0.0f;
    QString ValueLabel;
    // Value-text format of the multi parameter.
    int Param = 0;
    int ValueLabIndex = 0;
    int SliderZone = 0;
    int Offset = 0;
    // Knob: the film-strip frame shown; value field: the x of the last press.
    int KnobIndex = 0;
    int KnLeft = 0;
    int KnTop = 0;
    int CapLeft = 0;
    QImage LabP;
    // 0: caption above the value; 1: caption left of it on the same line.
    int Align = 0;
    // Knob and value field: the value at the last press; a slider without a
    // bevel: its label background in Visual_Par_Module::ContrLabSurf.
    int BackValue = 0;
    int SliderSize = 0;
    bool HasBevel = false;
    // The value last shown by SetValue; -999 after open.
    int nValue = 0;
    int ParamType = 0;
    int EQT = 0;
    int MixP = 0;
    int Domain = 0;
    int PARM = 0;
    QColor LayParCaptionColor = QColor::fromRgb(0x000000);
    QColor LayParCntColor = QColor::fromRgb(0x000000);
    int LayParCntFontSize = 0;
    QColor LayParLabColor = QColor::fromRgb(0x000000);
    // 1 while a slider is held: its thumb is drawn a pixel right and down.
    int DownB = 0;
    int sValue = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    // Below 2 the plain knob strip, 2 the pan strip, above 2 none.
    int KnobType = 0;
    QColor SliderColor = QColor::fromRgb(20, 20, 22);
    // The control's index in its control set; -1 when it belongs to none,
    // which also keeps the wheel off it.
    int Index = -1;

    int Value() const { return mValue; }
    // Shows the value without an event.
    void setValue(int v) { SetValue(v); }
    int ValueQ() const { return mValue; }
    // Shows the value and announces it.
    void setValueQ(int v);

    void SetMinMax(int min, int max);
    void SetValue(int v);
    void SetCaption(const QString& text);
    void ValueLab(const QString& text);
    // A chosen value is announced (its handler stores and sends it) when
    // inside Min..Max; nothing is stored.
    void PutValue(int value);
    void Increment(int step);
    void PopCnt(int left, int top, QWidget* window);
    void SetMenus() {}
    void MakeBevel() {}

    void Repaint();
    void PaintLed();
    void PaintKnob();
    void PaintSlidH();
    void PaintSlidV();
    void DrawBevel(int width, int height);

    int GetValueH(int x) const;
    int GetValueV(int y) const;
    // The amount above Min for a pointer around the knob; the pivot itself
    // has no angle and gives Min.
    int GetValueK(int x, int y) const;

    // The handlers of the canvas events; positions in control pixels.
    void Event_Open();
    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Never reports the turn as handled.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_Paint();

    // What the control has drawn so far.
    const QImage& Surface() const { return surface_; }

signals:
    void ShowMenu();
    void Right_Click();
    void Pop_Cnt();

protected:
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool insideLed(int x, int y) const;
    bool hasTravel() const { return Range != 0.0f; }
    // Stores a dragged value and reports it, unless it is the one shown.
    void report(int v);
    void drawLabel(const QImage* picture, QPoint at, int fontSize, const QColor& colour, QPoint baseline,
                   const QString& text);
    QImage& canvas();
    void touched();

    QImage surface_;
    bool opened_ = false;
    bool inPaint_ = false;
};
