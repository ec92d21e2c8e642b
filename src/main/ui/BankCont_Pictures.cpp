/*
 * Draws the browser's bars, logo, model picture and frame corners with QPainter; only the brushed
 * band is taken from Pictures. The other accessors hold their pixmap in a function-local static,
 * filled on the first call and handed out by reference afterwards. That delay matters because a
 * QPixmap can be made only once the QGuiApplication exists.
 */
#include "main/ui/BankCont_Pictures.h"

#include "controls/ui/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace BankContPictures {

namespace {

const QColor FrameGrey(168, 168, 168);

// Both bars share this routine; top picks the lighter shades. The gradient must come first: it
// covers the whole pixmap, whose content starts undefined, and the lines go over it.
QPixmap bar(int height, bool top)
{
    QPixmap picture(360, height);
    QPainter g(&picture);
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0.0, top ? QColor(92, 94, 98) : QColor(54, 56, 60));
    shade.setColorAt(0.5, QColor(70, 72, 76));
    shade.setColorAt(1.0, top ? QColor(34, 35, 38) : QColor(20, 21, 23));
    g.fillRect(picture.rect(), shade);
    // Fine brushing lines, the same in every tile so the bar reads as one.
    for (int x = 0; x < 360; x += 3) {
        // The alpha stays between 4 and 14, so the lines are faint: x = 0 gives 4, x = 3 gives 111
        // % 11 + 4 = 5.
        g.setPen(QColor(255, 255, 255, (x * 37) % 11 + 4));
        g.drawLine(x, 1, x, height - 2);
    }
    g.setPen(top ? QColor(130, 132, 138) : QColor(96, 98, 104));
    g.drawLine(0, 0, 359, 0);
    g.setPen(QColor(10, 10, 12));
    g.drawLine(0, height - 1, 359, height - 1);
    return picture;
}

// A new QPixmap holds undefined pixels, so it is cleared before anything is drawn on part of it.
QPixmap transparent(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

// One rounded frame corner: a quarter circle of radius r whose centre is the
// given point, drawn 1 pixel wide in the frame's grey.
QPixmap corner(int width, int height, QPointF centre, int startAngle, bool band)
{
    QPixmap picture = transparent(width, height);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    if (band) {
        // The title band's rounded end.
        QPainterPath path;
        path.moveTo(centre);
        path.arcTo(QRectF(centre.x() - 12, centre.y() - 12, 24, 24), startAngle, 90);
        path.closeSubpath();
        g.fillPath(path, FrameGrey);
        QPen pen(FrameGrey, 1);
        g.setPen(pen);
        // The half pixel centres the pen on one column: 0.5 for the left corner, 11.5 for the
        // right one at width 12. The line carries the frame's side from the arc to the picture's
        // bottom.
        const qreal x = startAngle == 90 ? 0.5 : width - 0.5;
        g.drawLine(QPointF(x, centre.y()), QPointF(x, height));
    } else {
        QPen pen(FrameGrey, 1);
        g.setPen(pen);
        // drawArc counts in sixteenths of a degree, unlike arcTo above. Radius 13.5 keeps the
        // 1-pixel pen inside the 14-pixel picture.
        g.drawArc(QRectF(centre.x() - 13.5, centre.y() - 13.5, 27, 27), startAngle * 16, 90 * 16);
    }
    return picture;
}

} // namespace

const QPixmap& BlackBrushedAluminum() { return Pictures::BlackBrushedAluminum(); }

const QPixmap& AlumBar_t()
{
    static const QPixmap picture = bar(17, true);
    return picture;
}

const QPixmap& AlumBar_b()
{
    static const QPixmap picture = bar(23, false);
    return picture;
}

const QPixmap& zaltlogoM()
{
    static const QPixmap picture = [] {
        QPixmap logo = transparent(230, 48);
        QPainter g(&logo);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(30);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
        g.setFont(font);
        QLinearGradient metal(0, 6, 0, 40);
        metal.setColorAt(0.0, QColor(240, 242, 246));
        metal.setColorAt(0.55, QColor(170, 176, 186));
        metal.setColorAt(1.0, QColor(120, 126, 136));
        QPainterPath text;
        // The lettering is a path so that a gradient can fill it; its baseline is y = 34.
        text.addText(4, 34, font, QStringLiteral("ZALTROVE"));
        // The shadow, one pixel right and down, has to be painted before the letters that cover
        // it.
        g.fillPath(text.translated(1, 1), QColor(0, 0, 0, 160));
        g.fillPath(text, metal);
        g.setPen(QPen(QColor(64, 200, 220), 2));
        g.drawLine(6, 42, 220, 42);
        return logo;
    }();
    return picture;
}

const QPixmap& RT9_Piano_and_Logo()
{
    static const QPixmap picture = [] {
        QPixmap art = transparent(400, 190);
        QPainter g(&art);
        g.setRenderHint(QPainter::Antialiasing);
        // The keyboard's body seen from above, in perspective.
        QPainterPath body;
        body.moveTo(40, 118);
        body.lineTo(372, 118);
        body.lineTo(392, 168);
        body.lineTo(20, 168);
        body.closeSubpath();
        QLinearGradient shell(0, 118, 0, 168);
        shell.setColorAt(0.0, QColor(44, 46, 52));
        shell.setColorAt(1.0, QColor(16, 17, 20));
        g.fillPath(body, shell);
        g.setPen(QColor(90, 94, 102));
        g.drawPath(body);
        // The white keys, then the black keys over them.
        const int keys = 36;
        for (int i = 0; i < keys; ++i) {
            // Each white key gets 352 / 36, about 9.78 pixels, and is drawn one pixel narrower so
            // that the body shows between keys.
            const qreal x0 = 30 + i * (352.0 / keys);
            g.fillRect(QRectF(x0 + 0.5, 140, 352.0 / keys - 1, 24), QColor(222, 224, 228));
        }
        // A black key sits on the boundary between white keys i and i + 1, so the last key adds
        // none. With key 0 as C, steps 2 and 6 are E-F and B-C, which have no black key.
        for (int i = 0; i < keys - 1; ++i) {
            const int step = i % 7;
            if (step == 2 || step == 6)
                continue;
            // Centred on the boundary: for i = 0 that is 39.78, so the key runs from 36.78 to
            // 42.78.
            const qreal x0 = 30 + (i + 1) * (352.0 / keys) - 3;
            g.fillRect(QRectF(x0, 140, 6, 14), QColor(12, 12, 14));
        }
        // The panel's display window.
        g.fillRect(QRectF(170, 124, 70, 10), QColor(40, 120, 150));
        // The model name.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(64);
        font.setBold(true);
        font.setItalic(true);
        QPainterPath name;
        name.addText(220, 96, font, QStringLiteral("RT9"));
        QLinearGradient metal(0, 44, 0, 96);
        metal.setColorAt(0.0, QColor(235, 238, 242, 210));
        metal.setColorAt(1.0, QColor(110, 118, 130, 210));
        g.fillPath(name, metal);
        return art;
    }();
    return picture;
}

const QPixmap& rt9frame_LT()
{
    static const QPixmap picture = corner(12, 26, QPointF(12, 12), 90, true);
    return picture;
}

const QPixmap& rt9frame_RT()
{
    static const QPixmap picture = corner(12, 26, QPointF(0, 12), 0, true);
    return picture;
}

const QPixmap& rt9frame_LB()
{
    static const QPixmap picture = corner(14, 14, QPointF(14, 0), 180, false);
    return picture;
}

const QPixmap& rt9frame_RB()
{
    static const QPixmap picture = corner(14, 14, QPointF(0, 0), 270, false);
    return picture;
}

} // namespace BankContPictures
