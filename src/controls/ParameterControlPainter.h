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
    // The family's value setter: repaints the control for its mValue and
    // builds its value text. The value is already stored when this runs.
    virtual void SetValue(QvSVirPRGCont& /*control*/, int /*channel*/, int /*layer*/) {}
    // The size of the control's value-box picture; empty while it has none.
    virtual QSize LabelSize(const QvSVirPRGCont& /*control*/) const { return QSize(0, 0); }
};
