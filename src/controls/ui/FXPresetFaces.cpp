#include "controls/ui/FXPresetFaces.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace FXPresetNamesModule {

namespace {

// Every face colour is the base colour 11, 28, 34 moved by one amount on each
// component. The dark shades fall below zero; each component is taken
// modulo 256, which is what the pressed face's upper and left lines show
// elsewhere in the editor (171, 188, 194 for base - 96).
QColor fromBase(int amount)
{
    auto c = [amount](int v) { return (v + amount) & 0xFF; };
    return QColor(c(11), c(28), c(34));
}

const QColor Grey39(39, 39, 39);

// A line whose both end points are drawn, as the face's edges are given.
void line(QPainter& g, const QColor& colour, int x1, int y1, int x2, int y2)
{
    g.setPen(colour);
    g.drawLine(x1, y1, x2, y2);
}

void captions(QPainter& g, const QString& caption, const QString& typeCaption, int shift)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    g.setFont(font);
    g.setPen(Qt::white);
    g.drawText(65 + shift, 13 + shift, caption);
    g.setPen(Qt::black);
    g.drawText(17 + shift, 13 + shift, typeCaption);
}

QImage drawRack()
{
    // A dark strip of the base colour's family with a lighter plate at the
    // left, where the black type caption stands, and two screw heads.
    QImage image(FaceWidth, FaceHeight, QImage::Format_RGB32);
    QPainter g(&image);
    QLinearGradient strip(0, 0, 0, FaceHeight);
    strip.setColorAt(0.0, QColor(40, 62, 70));
    strip.setColorAt(1.0, QColor(18, 36, 43));
    g.fillRect(image.rect(), strip);
    QLinearGradient plate(0, 0, 0, FaceHeight);
    plate.setColorAt(0.0, QColor(176, 190, 196));
    plate.setColorAt(1.0, QColor(132, 148, 154));
    g.fillRect(QRect(12, 3, 46, 14), plate);
    g.setRenderHint(QPainter::Antialiasing);
    for (int x : {6, 178}) {
        g.setPen(QColor(20, 30, 34));
        g.setBrush(QColor(120, 134, 140));
        g.drawEllipse(QPointF(x + 0.5, 10.0), 2.5, 2.5);
    }
    return image;
}

} // namespace

const QImage& nRack()
{
    static const QImage image = drawRack();
    return image;
}

namespace {

// The edges are whole pixels: a painter that smooths would blur them.
void background(QPainter& g)
{
    g.setRenderHint(QPainter::Antialiasing, false);
    g.drawImage(0, 0, nRack());
}

} // namespace

void FXP_PicUp(QPainter& g, const QString& caption, const QString& typeCaption)
{
    background(g);
    line(g, fromBase(-64), 0, 18, 183, 18);
    line(g, fromBase(-64), 183, 1, 183, 18);
    line(g, Grey39, 1, 19, 183, 19);
    line(g, Grey39, 184, 1, 184, 18);
    line(g, Grey39, 0, 1, 0, 18);
    line(g, fromBase(64), 1, 1, 1, 17);
    line(g, fromBase(64), 1, 1, 182, 1);
    line(g, fromBase(96), 1, 0, 183, 0);
    captions(g, caption, typeCaption, 0);
}

void FXP_PicDn(QPainter& g, const QString& caption, const QString& typeCaption)
{
    background(g);
    line(g, fromBase(96), 1, 19, 183, 19);
    line(g, fromBase(96), 184, 1, 184, 18);
    line(g, fromBase(-96), 0, 1, 0, 18);
    line(g, fromBase(-96), 1, 0, 183, 0);
    captions(g, caption, typeCaption, 1);
}

} // namespace FXPresetNamesModule
