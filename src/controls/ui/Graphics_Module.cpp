/*
 * Builds two kinds of picture: panel skins and captions. The skin functions share punchSkin, which
 * takes only the size from the picture it is given, paints a separate image and then replaces the
 * picture. The caption functions differ only in the font, colour, alignment and baseline they pass
 * to caption.
 */
#include "controls/ui/Graphics_Module.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Pictures.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace Graphics_Module {

namespace {

constexpr int kBandPitch = 115;
constexpr int kBandHeight = 116;
constexpr int kStretchFrom = 1030;

void punchSkin(QPixmap& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return;
    QImage skin(w, h, QImage::Format_ARGB32_Premultiplied);
    skin.fill(Qt::black);
    const QPixmap& metal = Pictures::BlackBrushedAluminum();
    QPainter p(&skin);
    // A stretched band is 116 pixels high but the next starts 115 lower, so the bands overlap by
    // one row and leave no gap.
    for (const int top : SkinBandTops(h)) {
        if (w < kStretchFrom)
            p.drawPixmap(0, top, metal);
        else
            p.drawPixmap(QRect(0, top, w, kBandHeight), metal, QRect(0, 0, kStretchFrom, kBandHeight));
    }
    p.setPen(QColor::fromRgb(0x2A2A2A));
    p.drawLine(1, 1, 0, h);
    p.setPen(QColor::fromRgb(0x000000));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h);
    // The light top and left edges last, over what lies under them.
    p.setPen(QColor::fromRgb(0x575C63));
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    p.end();
    picture = QPixmap::fromImage(skin);
}

QPixmap caption(const QString& text, int width, int height, int size, bool bold, QRgb colour, bool centred,
                int baseline)
{
    QPixmap picture(std::max(1, width), height);
    picture.fill(Global_Module::GetColor_EDIT());
    QPainter p(&picture);
    const QFont font = DrawingHelpers::PixelFont(size, bold);
    p.setFont(font);
    p.setPen(QColor::fromRgb(colour));
    // A text 40 wide in a width of 60 starts at x 10. A text wider than the picture gets a
    // negative x and is cut at both ends.
    const int x = centred ? (width - QFontMetrics(font).horizontalAdvance(text)) / 2 : 0;
    p.drawText(QPoint(x, baseline), text);
    return picture;
}

} // namespace

std::vector<int> SkinBandTops(int height)
{
    std::vector<int> tops;
    // The test includes the height itself: 230 gives 0, 115 and 230, and the last band falls just
    // outside the picture and is clipped. Height 0 still gives one top.
    for (int y = 0; y <= height; y += kBandPitch)
        tops.push_back(y);
    return tops;
}

void PunchGroupSkin(QPixmap& picture) { punchSkin(picture); }

QImage GroupSkinImage(int width, int height)
{
    // The new pixmap needs no filling, since punchSkin replaces it whole.
    QPixmap picture(std::max(1, width), std::max(1, height));
    punchSkin(picture);
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void PunchFxcSkin(QPixmap& picture) { punchSkin(picture); }

QPixmap DrawMltLabelLg(const QString& text, int width) { return caption(text, width, 14, 12, true, 0xF4F4F4, false, 12); }

QPixmap DrawMltLabelSm(const QString& text, int width) { return caption(text, width, 13, 11, false, 0xCFCFCF, false, 11); }

QPixmap DrawMltLabelKnobRT9(const QString& text, int width)
{
    return caption(text, width, 14, 10, false, 0xA6A6A6, true, 12);
}

} // namespace Graphics_Module
