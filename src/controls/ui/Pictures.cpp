#include "controls/ui/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// A stylised keyboard: two octaves of white and black keys along the bottom.
void drawKeys(QPainter& p, const QRect& area)
{
    const int whites = 15;
    const double w = double(area.width()) / whites;
    p.setPen(QColor(30, 30, 34));
    for (int i = 0; i < whites; ++i) {
        QRectF key(area.left() + i * w, area.top(), w - 1, area.height());
        QLinearGradient g(key.topLeft(), key.bottomLeft());
        g.setColorAt(0, QColor(250, 250, 246));
        g.setColorAt(1, QColor(205, 205, 200));
        p.setBrush(g);
        p.drawRect(key);
    }
    static const bool hasBlack[] = {true, true, false, true, true, true, false};
    p.setBrush(QColor(24, 24, 28));
    for (int i = 0; i < whites - 1; ++i) {
        if (!hasBlack[i % 7])
            continue;
        QRectF key(area.left() + (i + 1) * w - w * 0.3, area.top(), w * 0.6, area.height() * 0.6);
        p.drawRect(key);
    }
}

QPixmap makeSplash()
{
    QPixmap pixmap(500, 377);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, pixmap.height());
    back.setColorAt(0, QColor(38, 44, 58));
    back.setColorAt(0.65, QColor(18, 20, 26));
    back.setColorAt(1, QColor(8, 8, 10));
    p.fillRect(pixmap.rect(), back);

    // A band of light behind the title.
    QRadialGradient glow(QPointF(165, 120), 200);
    glow.setColorAt(0, QColor(90, 120, 200, 110));
    glow.setColorAt(1, QColor(90, 120, 200, 0));
    p.fillRect(pixmap.rect(), glow);

    QFont title(QStringLiteral("DejaVu Sans"), 54, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(235, 238, 245));
    p.drawText(QRect(0, 60, 330, 90), Qt::AlignCenter, QStringLiteral("RT9"));
    QFont subtitle(QStringLiteral("DejaVu Sans"), 18);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(subtitle);
    p.setPen(QColor(170, 185, 215));
    p.drawText(QRect(0, 150, 330, 34), Qt::AlignCenter, QStringLiteral("EDITOR"));

    drawKeys(p, QRect(20, 205, 300, 110));
    return pixmap;
}

} // namespace

namespace Pictures {

const QPixmap& Splash_new()
{
    static const QPixmap pixmap = makeSplash();
    return pixmap;
}

} // namespace Pictures
