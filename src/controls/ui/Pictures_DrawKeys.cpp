// The 128-key keyboard strip, generated from the strip's own key table.
#include "controls/ui/KeyStripLayout.h"
#include "controls/ui/Pictures_Draw.h"

#include <QPainter>

namespace PicturesDraw {

QPixmap KeyStrip(bool lit, int width, int height)
{
    // Seven white keys share each 25-column octave; their dividers fall at
    // the nearest whole column (a darker shade of the key, so every note's
    // columns still read as that key). The black keys cover exactly the
    // columns the table gives their notes, over the top part of the strip.
    // Lit and unlit pictures share this layout column for column.
    const QColor white = lit ? QColor(246, 226, 170) : QColor(74, 77, 83);
    const QColor whiteLow = lit ? QColor(214, 186, 120) : QColor(54, 56, 61);
    const QColor divider = lit ? QColor(150, 120, 60) : QColor(34, 35, 39);
    const QColor black = lit ? QColor(120, 84, 20) : QColor(16, 16, 18);
    const QColor blackTop = lit ? QColor(190, 140, 50) : QColor(40, 41, 45);
    const int blackRows = height * 6 / 10;

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.fillRect(0, 0, width, height, white);
    // Shade towards the front edge of the keys.
    p.fillRect(0, height - 3, width, 2, whiteLow);
    p.fillRect(0, height - 1, width, 1, divider);
    for (int octave = 0; octave * KeyStripLayout::kOctaveWidth < width; ++octave)
        for (int key = 0; key < 7; ++key) {
            const int x = octave * KeyStripLayout::kOctaveWidth + key * KeyStripLayout::kOctaveWidth / 7;
            p.fillRect(x, 0, 1, height, divider);
        }
    for (int note = 0; note < 132; ++note) {
        if (!KeyStripLayout::IsBlack(note))
            continue;
        const int left = KeyStripLayout::Left(note);
        const int keyWidth = KeyStripLayout::Right(note) - left + 1;
        if (left >= width)
            break;
        p.fillRect(left, 0, keyWidth, blackRows, black);
        p.fillRect(left, blackRows - 2, keyWidth, 1, blackTop);
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace PicturesDraw
