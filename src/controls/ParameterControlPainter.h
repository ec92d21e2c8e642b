#pragma once

#include <QSize>

class QvSVirPRGCont;

// The drawing side of a parameter control. The control itself keeps only the
// numbers of its look (sizes, positions, kind, caption); its pictures (the
// control's own picture and its value-box picture) and every painting step
// live behind this interface, so that the control's set-up, value model and
// dispatch run without any window system. The drawn face of the widget library
// installs the one painter in QvSVirPRGCont::Painter; while none is installed
// nothing is painted.
class ParameterControlPainter {
public:
    virtual ~ParameterControlPainter();

    // A new picture of the control's width x Height with its text font, filled
    // by its BackStyle (1 editor colour, 2 the page's brushed aluminium from
    // column Left on, any other value untouched).
    virtual void InitBounds(QvSVirPRGCont& control) = 0;
    // The bevelled value-box picture of w x h.
    virtual void DrawBevel(QvSVirPRGCont& control, int w, int h) = 0;
    // A value-box picture ValueLabWidth x 14 with value-box background
    // backValue drawn at (0, 0).
    virtual void LabelSurface(QvSVirPRGCont& control, int backValue) = 0;
    // A value-box picture ValueLabWidth x 14 filled black.
    virtual void BlackLabel(QvSVirPRGCont& control) = 0;
    // Draws the control's caption.
    virtual void SetCaption(QvSVirPRGCont& control) = 0;
    // The size of the control's value-box picture; empty while it has none.
    virtual QSize LabelSize(const QvSVirPRGCont& /*control*/) const { return QSize(0, 0); }
    // The caption as last drawn was made smaller or cut short to stay inside
    // the control's room for it.
    virtual bool CaptionShortened(const QvSVirPRGCont& /*control*/) const { return false; }

    // --- Hooks of editing by mouse, wheel and keys ---------------------------
    // A slider (2, 4) or drawbar (77) repaints its body for a press on its
    // track (DownB still 0; it becomes 1 right after, so the next paint shows
    // the pressed thumb) and after every release (DownB back to 0).
    virtual void OnSliderPress(QvSVirPRGCont& /*control*/) {}
    virtual void OnSliderRelease(QvSVirPRGCont& /*control*/) {}
    // An LED released outside its box: repaint it for mValue.
    virtual void OnLedReleasedOutside(QvSVirPRGCont& /*control*/) {}
    // A switch button's pressed face on the press, its released face when the
    // release falls outside the control.
    virtual void OnSwitchPress(QvSVirPRGCont& /*control*/) {}
    virtual void OnSwitchReleasedOutside(QvSVirPRGCont& /*control*/) {}
    // Focus: the cyan outline at (0, 0), width - 1 by Height - 1; losing the
    // focus repaints the control by kind.
    virtual void OnFocusIn(QvSVirPRGCont& /*control*/) {}
    virtual void OnFocusOut(QvSVirPRGCont& /*control*/) {}

    // --- Hooks of the value setters and stored-value views -------------------
    // A value setter redraws the control's element for its mValue: kind is
    // the step to draw (ControlKind::Led, Knob, HorizontalSlider,
    // VerticalSlider, Drawbar, or SwitchButton for the switch's up face).
    virtual void PaintElement(QvSVirPRGCont& /*control*/, int /*kind*/) {}
    // Draws the family's value box with the control's ValueLabel.
    virtual void PaintValueBox(QvSVirPRGCont& /*control*/) {}
    // A modulated effect parameter: the FXModup picture at (15, 27) instead of
    // its value.
    virtual void PaintModulated(QvSVirPRGCont& /*control*/) {}

    // --- Hooks of effect parameter controls ----------------------------------
    // A new picture of width x Height holding the page's brushed aluminium
    // from column Left on, whatever the control's BackStyle.
    virtual void EffectBackground(QvSVirPRGCont& /*control*/) {}
    // The effect caption: "Arial" 11 in 0xE1AC48 at (CapLeft, 8) for kinds 0,
    // 1, 5 and 100; a knob first lays a fresh 15-pixel strip of the aluminium
    // under it; other kinds draw none.
    virtual void EffectCaption(QvSVirPRGCont& /*control*/) {}
};
