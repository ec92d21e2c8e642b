// The key-zone editor's octave pictures, generated from the editor's own key
// table so that every column shows the key that a drag over it picks.
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/KeyZoneLayout.h"
#include "controls/ui/Pictures.h"

#include <QImage>
#include <QPainter>

namespace {

// Rows 0 to BlackRows - 1 hold the black keys; below them only white keys.
constexpr int BlackRows = 22;

struct OctaveColours {
    QRgb white;
    QRgb black;
    QRgb divider;
};

QColor shifted(QRgb c, int k) { return DrawingHelpers::Shifted(qRed(c), qGreen(c), qBlue(c), k); }

QPixmap drawOctave(const OctaveColours& colours)
{
    using namespace KeyZoneLayout;
    QImage image(OctaveWidth, OctaveHeight, QImage::Format_ARGB32);
    QPainter p(&image);
    // White keys darken a little towards their front edge.
    for (int y = 0; y < OctaveHeight; ++y)
        p.fillRect(0, y, OctaveWidth, 1, shifted(colours.white, -(y * 24) / OctaveHeight));
    p.fillRect(0, OctaveHeight - 1, OctaveWidth, 1, shifted(colours.white, -60));

    // Upper part: each column is the key whose zone holds it. Where two white
    // zones meet (B to C, E to F) a thin divider in a lighter grey keeps the
    // keys apart without making the column read as a black key.
    for (int column = 0; column < OctaveWidth; ++column) {
        const int pitch = PitchAtColumn(column);
        if (IsBlack(pitch)) {
            p.fillRect(column, 0, 1, BlackRows, QColor::fromRgb(colours.black));
            p.fillRect(column, BlackRows - 3, 1, 3, shifted(colours.black, 28));
        } else if (column == ZoneFirst[pitch] && (pitch == 0 || pitch == 5)) {
            p.fillRect(column, 0, 1, OctaveHeight, QColor::fromRgb(colours.divider));
        }
    }
    // Lower part: the white keys meet under the middle of each black key.
    for (int pitch = 0; pitch < 12; ++pitch)
        if (IsBlack(pitch))
            p.fillRect(Offset[pitch], BlackRows, 1, OctaveHeight - BlackRows, QColor::fromRgb(colours.divider));
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

namespace Pictures {

const QPixmap& OctaveSM12()
{
    static const QPixmap picture = drawOctave({0xEEEEEA, 0x1A1A1C, 0x9A9A9A});
    return picture;
}

const QPixmap& OctaveSM12D()
{
    static const QPixmap picture = drawOctave({0x66666A, 0x101012, 0x3A3A3E});
    return picture;
}

} // namespace Pictures
