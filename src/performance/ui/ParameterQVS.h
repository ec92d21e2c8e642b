#pragma once

#include "controls/ui/CanvasControl.h"
#include "performance/ParameterQVSModel.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

class QPaintEvent;

// The knob of the controller knobs window: a caption strip on top, a knob
// frame from the film strip and the value text under it, turned by circular
// or vertical dragging (the knob mode of the preferences) and by the wheel.
// Its rules live in ParameterQVSModel; this is their face.
//
// The knob reports every change through ValueChanged and leaves the rest to
// its host, which stores or sends the value and hands it back to Set_Value
// to have it drawn. The host also answers the value text (GetCaption) and
// draws the caption picture IMAGE_CAP itself (on DrawCaption): a caption
// wider than the knob reaches past its edges, where only the window can draw.
class ParameterQVS : public CanvasControl, public ParameterQVSModel {
    Q_OBJECT
public:
    // The index of a knob that belongs to no indexed set of controls.
    static constexpr int NoIndex = -1;

    explicit ParameterQVS(QWidget* parent = nullptr);

    // The knob's place in its host's indexed set; only members take the
    // wheel.
    int Index = NoIndex;
    // The knob picture, width x (height - KnTop), and the caption picture,
    // (the larger of the width and the caption's width + 2) x KnTop.
    QImage IMAGE_G;
    QImage IMAGE_CAP;
    QColor BACK_COLOR = QColor::fromRgb(0x000000);
    // 2: the brushed-aluminium texture at the knob's window place; otherwise
    // plain BACK_COLOR.
    int BACK_STYLE = 0;
    // The value text of a value; without it the knob shows none.
    std::function<QString(int)> GetCaption;

    // `Value`: reading gives mValue; writing sets it and shows it.
    int Value() const { return mValue; }
    void setValue(int v);

    virtual void SetMinMax(int min, int max);
    // Stores a value and draws it when it differs from the one drawn; raises
    // nothing. A value below Min is stored but not drawn.
    virtual void Set_Value(int value);
    // Builds the pictures: the caption from the text, the knob picture's
    // background; the next Set_Value draws whatever its value.
    virtual void InitMe(const QString& caption, int min, int max, int backStyle, QRgb backColour);
    // Raises ValueChanged with a value within the range; changes nothing.
    virtual void Put_Value(int value);
    // Raises ValueChanged with the value moved by step when it stays within
    // the range; draws nothing.
    void Increment(int step);
    void Repaint();
    void Set_Caption(const QString& text);
    // Rebuilds IMAGE_G for mValue.
    void Paint_Knob();
    int GetValueK(int x, int y) const;

    void Event_Open() {}
    bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Only the vertical delta counts (positive scrolling down). Never reports
    // the turn as handled.
    bool Event_MouseWheel(int deltaY);
    void Event_Paint();

    // What the knob has drawn on itself; the caption strip stays clear.
    const QImage& Surface() const { return surface_; }

signals:
    void ValueChanged(int value);
    void ShowMenu();
    void Right_Click();
    void Mouse_UP();
    void Pop_Cnt();
    // Raised by each paint, before the knob picture is drawn: the host draws
    // IMAGE_CAP for the knob at its place in the window (left, top).
    void DrawCaption(int left, int top);

protected:
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A picture's background: the texture at a window place, or the colour.
    void fillBackground(QImage& picture, int windowX, int windowY) const;
    void drawKnobPicture();

    QImage surface_;
    bool painting_ = false;
};
