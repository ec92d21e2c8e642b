#include "algorithm/ui/AlgDiagramPicture.h"

#include "algorithm/AlgControl.h"
#include "controls/ui/DrawingHelpers.h"

#include <QPainter>

namespace AlgDiagramPicture {

namespace {

constexpr QRgb BlockFill = 0x2D3840;
constexpr QRgb BlockEdge = 0x7991A2;
constexpr QRgb Signal = 0x5C6E7A;
constexpr QRgb Text = 0xE8E8E8;

} // namespace

QImage GG(const AlgControl& diagram)
{
    QImage picture(Width, Height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor::fromRgb(Background));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(DrawingHelpers::PixelFont(11, true));

    // The signal runs in at the left, through the blocks in order and out
    // at the right.
    const int signalY = AlgControl::BoxTop + AlgControl::BoxHeight / 2;
    bool anyBlock = false;
    for (bool flag : diagram.BOXE)
        anyBlock = anyBlock || flag;
    if (anyBlock)
        p.fillRect(8, signalY, Width - 16, 1, QColor::fromRgb(Signal));

    for (int block = 0; block < 4; ++block) {
        const auto at = std::size_t(block);
        if (!diagram.BOXE[at])
            continue;
        const AlgControl::Box& box = diagram.Boxes[at];
        if (box.width <= 0 || box.height <= 0)
            continue;
        p.fillRect(box.left, box.top, box.width, box.height, QColor::fromRgb(BlockFill));
        p.setPen(QColor::fromRgb(BlockEdge));
        p.drawRect(box.left, box.top, box.width - 1, box.height - 1);
        p.setPen(QColor::fromRgb(Text));
        p.drawText(QRect(box.left, box.top, box.width, box.height), Qt::AlignCenter, diagram.Caption[at]);
    }
    return picture;
}

} // namespace AlgDiagramPicture
