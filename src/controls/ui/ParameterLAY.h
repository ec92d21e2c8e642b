#pragma once

#include "controls/ui/PanelParameterControl.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <limits>

class QFocusEvent;
class QPaintEvent;
class QShowEvent;

// The drawn control of one layer parameter on a panel (the layer mixer, the
// layer arrays): a value label with a menu, an LED, a slider, a knob or a
// value box changed by dragging sideways, drawn straight onto its own
// surface. It never writes the parameter: every user change goes to the
// holder through ValueChanged, and the control shows a value only when the
// holder hands it back through SetValue. The group control and the layer and
// zone chooser are this same engine with their own differences.
class ParameterLAY : public PanelParameterControl {
    Q_OBJECT
public:
    // Control kinds (CntType).
    enum Kind { ValueBox = 0, Led = 1, HorizontalSlider = 2, Knob = 3, VerticalSlider = 4, DragBox = 5 };
    // The index of a control that belongs to no control set.
    static constexpr int NoIndex = std::numeric_limits<int>::min();

    explicit ParameterLAY(QWidget* parent = nullptr);

    int mValue = 0;
    // Knob: Max - Min; sliders: value units per pixel of travel.
    float Range = 0.0f;
    QString ValueLabel;
    int Param = 0;
    int ValueLabIndex = 0;
    int SliderZone = 0;
    int Offset = 0;
    // Knob: the film strip frame shown; drag box: the pointer X at the press.
    int KnobIndex = 0;
    int KnLeft = 0;
    int KnTop = 0;
    int CapLeft = 0;
    QImage LabP;
    int Align = 0;
    int BackValue = 0;
    int SliderSize = 0;
    bool HasBevel = false;
    int nValue = 0;
    // The layer parameter's format number; -1 stops the wheel and Increase
    // from stepping.
    int ParamType = 0;
    int EQT = 0;
    // The DSP block whose value texts Domain 5 shows.
    int MixP = 0;
    // 0 layer parameter, 5 DSP block parameter, 99 catalogue entry, -1 plain
    // number.
    int Domain = 0;
    QColor LayParCaptionColor = QColor::fromRgb(0x000000);
    QColor LayParCntColor = QColor::fromRgb(0x000000);
    int LayParCntFontSize = 0;
    QColor LayParLabColor = QColor::fromRgb(0x000000);
    int DownB = 0;
    int sValue = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    bool DB_ON = false;
    QString caption;
    bool HasCaption = false;
    // Below 2 plain knob face, 2 pan face, above 2 no face.
    int KnobType = 0;
    QColor SliderColor = QColor::fromRgb(0x141416);
    // The control's place in its holder's control set: the layer number given
    // to the layer value texts.
    int Index = NoIndex;

    int Value() const { return mValue; }
    // Shows the value without an event.
    void setValue(int v);
    int ValueQ() const { return mValue; }
    // Shows the value and announces it.
    void setValueQ(int v);

    // Set-up and value.
    virtual void SetMinMax(int low, int high);
    virtual void Init();
    virtual void SetValue(int v);
    virtual void PutValue(int v);
    virtual void Increment(int step);
    virtual void Increase(int direction);
    // Opens the value pop-up beside the control; left and top are the holder
    // window's screen position. An LED has none.
    virtual void PopCnt(int left, int top, QWidget* window);
    virtual void SetMenus() {}
    virtual void MakeBevel() {}
    int GetValueK(int x, int y) const;
    virtual int GetValueV(int offset) const;
    virtual int GetValueH(int offset) const;

    // Painting, straight onto the surface.
    virtual void Repaint();
    virtual void PaintLed();
    virtual void PaintKnob();
    virtual void PaintSlidV();
    virtual void PaintSlidH();
    virtual void ValueLab(const QString& text);
    virtual void SetCaption(const QString& text);
    virtual void DrawBevel(int w, int h);
    // Focus: speaks the control (when speech is on) and draws the cyan ring;
    // losing it repaints the face without the ring.
    virtual void InFocus();
    virtual void Outfocus();

    // The handlers of the canvas events; positions in control pixels.
    virtual void Event_Open();
    virtual bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Only the vertical delta counts (positive scrolling down). Never reports
    // the turn as handled.
    virtual bool Event_MouseWheel(int x, int y, int deltaY);
    virtual void Event_Paint();

    // What the painters have drawn so far.
    const QImage& surface() const { return surface_; }

signals:
    void ShowMenu();
    void Right_Click();
    void Mouse_UP(int value);
    void Pop_Cnt();

protected:
    // Where the variants of this control lay themselves out otherwise.
    struct Variant {
        // Top of a value label under its caption (align 0); presses above it
        // open no menu.
        int labelTop = 14;
        // Top of a drag box under its caption (align 0).
        int dragBoxTop = 13;
        // The caption is drawn only when HasCaption is set.
        bool captionOnRequest = true;
        // Repaint draws the caption first.
        bool repaintsCaption = true;
        // An LED takes presses on its picture; otherwise on a 20 x 13 zone.
        bool ledPressOnPicture = false;
    };
    Variant variant_;

    // Init's shared first step: colours, text size, nothing shown yet.
    void initLook();
    // The value label with its menu arrow; the drag box's label.
    void makeMenuLabel();
    void makeDragBoxLabel();
    // The value text of a value; null when the value has no text source.
    virtual QString valueText(int v) const;
    // Pointer handlers the variants share.
    bool pressKnob(int y);
    bool pressSlider(int x, int y);
    bool insideLed(int x, int y) const;
    int clamped(int v) const;
    void dispatch(int v);
    // The surface brought to the control's size, for a painter to draw on.
    QImage& canvas();
    void touched();
    // Draws a picture and a text over it in one go (the picture may be null).
    void drawLabel(const QImage* picture, QPoint at, const QFont& font, const QColor& colour, QPoint baseline,
                   const QString& text);
    void drawCaptionAt(QPoint at, const QString& text);
    void drawFocusRing();

    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The first value from `from` on, in the direction of step, whose text is
    // not empty; -1 when one full pass finds none or the search runs off the
    // lower end.
    int catalogueSearch(int from, int step) const;
    bool layerSearch(int from, int step, int& found) const;

    QImage surface_;
    bool opened_ = false;
    bool inPaint_ = false;
};
