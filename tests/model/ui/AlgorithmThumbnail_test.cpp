/*
 * Draws algorithm thumbnails with MakeImg and checks their size and the colours of chosen pixels.
 * The helpers turn raw image bytes into an algorithm and read pixels without their alpha. The last
 * test draws the eight patterns and one with double stages on a single sheet, which is written to
 * disk only when an environment variable names a folder.
 */
#include "../AlgorithmFixture.h"

#include "model/ObjAlgClass.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

using algorithm_fixture::plain;

// Colours without an alpha byte, to be compared with what at() returns.
constexpr QRgb Background = 0x0B0B0B;
constexpr QRgb Fill = 0x808080;
constexpr QRgb Frame = 0x000000;
constexpr QRgb Wire = 0xFFFFFF;

// pixel() gives the alpha in the top byte, which the mask removes; otherwise no comparison with
// the constants would match an opaque pixel.
QRgb at(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; }

ObjAlgClass holding(const QByteArray& bytes)
{
    ObjAlgClass alg;
    alg.DATA = bytes;
    return alg;
}

TEST(AlgorithmThumbnail, AnEmptyAlgorithmGivesTheBackgroundAt110By22)
{
    const QImage picture = ObjAlgClass().MakeImg();
    ASSERT_EQ(picture.size(), QSize(110, 22));
    EXPECT_EQ(picture.depth(), 32);
    // ASSERT ends the test at the first wrong pixel instead of reporting up to 2420 of them.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(at(picture, x, y), Background) << x << "," << y;
}

// Each pattern's blocks: a block of 1 to 4 positions is 17, 42, 67 or 92
// pixels wide from column 13 + 25 x its first position, rows 9 to 15, grey
// inside a black frame.
TEST(AlgorithmThumbnail, BlocksStandWhereThePatternJoinsThem)
{
    struct Case {
        std::string name;
        QByteArray image;
        std::vector<std::pair<int, int>> blocks; // first column, width
    };
    const Case cases[] = {
        {"four single blocks", plain(0, 0, 0), {{13, 17}, {38, 17}, {63, 17}, {88, 17}}},
        {"three wide and one", plain(2, 2, 0), {{13, 67}, {88, 17}}},
        {"two two-wide blocks", plain(3, 0, 2), {{13, 42}, {63, 42}}},
        {"one block four wide", plain(2, 3, 2), {{13, 92}}},
    };
    for (const Case& c : cases) {
        const QImage picture = holding(c.image).MakeImg();
        ASSERT_EQ(picture.size(), QSize(110, 22)) << c.name;
        for (const auto& [left, width] : c.blocks) {
            // For the two-wide block at 13 this is 13 + 42 - 1 = 54, so the wire is looked for in
            // columns 12 and 55, on the middle row of the block.
            const int right = left + width - 1;
            EXPECT_EQ(at(picture, left, 9), Frame) << c.name << " block at " << left;
            EXPECT_EQ(at(picture, right, 15), Frame) << c.name << " block at " << left;
            EXPECT_EQ(at(picture, left + 1, 10), Fill) << c.name << " block at " << left;
            EXPECT_EQ(at(picture, right - 1, 14), Fill) << c.name << " block at " << left;
            EXPECT_EQ(at(picture, left - 1, 12), Wire) << c.name << ": the signal reaches the block at " << left;
            EXPECT_EQ(at(picture, right + 1, 12), Wire) << c.name << ": the signal leaves the block at " << left;
        }
        // Rows 3 and 20 lie above and below the blocks, so a block drawn too high or too tall
        // shows here.
        EXPECT_EQ(at(picture, 50, 3), Background) << c.name;
        EXPECT_EQ(at(picture, 50, 20), Background) << c.name;
    }
}

TEST(AlgorithmThumbnail, ShowsTheAlgorithmsAsAUserSeesThem)
{
    // The index is the expected pattern number: a 2 as first argument adds 1, as second 2, as
    // third 4, so plain(2, 0, 2) is pattern 5.
    const QByteArray images[] = {plain(0, 0, 0), plain(2, 0, 0), plain(0, 2, 0), plain(2, 2, 0),
                                 plain(0, 0, 2), plain(2, 0, 2), plain(0, 2, 2), plain(2, 2, 2)};
    // Nine rows of 28 pixels hold a 22-pixel thumbnail and a gap of 6, plus 6 at the bottom. The
    // width leaves 10 on either side of 110.
    QImage sheet(130, 9 * 28 + 6, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter p(&sheet);
    for (int pattern = 0; pattern < 8; ++pattern) {
        ObjAlgClass alg = holding(images[pattern]);
        EXPECT_EQ(alg.AlgTypeNo(), pattern);
        p.drawImage(10, 6 + 28 * pattern, alg.MakeImg());
    }
    // Double stages show their A and B pins.
    QByteArray doubled = plain(0, 2, 0);
    doubled[15] = doubled[16] = doubled[19] = char(1);
    p.drawImage(10, 6 + 28 * 8, holding(doubled).MakeImg());
    // Painting must be finished before the sheet is scaled and saved.
    p.end();
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(sheet.scaled(sheet.size() * 4).save(folder + QStringLiteral("/algorithm_thumbnails.png")));
    }
}

} // namespace
