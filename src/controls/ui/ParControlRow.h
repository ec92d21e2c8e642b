#pragma once

#include "controls/ParControlRow.h"
#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

// A row of identical parameter controls side by side, one column per
// position (the aux sends of the 16 channels or of the multi's zones): one
// style, one caption and one range for all, a value and a value text per
// position, and optionally an effect-chain caption above each. It keeps no
// device data: a user change goes to the holder through ValueChanged, and a
// value shows only when the holder hands it back through SetValue. Every
// member about one control takes the position as its first argument.
class ParControlRow : public CanvasControl, public ParControlRowFormat {
    Q_OBJECT
public:
    // Styles (CntType). Style 2 draws nothing in a row; -1 silences
    // ValueChanged from Increment.
    enum Kind {
        Silent = -1,
        ValueBox = 0,
        Led = 1,
        HorizontalSlider = 2,
        Knob = 3,
        VerticalSlider = 4,
        DragBox = 5,
        ChainCaption = 6
    };
    template <class T> using PerPosition = std::array<T, Positions>;

    explicit ParControlRow(QWidget* parent = nullptr);

    PerPosition<int> mValue{};
    QString Caption;
    float Range = 0.0f;
    PerPosition<QString> ValueLabel;
    int CntType = 0;
    int ValueLabIndex = 0;
    int SliderZone = 0;
    int Offset = 0;
    // The last knob frame drawn; in style 5 the x of the press.
    int KnobIndex = 0;
    int KnLeft = 0;
    int CapLeft = 0;
    QImage LabP;
    int Align = 0;
    int KnTop = 0;
    PerPosition<int> BackValue{};
    int SliderSize = 0;
    bool HasBevel = false;
    PerPosition<int> nValue;
    int ValueLabWidth = 0;
    QColor LayParCaptionColor = QColor::fromRgb(0x000000);
    QColor LayParCntColor = QColor::fromRgb(0x000000);
    int LayParCntFontSize = 0;
    QColor LayParLabColor = QColor::fromRgb(0x000000);
    int DownB = 0;
    // The index of the last position.
    int NumbOfControls = 0;
    // The position last pressed or wheeled; -1 in a gap.
    int CUR = 0;
    int CWidth = 0;
    // Column pitch: position i starts at x = i * Cwspace.
    int Cwspace = 0;
    bool HasBottom = false;
    // Height kept above the controls for the chain caption strip; 13 also
    // makes the strip clickable.
    int ifAux = 0;
    bool ClickFX = false;
    int sValue = 0;
    bool HadTop = false;
    int CurMov = 0;
    int IndexShown = 0;
    PerPosition<int> FXVal{};
    int AuxNo = 0;
    // Below 2 the plain knob face, 2 the pan face, above 2 no knob.
    int KnobType = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    QColor SliderColor = QColor::fromRgb(0x141416);

    // The handlers of the canvas events; positions in row pixels.
    bool Event_KeyDown(const QString& key);
    bool Event_MouseDown(int x, int y, bool contextual = false);
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_Paint();
    void Event_MouseUp(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseMove(int x, int y);

    void SetMinMax(int low, int high);
    void PaintSlidH(int i);
    void ValueLab(int i, const QString& text);
    void Increment(int i, int step);
    void Repaint(int i);
    void PaintLed(int i);
    void SetValue(int i, int v);
    void SetCaption(int i, const QString& text);
    void PaintKnob(int i);
    void PaintSlidV(int i);
    void SetMenus() {}
    void MakeBevel() {}
    // The value offset from Min for a pointer at (x, y) relative to the
    // column's origin; 0 at the knob's centre, which has no angle.
    int GetValueK(int i, int x, int y) const;
    int GetValueV(int offset) const;
    void DrawBevel(int w, int h);
    int FindIndex(int x) const { return ParControlRowFormat::FindIndex(x, Cwspace); }
    void Initialize();
    // The look of an effects page's aux send row: a captioned "Send" knob
    // per channel or zone (columns of them, 59 pixels apart) from -1 ("PRG")
    // to top, its value text in a 50-pixel field without bevel, a chain
    // caption strip above every knob, and lines along its top and bottom.
    void SetUpAuxSends(int columns, int top);
    void SetFXCaption(int i, int chain);
    void PutValue(int i, int v);

    // What the painters have drawn so far.
    const QImage& surface() const { return surface_; }

signals:
    void ValueChanged(int position, int value);
    void ShowMenu();
    // The holder answers by setting LabP to a picture of that size filled
    // with the colour behind the row.
    void MakeEraser(int width, int height);
    void Click_FX(int position);
    void Pop_Cnt(int position);

protected:
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A position the row shows: 0 to NumbOfControls, within the arrays.
    bool shown(int i) const { return i >= 0 && i <= NumbOfControls && IsPosition(i); }
    std::size_t at(int i) const { return std::size_t(i); }
    int column(int i) const { return i * Cwspace; }
    void store(int v);
    void makeValueBox();
    bool onCaptionStrip(int y) const { return ifAux == 13 && y >= 14 && y <= 22; }
    QImage& canvas();
    void touched();

    QImage surface_;
    // The surface no longer matches the row's size: the next paint draws
    // the whole row again. What the members draw in between (a pressed LED,
    // a new value) stays as drawn.
    bool stale_ = true;
    bool inPaint_ = false;
};
