#include "controls/ui/QvsGridControl.h"

#include "controls/ui/DrawingHelpers.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "controls/Global_Module.h"
#include "device/ClockWin.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>

namespace {

bool isContextualClick(const QMouseEvent& event)
{
    if (event.button() == Qt::RightButton)
        return true;
    // Control-click on macOS, where Qt reports the Control key as Meta.
    return MacModule::MACX && event.button() == Qt::LeftButton && (event.modifiers() & Qt::MetaModifier);
}

QColor rgb(std::uint32_t value) { return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }

// A base colour shifted by k on each component, kept inside 0..255.
QColor shifted(const std::array<int, 3>& base, int k) { return DrawingHelpers::Shifted(base[0], base[1], base[2], k); }

using DrawingHelpers::PixelFont;

} // namespace

QvsGridControl::QvsGridControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    SetCustomColors(0, false);
}

void QvsGridControl::Initialize(int width0, int width1, int width2, int columns)
{
    Row = RowSel = -1;
    Cols = std::clamp(columns, 0, 50);
    ColWidth[0] = width0;
    ColWidth[1] = width1;
    ColWidth[2] = width2;
}

void QvsGridControl::SetCustomColors(int scheme, bool repaint)
{
    const auto colours = Global_Module::SetGridColors(scheme);
    ColorFixBack = rgb(colours[0]);
    ColorFixFore = rgb(colours[1]);
    ColorBack = rgb(colours[2]);
    ColorFore = rgb(colours[3]);
    ColorForeCatM = rgb(colours[4]);
    ColorGrid = rgb(colours[5]);
    for (int j = 1; j <= 2; ++j) {
        const std::uint32_t c = colours[5 + j];
        RGB_C[j] = {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
    }
    ColorSel = rgb(colours[8]);
    ColorForeSel = rgb(colours[9]);
    if (repaint)
        PaintMe();
}

void QvsGridControl::ChangeMode(int mode, const std::vector<int>& values, int count, const QString& heading)
{
    ++loads_;
    ModeX = mode;
    if (mode == 1) {
        const int n = std::max(0, count);
        UAU.assign(n, -1);
        for (int i = 0; i < n && i + 1 < int(values.size()); ++i)
            UAU[i] = values[i + 1];
    }
    Heading = heading;
    Rows = std::max(0, count);
    Row = RowSel = -1;
    // Back to the top: the thumb too, not only the rows.
    IndexTop = 0;
    Value = 0;
    PaintMe();
}

void QvsGridControl::SetValue(int value, bool scroll)
{
    int index = -1;
    if (ModeX == 0) {
        if (value >= 1 && value <= Rows)
            index = value - 1;
    } else {
        for (int i = 0; i < Rows; ++i) {
            if (ValueOfRow(i) == value) {
                index = i;
                break;
            }
        }
    }
    Row = RowSel = index;
    if (scroll)
        IndexTop = CalculateTopInd();
    PaintMe();
}

int QvsGridControl::ValueOfRow(int r) const
{
    if (ModeX == 0)
        return r + 1;
    return (r >= 0 && r < int(UAU.size())) ? UAU[r] : -1;
}

int QvsGridControl::GetValue() const { return Row < 0 ? Row : ValueOfRow(Row); }

void QvsGridControl::ResizeMe(int height, int)
{
    if (RowHeight <= 0)
        return;
    const int rows = std::max(0, (height - HeadHeight - 5) / RowHeight);
    resize(width(), rows * RowHeight + HeadHeight);
    PaintMe();
}

void QvsGridControl::PaintMe()
{
    SetMax();
    update();
}

int QvsGridControl::GetCurRow(int y) const
{
    int r = (RowHeight == 0 ? 0 : (y - HeadHeight) / RowHeight) + IndexTop;
    if (r < 0)
        r = 0;
    if (r > Rows - 1)
        r = Rows - 1;
    return r;
}

int QvsGridControl::GetCurCol(int x) const
{
    int edge = -1;
    for (int i = 0; i < Cols; ++i) {
        if (edge < x && x < edge + ColWidth[i])
            return i;
        edge += ColWidth[i];
    }
    return 0;
}

bool QvsGridControl::i_ScrollON() const { return height() - HeadHeight < Rows * RowHeight; }

void QvsGridControl::TopIndex(int index)
{
    if (index < 0)
        return;
    IndexTop = index;
    PaintMe();
}

void QvsGridControl::SetMax()
{
    Max = Rows - 1;
    const int k = RowHeight > 0 ? height() / RowHeight : 0;
    if (Max >= k)
        Max = Max + 2 - k;
    update();
}

void QvsGridControl::SetPosition(int position)
{
    if (position == Value)
        return;
    position = std::clamp(position, 0, std::max(0, Max));
    if (position == Value)
        return;
    Value = position;
    TopIndex(position);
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

int QvsGridControl::CalculateTop() const
{
    if (Max <= 0)
        return 0;
    const float track = float(height() - HeadHeight - ThumbHeight);
    return int(float(Value) * (track / float(Max)));
}

int QvsGridControl::CalculateTopInd() const
{
    const int page = RowHeight > 0 ? (height() - HeadHeight) / RowHeight : 0;
    if (page <= 0 || Row < 0)
        return 0;
    return page * (Row / page);
}

void QvsGridControl::Increment(int step)
{
    int n = Row + step;
    if (n < 0 || n > Rows)
        return;
    if (n > Rows - 1)
        n = Rows - 1;
    Row = RowSel = n;
    QPointer<QvsGridControl> self(this);
    emit ValueChanged(GetValue(), 1);
    if (self)
        TopIndex(CalculateTopInd());
}

QString QvsGridControl::caption(int value, int column) const
{
    return GetCaption ? GetCaption(value, column) : QString();
}

// ---- input ----

void QvsGridControl::mousePressEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    const int y = int(event->position().y());
    const bool contextual = isContextualClick(*event);
    event->accept();
    DragON = false;
    if (y < HeadHeight) {
        emit PopHeader(Row);
        return;
    }
    if (xD >= 0 && xD - 5 < x && x < xD + 5 && yD - 5 < y && y < yD + 5 && !contextual) {
        // The second click of a pair never selects; late, it only clears the
        // remembered click so that a third one is ordinary again.
        xD = -1;
        if (Declaration_Module::Double_Click_ON) {
            Declaration_Module::Double_Click_ON = false;
            emit DoubleClick();
        }
        return;
    }
    // One double-click window for every grid of the program: the shared
    // timer lowers the flag again once the interval has passed.
    Declaration_Module::Double_Click_ON = true;
    ClockWin::instance().TW_Cancel_DnlCick->start();
    xD = x;
    yD = y;
    if (x < width() - 18) {
        Row = RowSel = GetCurRow(y);
        update();
        const int column = GetCurCol(x);
        QPointer<QvsGridControl> self(this);
        emit ValueChanged(GetValue(), column);
        if (contextual && self)
            emit Pop(GetValue(), column, x, y);
        return;
    }
    DragON = true;
}

void QvsGridControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!DragON || !(event->buttons() & Qt::LeftButton) || !i_ScrollON())
        return;
    SetMax();
    if (Max <= 0)
        return;
    const float g = float(event->position().y()) - float(ThumbHeight / 2) - float(HeadHeight);
    const float ratio = float(height() - ThumbHeight - HeadHeight) / float(Max);
    if (ratio > 0)
        SetPosition(int(g / ratio));
}

void QvsGridControl::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!i_ScrollON())
        return;
    // Qt counts a turn away from the user as positive; the list counts a turn
    // towards the user (scrolling down) as positive.
    const int delta = -event->angleDelta().y();
    if (delta == 0)
        return;
    const int x = int(event->position().x());
    if (x > width() - 20) {
        // Over the strip the wheel moves the thumb the other way.
        Increase_n(delta < 0 ? 1 : -1);
        return;
    }
    if (delta < 0) {
        TopIndex(IndexTop - 1);
    } else if (RowHeight > 0 && double(IndexTop) < double(Rows) - double(height()) / RowHeight + 2) {
        TopIndex(IndexTop + 1);
    }
    SetPosition(IndexTop);
    xD = -999;
}

void QvsGridControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        Increment(-1);
        event->accept();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        Increment(+1);
        event->accept();
        return;
    default:
        break;
    }
    if (Key_Down && Key_Down(event->text())) {
        event->accept();
        return;
    }
    // Not ours: the window's key handling gets it.
    event->ignore();
}

void QvsGridControl::focusInEvent(QFocusEvent* event)
{
    if (!iTalk.isEmpty())
        Speech_Module::Talk(iTalk);
    QWidget::focusInEvent(event);
}

// ---- painting ----

void QvsGridControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintHeader(p);
    paintRows(p);
    paintScroll(p);
}

void QvsGridControl::paintHeader(QPainter& p) const
{
    if (HeadHeight <= 5)
        return;
    const QRect area(3, 2, width(), HeadHeight - 5);
    p.save();
    p.setClipRect(area);
    p.translate(area.topLeft());
    for (int y = 0; y <= 20; ++y) {
        const int grey = y < 15 ? 9 + 5 * y : 69 - 10 * (y - 15);
        p.setPen(QColor(grey, grey, grey));
        p.drawLine(0, y, area.width(), y);
    }
    p.setFont(PixelFont(12, true));
    p.setPen(ColorHeadFore);
    p.drawText(7, 16, Heading);
    p.restore();
}

void QvsGridControl::paintRows(QPainter& p) const
{
    const int w = width() - 24;
    const int h = height() - 1;
    if (w <= 0 || h <= 0 || RowHeight <= 0)
        return;
    p.save();
    p.setClipRect(QRect(3, HeadHeight, w, h));
    p.translate(3, HeadHeight);
    p.fillRect(0, 0, w, h, ColorBack);
    p.fillRect(0, 0, ColWidth[0], h, ColorFixBack);

    if (DisplayType < 0 || DisplayType > 2) {
        p.restore();
        return;
    }
    std::array<int, 52> edge{};
    edge[0] = 4;
    for (int i = 1; i <= Cols; ++i)
        edge[i] = edge[i - 1] + ColWidth[i - 1];
    const int n = std::min(h / RowHeight, Rows - 1);
    int drawn = -1;
    for (int i = 0; i <= n; ++i) {
        const int r = IndexTop + i;
        if (r > Rows - 1)
            break;
        drawn = i;
        const int v = ValueOfRow(r);
        const int baseline = i * RowHeight + 14;
        const bool selected = r == Row;
        drawTextCell(p, 0, v, edge[0], baseline, selected);
        if (DisplayType == 2) {
            for (int j = 1; j < Cols && j <= 2; ++j)
                drawButtonCell(p, j, v, edge[j], baseline, selected);
        } else {
            drawTextCell(p, 1, v, edge[1], baseline, selected);
            if (Cols > 2)
                drawTextCell(p, 2, v, edge[2], baseline, selected);
        }
    }
    p.setPen(ColorGrid);
    p.setBrush(Qt::NoBrush);
    if (DisplayType == 2) {
        p.drawRect(0, 0, ColWidth[0] - 1, h - 1);
        for (int k = 1; k <= drawn + 1; ++k)
            p.drawLine(0, k * RowHeight, ColWidth[0], k * RowHeight);
    } else {
        int x = ColWidth[0];
        for (int k = 1; k < Cols; ++k) {
            x += ColWidth[k];
            p.drawLine(x, 0, x, h);
        }
        p.drawRect(0, 0, w - 1, h - 1);
        for (int k = 1; k <= drawn + 1; ++k)
            p.drawLine(0, k * RowHeight, w, k * RowHeight);
    }
    p.restore();
}

void QvsGridControl::drawTextCell(QPainter& p, int column, int value, int x, int baseline, bool selected) const
{
    QColor colour = ColorFixFore;
    if (column == 0 && selected) {
        p.fillRect(0, baseline - 13, width(), RowHeight - 1, ColorSel);
    } else if (column == 1) {
        colour = ColorFore;
    } else if (column == 2) {
        colour = ColorForeCatM;
    }
    if (value < 0)
        return;
    p.setFont(PixelFont(TextSize, selected));
    p.setPen(colour);
    p.drawText(x, baseline, caption(value, column));
}

void QvsGridControl::drawButtonCell(QPainter& p, int column, int value, int x, int baseline, bool selected) const
{
    if (column != 1 && column != 2)
        return;
    const int left = x - 4;
    const int top = baseline - 14;
    const int w = ColWidth[column];
    const int h = RowHeight;
    const auto& base = RGB_C[column];
    for (int k = 0; k <= 20 && k < h; ++k) {
        p.setPen(shifted(base, 32 - 3 * k));
        p.drawLine(left, top + k, left + w, top + k);
    }
    if (selected) {
        p.fillRect(left + 1, top + 1, w - 2, h - 2, shifted(base, 12));
        p.setPen(shifted(base, 96));
        p.drawLine(left + 1, top + h - 1, left + w - 2, top + h - 1);
        p.drawLine(left + w - 1, top + 1, left + w - 1, top + h - 2);
        p.setPen(shifted(base, -96));
        p.drawLine(left, top + 1, left, top + h - 2);
        p.drawLine(left + 1, top, left + w - 2, top);
    } else {
        p.setPen(shifted(base, -64));
        p.drawLine(left, top + h - 2, left + w - 2, top + h - 2);
        p.drawLine(left + w - 2, top + 1, left + w - 2, top + h - 2);
        p.setPen(QColor(39, 39, 39));
        p.drawLine(left + 1, top + h - 1, left + w - 2, top + h - 1);
        p.drawLine(left + w - 1, top + 1, left + w - 1, top + h - 2);
        p.setPen(shifted(base, 64));
        p.drawLine(left + 1, top + 1, left + 1, top + h - 3);
        p.setPen(shifted(base, 96));
        p.drawLine(left + 1, top, left + w - 2, top);
    }
    if (value < 0)
        return;
    QColor colour = column == 2 ? ColorForeCatM : (selected ? ColorForeSel : ColorFore);
    p.setFont(PixelFont(TextSize, selected));
    p.setPen(colour);
    p.drawText(x + 2, baseline, caption(value, column));
}

void QvsGridControl::paintScroll(QPainter& p) const
{
    const int d = height() - HeadHeight;
    if (d <= 0)
        return;
    const QRect area(width() - 17, HeadHeight, 18, d);
    p.save();
    p.setClipRect(area);
    p.translate(area.topLeft());
    if (i_ScrollON()) {
        for (int x = 0; x <= 16; ++x) {
            p.setPen(QColor(53 - 3 * x, 53 - 3 * x, 62 - 3 * x));
            p.drawLine(x, 0, x, d);
        }
        p.setPen(QColor(0x38, 0x3A, 0x41));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, d - 1), 2, 2);
        // The thumb: a raised grey bar.
        const int top = CalculateTop();
        QLinearGradient g(0, top, 15, top);
        g.setColorAt(0, QColor(150, 152, 160));
        g.setColorAt(1, QColor(88, 90, 98));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(40, 41, 46));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1.5, top + 0.5, 13, ThumbHeight - 1), 4, 4);
        p.setPen(QColor(60, 62, 68));
        for (int k = -1; k <= 1; ++k)
            p.drawLine(QPointF(5, top + ThumbHeight / 2.0 + 3 * k), QPointF(11, top + ThumbHeight / 2.0 + 3 * k));
    } else {
        p.fillRect(0, 0, 18, d, ColorBack);
    }
    p.restore();
}
