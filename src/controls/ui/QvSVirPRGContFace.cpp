/*
 * Keeps a copy of a parameter control's bounds, kind and picture for a host canvas and passes
 * pointer events on to the control. After a press, drag, release or wheel turn, sync copies the
 * control's state again; a plain move skips this.
 */
#include "controls/ui/QvSVirPRGContFace.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"

QvSVirPRGContFace::QvSVirPRGContFace(QvSVirPRGCont& control)
    : QvSVirPRGContFace(control, ParameterControlDrawing::instance())
{
}

// Holds references only, so the control and the painter must outlive the face.
QvSVirPRGContFace::QvSVirPRGContFace(QvSVirPRGCont& control, ParameterControlDrawing& painter)
    : control_(control), painter_(painter)
{
    sync();
}

void QvSVirPRGContFace::Reread()
{
    width = control_.width;
    Height = control_.Height;
    Left = control_.Left;
    Top = control_.Top;
    CntType = control_.CntType;
    Visible = control_.Visible;
}

// An empty text means no tip: the caption is offered only when the painter had to shorten it.
QString QvSVirPRGContFace::ToolTip() const
{
    return painter_.CaptionShortened(control_) ? control_.caption : QString();
}

void QvSVirPRGContFace::sync()
{
    Reread();
    // This is a copy, so a change made to the control elsewhere stays unseen until the next sync.
    ImageQ = QPixmap::fromImage(painter_.ImageQ(control_));
}

bool QvSVirPRGContFace::EH_MouseDown(int channel, int layer, int x, int y)
{
    const bool taken = control_.EH_MouseDown(channel, layer, x, y);
    sync();
    return taken;
}

void QvSVirPRGContFace::EH_RightClick(int channel, int layer, int x, int y)
{
    // The last argument marks a contextual click; whether it was taken is ignored.
    control_.EH_MouseDown(channel, layer, x, y, true);
    sync();
}

void QvSVirPRGContFace::EH_MouseDrag(int channel, int layer, int x, int y)
{
    control_.EH_MouseDrag(channel, layer, x, y);
    sync();
}

void QvSVirPRGContFace::EH_MouseUp(int channel, int layer, int x, int y)
{
    control_.EH_MouseUp(channel, layer, x, y);
    sync();
}

bool QvSVirPRGContFace::EH_MouseWheel(int channel, int layer, int x, int y, int delta)
{
    const bool handled = control_.EH_MouseWheel(channel, layer, x, y, delta);
    sync();
    return handled;
}

void QvSVirPRGContFace::EH_MouseMove(int channel, int layer, int x, int y)
{
    control_.EH_MouseMove(channel, layer, x, y);
}

void QvSVirPRGContFace::SetParamGlass(const QImage& page)
{
    painter_.SetParamGlass(control_, page);
    sync();
}

const QPixmap& QvSVirPRGContFace::ImageX(int channel, int layer)
{
    // Reload the stored value (the family setter repaints what changed), then
    // repaint the whole control.
    control_.Refresh(channel, layer);
    painter_.Repaint(control_);
    sync();
    return ImageQ;
}
