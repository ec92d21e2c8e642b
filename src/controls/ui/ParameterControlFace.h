#pragma once

#include <QPixmap>
#include <QString>

class QImage;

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
    // Whether its page shows it; a hidden control is neither drawn nor hit.
    bool Visible = true;
    // The current picture, kept up to date by the control's own painting.
    QPixmap ImageQ;

    // Takes the size, place, kind and visibility afresh, for a host that
    // shows controls whose page may move or hide them.
    virtual void Reread() {}
    // What the pointer resting on the control shows: its whole caption when
    // the drawing had to shorten it, else nothing.
    virtual QString ToolTip() const { return {}; }

    // True when the press is taken, so that drag and release follow.
    virtual bool EH_MouseDown(int channel, int layer, int x, int y) = 0;
    // A contextual click: goes to the parameter's own right-click handling and
    // is never taken.
    virtual void EH_RightClick(int /*channel*/, int /*layer*/, int /*x*/, int /*y*/) {}
    virtual void EH_MouseDrag(int channel, int layer, int x, int y) = 0;
    virtual void EH_MouseUp(int channel, int layer, int x, int y) = 0;
    // delta: the vertical wheel delta.
    virtual bool EH_MouseWheel(int channel, int layer, int x, int y, int delta) = 0;
    // The pointer is over the control, no button held.
    virtual void EH_MouseMove(int /*channel*/, int /*layer*/, int /*x*/, int /*y*/) {}
    // Lays the part of a page picture under the control into its picture as
    // its background (the glass of a skinned panel).
    virtual void SetParamGlass(const QImage& /*page*/) {}
    // Reloads the value stored for (channel, layer), repaints what changed and
    // returns ImageQ.
    virtual const QPixmap& ImageX(int channel, int layer) = 0;
};
