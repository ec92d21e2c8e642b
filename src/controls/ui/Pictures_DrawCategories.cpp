// The main window's category pictures and the multi picture: one stylised
// scene per program category, drawn dim enough that the display's white
// labels stay readable over them.
#include "controls/ui/Pictures_Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace PicturesDraw {

namespace {

// The backdrop: a dark gradient tinted by the category, with a soft glow
// behind the art on the right.
void backdrop(QPainter& p, int w, int h, const QColor& tint, double glowX = 0.72)
{
    // The tint is cut to a fifth and lifted by a small offset, so even a full channel of 255
    // starts at about 61 to 65. The organ tint (200, 140, 60) gives (50, 40, 26) at the top.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(tint.red() / 5 + 10, tint.green() / 5 + 12, tint.blue() / 5 + 14));
    g.setColorAt(1.0, QColor(6, 7, 9));
    p.fillRect(0, 0, w, h, g);
    // The radius is 0.45 of the width, so with the default centre at 0.72 the glow has faded out
    // at 0.27 and the left side keeps only the dark gradient.
    QRadialGradient glow(QPointF(w * glowX, h * 0.55), w * 0.45);
    QColor c = tint;
    c.setAlpha(70);
    glow.setColorAt(0.0, c);
    c.setAlpha(0);
    glow.setColorAt(1.0, c);
    // A gradient continues its last stop beyond the radius. That stop has alpha 0, so filling the
    // whole frame changes nothing outside the glow.
    p.fillRect(0, 0, w, h, glow);
}

// A row of piano keys from x0 to x1 with its top at y and the given depth;
// skew leans the keys for a perspective look.
void keys(QPainter& p, double x0, double x1, double y, double depth, int whites, const QColor& ivory, double skew = 0.0)
{
    const double kw = (x1 - x0) / whites;
    // One octave starting at C: true where a black key follows that white key, false after E and
    // B. The row therefore always begins on a C, wherever x0 lies.
    static const bool hasBlack[] = {true, true, false, true, true, true, false};
    for (int i = 0; i < whites; ++i) {
        const double x = x0 + i * kw;
        QPolygonF key;
        // The 0.8 taken off the right side leaves a sliver of backdrop as the gap between
        // neighbours. Only the lower edge moves by skew, so a negative value leans the keys to the
        // left.
        key << QPointF(x, y) << QPointF(x + kw - 0.8, y) << QPointF(x + kw - 0.8 + skew, y + depth)
            << QPointF(x + skew, y + depth);
        QLinearGradient g(0, y, 0, y + depth);
        g.setColorAt(0.0, ivory.darker(150));
        g.setColorAt(1.0, ivory);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(key);
    }
    p.setBrush(QColor(8, 8, 10));
    // A black key straddles the boundary with the next white key, so the last white key gets none.
    // Eight whites give five black keys, after keys 0, 1, 3, 4 and 5.
    for (int i = 0; i < whites - 1; ++i) {
        if (!hasBlack[i % 7])
            continue;
        // Centres a key 0.64 of a white key wide on the boundary. For eight keys from 70 to 96, kw
        // is 3.25 and the first black key runs from 72.21 to 74.29.
        const double x = x0 + (i + 1) * kw - kw * 0.32;
        QPolygonF key;
        // Depth and skew are both scaled by 0.6, which keeps the black keys' sides parallel to
        // those of the white keys.
        key << QPointF(x, y) << QPointF(x + kw * 0.64, y) << QPointF(x + kw * 0.64 + skew * 0.6, y + depth * 0.6)
            << QPointF(x + skew * 0.6, y + depth * 0.6);
        p.drawPolygon(key);
    }
}

// The variant is the frame's index in the strip. Any value other than 0, 1 or 2 draws the hammers,
// so further frames repeat that scene.
void piano(QPainter& p, int w, int h, int variant)
{
    const QColor ivory(205, 200, 188);
    switch (variant) {
    case 0: // Close-up of the keys.
        backdrop(p, w, h, QColor(150, 130, 100));
        keys(p, 40, w + 6, h * 0.52, h * 0.48, 12, ivory);
        break;
    case 1: // Keys in perspective.
        backdrop(p, w, h, QColor(110, 120, 160));
        // The skew pulls the lower edge 22 pixels to the left, so the row has to reach w + 30 at
        // the top to still pass the right border at the bottom. The overshoot is cut by the clip
        // set in CategoryStrip().
        keys(p, 50, w + 30, h * 0.42, h * 0.58, 11, ivory, -22);
        break;
    case 2: { // A grand piano's silhouette with its lid raised.
        backdrop(p, w, h, QColor(160, 110, 80));
        QPainterPath body;
        // The piano is placed in fixed pixels and does not scale with w and h. Its legs reach down
        // to y 70, so a lower frame cuts them off.
        body.moveTo(70, 56);
        body.lineTo(142, 56);
        body.cubicTo(146, 40, 128, 30, 112, 34);
        body.cubicTo(96, 38, 92, 46, 70, 46);
        body.closeSubpath();
        p.setPen(QPen(QColor(120, 110, 100), 1));
        p.setBrush(QColor(16, 14, 14));
        p.drawPath(body);
        QPolygonF lid;
        lid << QPointF(72, 45) << QPointF(128, 10) << QPointF(140, 34);
        p.setBrush(QColor(28, 24, 24));
        p.drawPolygon(lid);
        p.setPen(QPen(QColor(150, 140, 120), 1));
        p.drawLine(QPointF(120, 33), QPointF(126, 14));
        keys(p, 70, 96, 56, 5, 8, ivory);
        // keys() leaves the painter without a pen, so one must be set again before the legs are
        // drawn. The left leg starts at 61, where the keys (top 56, depth 5) end.
        p.setPen(QPen(QColor(90, 82, 72), 2));
        p.drawLine(QPointF(80, 61), QPointF(80, 70));
        p.drawLine(QPointF(136, 57), QPointF(136, 70));
        break;
    }
    default: { // Hammers over the strings.
        backdrop(p, w, h, QColor(170, 140, 90));
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 16; ++i) {
            const double x = 52 + i * 6.0;
            p.setPen(QPen(QColor(190, 170, 120, 150), 0.8));
            p.drawLine(QPointF(x, 4), QPointF(x + 10, h - 4));
            p.setPen(QPen(QColor(120, 96, 70), 1.4));
            p.drawLine(QPointF(x + 6, h * 0.5), QPointF(x + 6, h - 2));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 190, 170));
            // The head is 5 wide from x + 3.5, which centres it on the shank at x + 6. It is drawn
            // last so that it covers the shank's upper end.
            p.drawRoundedRect(QRectF(x + 3.5, h * 0.5 - 6, 5, 7), 2, 2);
        }
        break;
    }
    }
}

// Draws over a backdrop the caller has already painted. lean moves only the tips sideways, while
// the feet stay 7 pixels apart.
void tines(QPainter& p, int w, int h, const QColor& glowColour, double lean)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 14; ++i) {
        const double x = 50 + i * 7.0;
        // The lengths fall geometrically towards a floor of 14: the first tine is 54 long, the
        // last about 24.
        const double len = 14 + 40 * std::pow(0.9, i);
        // The gradient spans this tine's own length, so short and long tines alike run from a
        // bright tip to a grey foot.
        QLinearGradient g(0, h - 8 - len, 0, h - 8);
        g.setColorAt(0.0, glowColour.lighter(150));
        g.setColorAt(1.0, QColor(60, 62, 68));
        p.setPen(QPen(QBrush(g), 1.6));
        p.drawLine(QPointF(x, h - 8), QPointF(x + lean, h - 8 - len));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 152, 160));
        // The block covers the tine's foot at h - 8 and ends at h - 6, where the bar below begins.
        p.drawRect(QRectF(x - 2.5, h - 9, 5, 3));
    }
    p.setBrush(QColor(40, 42, 46));
    p.drawRect(QRectF(44, h - 6, w - 44, 4));
}

void epiano(QPainter& p, int w, int h, int variant)
{
    switch (variant) {
    case 0:
        backdrop(p, w, h, QColor(200, 120, 60));
        tines(p, w, h, QColor(255, 170, 80), 0);
        break;
    case 1:
        backdrop(p, w, h, QColor(80, 140, 220));
        tines(p, w, h, QColor(120, 190, 255), 3);
        break;
    case 2: // A stage piano case: red top, keys.
        backdrop(p, w, h, QColor(200, 60, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 24, 22));
        p.drawRoundedRect(QRectF(46, 26, 112, 22), 4, 4);
        p.setBrush(QColor(150, 150, 156));
        p.drawRect(QRectF(46, 46, 112, 3));
        keys(p, 50, w + 6, 49, 20, 12, QColor(200, 196, 186));
        // The pen is still off after keys(), which gives the knobs no outline; only the brush
        // needs setting.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(220, 210, 200));
            p.drawEllipse(QPointF(60 + i * 9, 36), 2.5, 2.5);
        }
        break;
    default: { // A bell-like decaying wave.
        backdrop(p, w, h, QColor(160, 90, 200));
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath wave;
        for (int x = 0; x <= 100; ++x) {
            const double t = x / 100.0;
            // The exponential takes the swing from 24 down to about a twentieth of that at the
            // right end, and the last factor wobbles it between 0.2 and 1. At t = 0 the sine is 0,
            // so the curve starts on the centre line.
            const double y = h * 0.5 - std::exp(-3.0 * t) * 24 * std::sin(t * 40.0) * (0.6 + 0.4 * std::sin(t * 7.0));
            if (x == 0)
                wave.moveTo(46 + x, y);
            else
                wave.lineTo(46 + x, y);
        }
        // backdrop() fills without setting a brush, so the painter still has none here and
        // drawPath() only strokes the wave. A brush left set before this point would fill the open
        // path.
        p.setPen(QPen(QColor(210, 160, 255), 1.6));
        p.drawPath(wave);
        break;
    }
    }
}

void clav(QPainter& p, int w, int h, int variant)
{
    if (variant == 0) {
        backdrop(p, w, h, QColor(190, 150, 70));
        keys(p, 44, w + 6, h * 0.55, h * 0.45, 12, QColor(215, 190, 140));
        // The hammer tips striking the strings above the keys.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 180, 130), 0.8));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(44, 12 + i * 6), QPointF(w, 10 + i * 6.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 190, 80));
        // i % 4 steps the dots down four rows and starts again, making three diagonal runs. The
        // row pitch of 6.2 lies between the strings' spacing of 6 at the left and 6.5 at the
        // right.
        for (int i = 0; i < 12; ++i)
            p.drawEllipse(QPointF(52 + i * 8.5, 14 + (i % 4) * 6.2), 1.8, 1.8);
    } else {
        // Through a wah: a funky swept wave.
        backdrop(p, w, h, QColor(220, 120, 40));
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath wave;
        for (int x = 0; x <= 104; ++x) {
            const double t = x / 104.0;
            // The squared term raises the phase rate from 22 to 34 across the picture, so the
            // cycles tighten to the right. The envelope goes from 0.3 at the ends to 1 in the
            // middle, keeping the swing within 20.
            const double y = h * 0.5 + 20 * std::sin(t * 22.0 + 6 * t * t) * (0.3 + 0.7 * std::sin(t * M_PI));
            if (x == 0)
                wave.moveTo(44 + x, y);
            else
                wave.lineTo(44 + x, y);
        }
        p.setPen(QPen(QColor(255, 190, 90), 1.8));
        p.drawPath(wave);
    }
}

void organ(QPainter& p, int w, int h, int variant)
{
    // One row per variant and one column per drawbar, from 0 (pushed in) to 8 (fully out).
    static const int kSettings[4][9] = {
        {8, 8, 8, 0, 0, 0, 0, 0, 0}, // the classic first three
        {8, 8, 6, 8, 0, 0, 0, 0, 8},
        {8, 3, 8, 0, 0, 0, 0, 0, 0},
        {8, 8, 8, 8, 8, 8, 8, 8, 8}, // everything out
    };
    const QColor tints[4] = {QColor(200, 140, 60), QColor(160, 90, 60), QColor(90, 150, 110), QColor(200, 80, 70)};
    // The mask wraps the frame index into the four rows and tints, so frame 4 repeats frame 0 and
    // neither array is read past its end.
    backdrop(p, w, h, tints[variant & 3]);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 9; ++i) {
        const double x = 54 + i * 10.0;
        // A setting of 0 leaves 6 pixels of rod and 8 gives 46. The cap hangs below the rod, so a
        // fully drawn bar ends at 4 + 46 + 14 = 64.
        const double out = 6 + kSettings[variant & 3][i] * 5.0;
        // Brown for the sub-octaves, white for the rest, black for the off-key ones.
        QColor cap = (i < 2) ? QColor(120, 64, 34) : (i == 4 || i == 6 || i == 7) ? QColor(24, 24, 26) : QColor(225, 222, 212);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 72, 76));
        p.drawRect(QRectF(x + 2.5, 4, 3, out));
        p.setBrush(cap);
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
        p.drawRoundedRect(QRectF(x, 4 + out, 8, 14), 2, 2);
        // Picks a light mark on black caps and a dark one on the others. The comparison repeats
        // the black cap's exact colour, so both places must change together or the mark vanishes
        // into the cap.
        p.setPen(QPen(cap == QColor(24, 24, 26) ? QColor(200, 200, 200) : QColor(40, 40, 40), 0.8));
        p.drawLine(QPointF(x + 2, 4 + out + 11), QPointF(x + 6, 4 + out + 11));
    }
}

void strings(QPainter& p, int w, int h)
{
    backdrop(p, w, h, QColor(70, 130, 200));
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 5; ++k) {
        QPainterPath path;
        for (int x = 0; x <= 110; ++x) {
            // The second sine is 0 at both ends, so the five curves meet on the centre line at x
            // 40 and 150. The phase shift and a swing growing from 10 to 22 spread them apart
            // between.
            const double y = h * 0.5 + (10 + k * 3) * std::sin(x / 18.0 + k * 0.8) * std::sin(x / 110.0 * M_PI);
            if (x == 0)
                path.moveTo(40 + x, y);
            else
                path.lineTo(40 + x, y);
        }
        // Later curves are lighter and more opaque, with alpha going from 90 to 210. A sixth curve
        // would still fit at 240, but a seventh would pass the limit of 255.
        p.setPen(QPen(QColor(120 + k * 20, 180 + k * 10, 255, 90 + k * 30), 1.3));
        p.drawPath(path);
    }
}

void brass(QPainter& p, int w, int h)
{
    backdrop(p, w, h, QColor(210, 160, 40));
    p.setRenderHint(QPainter::Antialiasing);
    // Light rays from the bell.
    for (int i = -3; i <= 3; ++i) {
        // The rays are drawn before the horn, so the bell's mouth covers the point where they
        // meet.
        p.setPen(QPen(QColor(255, 220, 120, 60), 1.0));
        p.drawLine(QPointF(128, h * 0.5), QPointF(150, h * 0.5 + i * 10));
    }
    QPainterPath horn;
    horn.moveTo(52, h * 0.5 - 2);
    horn.lineTo(100, h * 0.5 - 3);
    horn.cubicTo(114, h * 0.5 - 5, 122, h * 0.5 - 20, 128, h * 0.5 - 24);
    horn.lineTo(128, h * 0.5 + 24);
    horn.cubicTo(122, h * 0.5 + 20, 114, h * 0.5 + 5, 100, h * 0.5 + 3);
    horn.lineTo(52, h * 0.5 + 2);
    horn.closeSubpath();
    QLinearGradient g(0, h * 0.5 - 24, 0, h * 0.5 + 24);
    g.setColorAt(0.0, QColor(250, 210, 110));
    g.setColorAt(0.5, QColor(190, 130, 30));
    g.setColorAt(1.0, QColor(90, 56, 12));
    p.setPen(QPen(QColor(60, 40, 10), 0.8));
    p.setBrush(g);
    p.drawPath(horn);
    p.setBrush(QColor(40, 26, 8));
    // The ellipse's vertical radius of 24 matches the straight right edge of the horn path and
    // closes it as the bell's opening. Change the two together.
    p.drawEllipse(QPointF(128, h * 0.5), 3.5, 24);
    // Valves.
    p.setBrush(QColor(210, 170, 80));
    // The valves end at h * 0.5 - 2, just inside the tube's upper edge, so they appear to stand on
    // it.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(66 + i * 8, h * 0.5 - 14, 5, 12), 1.5, 1.5);
}

void voices(QPainter& p, int w, int h)
{
    backdrop(p, w, h, QColor(190, 90, 160));
    p.setRenderHint(QPainter::Antialiasing);
    // A mirrored level meter: a sung phrase.
    for (int i = 0; i < 32; ++i) {
        const double x = 46 + i * 3.2;
        // The fast sine shapes the syllables and the slow one the phrase, which dies away near bar
        // 21 and starts again. The added 2 keeps a short bar visible where the product is 0.
        const double a = std::abs(std::sin(i * 0.45) * std::sin(i * 0.13 + 0.4)) * 24 + 2;
        p.setPen(QPen(QColor(240, 150 + i * 2, 220, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, h * 0.5 - a), QPointF(x, h * 0.5 + a));
    }
}

void synth(QPainter& p, int w, int h)
{
    backdrop(p, w, h, QColor(40, 200, 180));
    p.setPen(QColor(40, 90, 90, 120));
    for (int x = 40; x < w; x += 10)
        p.drawLine(x, 3, x, h - 4);
    for (int y = 6; y < h; y += 10)
        p.drawLine(40, y, w - 1, y);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath saw;
    saw.moveTo(44, 56);
    // Each tooth is 26 wide: a ramp from y 56 up to 16, then a vertical drop at the same x. Four
    // teeth reach x 148.
    for (int i = 0; i < 4; ++i) {
        saw.lineTo(44 + i * 26 + 26, 16);
        saw.lineTo(44 + i * 26 + 26, 56);
    }
    p.setPen(QPen(QColor(90, 255, 230), 1.8));
    p.drawPath(saw);
    QPainterPath square;
    square.moveTo(44, 64);
    // Each period puts 13 pixels at y 60 and 13 at y 68, in step with the saw's teeth and just
    // below them.
    for (int i = 0; i < 4; ++i) {
        square.lineTo(44 + i * 26, 60);
        square.lineTo(44 + i * 26 + 13, 60);
        square.lineTo(44 + i * 26 + 13, 68);
        square.lineTo(44 + i * 26 + 26, 68);
    }
    p.setPen(QPen(QColor(255, 120, 200, 170), 1.2));
    p.drawPath(square);
}

void guitar(QPainter& p, int w, int h)
{
    backdrop(p, w, h, QColor(200, 110, 50));
    p.setRenderHint(QPainter::Antialiasing);
    // The neck across, frets and six strings, and the body's curve on the right.
    QPainterPath body;
    body.addEllipse(QPointF(138, h * 0.5), 30, 32);
    QLinearGradient bg(110, 0, 168, 0);
    bg.setColorAt(0.0, QColor(150, 80, 30));
    bg.setColorAt(1.0, QColor(60, 28, 10));
    p.setPen(QPen(QColor(30, 16, 6), 1));
    p.setBrush(bg);
    p.drawPath(body);
    p.setBrush(QColor(12, 8, 6));
    p.drawEllipse(QPointF(132, h * 0.5), 9, 9);
    p.setBrush(QColor(52, 34, 22));
    // The neck is drawn after the sound hole and ends at x 124, overlapping the hole's left edge
    // at 123 so that no body colour shows between them.
    p.drawRect(QRectF(40, h * 0.5 - 8, 84, 16));
    p.setPen(QPen(QColor(190, 190, 196), 1.0));
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(46 + i * 10.5, h * 0.5 - 8), QPointF(46 + i * 10.5, h * 0.5 + 8));
    for (int s = 0; s < 6; ++s) {
        p.setPen(QPen(QColor(230, 220, 200, 200), 0.6 + s * 0.12));
        // Six strings at a pitch of 2.6 span 6.5 either side of the centre, inside the neck's 8.
        // They run on over the hole to x 150, thickening from 0.6 to 1.2.
        p.drawLine(QPointF(40, h * 0.5 - 6.5 + s * 2.6), QPointF(150, h * 0.5 - 6.5 + s * 2.6));
    }
}

void perc(QPainter& p, int w, int h)
{
    backdrop(p, w, h, QColor(200, 60, 60));
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shell(70, 30, 64, 30);
    QLinearGradient g(shell.left(), 0, shell.right(), 0);
    g.setColorAt(0.0, QColor(90, 20, 24));
    g.setColorAt(0.4, QColor(190, 50, 50));
    g.setColorAt(1.0, QColor(60, 12, 16));
    p.setPen(QPen(QColor(20, 6, 6), 1));
    p.setBrush(g);
    p.drawRect(shell);
    // Both ellipses are centred on an edge of the shell, at y 60 and 30, which rounds the
    // rectangle into a cylinder. This one keeps the shell's gradient and hides its straight lower
    // outline.
    p.drawEllipse(QRectF(70, 52, 64, 16));
    p.setBrush(QColor(220, 216, 206));
    p.drawEllipse(QRectF(70, 22, 64, 16));
    p.setPen(QPen(QColor(200, 200, 206), 1));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(74 + i * 14, 32), QPointF(74 + i * 14, 60));
    // Two sticks.
    p.setPen(QPen(QColor(220, 190, 140), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(84, 26), QPointF(58, 6));
    p.drawLine(QPointF(118, 26), QPointF(146, 8));
}

void unassigned(QPainter& p, int w, int h)
{
    backdrop(p, w, h, QColor(110, 116, 126), 0.7);
    p.setRenderHint(QPainter::Antialiasing);
    // Six rings, from radius 8 to 53, fade outwards as alpha drops from 62 to 17. The bound of 60
    // also keeps 70 - r positive, as a colour needs.
    for (int r = 8; r < 60; r += 9) {
        p.setPen(QPen(QColor(160, 166, 176, 70 - r), 1.0));
        p.setBrush(Qt::NoBrush);
        // The centre repeats the 0.7 passed to backdrop() and its 0.55 height, so the rings
        // surround the glow.
        p.drawEllipse(QPointF(w * 0.7, h * 0.55), r, r);
    }
}

void multi(QPainter& p, int w, int h)
{
    // Zones over a keyboard: coloured spans of several programs, split and layered.
    backdrop(p, w, h, QColor(90, 120, 200), 0.6);
    keys(p, 10, w - 6, h - 20, 16, 21, QColor(180, 184, 192));
    struct Span {
        double from, to;
        QColor colour;
    };
    // The ends are in pixels and do not follow w, unlike the keyboard. The furthest, 144, meets
    // the end of the keys when the frame is 150 wide.
    const Span spans[] = {{10, 64, QColor(70, 200, 230)}, {60, 144, QColor(240, 170, 60)}, {30, 120, QColor(200, 100, 220)},
                          {96, 144, QColor(110, 220, 120)}};
    // Each span sits 3 pixels above the previous one and is 2.5 thick, so overlapping zones stay
    // separate. The lowest ends at h - 21.5, above the keys at h - 20.
    for (int i = 0; i < 4; ++i) {
        QColor c = spans[i].colour;
        c.setAlpha(170);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Kept between the name line and the keys, so the multi display's name
        // stays readable over them.
        p.drawRoundedRect(QRectF(spans[i].from, h - 24 - i * 3, spans[i].to - spans[i].from, 2.5), 1, 1);
    }
}

// Only the first four categories use the variant; the others draw the same scene in each frame.
// There is no default, so a new category without a case here leaves its frame in the strip's plain
// fill.
void paintFrame(QPainter& p, Category category, int variant, int w, int h)
{
    switch (category) {
    case Category::Piano: piano(p, w, h, variant); break;
    case Category::EPiano: epiano(p, w, h, variant); break;
    case Category::Clav: clav(p, w, h, variant); break;
    case Category::Organ: organ(p, w, h, variant); break;
    case Category::Strings: strings(p, w, h); break;
    case Category::Brass: brass(p, w, h); break;
    case Category::Voices: voices(p, w, h); break;
    case Category::Synth: synth(p, w, h); break;
    case Category::Guitar: guitar(p, w, h); break;
    case Category::Perc: perc(p, w, h); break;
    case Category::Multi: multi(p, w, h); break;
    case Category::Unassigned: unassigned(p, w, h); break;
    }
}

} // namespace

// Stacks the frames from top to bottom, frame k starting at row frameHeight * k and showing
// variant k.
QPixmap CategoryStrip(Category category, int frames, int width, int frameHeight)
{
    QImage image(width, frameHeight * frames, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(8, 9, 11));
    QPainter p(&image);
    for (int k = 0; k < frames; ++k) {
        // Saving and restoring around each frame undoes the clip and the translation, and also
        // drops the pen and brush a scene leaves behind. Scenes that only stroke a path rely on
        // starting without a brush.
        p.save();
        // The clip is set before the translation, so it is given in strip coordinates. Without it,
        // art that overruns its frame, such as the wide rings of unassigned(), could spill into
        // the neighbouring frames.
        p.setClipRect(0, frameHeight * k, width, frameHeight);
        p.translate(0, frameHeight * k);
        p.setRenderHint(QPainter::Antialiasing);
        paintFrame(p, category, k, width, frameHeight);
        p.restore();
    }
    // Painting has to be finished before the image is converted.
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace PicturesDraw
