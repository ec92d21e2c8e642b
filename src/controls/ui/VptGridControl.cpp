/*
 * Draws a table of text and slider cells whose contents come from the host's callbacks, and
 * reports selection and cell drags back through signals. A repaint draws each cell into its
 * column's CellPic, copies it into PicBuf, adds the grid lines and puts the result on the surface,
 * with the scroll strip beside it. Row holds the selection, or -1 for none, and IndexTop the first
 * row shown. RowHeight has to be set before Initialize, which sizes the cell pictures. A press
 * decides through DragRow and DragType what the following drags do.
 */
#include "controls/ui/VptGridControl.h"

#include "app/Speech_Module.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/GridBevels.h"
#include "controls/ui/ScrollStrip.h"
#include "main/ui/WindowKeys.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The grid picture stops 24 pixels from the right edge, short of the track.
constexpr int kTrackFromRight = ScrollStrip::FromRight;
constexpr int kPictureFromRight = 24;

using DrawingHelpers::Truncated;

} // namespace

VptGridControl::VptGridControl(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

int VptGridControl::thumbHeight() const { return ScrollStrip::ThumbHeight(); }

QImage& VptGridControl::surface() { return drawingSurface(surface_, inPaint_); }

QString VptGridControl::caption(int row, int column) const { return GetCaption ? GetCaption(row, column) : QString(); }

// ---- set-up and selection ----

void VptGridControl::Initialize(const std::vector<int>& widths, int count)
{
    Row = -1;
    ColLeft[0] = 0;
    // The colour tables bound the columns.
    Cols = std::clamp(std::min(count, int(widths.size())), 0, MaxColumns);
    for (int c = 0; c < Cols; ++c) {
        const auto i = std::size_t(c);
        ColWidth[i] = widths[i];
        // ColLeft is a running sum with one entry more than there are columns: widths 30 and 50
        // give 0, 30 and 80.
        ColLeft[i + 1] = ColLeft[i] + ColWidth[i];
        // A column without width keeps a null picture, which cellPicture turns away, so nothing is
        // drawn for it.
        CellPic[i] = ColWidth[i] > 0 && RowHeight > 0 ? QImage(ColWidth[i], RowHeight, QImage::Format_ARGB32)
                                                      : QImage();
    }
}

void VptGridControl::PaintMe()
{
    RePaint();
    Suv_Repaint();
}

void VptGridControl::SetValue(int row, bool scroll)
{
    // A row outside the table clears the selection instead of being clamped to the nearest row.
    Row = row >= 0 && row <= Rows - 1 ? row : -1;
    if (scroll)
        TopIndex(CalculateTopInd());
    else
        RePaint();
}

void VptGridControl::ResizeMe(int height, int)
{
    if (RowHeight <= 0)
        return;
    // The height is cut to whole rows after taking off 5 pixels: 107 with rows of 20 becomes 100.
    resize(width(), Truncated(double(height - 5) / RowHeight) * RowHeight);
    PaintMe();
}

void VptGridControl::SetRow(int row)
{
    Row = row;
    PaintMe();
}

void VptGridControl::TopIndex(int top)
{
    // Negative tops are ignored, which is what stops the wheel at the first row.
    if (top < 0)
        return;
    IndexTop = top;
    PaintMe();
}

int VptGridControl::CalculateTopInd() const
{
    if (Row == -1 || RowHeight <= 0)
        return 0;
    const int v = Truncated(double(height()) / RowHeight);
    if (v <= 0)
        return 0;
    // Scrolls by whole pages: with 5 rows to a page, row 12 gives top 10, so the selected row is
    // always on the page shown.
    return v * Truncated(double(Row) / v);
}

void VptGridControl::Increment(int step)
{
    const int t = Row + step;
    if (t < 0 || t > Rows)
        return;
    // A step to just past the end is let through and clamped: from the last of 5 rows, a step of 1
    // stays on row 4 and raises ValueChanged again.
    Row = Rows > 0 ? std::clamp(t, 0, Rows - 1) : -1;
    // A handler of ValueChanged may delete the grid, so no member is touched afterwards unless the
    // guard still holds.
    const QPointer<VptGridControl> alive(this);
    emit ValueChanged(Row);
    if (alive)
        TopIndex(CalculateTopInd());
}

// ---- painting ----

void VptGridControl::RePaint()
{
    const int W = width();
    const int H = height();
    SFactor = float(double(Rows) / double(H - thumbHeight()));
    PicBuf = QImage(std::max(1, W - kPictureFromRight), std::max(1, H - 1), QImage::Format_ARGB32);
    PicBuf.fill(Color_BackGrd);
    {
        QPainter p(&PicBuf);
        p.fillRect(0, 0, ColWidth[0], H - 1, Color_Back[0]);
    }
    // The last screen row to draw, counted from 0 and including one cut off at the bottom: height
    // 111 with rows of 20 gives 5. A value of -1 skips the loop.
    const int n = RowHeight > 0 ? std::min(Truncated(double(H - 1) / RowHeight), Rows - 1) : -1;
    // While this is set, copyCell writes to PicBuf only, so the surface receives the finished
    // picture in one go.
    inRePaint_ = true;
    for (int i = 0; i <= n; ++i) {
        const int r = i + IndexTop;
        // Scrolled near or past the end, the table runs out before the screen does, and the
        // remaining area keeps its background.
        if (r > Rows - 1)
            break;
        for (int c = 0; c < Cols; ++c) {
            if (ColWidth[std::size_t(c)] > 0)
                DrawCell(c, r, r == Row, i * RowHeight);
        }
    }
    inRePaint_ = false;
    // Opened only now because copyCell opens its own painter on PicBuf, and an image takes one
    // painter at a time. Drawing the lines after the cells also keeps the cells from covering
    // them.
    QPainter p(&PicBuf);
    p.setPen(ColorGrid);
    p.setBrush(Qt::NoBrush);
    // The right edges of columns 1 onward: column 0 ends where its own
    // background does.
    int edge = ColWidth[0];
    for (int c = 1; c < Cols; ++c) {
        edge += ColWidth[std::size_t(c)];
        p.drawLine(edge, 0, edge, H - 1);
    }
    p.drawRect(0, 0, PicBuf.width() - 1, PicBuf.height() - 1);
    for (int k = 1; k <= n + 1; ++k)
        p.drawLine(0, k * RowHeight, PicBuf.width(), k * RowHeight);
    p.end();
    QPainter s(&surface());
    // Source mode replaces the old pixels; blending would let the previous picture through
    // wherever a colour is partly transparent.
    s.setCompositionMode(QPainter::CompositionMode_Source);
    s.drawImage(0, 0, PicBuf);
}

void VptGridControl::drawCaption(QPainter& g, int column, int row, bool bold, const QColor& colour, bool centred,
                                 int baseline) const
{
    const QFont font = DrawingHelpers::PixelFont(TextSize, bold);
    g.setFont(font);
    g.setPen(colour);
    const QString text = caption(row, column);
    // A column 60 wide with text 25 wide starts it at 17. Text wider than the column gets a
    // negative start and is cut at both ends.
    const int x = centred
        ? Truncated((ColWidth[std::size_t(column)] - QFontMetrics(font).horizontalAdvance(text)) / 2.0)
        : 5;
    g.drawText(QPoint(x, baseline), text);
}

void VptGridControl::copyCell(int column, int y)
{
    const int x = ColLeft[std::size_t(column)];
    const QImage& cell = CellPic[std::size_t(column)];
    {
        QPainter p(&PicBuf);
        p.drawImage(x, y, cell);
    }
    // A cell the host redraws on its own (a value being dragged) shows at
    // once; within a whole repaint the finished picture is shown instead.
    if (!inRePaint_) {
        QPainter s(&surface());
        s.drawImage(x, y, cell);
    }
}

QImage* VptGridControl::cellPicture(int column)
{
    if (column < 0 || column >= Cols || CellPic[std::size_t(column)].isNull())
        return nullptr;
    return &CellPic[std::size_t(column)];
}

void VptGridControl::DrawCell(int column, int row, bool selected, int y)
{
    if (column >= 0 && column < Cols && ColType[std::size_t(column)] == 1) {
        DrawSliderH(column, row, y);
        return;
    }
    QImage* cell = cellPicture(column);
    if (!cell)
        return;
    const auto c = std::size_t(column);
    QPainter g(cell);
    // One picture serves all rows of a column, so the fill also removes the text of the row drawn
    // before.
    g.fillRect(0, 0, ColWidth[c], RowHeight, selected ? Color_BackSel[c] : Color_Back[c]);
    // The baseline centres the text height in the row: a row of 20 with text of 12 gives 4 + 12 =
    // 16.
    drawCaption(g, column, row, selected, selected ? Color_ForeSel[c] : Color_Fore[c], ColCentred[c],
                Truncated((RowHeight - TextSize) / 2.0) + TextSize);
    g.end();
    copyCell(column, y);
}

void VptGridControl::DrawSliderH(int column, int row, int y)
{
    QImage* cell = cellPicture(column);
    if (!cell)
        return;
    const auto c = std::size_t(column);
    QPainter g(cell);
    // The cell is not cleared here and still holds what was last drawn in this column, so
    // GetPicture has to cover all of it. The save and restore keep the host's painter settings
    // away from the caption.
    if (GetPicture) {
        g.save();
        GetPicture(g, column, row);
        g.restore();
    }
    // The caption lies over the host's picture; selection colours do not
    // apply to slider cells.
    drawCaption(g, column, row, false, Color_Fore[c], true, TextSize + 22);
    g.end();
    copyCell(column, y);
}

void VptGridControl::Suv_Repaint()
{
    const int W = width();
    const int H = height();
    const int x0 = W - kTrackFromRight;
    QPainter p(&surface());
    // When the rows do not fill the height there is nothing to scroll, and the background is
    // painted over any strip drawn earlier.
    if (Rows * RowHeight < H) {
        p.fillRect(x0, 0, ScrollStrip::Width, H, Color_BackGrd);
        return;
    }
    SFactor = float(double(Rows) / double(H - thumbHeight()));
    // SFactor is rows per pixel of thumb travel, so dividing turns a row into a position: at 2
    // rows per pixel, row 50 puts the thumb at 25.
    ScrollStrip::Draw(p, x0, 0, H, x0, Truncated(double(Suv_Value) / double(SFactor)));
}

void VptGridControl::PicDn(QPainter& g, int set, int x, int y, int w, int h) const
{
    if (set >= 0 && set < int(RGB_C.size()))
        GridBevels::Pressed(g, RGB_C[std::size_t(set)], x, y, w, h);
}

void VptGridControl::PicUp(QPainter& g, int set, int x, int y, int w, int h) const
{
    if (set >= 0 && set < int(RGB_C.size()))
        GridBevels::Raised(g, RGB_C[std::size_t(set)], x, y, w, h, true);
}

void VptGridControl::paintEvent(QPaintEvent*)
{
    // Everything is drawn anew from the host's answers, then shown.
    inPaint_ = true;
    PaintMe();
    inPaint_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

// ---- input ----

int VptGridControl::columnAt(int x, bool sliderOnly) const
{
    for (int c = 0; c < Cols; ++c) {
        const auto i = std::size_t(c);
        // Both bounds are exclusive: with widths 30 and 50, x 30 belongs to neither column.
        if (ColLeft[i] < x && x < ColLeft[i] + ColWidth[i] && (!sliderOnly || ColType[i] == 1))
            return c;
    }
    return -1;
}

bool VptGridControl::Event_MouseDown(int x, int y, bool contextual)
{
    DragRow = -1;
    DragType = 0;
    if (x < 0 || x > width() - kTrackFromRight) {
        if (y < 0)
            return false;
        // The press only marks a strip drag; the table scrolls with the first drag step.
        DragType = 2;
        return true;
    }
    DragType = 1;
    // With rows of 20 and IndexTop 10, y 45 falls on the third visible row, which is row 12.
    const int r = RowHeight != 0 ? y / RowHeight + IndexTop : IndexTop;
    if (const int c = columnAt(x, true); c >= 0) {
        // A slider cell belongs to the host, whatever the row: the selection
        // stays as it is.
        DragRow = r;
        // Row and column are held until the next press, so drags and the release go to the same
        // cell even when the pointer has left it. The coordinates reported may then lie outside
        // the cell.
        Cur_C = c;
        emit Mouse_Down(r, c, x - ColLeft[std::size_t(c)], y - (r - IndexTop) * RowHeight);
        return true;
    }
    // Pressing the row already selected asks the host to open the cell, with the top of its row in
    // pixels, and starts no drag.
    if (r == Row) {
        if (const int c = columnAt(x, false); c >= 0) {
            const int top = RowHeight != 0 ? Truncated(double(y) / RowHeight) * RowHeight : 0;
            emit PopCell(Row, c, top);
        }
        return false;
    }
    // A press below the last row selects the last row.
    Row = Rows > 0 ? std::clamp(r, 0, Rows - 1) : -1;
    const QPointer<VptGridControl> alive(this);
    emit ValueChanged(Row);
    if (!alive)
        return false;
    RePaint();
    if (contextual) {
        int u = 0;
        int right = 0;
        // Counts the columns that end left of the pointer, which gives the column's index: widths
        // 30 and 50 with x 45 give 1.
        for (int c = 0; c < Cols; ++c) {
            right += ColWidth[std::size_t(c)];
            if (right < x)
                ++u;
        }
        emit Pop(Row, u, x, y);
    }
    return true;
}

void VptGridControl::Event_MouseDrag(int x, int y)
{
    if (DragRow >= 0)
        emit Mouse_Drag(DragRow, Cur_C, x - ColLeft[std::size_t(Cur_C)], y - (DragRow - IndexTop) * RowHeight);
    else if (DragType == 2)
        SuV_Drag(y);
}

void VptGridControl::Event_MouseUp(int x, int y)
{
    if (DragRow >= 0)
        emit Mouse_Up(DragRow, Cur_C, x - ColLeft[std::size_t(Cur_C)], y - (DragRow - IndexTop) * RowHeight);
}

void VptGridControl::SuV_Drag(int y)
{
    const int T = thumbHeight();
    const int track = height() - T;
    if (track <= 0 || RowHeight <= 0)
        return;
    SFactor = float(double(Rows) / double(track));
    // Half the thumb is taken off so that the thumb's middle follows the pointer. With a thumb of
    // 20, a track of 100 and 200 rows, y 60 gives pixel 50 and row 100.
    const int p = std::clamp(Truncated(y - T / 2.0), 0, track);
    Suv_Value = Truncated(double(p) * double(SFactor));
    if (Suv_Value == Suv_mValue)
        return;
    Suv_mValue = Suv_Value;
    // The cap keeps the last page full: 200 rows with 6 on screen stop at top 194. For a table
    // shorter than a page the cap is negative and TopIndex ignores it, so the strip is redrawn
    // separately.
    TopIndex(std::min(Suv_Value, Rows - Truncated(double(height()) / RowHeight)));
    Suv_Repaint();
}

bool VptGridControl::Event_MouseWheel(int deltaY)
{
    // Down the table there is no end: past the last row fewer rows show.
    if (deltaY < 0)
        TopIndex(IndexTop - 1);
    else if (deltaY > 0)
        TopIndex(IndexTop + 1);
    return true;
}

bool VptGridControl::Event_KeyDown(const QString& key)
{
    // A step of 0 stands for any key that is not an arrow; keyPressEvent then ignores the event,
    // and Qt offers it to the parent widget.
    const int step = Win_Manage_Module::ArrowStep(key);
    if (step != 0)
        Increment(step);
    return step != 0;
}

void VptGridControl::Event_GotFocus()
{
    // A grid without a focus text keeps quiet rather than replacing what
    // another control has just asked to be spoken.
    if (!iTalk.isEmpty())
        Speech_Module::Talk(iTalk);
}

bool VptGridControl::canvasPress(int x, int y, bool contextual) { return Event_MouseDown(x, y, contextual); }

void VptGridControl::canvasDrag(int x, int y) { Event_MouseDrag(x, y); }

void VptGridControl::canvasRelease(int x, int y) { Event_MouseUp(x, y); }

bool VptGridControl::canvasWheel(int, int, int, int deltaY) { return Event_MouseWheel(deltaY); }

void VptGridControl::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(Win_Manage_Module::KeyText(*event)))
        event->accept();
    else
        event->ignore();
}

void VptGridControl::focusInEvent(QFocusEvent* event)
{
    CanvasControl::focusInEvent(event);
    Event_GotFocus();
}
