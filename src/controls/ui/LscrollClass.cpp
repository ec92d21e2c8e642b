/*
 * Keeps the position, turns mouse input into new positions and draws the bar into surface_, which
 * the paint event copies to the widget. Clicks, drags and the wheel all end in SetPosition, which
 * clamps, redraws, emits Changed and then scrolls the bound list. Drawing and dragging share
 * scale(), so the thumb follows the pointer. With a list bound, SetMax takes the range and the
 * bar's height from it, and has to run again when the list's rows or height change.
 */
#include "controls/ui/LscrollClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Pictures.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include <algorithm>
#include <climits>

namespace {

constexpr int ArrowLength = 16;
constexpr int ThumbLength = 42;
// Arrow plus half the thumb: a drag puts the thumb's centre under the pointer.
constexpr int ScrollThumbCentre = ArrowLength + ThumbLength / 2;
// The 74 pixels the thumb cannot travel. A bar of 274 leaves 200, so with Max 100 one position is
// 2 pixels.
constexpr int Travel = ArrowLength + ArrowLength + ThumbLength;

// Converting a double outside the int range is undefined, and Value can be set to anything, so the
// number is limited first.
int clampedToInt(double v) { return int(std::clamp(v, double(INT_MIN), double(INT_MAX))); }

// Rows of a list are all as high as its first one; a table says so itself.
int defaultRowHeight(const QAbstractItemView& list)
{
    if (const auto* table = qobject_cast<const QTableView*>(&list))
        return table->verticalHeader()->defaultSectionSize();
    int h = list.model() && list.model()->rowCount() > 0 ? list.sizeHintForRow(0) : -1;
    if (h <= 0)
        h = list.fontMetrics().height();
    // SetMax divides by this height, so it must not be 0.
    return std::max(1, h);
}

} // namespace

LscrollClass::LscrollClass(QWidget* parent) : CanvasControl(TakesDrags, parent) {}

float LscrollClass::scale() const
{
    // A Max of 0 or less, or a bar too short for the thumb to travel, has no
    // scale: the thumb stays at the start and drags leave the value alone.
    if (Max <= 0 || length() < Travel)
        return 0.0f;
    return float(double(length() - Travel) / double(Max));
}

int LscrollClass::thumbOffset() const { return clampedToInt(double(Value) * double(scale())); }

int LscrollClass::CalculateTop() const
{
    // The arrow is added before the fraction is dropped.
    return clampedToInt(double(Value) * double(scale()) + ArrowLength);
}

QImage LscrollClass::Scroll_Ver() const
{
    const int h = length() - 2 * ArrowLength < 0 ? 10 : length() - 2 * ArrowLength;
    QImage track(ArrowLength, h, QImage::Format_ARGB32_Premultiplied);
    if (track.isNull())
        return track;
    track.fill(QColor::fromRgb(0x535353));
    QPainter p(&track);
    p.drawPixmap(0, thumbOffset(), Pictures::Thumb_Ver());
    return track;
}

QImage LscrollClass::Scroll_Hor() const
{
    // A bar too narrow for its arrows gets a stub track, like the vertical one.
    const int w = length() - 2 * ArrowLength < 0 ? 10 : length() - 2 * ArrowLength;
    QImage track(w, ArrowLength, QImage::Format_ARGB32_Premultiplied);
    if (track.isNull())
        return track;
    // Opaque: the track is drawn over the last one, and a see-through one
    // would leave the thumb and caption of every earlier position showing.
    track.fill(Global_Module::GetColor_EDIT());
    QPainter p(&track);
    p.setPen(QColor::fromRgb(0x404040));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, ArrowLength - 1);
    const int t = thumbOffset();
    p.drawPixmap(t, 0, Pictures::Thumb_Hor());
    const QString caption = GetCaption ? GetCaption() : QString();
    if (!caption.isEmpty()) {
        const QFont font = DrawingHelpers::PixelFont(11, false);
        p.setFont(font);
        p.setPen(QColor::fromRgb(0xFFFFFF));
        const int textWidth = QFontMetrics(font).horizontalAdvance(caption);
        // A caption wider than the thumb gets a negative share here and spills over both of its
        // sides.
        p.drawText(QPoint(t + (ThumbLength - textWidth) / 2, 12), caption);
    }
    return track;
}

void LscrollClass::drawTrack(QPainter& g) const
{
    if (vertical())
        g.drawImage(0, ArrowLength, Scroll_Ver());
    else
        g.drawImage(ArrowLength, 0, Scroll_Hor());
}

void LscrollClass::ensureSurface()
{
    // An unchanged size keeps the image and what is drawn on it. A size without width or height
    // gives a null image, which the callers test for.
    if (surface_.size() == size())
        return;
    surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
}

void LscrollClass::Event_Paint(QPainter& g)
{
    if (vertical()) {
        g.drawPixmap(0, 0, Pictures::Top_Ver());
        g.drawPixmap(0, length() - ArrowLength, Pictures::Bottom_Ver());
    } else {
        g.drawPixmap(0, 0, Pictures::Left_Hor());
        g.drawPixmap(length() - ArrowLength, 0, Pictures::right_Hor());
    }
    drawTrack(g);
}

void LscrollClass::Paint_Me()
{
    if (!isVisible())
        return;
    ensureSurface();
    if (surface_.isNull())
        return;
    QPainter p(&surface_);
    // The track is enough here, as the paint event that update() asks for draws the arrows too.
    drawTrack(p);
    update();
}

bool LscrollClass::Event_MouseDown(int x, int y)
{
    // The range is refreshed before the hit test, because the thumb's place depends on Max.
    if (LSB)
        SetMax();
    const int top = CalculateTop();
    const int p = vertical() ? y : x;
    // The arrows of a vertical bar move as far as a click on the track, those of a horizontal one
    // a single position.
    const int arrowStep = vertical() ? LargeChange : 1;
    if (p < thickness())
        Increase(-arrowStep);
    else if (p > length() - thickness())
        Increase(arrowStep);
    else if (p < top)
        Increase(-LargeChange);
    else if (p > top + ThumbLength)
        Increase(LargeChange);
    else
        return true;
    return false;
}

void LscrollClass::Event_MouseDrag(int x, int y)
{
    const float r = scale();
    if (r <= 0.0f)
        return;
    // Reverses the drawing: at 2 pixels a position, a pointer at 97 lies 60 past the centre offset
    // of 37 and gives position 30, whose thumb starts at 76 and has its centre at 97.
    const float along = float((vertical() ? y : x) - ScrollThumbCentre);
    const float value = along / r;
    SetPosition(clampedToInt(double(value)));
}

bool LscrollClass::Event_MouseWheel(int, int, int, int deltaY)
{
    // Only the sign counts, so each wheel event moves one position however large its delta.
    if (deltaY < 0)
        Increase(-1);
    else if (deltaY > 0)
        Increase(1);
    return false;
}

void LscrollClass::Increase(int delta)
{
    // Added in 64 bits, so that a large Value and delta cannot overflow before the limits are
    // applied.
    const long long v = (long long)Value + delta;
    if (v < 0)
        SetPosition(0);
    else if (v > Max)
        SetPosition(Max);
    else
        SetPosition(int(v));
}

void LscrollClass::SetPosition(int value)
{
    if (value == Value)
        return;
    value = std::max(value, 0);
    value = std::min(value, Max);
    // Compared again after clamping: at position 100 of 100, a request for 105 ends here and
    // raises no Changed.
    if (value == Value)
        return;
    Value = value;
    Paint_Me();
    emit Changed();
    if (LSB) {
        SetMax();
        if (QAbstractItemModel* model = LSB->model()) {
            // Value is used as a row number; when the list has no such row, it is scrolled to its
            // end instead.
            const QModelIndex row = model->index(Value, 0, LSB->rootIndex());
            if (row.isValid())
                LSB->scrollTo(row, QAbstractItemView::PositionAtTop);
            else
                LSB->scrollToBottom();
        }
    }
}

void LscrollClass::SetMax()
{
    if (LSB) {
        const int count = LSB->model() ? LSB->model()->rowCount(LSB->rootIndex()) : 0;
        Max = count - 1;
        const int rows = LSB->height() / defaultRowHeight(*LSB);
        // Max is still the last row's index here, so the bar hides when all rows fit. This test
        // must come before the next line changes Max.
        setVisible(Max >= rows);
        // With 50 rows and room for 10, Max goes from 49 to 41, one more than the 40 that already
        // brings the last row into view.
        Max = Max + 2 - rows;
        resize(width(), LSB->height());
    }
    Paint_Me();
}

void LscrollClass::paintEvent(QPaintEvent*)
{
    ensureSurface();
    if (surface_.isNull())
        return;
    {
        // The block ends this painter before surface_ is drawn to the screen.
        QPainter p(&surface_);
        Event_Paint(p);
    }
    QPainter screen(this);
    screen.drawImage(0, 0, surface_);
}

void LscrollClass::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureSurface();
}

