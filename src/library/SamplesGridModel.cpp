#include "library/SamplesGridModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Integer division that gives 0 for a zero divisor, as the list's row
// arithmetic wants for a list without a row height.
int Div(int a, int b) { return b == 0 ? 0 : a / b; }

// The whole part of a floating value, dropping its fraction towards zero;
// values no int can hold end at the int's limits instead of being undefined.
int Whole(double v)
{
    if (std::isnan(v))
        return 0;
    v = std::trunc(v);
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace

QString SamplesGridModel::Cell(int row, int column) const
{
    if (row < 0 || row >= int(cells_.size()) || column < 0 || column > 1)
        return QString();
    return cells_[std::size_t(row)][std::size_t(column)];
}

bool SamplesGridModel::AddRow(int number, const QString& text)
{
    if (Rows < 0 || Rows >= MaxRows)
        return false;
    if (int(cells_.size()) <= Rows)
        cells_.resize(std::size_t(Rows) + 1);
    cells_[std::size_t(Rows)] = {QString::number(number), text};
    ++Rows;
    return true;
}

void SamplesGridModel::SetListIndex(int value)
{
    Row = std::min(std::max(value, -1), Rows - 1);
    RePaint();
    if (!HL)
        TopIndex(Row);
}

void SamplesGridModel::TopIndex(int row)
{
    if (row < 0)
        return;
    IndexTop = std::min(row, Rows - 1);
    // Past the end the last full page shows, the last row at the bottom.
    const int visible = VisibleRows();
    if (Rows - visible < IndexTop)
        IndexTop = Rows - visible;
    if (IndexTop < 0)
        IndexTop = 0;
    RePaint();
}

void SamplesGridModel::Initialize(int width0, int width1, int columns)
{
    Row = -1;
    Cols = columns;
    ColWidth[0] = width0;
    ColWidth[1] = width1;
}

float SamplesGridModel::computeFactor() const
{
    const int track = trackLength();
    return track > 0 ? float(double(Rows) / double(track)) : 0.0f;
}

int SamplesGridModel::PaintedLast() const
{
    if (RowHeight <= 0)
        return -1;
    const int fit = Whole(double(height() - 1) / double(RowHeight));
    return std::min(fit, Rows - 1);
}

int SamplesGridModel::VisibleRows() const { return Div(height() - HeadHeight, RowHeight); }

void SamplesGridModel::RePaint()
{
    SFactor = computeFactor();
    // Rows painted below the bottom edge still count as shown: the arrow keys
    // step onto them without scrolling.
    const int last = PaintedLast();
    HL = last >= 0 && Row >= IndexTop && Row <= IndexTop + last;
    ++listPaints_;
    wantRepaint();
}

void SamplesGridModel::PaintMe()
{
    HeaderPaint();
    RePaint();
    Suv_Repaint();
}

bool SamplesGridModel::ScrollBarShown() const
{
    return qint64(Rows) * RowHeight >= height() - HeadHeight;
}

int SamplesGridModel::ThumbTop() const
{
    if (SFactor <= 0.0f)
        return HeadHeight;
    return HeadHeight + Whole(double(Suv_Value) / double(SFactor));
}

SamplesGridModel::Events SamplesGridModel::Event_MouseDown(int x, int y, bool contextual)
{
    Events events;
    if (x == xD && y == yD && !contextual) {
        // The second press of a pair only ever completes the double click; a
        // late one is swallowed, so that a third press is a first again.
        xD = -1;
        events.doubleClick = DoubleClicks.Complete();
        return events;
    }
    DoubleClicks.Open();
    xD = x;
    yD = y;
    DragType = 0;
    if (y < HeadHeight)
        return events;
    if (x >= 0 && x <= width() - StripWidth) {
        DragType = 1;
        Row = std::max(Div(y - HeadHeight, RowHeight) + IndexTop, 0);
        Row = std::min(Row, Rows - 1);
        HeaderPaint();
        events.valueChanged = Row;
        RePaint();
        if (!contextual) {
            events.kept = true;
            return events;
        }
        int column = 0;
        int right = 0;
        for (int c = 0; c < std::min(Cols, int(ColWidth.size())); ++c) {
            right += ColWidth[std::size_t(c)];
            if (right < x)
                ++column;
        }
        events.pop = std::make_pair(Row, column);
        return events;
    }
    DragType = 2;
    events.kept = true;
    return events;
}

void SamplesGridModel::Event_MouseDrag(int x, int y)
{
    Q_UNUSED(x);
    if (DragType == 1) {
        // The selection stays; a drag beyond either edge scrolls one row per
        // notification.
        if (y > height())
            TopIndex(IndexTop + 1);
        if (y < 0)
            TopIndex(IndexTop - 1);
    } else if (DragType == 2) {
        SuV_Drag(y);
    }
}

void SamplesGridModel::Event_MouseWheel(int deltaY)
{
    if (deltaY < 0)
        TopIndex(IndexTop - 1);
    else if (deltaY > 0)
        TopIndex(IndexTop + 1);
    xD = -999;
}

std::optional<SamplesGridModel::Events> SamplesGridModel::Event_KeyDown(int code)
{
    switch (code) {
    case 28:
    case 30: return Increment(-1);
    case 29:
    case 31: return Increment(+1);
    default: return std::nullopt;
    }
}

SamplesGridModel::Events SamplesGridModel::Increment(int step)
{
    Events events;
    const int r = Row + step;
    if (r < 0 || r > Rows - 1)
        return events;
    SetListIndex(r);
    events.valueChanged = Row;
    return events;
}

void SamplesGridModel::SuV_Drag(int y)
{
    const int track = trackLength();
    SFactor = computeFactor();
    if (track <= 0)
        return;
    // The thumb's centre follows the pointer over the whole track.
    int p = Whole(double(y - HeadHeight) - double(ThumbHeight) / 2.0);
    p = std::clamp(p, 0, track);
    Suv_Value = Whole(double(p) * double(SFactor));
    if (Suv_Value == Suv_mValue)
        return;
    Suv_mValue = Suv_Value;
    // The list stops at its last full page while the thumb goes on.
    const int page = RowHeight > 0 ? Whole(double(height() - HeadHeight) / double(RowHeight)) : 0;
    TopIndex(std::min(Suv_Value, Rows - page));
    Suv_Repaint();
}
