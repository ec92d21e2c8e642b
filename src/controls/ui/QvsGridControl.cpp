#include "controls/ui/QvsGridControl.h"

#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "controls/Global_Module.h"
#include "controls/ui/CanvasControl.h"
#include "main/ui/WindowKeys.h"

#include <QDrag>
#include <QDropEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

QColor rgb(std::uint32_t value) { return QColor::fromRgb(QRgb(value & 0xFFFFFF)); }

// The key texts of the grid's key handling: the arrows as chr(28)..chr(31),
// Return chr(13) and Enter chr(3), any other key as its own text.
QString keyText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    default: return event.text();
    }
}

} // namespace

QvsGridControl::QvsGridControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    SetCustomColors(0, false);
    ExecDrag = [](QDrag* drag) { drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction); };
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
        const std::uint32_t c = colours[std::size_t(5 + j)];
        RGB_C[std::size_t(j)] = {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
    }
    ColorSel = rgb(colours[8]);
    ColorForeSel = rgb(colours[9]);
    if (repaint)
        PaintMe();
}

// ---- row set and selection ----

void QvsGridControl::ChangeMode(int mode, const std::vector<int>& values, int count, const QString& heading)
{
    ++loads_;
    ModeX = mode;
    const int n = std::max(0, count);
    if (mode == 1) {
        // A caller that passes fewer values than rows leaves the rest without
        // a value (drawn without texts) rather than reading past its list.
        UAU.assign(std::size_t(n), -1);
        for (int i = 0; i < n && i + 1 < int(values.size()); ++i)
            UAU[std::size_t(i)] = values[std::size_t(i + 1)];
    }
    Heading = heading;
    Rows = n;
    Row = RowSel = -1;
    IndexTop = 0;
    // The thumb goes back to the top with the rows: a position kept from a
    // longer row set would lie outside the new range and make the next wheel
    // turn over the strip jump to the end of the list.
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
    if (scroll) {
        IndexTop = CalculateTopInd();
        PaintMe();
    } else {
        RePaint();
    }
}

int QvsGridControl::ValueOfRow(int r) const
{
    if (ModeX == 0)
        return r + 1;
    return (r >= 0 && r < int(UAU.size())) ? UAU[std::size_t(r)] : -1;
}

int QvsGridControl::GetValue() const { return Row < 0 ? Row : ValueOfRow(Row); }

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
    int edge = 0;
    int last = 0;
    for (int i = 0; i < Cols; ++i) {
        const int w = ColWidth[std::size_t(i)];
        if (w <= 0)
            continue;
        if (x < edge + w)
            return i;
        edge += w;
        last = i;
    }
    // Right of the columns the row still reads on: the last column.
    return last;
}

bool QvsGridControl::isSelected(int row) const
{
    return row >= std::min(Row, RowSel) && row <= std::max(Row, RowSel);
}

void QvsGridControl::setRows(int rows)
{
    Rows = rows;
    RePaint();
}

void QvsGridControl::setRow(int row) { Row = RowSel = row; }

std::vector<int> QvsGridControl::Selected() const
{
    std::vector<int> values;
    if (Row < 0 && RowSel < 0)
        return values;
    const int first = std::max(0, std::min(Row, RowSel));
    const int last = std::min(Rows - 1, std::max(Row, RowSel));
    for (int r = first; r <= last; ++r)
        values.push_back(ValueOfRow(r));
    return values;
}

void QvsGridControl::SelectAll()
{
    if (Rows <= 0)
        return;
    Row = 0;
    RowSel = Rows - 1;
    MultiSelectON = true;
    PaintMe();
}

int QvsGridControl::CalculateTopInd() const
{
    const int page = RowHeight > 0 ? (height() - HeadHeight) / RowHeight : 0;
    if (page <= 0)
        return 0;
    return page * (Row / page);
}

void QvsGridControl::TopIndex(int index)
{
    if (index < 0)
        return;
    IndexTop = index;
    PaintMe();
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

bool QvsGridControl::Event_MouseDown(int x, int y)
{
    DragON = false;
    if (y < HeadHeight) {
        emit PopHeader(Row);
        return false;
    }
    // xD is negative when no click is remembered (after a completed double
    // click or a wheel turn), so a press near the left edge cannot pair with
    // a stale row position.
    if (xD >= 0 && xD - 5 < x && x < xD + 5 && yD - 5 < y && y < yD + 5 && !ContextualClick) {
        // The second click of a pair never selects; late, it only clears the
        // remembered click so that a third one is ordinary again.
        xD = -1;
        if (DoubleClicks.Complete())
            emit DoubleClick();
        return false;
    }
    if (MultiSelect && MultiSelCom(x, y))
        return false;

    TryOnce = false;
    // The grid's own double-click window, 500 ms from its latest ordinary
    // click: a click on another grid neither opens nor closes it.
    DoubleClicks.Open();
    xD = x;
    yD = y;

    if (x < width() - 18) {
        Row = RowSel = GetCurRow(y);
        HeaderPaint();
        RePaint();
        if (MultiSelectON)
            return true;
        const int column = GetCurCol(x);
        const bool contextual = ContextualClick;
        QPointer<QvsGridControl> self(this);
        emit ValueChanged(GetValue(), column);
        if (contextual && self)
            emit Pop(GetValue(), GetCurCol(x), x, y);
        return false;
    }
    if (y >= HeadHeight) {
        DragON = true;
        return true;
    }
    return false;
}

bool QvsGridControl::MultiSelCom(int x, int y)
{
    MultiSelectON = ShiftDown;
    if (MultiSelectON)
        return false;
    if (ContextualClick) {
        emit Pop(GetValue(), GetCurCol(x), x, y);
        return true;
    }
    if (x < width() - 18 && isSelected(GetCurRow(y))) {
        if (TryOnce)
            return false;
        TryOnce = true;
        StartDrag(x, y);
        return true;
    }
    return false;
}

QString QvsGridControl::DragMimeType()
{
    return MacModule::MACX ? QStringLiteral("application/x-rt9-Panel") : QStringLiteral("application/x-rt9-Text");
}

void QvsGridControl::StartDrag(int x, int y)
{
    // The drag item lies over the pressed row, in the window's coordinates.
    const QPoint origin = isWindow() ? QPoint(0, 0) : mapTo(window(), QPoint(0, 0));
    lastDragRect_ = QRect(origin.x(), origin.y() + y - RowHeight / 2, width(), RowHeight);

    auto* mime = new QMimeData;
    mime->setData(DragMimeType(), (GetDragType ? GetDragType() : QString()).toUtf8());
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mime);
    const QRect rowRect(0, y - RowHeight / 2, width(), RowHeight);
    if (!surface_.isNull())
        drag->setPixmap(QPixmap::fromImage(surface_.copy(rowRect)));
    drag->setHotSpot(QPoint(x, RowHeight / 2));
    ExecDrag(drag.data());
    // Qt's drag loop disposes of its drag itself; a stand-in may not have.
    if (drag)
        drag->deleteLater();
}

void QvsGridControl::Event_MouseDrag(int x, int y)
{
    Q_UNUSED(x);
    if (MultiSelect)
        MultiSelectON = ShiftDown;
    if (MultiSelectON) {
        RowSel = GetCurRow(y);
        PaintMe();
        return;
    }
    if (DragON && i_ScrollON())
        thumbDrag(y);
}

void QvsGridControl::thumbDrag(int y)
{
    SetMax();
    if (Max <= 0) {
        SetPosition(0);
        return;
    }
    const int thumb = thumbHeight();
    const float g = float(double(y) - double(thumb) / 2.0 - double(HeadHeight));
    const float ratio = float(double(height() - thumb - HeadHeight) / double(Max));
    if (ratio <= 0.0f)
        return;
    SetPosition(int(g / ratio));
}

bool QvsGridControl::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    Q_UNUSED(y);
    Q_UNUSED(deltaX);
    if (!i_ScrollON() || deltaY == 0)
        return true;
    if (x > width() - 20) {
        // Over the strip the wheel moves the list the other way.
        Increase_n(deltaY < 0 ? 1 : -1);
        return true;
    }
    if (deltaY < 0) {
        TopIndex(IndexTop - 1);
    } else if (RowHeight > 0 && double(IndexTop) < double(Rows) - double(height()) / RowHeight + 2) {
        TopIndex(IndexTop + 1);
    }
    SetPosition(IndexTop);
    xD = -999;
    return true;
}

bool QvsGridControl::Event_KeyDown(const QString& key)
{
    if (MultiSelect) {
        MultiSelectON = ShiftDown;
        return true;
    }
    if (const int step = Win_Manage_Module::ArrowStep(key)) {
        Increment(step);
        return true;
    }
    return Key_Down ? Key_Down(key) : false;
}

void QvsGridControl::Event_GotFocus()
{
    // A grid without a focus text keeps quiet rather than replacing what
    // another control has just asked to be spoken.
    if (!iTalk.isEmpty())
        Speech_Module::Talk(iTalk);
}

void QvsGridControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    ShiftDown = event->modifiers() & Qt::ShiftModifier;
    ContextualClick = CanvasControl::IsContextualClick(*event);
    QPointer<QvsGridControl> self(this);
    const bool owned = Event_MouseDown(int(event->position().x()), int(event->position().y()));
    if (self) {
        mouseOwned_ = owned;
        ContextualClick = false;
    }
}

void QvsGridControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!mouseOwned_ || event->buttons() == Qt::NoButton)
        return;
    ShiftDown = event->modifiers() & Qt::ShiftModifier;
    Event_MouseDrag(int(event->position().x()), int(event->position().y()));
}

void QvsGridControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The grid has no mouse-up handling; the release ends the drags.
    event->accept();
    if (event->buttons() == Qt::NoButton)
        mouseOwned_ = false;
}

void QvsGridControl::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // Qt counts a turn away from the user as positive; the grid counts a turn
    // towards the user (down the list) as positive.
    Event_MouseWheel(int(event->position().x()), int(event->position().y()), -event->angleDelta().x(),
                     -event->angleDelta().y());
}

void QvsGridControl::keyPressEvent(QKeyEvent* event)
{
    ShiftDown = event->modifiers() & Qt::ShiftModifier;
    if (Event_KeyDown(keyText(*event)))
        event->accept();
    else
        event->ignore(); // not ours: the window's key handling gets it
}

void QvsGridControl::focusInEvent(QFocusEvent* event)
{
    Event_GotFocus();
    QWidget::focusInEvent(event);
}

void QvsGridControl::hideEvent(QHideEvent* event)
{
    // A click before the list went out of sight never pairs with one after
    // it is shown again: a chooser opened anew takes its first click as a
    // click, however near the last click of its earlier opening it lands.
    xD = -1;
    DoubleClicks.Close();
    QWidget::hideEvent(event);
}

void QvsGridControl::dragEnterEvent(QDragEnterEvent* event)
{
    if (DropObject && event->mimeData()->hasFormat(DragMimeType()))
        event->acceptProposedAction();
}

void QvsGridControl::dropEvent(QDropEvent* event)
{
    if (!DropObject)
        return;
    DropObject(*event->mimeData());
    event->acceptProposedAction();
}
