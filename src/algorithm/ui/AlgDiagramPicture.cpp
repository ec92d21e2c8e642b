/*
 * Turns recorded algorithm diagrams into images. Render makes an image of the diagram's size,
 * fills it with the background and replays the recording through an ImagePainter. The pipes and
 * box pieces that the recording asks for come from Picture, which builds them together on first
 * use and keeps them for later calls.
 */
#include "algorithm/ui/AlgDiagramPicture.h"

#include "algorithm/AlgDiagram.h"
#include "controls/ui/DrawingHelpers.h"

#include <array>

namespace AlgDiagramPicture {

namespace {

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    // fromRgb ignores the alpha byte, so a colour such as 0xFFFFFF, whose alpha byte is 0, still
    // comes out opaque.
    image.fill(QColor::fromRgb(colour));
    return image;
}

// A box is a dark slate body with a lit top edge and a shaded bottom edge;
// its ends add a lit left edge and a shaded right edge, so that boxes of any
// width are one tile repeated between the two ends.
constexpr QRgb BoxBody = 0x34414B;
constexpr QRgb BoxLight = 0x8A9BA8;
constexpr QRgb BoxShade = 0x161C21;

QImage boxPiece(AlgPicture piece)
{
    const QSize size = AlgPictureSize(piece);
    QImage image = solid(size, BoxBody);
    QPainter p(&image);
    const int w = size.width();
    const int h = size.height();
    p.fillRect(0, 0, w, 1, QColor::fromRgb(BoxLight));
    p.fillRect(0, h - 1, w, 1, QColor::fromRgb(BoxShade));
    p.fillRect(0, 1, w, 1, QColor::fromRgb(0x47565F));
    p.fillRect(0, h - 2, w, 1, QColor::fromRgb(0x242D34));
    // The end columns are painted last and over the full height, so they own the corners: a left
    // end is lit down to its bottom pixel, a right end shaded up to its top one. The inner columns
    // run from row 1 to row h - 2 and leave the outer lines intact.
    if (piece == AlgPicture::BoxLeft) {
        p.fillRect(0, 0, 1, h, QColor::fromRgb(BoxLight));
        p.fillRect(1, 1, 1, h - 2, QColor::fromRgb(0x47565F));
    } else if (piece == AlgPicture::BoxRight) {
        p.fillRect(w - 1, 0, 1, h, QColor::fromRgb(BoxShade));
        p.fillRect(w - 2, 1, 1, h - 2, QColor::fromRgb(0x242D34));
    }
    return image;
}

QImage make(AlgPicture picture)
{
    switch (picture) {
    case AlgPicture::PipeSMH:
    case AlgPicture::PipeSMV:
    case AlgPicture::PipeH:
    case AlgPicture::PipeV:
        return solid(AlgPictureSize(picture), 0xFFFFFF);
    case AlgPicture::BoxLeft:
    case AlgPicture::BoxMid:
    case AlgPicture::BoxRight:
        return boxPiece(picture);
    }
    // Reached for a value outside the enumeration and gives a null image.
    return {};
}

} // namespace

const QImage& Picture(AlgPicture picture)
{
    // Indexed by the enumeration's value, so the entries must stand in the order of AlgPicture.
    // Being static, the images stay valid for the references handed out.
    static const std::array<QImage, 7> pictures{
        make(AlgPicture::PipeSMH), make(AlgPicture::PipeSMV), make(AlgPicture::PipeH),   make(AlgPicture::PipeV),
        make(AlgPicture::BoxLeft), make(AlgPicture::BoxMid),  make(AlgPicture::BoxRight),
    };
    return pictures[std::size_t(picture)];
}

ImagePainter::ImagePainter(QImage& image) : painter_(&image) { painter_.setRenderHint(QPainter::Antialiasing, false); }

void ImagePainter::FillRect(const QRect& area, AlgRgb colour) { painter_.fillRect(area, QColor::fromRgb(colour)); }

// Four one-pixel fills keep the frame inside the area: at x 5 with width 10 the sides fall on
// columns 5 and 14, since QRect::right() is x + width - 1. An empty area draws nothing.
void ImagePainter::FrameRect(const QRect& area, AlgRgb colour)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const QColor c = QColor::fromRgb(colour);
    painter_.fillRect(area.x(), area.y(), area.width(), 1, c);
    painter_.fillRect(area.x(), area.bottom(), area.width(), 1, c);
    painter_.fillRect(area.x(), area.y(), 1, area.height(), c);
    painter_.fillRect(area.right(), area.y(), 1, area.height(), c);
}

void ImagePainter::DrawPicture(AlgPicture picture, const QRect& target)
{
    // The picture is stretched to the target, which is how one small piece serves pipes and boxes
    // of different lengths.
    if (target.width() > 0 && target.height() > 0)
        painter_.drawImage(target, Picture(picture));
}

void ImagePainter::DrawText(const QString& text, const QPoint& baseline, int size, AlgRgb colour)
{
    painter_.setFont(DrawingHelpers::PixelFont(size, false));
    painter_.setPen(QColor::fromRgb(colour));
    painter_.drawText(baseline, text);
}

void ImagePainter::SetClip(const QRect& area)
{
    // A null rectangle, with width and height both 0, ends clipping. Any other rectangle replaces
    // the previous clip rather than narrowing it.
    if (area.isNull())
        painter_.setClipping(false);
    else
        painter_.setClipRect(area);
}

QImage Render(const AlgDiagram& diagram)
{
    QImage image(diagram.PictureSize(), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(AlgDiagram::Background));
    {
        // The inner scope ends the painter before the finished image is returned.
        ImagePainter painter(image);
        diagram.GG.ReplayOn(painter);
    }
    return image;
}

} // namespace AlgDiagramPicture
