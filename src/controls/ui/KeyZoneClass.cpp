#include "controls/ui/KeyZoneClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/KeyZoneLayout.h"
#include "controls/ui/Pictures.h"
#include "main/Win_Manage_Module.h"
#include "performance/Key_Piano_Module.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int TopNote = KeyZoneLayout::Notes - 1;
constexpr int NameBoxWidth = 33;
constexpr int NameBoxHeight = 15;

QColor rgb(QRgb c) { return QColor::fromRgb(c); }

// An outline w x h with its top left corner at (x, y).
void outline(QPainter& p, int x, int y, int w, int h)
{
    p.setPen(rgb(0x000000));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x, y, w - 1, h - 1);
}

} // namespace

KeyZoneClass::KeyZoneClass(QWidget* parent, int channelCount) : CanvasControl(TakesDrags, parent)
{
    ChannelCount = channelCount;
    // Hovering sets the cursor and, with several ranges, the current range.
    setMouseTracking(true);
    Event_Open();
}

void KeyZoneClass::Event_Open() { Initialize(); }

void KeyZoneClass::Initialize()
{
    PP = BandLeft;
    const int shown = shownRanges();
    for (int i = 0; i < shown; ++i)
        ValueR[std::size_t(i)] = TopNote;
    resize(2 * BandLeft + BandWidth, RowPitch * shown + 42);
}

int KeyZoneClass::shownRanges() const { return std::clamp(ChannelCount, 0, MaxRanges); }

int KeyZoneClass::GetPos(int note) { return KeyZoneLayout::GetPos(note); }

int KeyZoneClass::rowAt(int y) const
{
    if (y < RowsTop)
        return -1;
    const int row = (y - RowsTop) / RowPitch;
    return row <= shownRanges() - 1 ? row : -1;
}

int KeyZoneClass::edgeAt(int c, int x, bool lowWins) const
{
    if (!isEntry(c))
        return -1;
    const auto at = std::size_t(c);
    const int l = GetPos(ValueL[at]);
    const int r = GetPos(ValueR[at]);
    // Both handles on one spot: the whole row holds the edge that can still
    // move away from the other (the low one only at the keyboard's top).
    if (l == r)
        return ValueL[at] == TopNote ? 0 : 1;
    // A handle's zone leaves out both of its end columns.
    const bool onLow = PP + l < x && x < PP + l + 6;
    const bool onHigh = PP + r < x && x < PP + r + 6;
    if (onLow && onHigh)
        return lowWins ? 0 : 1;
    if (onLow)
        return 0;
    if (onHigh)
        return 1;
    return -1;
}

void KeyZoneClass::Event_MouseMove(int x, int y)
{
    const int edge = edgeAt(CurIndex, x, false);
    if (edge >= 0) {
        HL = edge;
        setCursor(Qt::SizeHorCursor);
    } else {
        unsetCursor();
    }
    // With a single range the current range never follows the pointer.
    if (shownRanges() >= 2 && y >= RowsTop) {
        const int row = rowAt(y);
        if (row >= 0 && row != CurIndex) {
            CurIndex = row;
            PaintPiano();
        }
    }
}

bool KeyZoneClass::Event_MouseDown(int x, int y)
{
    const int row = rowAt(y);
    if (row < 0)
        return false;
    CurIndex = row;
    const int edge = edgeAt(row, x, true);
    if (edge < 0)
        return false;
    HL = edge;
    return true;
}

void KeyZoneClass::Event_MouseDrag(int x, int)
{
    if (!isEntry(CurIndex))
        return;
    const int note = KeyZoneLayout::NoteAtX(x - PP);
    const auto c = std::size_t(CurIndex);
    if (HL == 1) {
        if (note < ValueL[c])
            return;
        ValueR[c] = note;
        if (nValueR[c] != note)
            emit ValueChangedR(CurIndex);
        nValueR[c] = note;
    } else {
        if (note > ValueR[c])
            return;
        ValueL[c] = note;
        if (nValueL[c] != note)
            emit ValueChangedL(CurIndex);
        nValueL[c] = note;
    }
    PaintRange(CurIndex);
    emit ZonePointer(true, GetPos(note) + mapTo(window(), QPoint(0, 0)).x() + PP);
}

void KeyZoneClass::Event_MouseUp(int, int)
{
    emit ZonePointer(false, PP);
    Repaint();
}

bool KeyZoneClass::Event_MouseWheel(int x, int y, int, int deltaY)
{
    const int row = rowAt(y);
    if (row < 0 || deltaY == 0)
        return false;
    const int step = deltaY > 0 ? Win_Manage_Module::Pref_Control[0] : -Win_Manage_Module::Pref_Control[0];
    const int half = width() / 2;
    if (x >= 0 && x <= half)
        Increment(true, false, row, step);
    else if (x > half && x <= width())
        Increment(false, true, row, step);
    return false;
}

void KeyZoneClass::Increment(bool low, bool high, int index, int step)
{
    if (!isEntry(index))
        return;
    const auto at = std::size_t(index);
    // Each edge is bounded by its own note alone; pushing the other edge
    // along is SetValueL / SetValueR's business.
    if (low) {
        const int before = ValueL[at];
        const int v = before + step;
        if (v < 0 || v > TopNote)
            return;
        SetValueL(index, v);
        if (ValueL[at] != before)
            emit ValueChangedL(index);
    }
    if (high) {
        const int before = ValueR[at];
        const int v = before + step;
        if (v < 0 || v > TopNote)
            return;
        SetValueR(index, v);
        if (ValueR[at] != before)
            emit ValueChangedR(index);
    }
}

void KeyZoneClass::SetValueL(int index, int note)
{
    if (!isEntry(index))
        return;
    const auto at = std::size_t(index);
    ValueL[at] = note;
    if (mValueL[at] == ValueL[at] && mValueR[at] == ValueR[at])
        return;
    mValueL[at] = ValueL[at];
    if (ValueR[at] < ValueL[at]) {
        SetValueR(index, ValueL[at]);
        emit ValueChangedR(index);
    }
    PaintRange(index);
}

void KeyZoneClass::SetValueR(int index, int note)
{
    if (!isEntry(index))
        return;
    const auto at = std::size_t(index);
    ValueR[at] = note;
    if (mValueL[at] == ValueL[at] && mValueR[at] == ValueR[at])
        return;
    mValueR[at] = ValueR[at];
    if (ValueR[at] < ValueL[at]) {
        SetValueL(index, ValueR[at]);
        emit ValueChangedL(index);
    }
    PaintRange(index);
}

void KeyZoneClass::SetValueLR(int index, int high, int low)
{
    if (!isEntry(index))
        return;
    ValueR[std::size_t(index)] = high;
    ValueL[std::size_t(index)] = low;
    PaintRange(index);
}

void KeyZoneClass::ensureSurface() { drawAtOrigin(surface_, nullptr); }

void KeyZoneClass::PaintPiano()
{
    ensureSurface();
    using namespace KeyZoneLayout;
    QImage normal(BandWidth, BandHeight, QImage::Format_ARGB32_Premultiplied);
    QImage dimmed(BandWidth, BandHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter n(&normal);
        QPainter d(&dimmed);
        // Eleven octave copies; the last is cut at the band's end, after G9.
        for (int x = 0; x < BandWidth; x += OctaveWidth) {
            n.drawPixmap(x, 0, Pictures::OctaveSM12());
            d.drawPixmap(x, 0, Pictures::OctaveSM12D());
        }
        // Outside the current range's span [l, r) the band shows the dimmed
        // keys. The span comes from the positions the range was last drawn
        // at; kept on the band whatever they hold.
        const auto c = std::size_t(std::clamp(CurIndex, 0, Entries - 1));
        const int l = std::clamp(PoLValue[c] - BandLeft, 0, BandWidth);
        const int r = std::clamp(PoRValue[c] - BandLeft, 0, BandWidth);
        // An empty strip is skipped: Qt takes an empty source as the whole
        // picture.
        n.setCompositionMode(QPainter::CompositionMode_Source);
        if (l > 0)
            n.drawImage(QPoint(0, 0), dimmed, QRect(0, 0, l, BandHeight));
        if (r < BandWidth)
            n.drawImage(QPoint(r, 0), dimmed, QRect(r, 0, BandWidth - r, BandHeight));
    }
    QPainter p(&surface_);
    p.drawImage(BandLeft, 0, normal);
    shown();
}

void KeyZoneClass::PaintRange(int index)
{
    if (!isEntry(index))
        return;
    ensureSurface();
    const auto at = std::size_t(index);
    const int rowWidth = 2 * PP + BandWidth;
    // Unpainted pixels stay transparent, so the control's background shows
    // there.
    QImage row(rowWidth, RowHeight, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    {
        QPainter p(&row);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(DrawingHelpers::PixelFont(11, false));
        p.fillRect(PP, 0, BandWidth, RowHeight, rgb(0x484848));
        outline(p, PP, 0, BandWidth, RowHeight);

        PoLValue[at] = GetPos(ValueL[at]) + PP;
        PoRValue[at] = GetPos(ValueR[at]) + PP;
        const int L = PoLValue[at];
        const int R = PoRValue[at];
        // Only a range stored upside down can leave the bar no width.
        const int barWidth = R - L + 4;
        if (barWidth > 0) {
            p.fillRect(L, 6, barWidth, 6, rgb(0xA2A2A2));
            outline(p, L, 6, barWidth, 6);
        }
        p.fillRect(L, 0, 6, RowHeight, rgb(0x7F7F7F));
        outline(p, L, 0, 6, RowHeight);
        p.fillRect(R, 0, 5, RowHeight, rgb(0x7F7F7F));
        outline(p, R, 0, 5, RowHeight);

        p.fillRect(0, 0, NameBoxWidth, NameBoxHeight, rgb(0x000000));
        p.fillRect(PP + 528, 0, NameBoxWidth, NameBoxHeight, rgb(0x000000));
        p.setPen(rgb(0xF7F7F7));
        p.drawText(QPoint(3, 12), Key_Piano_Module::KEYLIST(ValueL[at]));
        p.drawText(QPoint(PP + 531, 12), Key_Piano_Module::KEYLIST(ValueR[at]));
    }
    {
        QPainter p(&surface_);
        p.drawImage(0, RowsTop + RowPitch * index, row);
    }
    PaintPiano();
}

void KeyZoneClass::composeAll()
{
    PaintPiano();
    for (int i = 0; i < shownRanges(); ++i)
        PaintRange(i);
}

void KeyZoneClass::Repaint() { composeAll(); }

void KeyZoneClass::shown()
{
    // A paint composes the surface itself; asking for another from inside
    // it would never end.
    if (!inPaint_)
        update();
}

void KeyZoneClass::Event_Paint(QPainter& g)
{
    inPaint_ = true;
    composeAll();
    inPaint_ = false;
    g.drawImage(0, 0, surface_);
}

void KeyZoneClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Event_Paint(p);
}

void KeyZoneClass::mouseMoveEvent(QMouseEvent* event)
{
    // Moves with no button down are the hover; the rest belong to a press.
    if (event->buttons() == Qt::NoButton) {
        const QPoint at = event->position().toPoint();
        Event_MouseMove(at.x(), at.y());
        event->accept();
        return;
    }
    CanvasControl::mouseMoveEvent(event);
}
