/*
 * Paints a two-column list and feeds mouse and key input to SamplesGridModel, which holds the
 * rows, the selection and the scroll position. Presses and keys yield an Events value that raise
 * turns into signals, while the model asks for repaints through RepaintWanted. Each paint composes
 * header, list and scroll bar afresh into one image.
 */
#include "library/ui/SamplesGrid.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "main/ui/WindowKeys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

SamplesGrid::SamplesGrid(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    model_.ThumbHeight = Pictures::SuvTmb().height();
    model_.RepaintWanted = [this] { update(); };
    model_.Size = [this] { return size(); };
}

void SamplesGrid::ColDisplay(int n)
{
    // An n out of range leaves the width alone. Otherwise it becomes 4 plus the widths of columns
    // 1 to n: with 120 and 60, n = 2 gives 184.
    if (n < 1 || n > model_.Cols || n >= int(model_.ColWidth.size()))
        return;
    int width = 4;
    for (int c = 1; c <= n; ++c)
        width += model_.ColWidth[std::size_t(c)];
    resize(width, height());
    if (isVisible())
        update();
}

void SamplesGrid::raise(const SamplesGridModel::Events& events)
{
    // A handler may close the window that holds the list.
    const QPointer<SamplesGrid> alive(this);
    if (events.doubleClick)
        emit DoubleClick();
    if (events.valueChanged && alive)
        emit ValueChanged(*events.valueChanged);
    if (events.pop && alive)
        emit Pop(events.pop->first, events.pop->second);
}

bool SamplesGrid::canvasPress(int x, int y, bool contextual)
{
    const SamplesGridModel::Events events = model_.Event_MouseDown(x, y, contextual);
    raise(events);
    // events is a local value, so it can still be read if a handler has deleted the grid.
    return events.kept;
}

void SamplesGrid::canvasDrag(int x, int y) { model_.Event_MouseDrag(x, y); }

bool SamplesGrid::canvasWheel(int, int, int, int deltaY)
{
    model_.Event_MouseWheel(deltaY);
    return false;
}

void SamplesGrid::keyPressEvent(QKeyEvent* event)
{
    const QString key = Win_Manage_Module::KeyText(*event);
    // Only the first UTF-16 unit of the key text reaches the model. Empty text, or a key the model
    // declines, leaves the event ignored so that Qt offers it to the parent.
    const auto events = key.isEmpty() ? std::nullopt : model_.Event_KeyDown(key.at(0).unicode());
    if (!events) {
        event->ignore();
        return;
    }
    event->accept();
    raise(*events);
}

QImage SamplesGrid::Face() const
{
    QImage face(size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; after this fill, whatever the three painters leave out
    // stays transparent.
    face.fill(Qt::transparent);
    compose(face);
    return face;
}

void SamplesGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Face());
}

void SamplesGrid::compose(QImage& target) const
{
    QPainter p(&target);
    paintHeader(p);
    paintList(p);
    paintScrollBar(p);
}

void SamplesGrid::paintHeader(QPainter& p) const
{
    const int w = width() - 6;
    const int h = model_.HeadHeight - 5;
    if (w <= 0 || h <= 0)
        return;
    QImage bar(w, h, QImage::Format_RGB32);
    QPainter g(&bar);
    // Darkening from line 10 down, then brightening from the top to line 10,
    // which ends in the lighter colour.
    for (int y = 10; y <= 20; ++y) {
        const int d = 8 * (y - 10);
        g.setPen(QColor(89 - d, 110 - d, 148 - d));
        g.drawLine(0, y, width(), y);
    }
    for (int y = 0; y <= 10; ++y) {
        g.setPen(QColor(17 + 8 * y, 38 + 8 * y, 76 + 8 * y));
        g.drawLine(0, y, width(), y);
    }
    g.setFont(DrawingHelpers::PixelFont(12, true));
    g.setPen(ColorHeadFore);
    g.drawText(7, 13, model_.Heading);
    g.end();
    p.drawImage(3, 2, bar);
}

void SamplesGrid::paintList(QPainter& p) const
{
    // Drawn from x = 3, the list ends at width() - 22, clear of the scroll bar that starts at
    // width() - 18.
    const int k = width() - 24;
    const int l = height() - 1;
    if (k <= 0 || l <= 0)
        return;
    const SamplesGridModel& m = model_;
    QImage list(k, l, QImage::Format_RGB32);
    QPainter g(&list);
    g.fillRect(0, 0, k, l, ColorBack);
    g.fillRect(0, 0, m.ColWidth[0], l, ColorFixBack);
    const int last = m.PaintedLast();
    for (int column = 0; column < 2; ++column) {
        g.setPen(column == 0 ? ColorFixFore : ColorFore);
        const int x = column == 0 ? 4 : 4 + m.ColWidth[0];
        for (int i = 0; i <= last; ++i) {
            const int r = m.IndexTop + i;
            const int y0 = i * m.RowHeight;
            const bool selected = r == m.Row;
            // The selection bar spans both columns but is filled during the first column's pass,
            // before either text of the row is drawn. Filling it in the second pass would cover
            // the first column's text.
            if (selected && column == 0)
                g.fillRect(0, y0 + 1, width(), m.RowHeight - 1, ColorSel);
            g.setFont(DrawingHelpers::PixelFont(m.TextSize, selected));
            g.drawText(x, y0 + 14, m.Cell(r, column));
        }
    }
    g.setPen(ColorGrid);
    int x = m.ColWidth[0];
    // The first line falls after column 1, not column 0: widths 30, 100 and 50 give lines at 130
    // and 180. The fixed column is told apart by its background.
    for (int c = 1; c < std::min(m.Cols, int(m.ColWidth.size())); ++c) {
        x += m.ColWidth[std::size_t(c)];
        g.drawLine(x, 0, x, l);
    }
    g.drawRect(0, 0, k - 1, l - 1);
    for (int j = 1; j <= last; ++j)
        g.drawLine(0, j * m.RowHeight, k, j * m.RowHeight);
    g.end();
    p.drawImage(3, m.HeadHeight, list);
}

void SamplesGrid::paintScrollBar(QPainter& p) const
{
    const SamplesGridModel& m = model_;
    if (!m.ScrollBarShown())
        return;
    const int w = width();
    const int h = height();
    // Seventeen one-pixel lines darken from (53, 53, 62) on the left to (5, 5, 14) on the right.
    for (int i = 0; i <= 16; ++i) {
        p.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        p.drawLine(w - 18 + i, m.HeadHeight, w - 18 + i, h);
    }
    p.setPen(QColor(56, 58, 65));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w - 18, m.HeadHeight, 16, h - m.HeadHeight), 2, 2);
    p.drawPixmap(w - 17, m.ThumbTop(), Pictures::SuvTmb());
}
