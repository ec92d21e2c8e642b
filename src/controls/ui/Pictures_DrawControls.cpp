// LEDs, knobs, slider parts, routing buttons and scroll-bar parts.
#include "controls/ui/Pictures_Draw.h"

#include "controls/ui/DrawingHelpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace PicturesDraw {

namespace {

struct LedLook {
    QColor lit;  // the glowing centre
    QColor glow; // the lens edge when on
    QColor dark; // the lens when off
};

LedLook ledLook(LedColour colour)
{
    switch (colour) {
    case LedColour::Red: return {QColor(255, 150, 130), QColor(220, 30, 20), QColor(70, 18, 16)};
    case LedColour::Yellow: return {QColor(255, 245, 170), QColor(235, 180, 20), QColor(70, 56, 14)};
    case LedColour::Green: return {QColor(190, 255, 170), QColor(40, 200, 50), QColor(16, 58, 20)};
    case LedColour::Blue: return {QColor(170, 235, 255), QColor(20, 140, 235), QColor(14, 38, 66)};
    // The mute and solo sets: a deeper, more saturated tone.
    case LedColour::RedAlt: return {QColor(255, 90, 70), QColor(180, 10, 20), QColor(54, 12, 14)};
    case LedColour::YellowAlt: return {QColor(255, 210, 90), QColor(215, 120, 0), QColor(60, 40, 8)};
    case LedColour::Orange: return {QColor(255, 205, 150), QColor(245, 115, 10), QColor(66, 34, 10)};
    // No colour of its own: the dark LED that serves every colour.
    case LedColour::Plain: return {QColor(200, 200, 205), QColor(120, 122, 128), QColor(40, 41, 45)};
    }
    return {};
}

} // namespace

QPixmap Led(LedColour colour, int state, int width, int height)
{
    // Every state covers the same pixels (bezel and lens), so one state drawn
    // over another leaves nothing of the first behind.
    const LedLook look = ledLook(colour);
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, width - 1.0, height - 1.0);
    p.setPen(QPen(QColor(4, 4, 5), 1.0));
    p.setBrush(QColor(34, 35, 38));
    p.drawRoundedRect(outer, 3.0, 3.0);
    const QRectF lens = outer.adjusted(1.5, 1.5, -1.5, -1.5);
    const QPointF centre = lens.center();
    QRadialGradient g(centre, lens.width() * 0.6);
    if (state == 1) {
        g.setColorAt(0.0, look.lit);
        g.setColorAt(0.55, look.glow);
        g.setColorAt(1.0, look.glow.darker(160));
    } else if (state == 2) {
        // Held down: pushed in, the lens half lit and shaded from the top.
        g.setCenter(centre + QPointF(0, 1));
        g.setColorAt(0.0, look.glow.darker(130));
        g.setColorAt(1.0, look.dark.darker(150));
    } else {
        g.setColorAt(0.0, look.dark.lighter(140));
        g.setColorAt(1.0, look.dark.darker(140));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(lens, 2.0, 2.0);
    if (state == 2) {
        p.setPen(QPen(QColor(0, 0, 0, 150), 1.0));
        p.drawLine(QPointF(lens.left() + 1, lens.top() + 0.5), QPointF(lens.right() - 1, lens.top() + 0.5));
    } else {
        // A small specular highlight on the lens.
        p.setBrush(QColor(255, 255, 255, state == 1 ? 150 : 40));
        p.drawEllipse(QRectF(lens.left() + 1.5, lens.top() + 0.8, lens.width() * 0.35, 1.6));
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap StepLed(LedColour colour, bool lit, int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.drawPixmap(0, 0, Led(colour, lit ? 1 : 0, width - 1, height - 1));
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap RoundWhiteLed(bool on, int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(width, height) - 1.0;
    const QRectF ring((width - d) / 2.0, (height - d) / 2.0, d, d);
    p.setPen(QPen(QColor(6, 6, 7), 1.0));
    p.setBrush(QColor(52, 54, 58));
    p.drawEllipse(ring);
    const QRectF lens = ring.adjusted(1.5, 1.5, -1.5, -1.5);
    QRadialGradient g(lens.center() - QPointF(0.8, 0.8), lens.width() * 0.7);
    if (on) {
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.5, QColor(225, 240, 255));
        g.setColorAt(1.0, QColor(120, 150, 175));
    } else {
        g.setColorAt(0.0, QColor(78, 80, 86));
        g.setColorAt(1.0, QColor(24, 25, 28));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(lens);
    p.end();
    return QPixmap::fromImage(image);
}

namespace {
const QColor kSegmentLit(60, 220, 235);
} // namespace

QPixmap LedColumn(int width, int height)
{
    // The slot of every segment (eleven of 6 x 9 at x 1, y 116 - 11 i) shows
    // dimly, so the lit ones read as a rising bar.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(12, 13, 15));
    QPainter p(&image);
    p.setPen(QColor(4, 4, 5));
    p.drawRect(0, 0, width - 1, height - 1);
    for (int i = 0; i <= 10; ++i) {
        const int top = 116 - 11 * i;
        p.fillRect(1, top, 6, 9, QColor(22, 40, 44));
        p.fillRect(1, top, 6, 1, QColor(30, 52, 56));
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap LedColumnSegment(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, width, 0);
    g.setColorAt(0.0, kSegmentLit.darker(130));
    g.setColorAt(0.5, kSegmentLit.lighter(140));
    g.setColorAt(1.0, kSegmentLit.darker(130));
    p.fillRect(image.rect(), g);
    p.fillRect(0, 0, width, 1, QColor(200, 250, 255));
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap KnobStrip(bool pan, int frames, int frameSize, int pitch)
{
    // A dark knob inside a value ring. The ring's track and the body are
    // opaque and the same in every frame: the control lays a new frame over
    // the old one without clearing, so nothing of the old arc may show.
    const int width = pitch * (frames - 1) + frameSize;
    QImage image = Blank(width, frameSize);
    const double c = frameSize / 2.0;
    const double ringR = c - 3.0;
    const double bodyR = c - 8.5;
    const QColor accent(13, 200, 220);
    // Qt's arcs count degrees anticlockwise from three o'clock; the sweep
    // runs clockwise from 235 (lower left) through 90 (top) to -55.
    const double startDeg = 235.0;
    const double sweep = 290.0;
    const QRectF ring(c - ringR, c - ringR, 2 * ringR, 2 * ringR);
    // What every frame shares is drawn once: the track, and the body (a
    // shadow, a dark cap lit from the top left, a fine rim), which lies
    // inside the ring apart from every arc, so each frame adds its arc and
    // pointer over it.
    QImage shared = Blank(frameSize, frameSize);
    {
        QPainter p(&shared);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(10, 10, 12), 5.0, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(ring, int(startDeg * 16), int(-sweep * 16));
        p.setPen(QPen(QColor(46, 48, 53), 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(ring, int(startDeg * 16), int(-sweep * 16));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 200));
        p.drawEllipse(QPointF(c, c + 1.0), bodyR + 1.2, bodyR + 1.2);
        QRadialGradient cap(QPointF(c - bodyR * 0.35, c - bodyR * 0.45), bodyR * 1.6);
        cap.setColorAt(0.0, QColor(92, 95, 102));
        cap.setColorAt(0.5, QColor(46, 48, 53));
        cap.setColorAt(1.0, QColor(18, 19, 22));
        p.setBrush(cap);
        p.setPen(QPen(QColor(100, 104, 112), 0.8));
        p.drawEllipse(QPointF(c, c), bodyR, bodyR);
    }
    // The footprint every frame must keep: the track and the body alone.
    const QImage footprint = shared.convertToFormat(QImage::Format_ARGB32);
    QPainter strip(&image);
    strip.setCompositionMode(QPainter::CompositionMode_Source);
    for (int k = 0; k < frames; ++k) {
        QImage frame = shared;
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        const double pointerDeg = startDeg - sweep * k / (frames - 1);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(accent, 3.0, Qt::SolidLine, Qt::FlatCap));
        if (pan) {
            // From the centre position (top) to the pointer, either way.
            const double span = pointerDeg - 90.0;
            if (std::abs(span) > 0.5)
                p.drawArc(ring, int(90.0 * 16), int(span * 16));
        } else if (k > 0) {
            p.drawArc(ring, int(startDeg * 16), int((pointerDeg - startDeg) * 16));
        }
        // The pointer line.
        const double a = pointerDeg * M_PI / 180.0;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.setPen(QPen(QColor(240, 242, 245), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c, c) + dir * (bodyR * 0.3), QPointF(c, c) + dir * (bodyR - 1.5));
        p.end();
        frame = frame.convertToFormat(QImage::Format_ARGB32);
        // Antialiased arc ends may spill a fraction of a pixel past the
        // track: give every pixel the footprint's coverage exactly.
        for (int y = 0; y < frameSize; ++y) {
            auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
            const auto* cover = reinterpret_cast<const QRgb*>(footprint.constScanLine(y));
            for (int x = 0; x < frameSize; ++x)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(cover[x]));
        }
        strip.drawImage(pitch * k, 0, frame);
    }
    strip.end();
    return QPixmap::fromImage(image);
}

QPixmap TinyThumb(int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0.0, QColor(215, 218, 224));
    g.setColorAt(1.0, QColor(120, 124, 132));
    p.setPen(QPen(QColor(20, 20, 22), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 2.0, 2.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(40, 42, 46));
    p.drawLine(width / 2, 2, width / 2, height - 3);
    p.end();
    return QPixmap::fromImage(image);
}

namespace {
// A groove 4 pixels thick along the picture, on the editor background,
// with rounded ends where the piece is an end.
QPixmap groove(Qt::Orientation orientation, TrackPiece piece, int width, int height, int thickness, const QColor& ground,
               bool transparentGround)
{
    QImage image = Blank(width, height);
    if (!transparentGround)
        image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool horizontal = orientation == Qt::Horizontal;
    const double across = horizontal ? height : width;
    const double along = horizontal ? width : height;
    const double t0 = (across - thickness) / 2.0;
    double a0 = 0.0, a1 = along;
    const double r = thickness / 2.0;
    // The end pieces start their groove a little inside, rounded.
    if (piece == TrackPiece::Start)
        a0 = std::min(2.0, along / 2.0);
    if (piece == TrackPiece::End)
        a1 = along - std::min(2.0, along / 2.0);
    QRectF bar = horizontal ? QRectF(a0, t0, a1 - a0, thickness) : QRectF(t0, a0, thickness, a1 - a0);
    QLinearGradient g = horizontal ? QLinearGradient(0, t0, 0, t0 + thickness) : QLinearGradient(t0, 0, t0 + thickness, 0);
    g.setColorAt(0.0, QColor(0, 0, 0));
    g.setColorAt(0.6, QColor(12, 13, 15));
    g.setColorAt(1.0, QColor(70, 74, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    if (piece == TrackPiece::Middle) {
        p.drawRect(bar);
    } else {
        // Round only the outer end; the inner end runs on into the middle.
        QPainterPath path;
        QRectF rounded = bar;
        if (horizontal)
            rounded = piece == TrackPiece::Start ? bar.adjusted(0, 0, r, 0) : bar.adjusted(-r, 0, 0, 0);
        else
            rounded = piece == TrackPiece::Start ? bar.adjusted(0, 0, 0, r) : bar.adjusted(0, -r, 0, 0);
        path.addRoundedRect(rounded, r, r);
        QPainterPath clip;
        clip.addRect(QRectF(0, 0, width, height));
        p.drawPath(path.intersected(clip));
    }
    p.end();
    return QPixmap::fromImage(image);
}
} // namespace

QPixmap EnvelopeTrack(Qt::Orientation orientation, TrackPiece piece, int width, int height)
{
    return groove(orientation, piece, width, height, 4, QColor(0x14, 0x16, 0x18), false);
}

QPixmap FaderTrack(Qt::Orientation orientation, TrackPiece piece, int width, int height)
{
    // Laid on the slider's own 0x202020 ground, so outside the groove stays clear.
    return groove(orientation, piece, width, height, 3, QColor(), true);
}

QPixmap SliderArea(int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    const QPixmap top = FaderTrack(Qt::Vertical, TrackPiece::Start, 5, 5);
    const QPixmap middle = FaderTrack(Qt::Vertical, TrackPiece::Middle, 5, 1);
    const QPixmap bottom = FaderTrack(Qt::Vertical, TrackPiece::End, 5, 5);
    const int left = (width - 5) / 2;
    for (int y = 20; y < height - 20; ++y)
        p.drawPixmap(left, y, middle);
    p.drawPixmap(left, 15, top);
    p.drawPixmap(left, height - 20, bottom);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap FaderThumb(Qt::Orientation orientation, int width, int height)
{
    // A fader cap: brushed face, a dark centre line across the travel.
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool horizontal = orientation == Qt::Horizontal;
    QLinearGradient g = horizontal ? QLinearGradient(0, 0, width, 0) : QLinearGradient(0, 0, 0, height);
    g.setColorAt(0.0, QColor(200, 203, 210));
    g.setColorAt(0.45, QColor(150, 154, 162));
    g.setColorAt(0.55, QColor(120, 124, 132));
    g.setColorAt(1.0, QColor(70, 73, 80));
    p.setPen(QPen(QColor(8, 8, 10), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 2.0, 2.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(16, 16, 18));
    if (horizontal)
        p.drawLine(width / 2, 2, width / 2, height - 3);
    else
        p.drawLine(2, height / 2, width - 3, height / 2);
    p.setPen(QColor(230, 232, 236));
    if (horizontal)
        p.drawLine(width / 2 + 1, 2, width / 2 + 1, height - 3);
    else
        p.drawLine(2, height / 2 + 1, width - 3, height / 2 + 1);
    p.end();
    return QPixmap::fromImage(image);
}

void BevelledFace(QPainter& p, int width, int height, const QGradientStops& stops, const QColor& light,
                  const QColor& dark)
{
    QLinearGradient g(0, 0, 0, height);
    g.setStops(stops);
    p.fillRect(0, 0, width, height, g);
    Bevel(p, width, height, light, dark);
}

QPixmap RouteButton(const char* name, bool pressed, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // Raised: light top-left, dark bottom-right; sunken the other way round.
    if (pressed)
        BevelledFace(p, width, height, {{0.0, QColor(10, 12, 14)}, {1.0, QColor(30, 34, 38)}}, QColor(0, 0, 0),
                     QColor(70, 74, 80));
    else
        BevelledFace(p, width, height, {{0.0, QColor(86, 90, 97)}, {1.0, QColor(44, 46, 51)}},
                     QColor(130, 134, 142), QColor(10, 10, 12));
    const QString text = QString::fromLatin1(name);
    p.setFont(DrawingHelpers::PixelFont(9, true));
    const int textWidth = p.fontMetrics().horizontalAdvance(text);
    const int x = (width - textWidth) / 2 + (pressed ? 1 : 0);
    const int baseline = height - 2 + (pressed ? 1 : 0);
    p.setPen(pressed ? QColor(60, 225, 240) : QColor(225, 228, 232));
    p.drawText(QPoint(x, baseline), text);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap ScrollArrow(Qt::ArrowType direction, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    BevelledFace(p, width, height, {{0.0, QColor(70, 73, 80)}, {1.0, QColor(38, 40, 45)}}, QColor(100, 104, 112),
                 QColor(14, 14, 16));
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = width / 2.0, cy = height / 2.0, s = std::min(width, height) * 0.22;
    QPolygonF tri;
    switch (direction) {
    case Qt::UpArrow: tri << QPointF(cx, cy - s) << QPointF(cx + s * 1.3, cy + s * 0.8) << QPointF(cx - s * 1.3, cy + s * 0.8); break;
    case Qt::DownArrow: tri << QPointF(cx, cy + s) << QPointF(cx + s * 1.3, cy - s * 0.8) << QPointF(cx - s * 1.3, cy - s * 0.8); break;
    case Qt::LeftArrow: tri << QPointF(cx - s, cy) << QPointF(cx + s * 0.8, cy - s * 1.3) << QPointF(cx + s * 0.8, cy + s * 1.3); break;
    default: tri << QPointF(cx + s, cy) << QPointF(cx - s * 0.8, cy - s * 1.3) << QPointF(cx - s * 0.8, cy + s * 1.3); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 218, 224));
    p.drawPolygon(tri);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap ScrollThumb(Qt::Orientation orientation, int width, int height)
{
    // Sits on a 0x535353 track (vertical) or an outlined one (horizontal,
    // with the caption centred on it): dark, with a light rim.
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool horizontal = orientation == Qt::Horizontal;
    QLinearGradient g = horizontal ? QLinearGradient(0, 0, 0, height) : QLinearGradient(0, 0, width, 0);
    g.setColorAt(0.0, QColor(74, 78, 86));
    g.setColorAt(1.0, QColor(30, 32, 36));
    p.setPen(QPen(QColor(130, 134, 142), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 3.0, 3.0);
    if (!horizontal) {
        // Grip lines in the middle (the horizontal thumb carries a caption instead).
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int i = -1; i <= 1; ++i) {
            const int y = height / 2 + 3 * i;
            p.setPen(QColor(14, 14, 16));
            p.drawLine(4, y, width - 5, y);
            p.setPen(QColor(110, 114, 122));
            p.drawLine(4, y + 1, width - 5, y + 1);
        }
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap GridThumb(int width, int height)
{
    // A light pill on the grid's dark scroll strip.
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width, 0);
    g.setColorAt(0.0, QColor(150, 155, 166));
    g.setColorAt(1.0, QColor(84, 88, 98));
    p.setPen(QPen(QColor(20, 21, 24), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2.5, 0.5, width - 5.0, height - 1.0), 4.0, 4.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(44, 46, 52));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(5, height / 2 + 3 * i, width - 6, height / 2 + 3 * i);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace PicturesDraw

namespace PicturesDraw {

QPixmap KnobStamp(int width, int height)
{
    // White is the transparent colour of this picture: only the ring of ticks
    // shows around a knob.
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(width / 2.0 - 2.0, 21.0);
    p.setPen(QPen(QColor(120, 124, 130), 1.0));
    for (int i = 0; i <= 10; ++i) {
        const double deg = 235.0 - 29.0 * i;
        const double a = deg * M_PI / 180.0;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(c + dir * 22.5, c + dir * 24.5);
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap KnobShadow(int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(width / 2.0, height / 2.0), width / 2.0);
    g.setColorAt(0.0, QColor(0, 0, 0, 150));
    g.setColorAt(0.75, QColor(0, 0, 0, 90));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0, 0, width, height));
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap Drawbar(DrawbarColour colour, int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    const int handle = 26;
    // The handle ends this far above the picture's foot: pulled fully out
    // (the picture raised by only 3 rows) it still stands clear of the value
    // box at the foot of a drawbar control 164 high.
    const int belowHandle = 47;
    const int handleTop = height - belowHandle - handle;
    const int stalkLeft = width / 2 - 4;
    // The stalk: a metal rod with the nine step marks.
    QLinearGradient rod(stalkLeft, 0, stalkLeft + 8, 0);
    rod.setColorAt(0.0, QColor(120, 122, 126));
    rod.setColorAt(0.5, QColor(210, 212, 216));
    rod.setColorAt(1.0, QColor(90, 92, 96));
    p.fillRect(stalkLeft, 0, 8, handleTop, rod);
    p.setPen(QColor(30, 30, 32));
    const int stepPitch = (handleTop - 10) / 9;
    for (int i = 1; i <= 8; ++i)
        p.drawLine(stalkLeft, handleTop - i * stepPitch, stalkLeft + 7, handleTop - i * stepPitch);
    // The handle.
    QColor face;
    QColor text;
    switch (colour) {
    case DrawbarColour::Brown: face = QColor(112, 62, 30); text = QColor(240, 230, 210); break;
    case DrawbarColour::White: face = QColor(232, 230, 222); text = QColor(20, 20, 20); break;
    case DrawbarColour::Black: face = QColor(24, 24, 26); text = QColor(235, 235, 235); break;
    }
    QLinearGradient cap(0, handleTop, width, handleTop + handle);
    cap.setColorAt(0.0, face.lighter(130));
    cap.setColorAt(1.0, face.darker(140));
    p.fillRect(0, handleTop, width, handle, cap);
    p.setPen(face.darker(200));
    p.drawRect(0, handleTop, width - 1, handle - 1);
    p.setPen(text);
    p.drawLine(4, handleTop + handle / 2, width - 5, handleTop + handle / 2);
    p.end();
    return QPixmap::fromImage(image);
}

namespace {

// The housing's top and bottom rims, and the bezel that closes either end.
constexpr int HousingRim = 5;
constexpr int HousingBezel = 10;

// The sunken tray from column left to right: a lit top rim, a dark body
// that lightens downwards, and a bottom rim catching the light.
void paintTray(QPainter& p, int left, int right, int height)
{
    const int width = right - left;
    QLinearGradient top(0, 0, 0, HousingRim);
    top.setColorAt(0.0, QColor(0x5A, 0x60, 0x68));
    top.setColorAt(1.0, QColor(0x26, 0x29, 0x2E));
    p.fillRect(left, 0, width, HousingRim, top);
    QLinearGradient body(0, HousingRim, 0, height - HousingRim);
    body.setColorAt(0.0, QColor(4, 5, 6));
    body.setColorAt(0.08, QColor(14, 16, 19));
    body.setColorAt(1.0, QColor(26, 29, 33));
    p.fillRect(left, HousingRim, width, height - 2 * HousingRim, body);
    QLinearGradient bottom(0, height - HousingRim, 0, height);
    bottom.setColorAt(0.0, QColor(0x1E, 0x21, 0x25));
    bottom.setColorAt(1.0, QColor(0x4A, 0x4F, 0x56));
    p.fillRect(left, height - HousingRim, width, HousingRim, bottom);
}

// A metal end with rounded corners, lit from the left.
void paintBezel(QPainter& p, const QRectF& area)
{
    QLinearGradient metal(area.left(), 0, area.right(), 0);
    metal.setColorAt(0.0, QColor(0x4A, 0x50, 0x58));
    metal.setColorAt(1.0, QColor(0x22, 0x25, 0x2A));
    p.setPen(QColor(0x0A, 0x0B, 0x0C));
    p.setBrush(metal);
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

} // namespace

QPixmap DrawbarHousing(HousingPiece piece, int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (piece) {
    case HousingPiece::Left:
        // The bezel runs on under the tray, so its rounding shows at the
        // left only.
        paintBezel(p, QRectF(0, 0, HousingBezel + 6, height));
        paintTray(p, HousingBezel, width, height);
        break;
    case HousingPiece::Middle:
        paintTray(p, 0, width, height);
        break;
    case HousingPiece::Right: {
        paintBezel(p, QRectF(0, 0, width, height));
        // The seam between the bezel and the end plate, and the plate's two
        // screws.
        p.setPen(QColor(0x0A, 0x0B, 0x0C));
        p.drawLine(QPointF(HousingBezel + 0.5, HousingRim), QPointF(HousingBezel + 0.5, height - HousingRim));
        const double screwX = (HousingBezel + width) / 2.0;
        for (const double y : {14.0, height - 14.0}) {
            QRadialGradient head(screwX - 1, y - 1, 4);
            head.setColorAt(0.0, QColor(0x9A, 0x9E, 0xA4));
            head.setColorAt(1.0, QColor(0x3A, 0x3E, 0x44));
            p.setBrush(head);
            p.drawEllipse(QPointF(screwX, y), 3.5, 3.5);
            p.drawLine(QPointF(screwX - 2.5, y), QPointF(screwX + 2.5, y));
        }
        break;
    }
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap SmallArrow(int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(0xBBF3FD));
    // A small triangle pointing down, the sign of a list that opens.
    const QPointF points[] = {{0.0, 1.0}, {double(width), 1.0}, {width / 2.0, double(height) - 1.0}};
    p.drawPolygon(points, 3);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap StepArrow(bool up, bool pressed, int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    // A solid triangle on whole pixels: one pixel of dark rim round an
    // orange face, which turns pale while the button is held.
    const double w = width, h = height;
    QPolygonF tri;
    if (up)
        tri << QPointF(w / 2.0, 0.0) << QPointF(w, h) << QPointF(0.0, h);
    else
        tri << QPointF(0.0, 0.0) << QPointF(w, 0.0) << QPointF(w / 2.0, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 38, 6));
    p.drawPolygon(tri);
    QLinearGradient face(0, 0, 0, h);
    face.setColorAt(0.0, pressed ? QColor(255, 226, 150) : QColor(250, 168, 50));
    face.setColorAt(1.0, pressed ? QColor(255, 196, 90) : QColor(196, 104, 16));
    p.setBrush(face);
    QPolygonF inner;
    if (up)
        inner << QPointF(w / 2.0, 2.0) << QPointF(w - 1.8, h - 1.0) << QPointF(1.8, h - 1.0);
    else
        inner << QPointF(1.8, 1.0) << QPointF(w - 1.8, 1.0) << QPointF(w / 2.0, h - 2.0);
    p.drawPolygon(inner);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace PicturesDraw
