#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <array>

class QPaintEvent;
class QShowEvent;

// The layer mixer's control of one layer parameter: a knob, LED, slider,
// value box or drag box drawn straight onto its own surface. It reports every
// edit to the window that holds it by signals, and moves the parameter on all
// layers at once: the holder hands it each layer's value (lmValue) and calls
// SetGroups; each later GroupChange adds the control's own displacement to
// every memorised layer value and reports the 32 results, each kept within
// the range.
class ParameterLAYM : public CanvasControl {
    Q_OBJECT
public:
    // Control kinds.
    enum Kind { ValueBox = 0, Led = 1, HorizontalSlider = 2, Knob = 3, VerticalSlider = 4, DragBox = 5 };
    static constexpr int GroupLayers = 32;

    explicit ParameterLAYM(QWidget* parent = nullptr);

    int mValue = 0;
    int Min = 0;
    int Max = 0;
    // Knob: Max - Min; sliders: value units per pixel of travel.
    float Range = 0.0f;
    QString ValueLabel;
    int Param = 0;
    int CntType = 0;
    int ValueLabIndex = 0;
    int SliderZone = 0;
    int Offset = 0;
    // Knob: the film strip frame shown; drag box: the pointer X at the press.
    int KnobIndex = 0;
    int KnLeft = 0;
    int CapLeft = 0;
    QImage LabP;
    int Align = 0;
    int KnTop = 0;
    int BackValue = 0;
    int SliderSize = 0;
    bool HasBevel = false;
    int nValue = -999;
    int ValueLabWidth = 0;
    // The layer parameter's catalogue number; -1 for none.
    int ParamType = 0;
    int EQT = 0;
    // The DSP block whose value texts Domain 5 shows.
    int MixP = 0;
    // 0 and 100 layer parameter, 5 DSP block parameter, 99 catalogue entry,
    // -1 plain number.
    int Domain = 0;
    QColor LayParCaptionColor;
    QColor LayParCntColor;
    int LayParCntFontSize = 0;
    QColor LayParLabColor;
    int DownB = 0;
    int sValue = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    bool DB_ON = false;
    QString caption;
    std::array<int, GroupLayers> HSMem{};
    int HSMemX = 0;
    bool GoupON = false;
    std::array<int, GroupLayers + 1> lmValue{};
    // Below 2 plain knob face, 2 pan face, above 2 no face.
    int KnobType = 0;
    QColor SliderColor = QColor::fromRgb(0x141416);
    // The layer number given to the layer value texts (the control-array
    // index).
    int Index = 0;

    int Value() const { return mValue; }
    // Shows the value without an event.
    void setValue(int v);
    int ValueQ() const { return mValue; }
    // Shows the value and announces it.
    void setValueQ(int v);

    // Set-up and value.
    virtual void SetMinMax(int low, int high);
    virtual void Init();
    virtual void SetParLayControl();
    virtual void PrepareMix(int channel, int lastLayer);
    virtual void SetValue(int v);
    virtual void PutValue(int v);
    virtual void Increment(int step);
    virtual void Increase(int direction);
    virtual void SetGroups();
    virtual void GroupChange();
    virtual void PopCnt(int left, int top, QWidget* form);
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

    // The handlers of the canvas events; positions in control pixels.
    void Event_Open();
    bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Only the vertical delta counts (positive scrolling down). Never reports
    // the turn as handled.
    bool Event_MouseWheel(int x, int y, int deltaY);
    void Event_Paint();

    // What the painters have drawn so far.
    const QImage& surface() const { return surface_; }

signals:
    void ValueChanged(int value);
    void ShowMenu();
    void Right_Click();
    void Mouse_UP(int value);
    void Pop_Cnt();
    void GroupChanged(const QList<int>& values);

protected:
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The value text of a value by Domain; null for a family without texts.
    QString valueText(int v) const;
    // The first value from `from` on, in the direction of step, whose text is
    // not empty; -1 when one full pass finds none or the search runs off the
    // lower end.
    int catalogueSearch(int from, int step) const;
    bool layerSearch(int from, int step, int& found) const;
    bool insideLed(int x, int y) const;
    int clamped(int v) const;
    void dispatch(int v);
    // The surface brought to the control's size, for a painter to draw on.
    QImage& canvas();
    void touched();

    QImage surface_;
    bool opened_ = false;
    bool inPaint_ = false;
};
