/*
 * Paints the window's small pictures in code and hands them out as references to pixmaps cached in
 * function-local statics. Switch pictures and button faces come from plate; the block patterns
 * come from patternPicture, which takes its box sizes from blockWidths. As these are QPixmaps, the
 * first call has to come after the GUI application object exists.
 */
#include "algorithm/ui/AlgWinPictures.h"

#include <QFont>
#include <QPainter>

#include <array>

namespace {

// A small raised or sunken plate with a one-pixel bevel, its caption
// centred; pressed, the caption moves one pixel down and right.
QPixmap plate(int width, int height, const QString& caption, bool pressed, int fontPixels)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(pressed ? QColor(38, 40, 44) : QColor(62, 65, 71));
    QPainter p(&image);
    const QColor light(120, 124, 132);
    const QColor dark(14, 15, 17);
    p.setPen(pressed ? dark : light);
    p.drawLine(0, 0, width - 1, 0);
    p.drawLine(0, 0, 0, height - 1);
    // The second pair of lines uses the other colour, which swaps with the first when pressed and
    // turns the raised look into a sunken one. Drawn later, it wins the two corners that both
    // pairs share.
    p.setPen(pressed ? light : dark);
    p.drawLine(0, height - 1, width - 1, height - 1);
    p.drawLine(width - 1, 0, width - 1, height - 1);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(fontPixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(pressed ? QColor(255, 196, 64) : QColor(235, 236, 240));
    const int shift = pressed ? 1 : 0;
    p.drawText(QRect(shift, shift, width, height), Qt::AlignCenter, caption);
    p.end();
    return QPixmap::fromImage(image);
}

// The widths of the blocks of a pattern, left to right: bit 0 joins
// positions 0 and 1, bit 1 positions 1 and 2, bit 2 positions 2 and 3.
std::array<int, 4> blockWidths(int pattern)
{
    // Unused entries stay 0, which is how patternPicture finds the end. Pattern 5 (binary 101)
    // joins 0 with 1 and 2 with 3, giving {2, 2, 0, 0}; pattern 0 gives {1, 1, 1, 1} and pattern 7
    // gives {4, 0, 0, 0}.
    std::array<int, 4> widths{};
    int block = 0;
    widths[0] = 1;
    for (int position = 1; position < 4; ++position) {
        if ((pattern >> (position - 1)) & 1)
            ++widths[std::size_t(block)];
        else
            widths[std::size_t(++block)] = 1;
    }
    return widths;
}

// The blocks of a pattern as grey boxes on a dark strip, joined by a wire,
// each position 11 pixels wide.
QPixmap patternPicture(int pattern)
{
    constexpr int Width = 46, Height = 12, Pitch = 11, Left = 1;
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(11, 11, 11));
    QPainter p(&image);
    // The wire is drawn first and the boxes cover it, so it shows only in the gaps and at both
    // ends.
    p.fillRect(0, Height / 2, Width, 1, QColor(200, 200, 200));
    int position = 0;
    for (int width : blockWidths(pattern)) {
        if (width == 0)
            break;
        // Each box is two pixels narrower than its positions, which leaves the gap. For pattern 5
        // the boxes start at x = 2 and x = 24, both 20 wide, so columns 22 and 23 show the wire.
        const QRect box(Left + position * Pitch + 1, 2, width * Pitch - 2, Height - 4);
        p.fillRect(box, QColor(128, 128, 128));
        p.setPen(QColor(230, 230, 230));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size in both
        // directions; the adjustment keeps the frame on the filled box.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        position += width;
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap blockFace(bool pressed)
{
    return plate(50, 16, QString(), pressed, 9);
}

} // namespace

namespace AlgWinPictures {

// Each function's static keeps its address for the whole run, so callers may hold pointers to the
// picture. The commas in the expressions are inside parentheses, so the macro still sees two
// arguments.
#define RT9_ALG_PICTURE(name, expression)          \
    const QPixmap& name()                          \
    {                                              \
        static const QPixmap picture = expression; \
        return picture;                            \
    }

RT9_ALG_PICTURE(AlgInOut1up, plate(17, 12, QStringLiteral("1"), false, 9))
RT9_ALG_PICTURE(AlgInOut1dn, plate(17, 12, QStringLiteral("1"), true, 9))
RT9_ALG_PICTURE(AlgInOut2up, plate(17, 12, QStringLiteral("2"), false, 9))
RT9_ALG_PICTURE(AlgInOut2dn, plate(17, 12, QStringLiteral("2"), true, 9))
RT9_ALG_PICTURE(AlgInOutModeN, plate(60, 12, QStringLiteral("1 OUT"), false, 8))
RT9_ALG_PICTURE(AlgInOutModeNdn, plate(60, 12, QStringLiteral("1 OUT"), true, 8))
RT9_ALG_PICTURE(AlgInOutModeS, plate(60, 12, QStringLiteral("2 OUT"), false, 8))
RT9_ALG_PICTURE(AlgInOutModeSdn, plate(60, 12, QStringLiteral("2 OUT"), true, 8))
RT9_ALG_PICTURE(AlgBlockUp, blockFace(false))
RT9_ALG_PICTURE(AlgBlockDn, blockFace(true))

#undef RT9_ALG_PICTURE

const QPixmap& AlgBlockPattern(int pattern)
{
    // The first call makes all eight at once, whichever pattern it asks for.
    static const std::array<QPixmap, 8> pictures = [] {
        std::array<QPixmap, 8> made;
        for (int i = 0; i < 8; ++i)
            made[std::size_t(i)] = patternPicture(i);
        return made;
    }();
    static const QPixmap none;
    return pattern >= 0 && pattern < 8 ? pictures[std::size_t(pattern)] : none;
}

} // namespace AlgWinPictures
