#include "controls/ui/KeyZoneClass.h"

#include "controls/ui/ZoneKeyClass.h"
#include "main/Win_Manage_Module.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Position of each pitch class among the seven white keys of an octave; a
// black key takes the white key to its left.
constexpr int WhiteOfPitch[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr bool BlackPitch[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
// Keys 0 to 127 span 75 white keys (ten octaves and C to G).
constexpr int WhiteKeys = 75;

bool isBlack(int key) { return BlackPitch[key % 12]; }
int whiteIndex(int key) { return (key / 12) * 7 + WhiteOfPitch[key % 12]; }

const QColor RowBack(28, 34, 38);
const QColor ZoneFill(70, 150, 210);
const QColor ZoneEdge(170, 215, 245);
const QColor WhiteKey(240, 240, 236);
const QColor WhiteKeyInZone(170, 205, 235);
const QColor BlackKey(22, 22, 26);
const QColor BlackKeyInZone(40, 90, 140);

} // namespace

KeyZoneClass::KeyZoneClass(QWidget* parent, int channelCount) : QWidget(parent)
{
    SetChannelCount(channelCount);
    setMouseTracking(false);
}

void KeyZoneClass::SetChannelCount(int count)
{
    count = std::max(count, 0);
    ValueL.resize(count, 0);
    ValueR.resize(count, KeyCount - 1);
    update();
}

void KeyZoneClass::SetValueLR(int row, int high, int low)
{
    if (row < 0 || row >= ChannelCount())
        return;
    ValueR[row] = high;
    ValueL[row] = low;
    // The row and the piano under it show the range.
    update(QRect(0, row * RowHeight, width(), RowHeight));
    update(QRect(0, pianoTop(), width(), height() - pianoTop()));
}

double KeyZoneClass::whiteWidth() const { return double(width()) / WhiteKeys; }

double KeyZoneClass::KeyLeft(int key) const
{
    key = std::clamp(key, 0, KeyCount - 1);
    const double w = whiteWidth();
    if (isBlack(key))
        return (whiteIndex(key) + 1) * w - 0.3 * w;
    return whiteIndex(key) * w;
}

double KeyZoneClass::KeyRight(int key) const
{
    key = std::clamp(key, 0, KeyCount - 1);
    const double w = whiteWidth();
    if (isBlack(key))
        return (whiteIndex(key) + 1) * w + 0.3 * w;
    return (whiteIndex(key) + 1) * w;
}

int KeyZoneClass::KeyAtX(int x) const
{
    int best = 0;
    double bestDistance = 1e9;
    for (int key = 0; key < KeyCount; ++key) {
        const double centre = (KeyLeft(key) + KeyRight(key)) / 2;
        const double distance = std::abs(centre - x);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = key;
        }
    }
    return best;
}

int KeyZoneClass::RowAtY(int y) const
{
    if (y < 0 || y >= pianoTop())
        return -1;
    return y / RowHeight;
}

KeyZoneClass::End KeyZoneClass::nearerEnd(int row, int key) const
{
    if (key <= ValueL[row])
        return End::Low;
    if (key >= ValueR[row])
        return End::High;
    return (key - ValueL[row] <= ValueR[row] - key) ? End::Low : End::High;
}

void KeyZoneClass::moveEnd(int row, End end, int key)
{
    key = std::clamp(key, 0, KeyCount - 1);
    if (end == End::Low) {
        key = std::min(key, ValueR[row]);
        if (key == ValueL[row])
            return;
        SetValueLR(row, ValueR[row], key);
        emit ValueChangedL(row);
    } else if (end == End::High) {
        key = std::max(key, ValueL[row]);
        if (key == ValueR[row])
            return;
        SetValueLR(row, key, ValueL[row]);
        emit ValueChangedR(row);
    }
}

void KeyZoneClass::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int row = RowAtY(pos.y());
    if (row < 0 || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int key = KeyAtX(pos.x());
    dragRow_ = row;
    dragEnd_ = nearerEnd(row, key);
    moveEnd(row, dragEnd_, key);
}

void KeyZoneClass::mouseMoveEvent(QMouseEvent* event)
{
    if (dragRow_ < 0 || dragRow_ >= ChannelCount())
        return;
    moveEnd(dragRow_, dragEnd_, KeyAtX(event->position().toPoint().x()));
}

void KeyZoneClass::mouseReleaseEvent(QMouseEvent* event)
{
    dragRow_ = -1;
    dragEnd_ = End::None;
    QWidget::mouseReleaseEvent(event);
}

void KeyZoneClass::wheelEvent(QWheelEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int row = RowAtY(pos.y());
    const int notches = event->angleDelta().y() / 120;
    if (row < 0 || notches == 0) {
        event->ignore();
        return;
    }
    // The user's wheel step sets the direction (+1 or -1).
    const int step = Win_Manage_Module::Pref_Control[0] < 0 ? -1 : 1;
    const End end = nearerEnd(row, KeyAtX(pos.x()));
    const int current = end == End::Low ? ValueL[row] : ValueR[row];
    moveEnd(row, end, current + notches * step);
    event->accept();
}

void KeyZoneClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int top = pianoTop();

    // Rows: a bar over the keys of each range, with the two note names.
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int row = 0; row < ChannelCount(); ++row) {
        const QRect band(0, row * RowHeight, width(), RowHeight);
        p.fillRect(band, RowBack);
        const int low = std::min(ValueL[row], ValueR[row]);
        const int high = std::max(ValueL[row], ValueR[row]);
        const QRectF bar(KeyLeft(low), band.top() + 2, KeyRight(high) - KeyLeft(low), RowHeight - 4);
        p.fillRect(bar, ZoneFill);
        p.setPen(ZoneEdge);
        p.drawLine(bar.topLeft(), bar.bottomLeft());
        p.drawLine(bar.topRight(), bar.bottomRight());
        const QString text = ZoneKeyClass::NoteName(ValueL[row]) + QStringLiteral(" - ")
                             + ZoneKeyClass::NoteName(ValueR[row]);
        p.setPen(Qt::white);
        p.drawText(bar.adjusted(3, 0, -3, 0), Qt::AlignCenter, text);
    }

    // The piano: keys inside any row's range are tinted.
    auto inZone = [this](int key) {
        for (int row = 0; row < ChannelCount(); ++row)
            if (key >= std::min(ValueL[row], ValueR[row]) && key <= std::max(ValueL[row], ValueR[row]))
                return true;
        return false;
    };
    const int pianoHeight = height() - top;
    if (pianoHeight <= 0)
        return;
    p.setPen(QColor(60, 60, 64));
    for (int key = 0; key < KeyCount; ++key) {
        if (isBlack(key))
            continue;
        const QRectF r(KeyLeft(key), top, KeyRight(key) - KeyLeft(key), pianoHeight - 1);
        p.setBrush(inZone(key) ? WhiteKeyInZone : WhiteKey);
        p.drawRect(r);
    }
    p.setPen(Qt::NoPen);
    for (int key = 0; key < KeyCount; ++key) {
        if (!isBlack(key))
            continue;
        const QRectF r(KeyLeft(key), top, KeyRight(key) - KeyLeft(key), pianoHeight * 0.6);
        p.setBrush(inZone(key) ? BlackKeyInZone : BlackKey);
        p.drawRect(r);
    }
}
