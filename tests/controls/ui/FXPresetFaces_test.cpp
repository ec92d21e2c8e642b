// The released and pressed faces of an effect preset button. With
// RT9_CONTROL_GALLERY=<folder> both are written there as fx_preset_faces.png
// for a person to look at.
#include "controls/ui/FXPresetFaces.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace FXPresetNamesModule;
using Face = void (*)(QPainter&, const QString&, const QString&);

QImage face(Face draw, const QString& caption, const QString& typeCaption)
{
    QImage image(FaceWidth, FaceHeight, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter g(&image);
    draw(g, caption, typeCaption);
    return image;
}

// The pixels of area that pass test, as a picture of the face's size.
QImage ink(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    QImage mask(image.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                mask.setPixel(x, y, 1);
    return mask;
}

// The smallest rectangle around the set pixels of a mask.
QRect bounds(const QImage& mask)
{
    QRect r;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixelIndex(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

bool white(QColor c) { return c.red() > 180 && c.green() > 180 && c.blue() > 180; }
bool black(QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; }

// The ink of text drawn at x 0 on baseline 13 in Arial at 10 pixels.
QRect alone(const QString& text, const std::function<bool(QColor)>& test)
{
    QImage image(FaceWidth, FaceHeight, QImage::Format_RGB32);
    const bool whiteInk = test(Qt::white);
    image.fill(whiteInk ? Qt::black : Qt::white);
    QPainter g(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    g.setFont(font);
    g.setPen(whiteInk ? Qt::white : Qt::black);
    g.drawText(0, 13, text);
    g.end();
    return bounds(ink(image, image.rect(), test));
}

// The caption stands on the dark strip right of x 60, the type caption on
// the light plate; neither area reaches an edge line.
const QRect CaptionArea(60, 2, 120, 16);
const QRect TypeArea(13, 4, 44, 12);

TEST(FXPresetFaces, EdgesInTheirColoursWithDarkShadesTakenModulo256)
{
    const QImage up = face(FXP_PicUp, "Velvet Hall", "RVRB");
    const QImage down = face(FXP_PicDn, "Velvet Hall", "RVRB");
    const QRgb rack00 = nRack().pixel(0, 0);
    const QRgb rack1 = nRack().pixel(1, 5);
    const QRgb rack18 = nRack().pixel(183, 18);
    struct Row {
        const char* where;
        const QImage& image;
        int x, y;
        QRgb colour;
    };
    const Row rows[] = {
        {"up: lower inner line", up, 100, 18, qRgb(203, 220, 226)}, // base - 64
        {"up: right inner line ends", up, 183, 1, qRgb(203, 220, 226)},
        {"up: bottom line", up, 1, 19, qRgb(39, 39, 39)},
        {"up: bottom line's end", up, 183, 19, qRgb(39, 39, 39)},
        {"up: right line", up, 184, 18, qRgb(39, 39, 39)},
        {"up: left line over the lower one", up, 0, 18, qRgb(39, 39, 39)},
        {"up: inner left line", up, 1, 17, qRgb(75, 92, 98)}, // base + 64
        {"up: inner top line", up, 182, 1, qRgb(75, 92, 98)},
        {"up: top line", up, 183, 0, qRgb(107, 124, 130)}, // base + 96
        {"up: corner left as the rack", up, 0, 0, rack00},
        {"up: lower right corner left as the rack", up, 184, 19, nRack().pixel(184, 19)},
        {"down: bottom line", down, 1, 19, qRgb(107, 124, 130)},
        {"down: right line", down, 184, 1, qRgb(107, 124, 130)},
        {"down: left line", down, 0, 18, qRgb(171, 188, 194)}, // base - 96
        {"down: top line", down, 183, 0, qRgb(171, 188, 194)},
        {"down: no inner left line", down, 1, 5, rack1},
        {"down: no inner lower line", down, 183, 18, rack18},
        {"down: corner left as the rack", down, 0, 0, rack00},
    };
    for (const Row& r : rows)
        EXPECT_EQ(QColor(r.image.pixel(r.x, r.y)), QColor(r.colour)) << r.where << " (" << r.x << ", " << r.y << ")";

    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QImage sheet(FaceWidth * 4 + 30, FaceHeight * 4 + 30, QImage::Format_RGB32);
        sheet.fill(QColor(60, 60, 60));
        QPainter g(&sheet);
        g.drawImage(10, 10, up);
        g.drawImage(FaceWidth + 20, 10, down);
        g.drawImage(QRect(10, FaceHeight + 20, FaceWidth * 3, FaceHeight * 3), up);
        g.end();
        QDir().mkpath(folder);
        EXPECT_TRUE(sheet.save(QDir(folder).filePath(QStringLiteral("fx_preset_faces.png"))));
    }
}

TEST(FXPresetFaces, CaptionsStandAtTheirPlacesAndMoveOnePixelWhenPressed)
{
    // Capitals without descenders, so the lowest ink sits on the baseline.
    const QImage up = face(FXP_PicUp, "HALL", "FX");
    const QImage down = face(FXP_PicDn, "HALL", "FX");
    const QRect caption = bounds(ink(up, CaptionArea, white));
    const QRect type = bounds(ink(up, TypeArea, black));
    ASSERT_FALSE(caption.isEmpty());
    ASSERT_FALSE(type.isEmpty());
    // The same text drawn alone at x 0 on baseline 13 (Arial, 10 pixels)
    // gives the ink's place relative to its start.
    EXPECT_EQ(caption, alone("HALL", white).translated(65, 0));
    EXPECT_EQ(type, alone("FX", black).translated(17, 0));
    EXPECT_LE(caption.height(), 10) << "a 10-pixel face";

    EXPECT_EQ(bounds(ink(down, CaptionArea, white)), caption.translated(1, 1));
    EXPECT_EQ(bounds(ink(down, TypeArea, black)), type.translated(1, 1));
}

} // namespace
