// What the drawn grid draws: the header band, the row area in its three paint
// modes, the single-row repaint, and the scroll thumb with its arithmetic.
#include "controls/ui/QvsGridControl.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/GridBevels.h"
#include "controls/ui/Pictures.h"
#include "main/GridFitting.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

using DrawingHelpers::PixelFont;

namespace {

// The header band's 21 greys from top to bottom: brightening to 79, then
// falling back to 19.
int headerGrey(int line) { return line < 15 ? 9 + 5 * line : 69 - 10 * (line - 15); }

} // namespace

int QvsGridControl::thumbHeight() const { return Pictures::SuvTmb().height(); }

// The last view row index drawn: the rows that reach into the control, but no
// further than the last row of the list.
int QvsGridControl::visibleLast() const
{
    if (RowHeight <= 0)
        return -1;
    return std::min((height() - 1) / RowHeight, Rows - 1);
}

// Left edges of the columns inside the row area, and the right edge of the
// last one; at least up to column 3, for the single-row repaint.
std::array<int, 52> QvsGridControl::columnEdges() const
{
    std::array<int, 52> x{};
    x[0] = 4;
    const int last = std::clamp(std::max(Cols, 3), 0, 51);
    for (int i = 1; i <= last; ++i)
        x[std::size_t(i)] = x[std::size_t(i - 1)] + ColWidth[std::size_t(i - 1)];
    return x;
}

template <class Paint> void QvsGridControl::drawOnSurface(Paint&& paint)
{
    if (!isVisible())
        return;
    if (surface_.size() != size()) {
        surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        surface_.fill(Qt::transparent);
    }
    if (!surface_.isNull()) {
        QPainter p(&surface_);
        paint(p);
    }
    update();
}

// ---- the operations ----

void QvsGridControl::PaintMe()
{
    // A full repaint starts from a clear face: what no picture covers shows
    // the host's background.
    if (isVisible() && surface_.size() == size())
        surface_.fill(Qt::transparent);
    HeaderPaint();
    SetMax();
    RePaint();
}

void QvsGridControl::RePaint()
{
    drawOnSurface([this](QPainter& p) { composeRows(p); });
}

void QvsGridControl::HeaderPaint()
{
    drawOnSurface([this](QPainter& p) { composeHeader(p); });
}

void QvsGridControl::Paint_Scroll()
{
    drawOnSurface([this](QPainter& p) { composeScroll(p); });
}

// The largest thumb position: Rows - 1 while the rows fit in Height /
// RowHeight, else Rows + 1 - that.
int QvsGridControl::thumbMax() const
{
    int max = Rows - 1;
    const int k = RowHeight > 0 ? height() / RowHeight : 0;
    if (max >= k)
        max = max + 2 - k;
    return max;
}

void QvsGridControl::SetMax()
{
    Max = thumbMax();
    Paint_Scroll();
}

void QvsGridControl::Event_Paint()
{
    if (surface_.size() != size())
        surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    if (surface_.isNull())
        return;
    surface_.fill(Qt::transparent);
    QPainter p(&surface_);
    composeAll(p);
}

void QvsGridControl::paintEvent(QPaintEvent*)
{
    Event_Paint();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void QvsGridControl::composeAll(QPainter& p)
{
    composeHeader(p);
    Max = thumbMax();
    composeScroll(p);
    composeRows(p);
}

// ---- header band ----

void QvsGridControl::composeHeader(QPainter& p) const
{
    const int h = HeadHeight - 5;
    if (HeadHeight == 0 || h <= 0 || width() <= 0)
        return;
    QImage picture(width(), h, QImage::Format_ARGB32_Premultiplied);
    // A band taller than the shading continues in its last grey.
    picture.fill(QColor(19, 19, 19));
    QPainter g(&picture);
    for (int y = 0; y <= 20; ++y) {
        const int grey = headerGrey(y);
        g.setPen(QColor(grey, grey, grey));
        g.drawLine(0, y, width(), y);
    }
    QFont font = QApplication::font();
    font.setPixelSize(12);
    font.setBold(true);
    g.setFont(font);
    g.setPen(ColorHeadFore);
    g.drawText(QPoint(7, 16), Heading);
    g.end();
    p.drawImage(3, 2, picture);
}

// ---- row area ----

void QvsGridControl::composeRows(QPainter& p)
{
    if (DisplayType < 0 || DisplayType > 2)
        return;
    const int W = width() - 24;
    const int H = height() - 1;
    if (W <= 0 || H <= 0 || RowHeight <= 0)
        return;
    // The picture is composed in place: clipped to its own rectangle and
    // drawn with its top-left corner at (3, HeadHeight).
    p.save();
    p.translate(3, HeadHeight);
    p.setClipRect(QRect(0, 0, W, H));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, W, H, ColorBack);
    p.fillRect(0, 0, ColWidth[0], H, ColorFixBack);

    const auto x = columnEdges();
    const int n = visibleLast();
    const bool showRange = MultiSelectON || TryOnce;
    for (int i = 0; i <= n; ++i) {
        const int r = IndexTop + i;
        if (r > Rows - 1)
            break;
        const int v = ValueOfRow(r);
        const int b = i * RowHeight + 14;
        if (DisplayType == 2) {
            const bool selected = r == Row || (showRange && isSelected(r));
            DrawRow0(p, 0, v, x[0], b, selected);
            for (int j = 1; j < Cols; ++j)
                DrawRow2(p, j, v, x[std::size_t(j)], b, selected);
            continue;
        }
        const bool selected = r == Row;
        DrawRow0(p, 0, v, x[0], b, selected);
        if (DisplayType == 0) {
            DrawRow0(p, 1, v, x[1], b, selected);
            if (Cols > 2)
                DrawRow0(p, 2, v, x[2], b, selected);
        } else if (v >= 0) {
            for (int j = 1; j < Cols; ++j) {
                const auto& host = selected ? GetPicDn : GetPicUp;
                if (!host)
                    continue;
                const QPixmap picture = host(v, j);
                if (!picture.isNull())
                    p.drawPixmap(x[std::size_t(j)], i * RowHeight, picture);
            }
        }
    }

    p.setPen(ColorGrid);
    p.setBrush(Qt::NoBrush);
    if (DisplayType == 2) {
        // Only the fixed column is ruled: the buttons carry their own edges.
        p.drawRect(0, 0, ColWidth[0] - 1, H - 1);
        for (int k = 1; k <= n + 1; ++k)
            p.drawLine(0, k * RowHeight, ColWidth[0], k * RowHeight);
    } else {
        // No line between columns 0 and 1: their backgrounds already differ.
        int edge = ColWidth[0];
        for (int k = 1; k < Cols; ++k) {
            edge += ColWidth[std::size_t(k)];
            p.drawLine(edge, 0, edge, H);
        }
        p.drawRect(0, 0, W - 1, H - 1);
        for (int k = 1; k <= n + 1; ++k)
            p.drawLine(0, k * RowHeight, W, k * RowHeight);
    }
    p.restore();
}

void QvsGridControl::DrawRow0(QPainter& g, int column, int value, int x, int baseline, bool selected)
{
    QColor colour = ColorFixFore;
    if (column == 0 && selected) {
        // The bar lies under every cell of the row: column 0 is drawn first.
        g.fillRect(0, baseline - 13, width(), RowHeight - 1, ColorSel);
    } else if (column == 1) {
        colour = ColorFore;
    } else if (column == 2) {
        colour = ColorForeCatM;
    }
    if (value < 0)
        return;
    g.setFont(PixelFont(TextSize, selected));
    g.setPen(colour);
    g.drawText(QPoint(x, baseline), caption(value, column));
}

void QvsGridControl::DrawRow2(QPainter& g, int column, int value, int x, int baseline, bool selected)
{
    if (column != 1 && column != 2)
        return;
    const int left = x - 4;
    const int top = baseline - 14;
    const int w = ColWidth[std::size_t(column)];
    if (selected)
        PicDn(g, column, left, top, w, RowHeight);
    else
        PicUp(g, column, left, top, w, RowHeight);
    if (value < 0)
        return;
    const QColor colour = column == 2 ? ColorForeCatM : (selected ? ColorForeSel : ColorFore);
    g.setFont(PixelFont(TextSize, selected));
    g.setPen(colour);
    g.drawText(QPoint(x + 2, baseline), caption(value, column));
}

void QvsGridControl::PicUp(QPainter& g, int colourIndex, int L, int T, int w, int h) const
{
    GridBevels::Raised(g, RGB_C[std::size_t(std::clamp(colourIndex, 0, 5))], L, T, w, h, false);
}

void QvsGridControl::PicDn(QPainter& g, int colourIndex, int L, int T, int w, int h) const
{
    GridBevels::Pressed(g, RGB_C[std::size_t(std::clamp(colourIndex, 0, 5))], L, T, w, h);
}

// ---- single-row repaint ----

void QvsGridControl::PaintRow(int value)
{
    drawOnSurface([this, value](QPainter& p) {
        const auto x = columnEdges();
        const int n = visibleLast();
        for (int i = 0; i <= n; ++i) {
            const int r = IndexTop + i;
            if (r > Rows - 1)
                break;
            if (ValueOfRow(r) != value)
                continue;
            // Drawn over the row as it stands, without erasing it first.
            const int B = HeadHeight + i * RowHeight + 14;
            const bool selected = r == Row;
            if (selected)
                p.fillRect(3, B - 13, x[std::size_t(std::clamp(Cols, 0, 51))] - 12, RowHeight - 1, ColorSel);
            if (value >= 0) {
                p.setFont(PixelFont(TextSize, selected));
                const QColor colours[3] = {ColorFixFore, ColorFore, ColorForeCatM};
                for (int j = 0; j <= 2; ++j) {
                    p.setPen(colours[j]);
                    p.drawText(QPoint(x[std::size_t(j)] + 3, B), caption(value, j));
                }
            }
            return;
        }
    });
}

void QvsGridControl::ResizeMe(int height, int)
{
    if (RowHeight <= 0)
        return;
    resize(width(), GridFitting::FittedGridHeight(height, HeadHeight, RowHeight));
    PaintMe();
}

// ---- the thumb ----

bool QvsGridControl::i_ScrollON() const { return height() - HeadHeight < Rows * RowHeight; }

float QvsGridControl::i_GetRatio() const
{
    const int list = Rows * RowHeight;
    if (list == 0)
        return 0.0f;
    return float(double(height() - HeadHeight - thumbHeight()) / double(list));
}

void QvsGridControl::composeScroll(QPainter& p) const
{
    const int D = height() - HeadHeight;
    if (D <= 0)
        return;
    p.save();
    p.translate(width() - 17, HeadHeight);
    p.setClipRect(QRect(0, 0, 18, D));
    p.setRenderHint(QPainter::Antialiasing, false);
    if (i_ScrollON()) {
        for (int x = 0; x <= 16; ++x) {
            p.setPen(QColor(53 - 3 * x, 53 - 3 * x, 62 - 3 * x));
            p.drawLine(x, 0, x, D);
        }
        p.setPen(QColor::fromRgb(0x383A41));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRect(0, 0, 15, D - 1), 1, 1);
        p.drawPixmap(0, CalculateTop(), Pictures::SuvTmb());
    } else {
        p.fillRect(0, 0, 18, D, ColorBack);
    }
    p.restore();
}

int QvsGridControl::CalculateTop() const
{
    if (Max <= 0)
        return 0;
    const int track = height() - HeadHeight - thumbHeight();
    const float step = float(double(track) / double(Max));
    return int(double(Value) * double(step));
}

void QvsGridControl::SetPosition(int position)
{
    if (position == Value)
        return;
    // A grid without rows has Max -1; its thumb stays at 0.
    position = std::clamp(position, 0, std::max(0, Max));
    if (position == Value)
        return;
    Value = position;
    TopIndex(position);
    Paint_Scroll();
}

void QvsGridControl::Increase_n(int step)
{
    const int p = Value + step;
    if (p < 0)
        SetPosition(0);
    else if (p > Max)
        SetPosition(Max);
    else
        SetPosition(p);
}
