/*
 * Draws a scrolling list of stored algorithms and turns presses, drags, the wheel and arrow keys
 * into selection and scrolling. A paint event redraws the list and then the scroll strip into an
 * off-screen surface and copies that to the widget; the input handlers change IndexTop, Row or the
 * thumb value and redraw into the same surface. RePaint also computes SFactor, which places the
 * thumb, and HL, which tells SetListIndex whether the selection is in view, so it has to run
 * before either is used.
 */
#include "algorithm/ui/AlgGridClass.h"

#include "algorithm/ui/AlgDiagramPicture.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/ScrollStrip.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// The list picture stops 24 pixels from the right edge, short of the scroll
// strip, and is copied 3 pixels in from the left.
constexpr int StripFromRight = ScrollStrip::FromRight;
constexpr int PictureFromRight = 24;
constexpr int PictureLeft = 3;
// Where a row's number and picture sit in it.
constexpr int NumberLeft = 4;
constexpr int NumberBaseline = 20;
// A diagram of 110 x 22 then ends at y 26 of a 30 pixel row and at x 154, inside the two columns'
// 160.
constexpr int PictureInset = 4;

using DrawingHelpers::Truncated;

} // namespace

AlgGridClass::AlgGridClass(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    // With this policy Qt delivers the right button as ordinary mouse presses, so a contextual
    // press can reach Event_MouseDown.
    setContextMenuPolicy(Qt::PreventContextMenu);
    Event_Open();
}

void AlgGridClass::Setup(int left, int top, int height, int startAlg)
{
    setObjectName(QStringLiteral("AlgGrid"));
    Rows = LastAlgorithm;
    RowHeight = 30;
    Cols = 2;
    TextSize = 12;
    HeadHeight = 0;
    ColorBack = QColor(15, 15, 15);
    ColorSel = QColor(62, 96, 136);
    ColorGrid = QColor(78, 78, 78);
    ColorFixBack = QColor(65, 65, 65);
    ColorFixFore = QColor(0, 249, 249);
    StartAlg = startAlg;
    // A press on the list leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setGeometry(left, top, 185, height);
}

void AlgGridClass::Event_Open()
{
    // Whatever the window gave, the list has its number column and its
    // picture column.
    Row = -1;
    Cols = 2;
    ColWidth[0] = 40;
    ColWidth[1] = 120;
    AlgGG = AlgSmControl();
}

int AlgGridClass::thumbHeight() const { return ScrollStrip::ThumbHeight(); }

// inPaint_ tells drawingSurface whether the request comes from within paintEvent.
QImage& AlgGridClass::surface() { return drawingSurface(surface_, inPaint_); }

// Draws first, because that sets HL. If the selected row was not drawn, it is scrolled to the top:
// row 50 gives TopIndex(49), unless the end of the list stops it earlier. For -1 or 0 the top is
// negative and the view stays.
void AlgGridClass::SetListIndex(int row)
{
    Row = row < 0 ? -1 : std::min(row, Rows);
    RePaint();
    if (!HL)
        TopIndex(Row - 1);
}

// ---- drawing ----

void AlgGridClass::PaintMe()
{
    RePaint();
    Suv_Repaint();
}

QImage AlgGridClass::rowPicture(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjAlgClass* stored = store ? store->Alg.find(number) : nullptr;
    // The drawer keeps its last picture for a record it cannot read, which
    // would show another row's algorithm here: such a row shows its number
    // alone, like an empty one.
    if (!stored || stored->Get_Data().size() != AlgSmControl::RecordSize)
        return {};
    // One drawer serves all rows: Render makes a separate image of its result before the next row
    // overwrites it.
    AlgGG.SetMe(stored->Get_Data());
    return AlgDiagramPicture::Render(AlgGG);
}

void AlgGridClass::RePaint()
{
    // At the width of 185 from Setup the picture is 161 wide and covers x 3 to 163.
    const int W = width() - PictureFromRight;
    const int H = height() - 1;
    SFactor = float(double(Rows) / double(height() - HeadHeight - thumbHeight()));
    QImage picture(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
    picture.fill(ColorBack);
    QPainter p(&picture);
    p.fillRect(0, 0, ColWidth[0], H, ColorFixBack);
    p.setPen(ColorFixFore);
    HL = false;
    // Counts the rows that fit below the first, a partly visible one included: height 420 gives H
    // 419 and n 13, so rows IndexTop + 1 to IndexTop + 14. Before Setup, RowHeight is 0, n is -1
    // and no row is drawn.
    const int n = RowHeight > 0 ? std::min(H / RowHeight, Rows - 1) : -1;
    const int last = std::min(IndexTop + 1 + n, LastAlgorithm);
    FirstDrawn = IndexTop + 1;
    LastDrawn = last;
    for (int r = FirstDrawn; r <= last; ++r) {
        const int y = (r - FirstDrawn) * RowHeight;
        const bool selected = r == Row;
        if (selected) {
            HL = true;
            p.fillRect(0, y, width(), RowHeight - 1, ColorSel);
        }
        p.setFont(DrawingHelpers::PixelFont(TextSize, selected));
        // Pads to three digits: 7 shows as 007, while 1234 keeps its four.
        p.drawText(NumberLeft, y + NumberBaseline, QStringLiteral("%1").arg(r + StartAlg, 3, 10, QLatin1Char('0')));
    }
    for (int r = FirstDrawn; r <= last; ++r) {
        const QImage diagram = rowPicture(StartAlg + r);
        if (!diagram.isNull())
            p.drawImage(ColWidth[0] + PictureInset, (r - FirstDrawn) * RowHeight + PictureInset, diagram);
    }
    p.setPen(ColorGrid);
    p.setBrush(Qt::NoBrush);
    // Starting past the number column, the loop draws right edges from the second column on.
    // Widths 40 and 120 give one line at x 160; the number column is set apart by its background.
    int x = ColWidth[0];
    for (int c = 1; c < Cols; ++c) {
        x += ColWidth[std::size_t(c)];
        p.drawLine(x, 0, x, H);
    }
    p.drawRect(0, 0, W - 1, H - 1);
    for (int k = 1; k <= n; ++k)
        p.drawLine(0, k * RowHeight, W, k * RowHeight);
    // The painter has to finish with the picture before it is copied to the surface.
    p.end();
    QPainter s(&surface());
    s.drawImage(PictureLeft, HeadHeight, picture);
}

void AlgGridClass::Suv_Repaint()
{
    const int W = width();
    const int H = height();
    // When all rows fit, there is nothing to scroll and no strip is drawn.
    if (Rows * RowHeight < H - HeadHeight)
        return;
    const int x0 = W - StripFromRight;
    QPainter p(&surface());
    const double perPixel = double(SFactor);
    // The reverse of the step in SuV_Drag: at 8 rows per pixel, a value of 800 puts the thumb 100
    // pixels down.
    const int thumbTop = perPixel > 0 ? Truncated(Suv_Value / perPixel) : 0;
    ScrollStrip::Draw(p, x0, HeadHeight, H, x0 + 1, HeadHeight + thumbTop);
}

void AlgGridClass::paintEvent(QPaintEvent*)
{
    // The store may have changed since the last drawing: read it again.
    inPaint_ = true;
    PaintMe();
    inPaint_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

// ---- scrolling ----

void AlgGridClass::TopIndex(int top)
{
    if (top < 0)
        return;
    const int fit = RowHeight > 0 ? (height() - HeadHeight) / RowHeight : 0;
    // Stops where the last row reaches the bottom: 2560 rows with 14 fitting allow at most 2546.
    // With fewer rows than fit, the difference is negative and the outer max makes it 0.
    IndexTop = std::max(0, std::min({top, Rows - 1, Rows - fit}));
    RePaint();
}

void AlgGridClass::SuV_Drag(int y)
{
    const int t = thumbHeight();
    const int travel = height() - HeadHeight - t;
    // No room for the thumb to travel: nothing to follow.
    if (travel <= 0 || RowHeight <= 0)
        return;
    SFactor = float(double(Rows) / double(travel));
    // Half the thumb height is subtracted so that the thumb's middle follows the pointer, and the
    // clamp holds it within its travel.
    const int p = std::clamp(Truncated(y - HeadHeight - t / 2.0), 0, travel);
    Suv_Value = Truncated(double(p) * double(SFactor));
    // Moves that leave the thumb on the same row value cause no redraw.
    if (Suv_Value == Suv_PValue)
        return;
    Suv_PValue = Suv_Value;
    // The thumb value can run up to Rows, so the top is held back to the last full page; Suv_Value
    // itself keeps the thumb at the pointer.
    TopIndex(std::min(Suv_Value, Rows - Truncated(double(height() - HeadHeight) / RowHeight)));
    Suv_Repaint();
}

// ---- input ----

bool AlgGridClass::Event_MouseDown(int x, int y, bool contextual)
{
    DragType = 0;
    if (x > width() - StripFromRight) {
        if (y < HeadHeight)
            return false;
        // The press just claims the strip; the thumb moves with the drags that follow.
        DragType = 2;
        return true;
    }
    DragType = 1;
    const int step = RowHeight > 0 ? (y - HeadHeight) / RowHeight : 0;
    // With IndexTop 10 and rows of 30, a press at y 95 is step 3 and picks row 14. The clamp keeps
    // presses below the last row on that row.
    Row = std::clamp(IndexTop + 1 + step, 1, std::max(1, Rows));
    const QPointer<AlgGridClass> alive(this);
    emit ValueChanged(Row);
    // The window may have closed on the pick.
    if (!alive)
        return false;
    RePaint();
    if (!contextual)
        return true;
    // Counts the columns that end left of the pointer: x 20 gives 0, x 100 gives 1.
    int column = 0;
    int right = 0;
    for (int c = 0; c < Cols; ++c) {
        right += ColWidth[std::size_t(c)];
        if (right < x)
            ++column;
    }
    // The last step on purpose of order: no member is touched after it, so a receiver may close
    // the window.
    emit Pop(Row, column);
    return false;
}

void AlgGridClass::Event_MouseDrag(int x, int y)
{
    Q_UNUSED(x);
    if (DragType == 1) {
        // Dragging past an edge scrolls one row per move; the selection stays.
        if (y > height())
            TopIndex(IndexTop + 1);
        else if (y < 0)
            TopIndex(IndexTop - 1);
    } else if (DragType == 2) {
        SuV_Drag(y);
    }
}

bool AlgGridClass::Event_MouseWheel(int deltaY)
{
    // At the top this passes -1, which TopIndex ignores.
    if (deltaY < 0)
        TopIndex(IndexTop - 1);
    else if (deltaY > 0)
        TopIndex(IndexTop + 1);
    return false;
}

bool AlgGridClass::Event_KeyDown(const QString& key)
{
    if (const int step = Win_Manage_Module::ArrowStep(key); step != 0)
        SetListIndex(Row + step);
    return false;
}

bool AlgGridClass::canvasPress(int x, int y, bool contextual) { return Event_MouseDown(x, y, contextual); }

void AlgGridClass::canvasDrag(int x, int y) { Event_MouseDrag(x, y); }

bool AlgGridClass::canvasWheel(int, int, int, int deltaY) { return Event_MouseWheel(deltaY); }

void AlgGridClass::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(Win_Manage_Module::KeyText(*event));
    // Left unaccepted, the key goes on to the parent widget, even when it has moved the selection.
    event->ignore();
}
