/*
 * Shows a category name centred on its plate, composed in PicBuf at each paint and then copied to
 * the widget; SetCatCap only stores the text and asks for that paint.
 */
#include "mixer/ui/MixCatClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "mixer/MixButtons.h"

#include <QFontMetricsF>
#include <QPainter>

MixCatClass::MixCatClass(QWidget* parent)
    : QWidget(parent), PicBuf(Pictures::MixCat().size(), QImage::Format_RGB32)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    PicBuf.fill(Qt::black);
}

void MixCatClass::SetCatCap(const QString& caption)
{
    CatCap = caption;
    update();
}

void MixCatClass::paintEvent(QPaintEvent*)
{
    {
        QPainter p(&PicBuf);
        // The plate goes down first, as PicBuf still holds the caption of the previous paint.
        p.drawPixmap(0, 0, Pictures::MixCat());
        const QFont font = DrawingHelpers::PixelFont(8, false);
        p.setFont(font);
        p.setPen(QColor::fromRgb(0xEAEAEA));
        // Centred on the control's width, which the plate's matches.
        p.drawText(MixButtons::CaptionLeft(width(), QFontMetricsF(font).horizontalAdvance(CatCap)), 11, CatCap);
    }
    QPainter(this).drawImage(0, 0, PicBuf);
}
