#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

class QMouseEvent;
class QPainter;

// A drawn control for one MIDI continuous controller. It is no widget: it owns
// its picture ImageQ (width x Height) and a host panel draws that picture at
// (Left, Top) and forwards its mouse events with coordinates relative to the
// control. Every change of the value goes out at once as a control change on
// (CC_CH, CC_NO); nothing else stores it.
//
// Kinds (CntType): 1 LED, 2 horizontal slider, 3 knob, 4 vertical slider,
// 5 value box, 11 picture button; any other kind only shows its caption.
//
// Set-up order: Constructor, InitBounds, InitParams, InitApear.
class QvSCCont {
public:
    enum Kind { LED = 1, HorizontalSlider = 2, Knob = 3, VerticalSlider = 4, ValueBox = 5, PictureButton = 11 };

    int mValue = 0;
    int CntType = 0;
    // Slider track length; also the spacing base of the tick scale.
    int SliderZone = 0;
    // Horizontal shift of the vertical slider's value text.
    int Offset = 0;
    // Knob: the filmstrip frame last drawn; value box: the pointer's x at the press.
    int KnobIndex = 0;
    int KnLeft = 0;
    // The picture behind the value text, ValueLabWidth x 14 (null when none).
    QImage LabP;
    int Align = 0;
    int KnTop = 0;
    // Knob and value box: the value at the press; sliders: the label surface number.
    int BackValue = 0;
    int SliderSize = 0;
    bool HasBevel = false;
    // The value last painted; -999 forces the next paint.
    int nValue = 0;
    int ValueLabWidth = 0;
    QColor LayParCaptionColor;
    QColor LayParCntColor;
    int LayParCntFontSize = 0;
    // 1 once a slider was pressed: the thumb's offset across the track.
    int DownB = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    QString caption;
    QImage ImageQ;
    int width = 0;
    int Height = 0;
    // Spoken name of an LED.
    QString HelpTag;
    // The host's show flag: hosts hit-test and draw only visible controls.
    bool Visible = false;
    // 0 none, 1 editor colour, 2 brushed metal.
    int BackStyle = 0;
    // Below 2 the standard knob filmstrip, 2 the pan one, others none.
    int KnobType = 0;
    QColor SliderColor = QColor::fromRgb(0x202020);
    // Beside a vertical slider: 0 the tick scale, other values the LED column.
    int SliderType = 0;
    bool DragON = false;
    int CC_CH = 0;
    int CC_NO = 0;
    int CapLeft = 0;
    int Left = 0;
    int Top = 0;

    // Set-up.
    void Constructor(int controllerNumber);
    void InitBounds(int left, int top, int w, int h, bool visible, int backStyle);
    void InitParams(int channel, int controllerNumber);
    void InitApear(int kind, int valueLabWidth, int align, bool hasBevel, bool hasCaption, int sliderSize);

    // Input, positions relative to (Left, Top). A contextual click (right
    // button, or Control-click: see IsContextClick) is never taken;
    // the two-argument form is a plain click.
    bool EH_MouseDown(int x, int y) { return EH_MouseDown(x, y, false); }
    bool EH_MouseDown(int x, int y, bool contextClick);
    void EH_MouseDrag(int x, int y);
    bool EH_MouseWheel(int delta);
    bool EH_KeyDown(const QString& key);
    void EH_GotFocus(int x, int y);
    void EH_LostFocus(int x, int y);

    // Whether a host's mouse press is a contextual-menu click, by the test
    // every drawn control uses.
    static bool IsContextClick(const QMouseEvent& event) { return CanvasControl::IsContextualClick(event); }

    // Values; none of these repaints: the next ImageX shows the new value.
    void PutValue(int channel, int layer, int value);
    void ToggleValue();
    void Increment(int step);
    void CEXE_ValueChanged(int value);
    void CEXE_ValueChanging(int channel, int layer, int parameterId, int value);
    void CEXE_RightClick();
    void PROPERT() {}

    // The knob value of a pointer position; none at the knob's exact centre,
    // which has no angle.
    std::optional<int> GetValueK(int x, int y) const;
    // The slider values of a pointer offset from KnTop / KnLeft.
    int GetValueV(int y) const;
    int GetValueH(int x) const;
    // Where a value sits along a slider's track, from KnTop (vertical) or
    // KnLeft (horizontal); the drag and the thumb share it.
    float SliderPosV(int value) const;
    float SliderPosH(int value) const;

    // Painting.
    const QImage& ImageX();
    void SetValue(int value);
    void Repaint() {}
    void SetCaption(const QString& text);
    void ValueLab();
    void PaintKnob();
    void PaintLed();
    void PaintSlidV();
    void PaintSlidH();
    void DrawBevel(int w, int h);
    static QImage AddShadow(int w, int h, int grey, int count, int step);
    void Indic_SliderQelV();
    void Indic_SliderTrvV();
    void PicUp() {}
    void PicDn() {}

    // The filmstrip frame of a knob value, 0..54.
    static int KnobFrame(int value);

private:
    void InitCOM();
    void InFocus();
    void Outfocus() { Repaint(); }
    void setAndSend(int value);
    void copyBrushedMetal(QPainter& g, int top, int rows) const;
};
