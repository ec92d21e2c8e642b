#pragma once

#include <QPixmap>

// The drawn face of one parameter control, as a host canvas sees it: its size
// and place on the page it was laid out for, its kind, its current picture and
// its pointer handlers. The parameter control engine's drawn controls
// implement it; a canvas that shows a single control on its own (QvsVirCan)
// only talks to this.
//
// Positions passed to the handlers are in page coordinates: the control sits
// at (Left, Top) and subtracts them itself.
class ParameterControlFace {
public:
    virtual ~ParameterControlFace() = default;

    // Size in pixels.
    int width = 0;
    int Height = 0;
    // Place on its page.
    int Left = 0;
    int Top = 0;
    // Kind: 1 LED, 11 push button; other values knobs, sliders, drawbars,
    // value boxes and menus.
    int CntType = 0;
    // The current picture, kept up to date by the control's own painting.
    QPixmap ImageQ;

    // True when the press is taken, so that drag and release follow.
    virtual bool EH_MouseDown(int channel, int layer, int x, int y) = 0;
    virtual void EH_MouseDrag(int channel, int layer, int x, int y) = 0;
    virtual void EH_MouseUp(int channel, int layer, int x, int y) = 0;
    // delta: the vertical wheel delta.
    virtual bool EH_MouseWheel(int channel, int layer, int x, int y, int delta) = 0;
    // Reloads the value stored for (channel, layer), repaints what changed and
    // returns ImageQ.
    virtual const QPixmap& ImageX(int channel, int layer) = 0;
};
