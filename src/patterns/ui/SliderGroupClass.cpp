/*
 * Step values live in Value, and PaintStep turns one of them into a column of the backing picture
 * GG, which the paint event copies to the screen. Presses and drags map the pointer's height back
 * to a value through the same ScaleY that sizes the bars, while the wheel goes through Increment.
 * Both store the value before they raise ValueChanged and redraw the step afterwards.
 */
#include "patterns/ui/SliderGroupClass.h"

#include "main/Win_Manage_Module.h"

#include <QPainter>

#include <algorithm>

SliderGroupClass::SliderGroupClass(QWidget* parent) : CanvasControl(TakesDrags | TakesHovers, parent) {}

int SliderGroupClass::stepAt(int x) const
{
    if (StepSize <= 0)
        return 0;
    // The outer max also covers a row of no columns, where Cols - 1 is -1. With 16 columns of 21
    // pixels, x = 50 gives step 2 and x = 5000 gives step 15.
    return std::max(0, std::min(x / StepSize, Cols - 1));
}

void SliderGroupClass::computeScale()
{
    Range = float(Max - Min);
    ScaleY = float(height()) / Range;
}

void SliderGroupClass::paintBackground(QImage& picture) const
{
    const int w = picture.width();
    const int h = picture.height();
    picture.fill(ColorBackG);
    QPainter p(&picture);
    p.setPen(ColorGrid);
    // Every possible step gets its grid line, whatever is shown.
    for (int i = 0; i < MaxSteps; ++i)
        p.drawLine(i * StepSize, 0, i * StepSize, h);
    p.drawLine(0, h / 2, w, h / 2);
    p.setPen(ColorGrid2);
    // Drawn last, so that every eighth line, at x = 0, 168, 336 with 21-pixel steps, covers the
    // plain one.
    for (int k = 0; k <= MaxSteps; k += 8)
        p.drawLine(k * StepSize, 0, k * StepSize, h);
}

void SliderGroupClass::Initialize()
{
    computeScale();
    GG = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    paintBackground(GG);
    X_From = 0;
    X_To = Cols - 1;
}

void SliderGroupClass::ensureBackground(int columns)
{
    if (GG.isNull()) {
        // The first use stands for the control's opening: the scale and the
        // background at the size the layout gave, the from-to range as set.
        computeScale();
        GG = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        paintBackground(GG);
        return;
    }
    if (GG.width() >= columns)
        return;
    QImage wider(columns, GG.height(), QImage::Format_RGB32);
    paintBackground(wider);
    // The old picture goes over the fresh grid at the same origin, so drawn bars survive and only
    // the added columns start empty.
    QPainter(&wider).drawImage(0, 0, GG);
    GG = wider;
}

void SliderGroupClass::Resized()
{
    computeScale();
    // This replaces the picture with an empty one, so the bars are lost until PaintMe draws them
    // again.
    Initialize();
    PaintMe();
}

void SliderGroupClass::PaintMe()
{
    for (int i = 0; i < Cols; ++i)
        PaintStep(i);
}

void SliderGroupClass::PaintStep(int step)
{
    if (step < 0 || step >= MaxSteps)
        return;
    const int x = int(step * StepSize + (StepSize - SliderWd) / 2.0);
    // Must come before GG.height() and ScaleY are read, because the first use creates the picture
    // and computes the scale.
    ensureBackground(x + SliderWd);
    const int h = GG.height();
    const double s = ScaleY;
    const int v = Value[std::size_t(step)];
    const int c = int(s * (Min - v));
    const int y0 = h / 2;
    QImage column;
    if (Min < 0) {
        column = QImage(std::max(SliderWd, 1), h, QImage::Format_RGB32);
        column.fill(step < X_From || step > X_To ? ColorBackSel : ColorBackG);
        QPainter p(&column);
        if (v < Min) {
            p.setPen(ColorGrid);
            p.drawLine(0, y0, SliderWd - 1, y0);
        } else {
            // Signed pixels from the centre line, positive downward. At height 254 with -127..127
            // the scale is 1: a value of 50 gives 127 - 177 = -50, a bar 50 pixels up, and -50
            // gives 50 pixels down.
            int rows = int(h / 2.0 + c);
            // At the panel's scale a value of 1 truncates to no bar at all.
            if (v == 1)
                rows = -1;
            if (rows > 0)
                p.fillRect(0, y0, SliderWd, rows, ColorFore);
            else if (rows < 0)
                p.fillRect(0, y0 + rows, SliderWd, -rows, ColorFore);
        }
    } else {
        // A bar from the bottom: the column reaches below the control, so
        // only the bar's black top and sides show.
        column = QImage(std::max(SliderWd, 1), h + 3, QImage::Format_RGB32);
        column.fill(ColorBackG);
        QPainter p(&column);
        // At height 127 with 0..127, a value of 100 puts the top at row 27. A value of Min puts it
        // at row h, just below the visible part, so nothing shows.
        const QRect bar(0, h + c, SliderWd, h);
        p.fillRect(bar, ColorFore);
        p.setPen(Qt::black);
        p.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    QPainter(&GG).drawImage(x, 0, column);
    update(x, 0, column.width(), h);
}

void SliderGroupClass::SetValue(int step, int value)
{
    if (step < 0 || step >= MaxSteps)
        return;
    Value[std::size_t(step)] = value;
    PaintStep(step);
}

void SliderGroupClass::Increment(int step, int delta)
{
    if (step < 0 || step >= MaxSteps)
        return;
    const int v = std::clamp(Value[std::size_t(step)] + delta, Min, Max);
    Value[std::size_t(step)] = v;
    emit ValueChanged(step, v);
    PaintStep(step);
}

void SliderGroupClass::SetToFrom(int from, int to)
{
    X_From = from;
    X_To = to;
    PaintMe();
}

void SliderGroupClass::ChangeCols(int count)
{
    Cols = std::clamp(count, 0, MaxSteps);
    PaintMe();
    resize(Cols * StepSize, height());
    X_From = 0;
    X_To = Cols - 1;
}

bool SliderGroupClass::canvasPress(int x, int y, bool)
{
    ensureBackground(width());
    Cur_Slid = stepAt(x);
    // The press itself sets the step to the pointer's height.
    canvasDrag(x, y);
    return true;
}

void SliderGroupClass::canvasDrag(int x, int y)
{
    if (grmode == 1)
        Cur_Slid = stepAt(x);
    // The top edge is Max and the bottom edge Min: at height 254 with -127..127, y = 100 gives 154
    // - 127 = 27. Dragging beyond either edge holds the limit.
    const int v = std::clamp(int(Range - y / ScaleY) + Min, Min, Max);
    if (v == Value[std::size_t(Cur_Slid)])
        return;
    Value[std::size_t(Cur_Slid)] = v;
    emit ValueChanged(Cur_Slid, v);
    PaintStep(Cur_Slid);
}

bool SliderGroupClass::canvasWheel(int x, int, int, int deltaY)
{
    const int w = Win_Manage_Module::Pref_Control[0];
    const int step = stepAt(x);
    if (deltaY < 0)
        Increment(step, -w);
    else if (deltaY > 0)
        Increment(step, w);
    return false;
}

void SliderGroupClass::canvasHover(int x, int) { emit MouseMoveAct(stepAt(x)); }

void SliderGroupClass::paintEvent(QPaintEvent*)
{
    ensureBackground(width());
    // The extra pixel column takes in the grid line that closes the last step.
    QPainter(this).drawImage(0, 0, GG, 0, 0, Cols * StepSize + 1, GG.height());
}
