// The algorithm diagrams made into real pictures: what a recording draws
// lands on the right pixels, pipes white, boxes cut at their own edges, and
// a sheet of both sizes for looking at.
#include "algorithm/AlgControl.h"
#include "algorithm/AlgSmControl.h"
#include "algorithm/ui/AlgDiagramPicture.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace alg_diagram_picture_test {

// The mask drops the alpha byte, which an RGB32 image reports as 0xFF, so results compare directly
// with six-digit colours such as 0x0B0B0B.
QRgb at(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; }

constexpr QRgb Background = 0x0B0B0B;
constexpr QRgb White = 0xFFFFFF;

TEST(AlgDiagramPicture, SmallPipesAreOnePixelHighAndThreeWide)
{
    AlgSmControl diagram;
    diagram.SetAlg();
    // What SetAlg recorded is dropped, so the picture holds one connector over a plain ground and
    // can be compared as a whole. The fill is larger than the 110 x 22 picture, so no pixel is
    // left undrawn and the excess is cut.
    diagram.GG.clear();
    diagram.GG.FillRect(QRect(0, 0, 120, 30), Background);
    diagram.Con_OUTA_INB_Str(0); // (32, 10, 1, 1); (33, 10, 3, 5); (33, 14, 3, 1)
    const QImage picture = AlgDiagramPicture::Render(diagram);
    ASSERT_EQ(picture.size(), QSize(110, 22));
    EXPECT_EQ(picture.depth(), 32);
    QImage expected(110, 22, QImage::Format_RGB32);
    expected.fill(QColor::fromRgb(Background));
    // The rectangles overlap: the second covers rows 10 to 14 and the third is its last row again.
    // Together they leave one pixel at (32, 10) joined to a solid 3 x 5 patch.
    for (const QRect& r : {QRect(32, 10, 1, 1), QRect(33, 10, 3, 5), QRect(33, 14, 3, 1)})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                expected.setPixel(x, y, 0xFF000000 | White);
    // Comparing the whole image also catches a stray pixel or a rectangle that came out one pixel
    // too wide, which single probes would miss.
    EXPECT_EQ(picture, expected);
}

TEST(AlgDiagramPicture, SmallBlocksAreGreyInABlackFrameOverTheirStubs)
{
    AlgSmControl diagram;
    diagram.SetMe(QByteArray(AlgSmControl::RecordSize, '\0'));
    const QImage picture = AlgDiagramPicture::Render(diagram);
    // The blocks stand 25 pixels apart, and each runs from left to left + 16 with its frame
    // included. Row 12 is the wire's row, so probing one pixel outside and one pixel inside each
    // edge shows that the block is painted after the stubs.
    for (int left : {13, 38, 63, 88}) {
        EXPECT_EQ(at(picture, left, 9), 0x000000u) << left;
        EXPECT_EQ(at(picture, left + 16, 15), 0x000000u) << left;
        EXPECT_EQ(at(picture, left + 1, 12), 0x808080u) << left << ": the stub is hidden under the block";
        EXPECT_EQ(at(picture, left - 1, 12), White) << left << ": the input stub shows left of the block";
        EXPECT_EQ(at(picture, left + 17, 12), White) << left << ": the output stub shows right of it";
    }
    EXPECT_EQ(at(picture, 50, 3), Background);
}

TEST(AlgDiagramPicture, FullSizeBoxesEndAtTheirOwnEdges)
{
    AlgControl diagram;
    diagram.SetAlg();
    const QImage picture = AlgDiagramPicture::Render(diagram);
    ASSERT_EQ(picture.size(), QSize(440, 82));
    // The expected body colour is read from the box picture itself, so the test keeps working if
    // that picture is redrawn in another colour.
    const QRgb body = AlgDiagramPicture::Picture(AlgPicture::BoxMid).pixel(35, 11) & 0xFFFFFF;
    EXPECT_EQ(at(picture, 65, 42), body);
    EXPECT_EQ(at(picture, 110, 35), Background) << "the second tile of a 1-wide box is cut off";
    EXPECT_EQ(at(picture, 102, 41), White) << "the output stub's last 5 pixels";
    EXPECT_EQ(at(picture, 27, 41), White) << "the input stub's first 5 pixels";
    EXPECT_EQ(at(picture, 439, 41), White) << "the output runs to the right edge";
    EXPECT_EQ(at(picture, 5, 23), White) << "the upper feed's stub";
}

// RT9_CONTROL_GALLERY=<folder> writes the sheets there as PNG.
TEST(AlgDiagramPicture, Gallery)
{
    QImage sheet(2 * 130, 4 * 30 + 8, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter p(&sheet);
    AlgSmControl small;
    for (int pattern = 0; pattern < 8; ++pattern) {
        QByteArray record(AlgSmControl::RecordSize, '\0');
        // Each bit of the pattern becomes one join byte at offsets 1 to 3. Pattern 5, for example,
        // is binary 101 and sets bytes 1 and 3 to 2 and leaves byte 2 at 0.
        for (int bit = 0; bit < 3; ++bit)
            record[1 + bit] = char((pattern >> bit) & 1 ? 2 : 0);
        // The flag lands on one of bytes 15 to 19 and is 1 for odd patterns alone: pattern 7 sets
        // byte 17, while pattern 4 writes a 0 to byte 19.
        record[15 + pattern % 5] = char(pattern % 2); // a double stage now and then
        record[20 + pattern % 4] = char(1);
        small.SetMe(record);
        // Patterns fill the sheet downwards, four to a column: pattern 5 goes to column 1, row 1,
        // which is (140, 38).
        p.drawImage(10 + 130 * (pattern / 4), 8 + 30 * (pattern % 4), AlgDiagramPicture::Render(small));
    }
    // The painter is ended here because the image is scaled and saved further down, and it must
    // not have an active painter by then.
    p.end();

    QImage full(460, 4 * 92 + 10, QImage::Format_RGB32);
    full.fill(Qt::darkGray);
    QPainter f(&full);
    const struct {
        int pattern;
        std::array<int, 5> ins;
        std::array<int, 4> outs;
        std::array<const char*, 4> captions;
    } diagrams[] = {
        {0, {0, 0, 1, 0, 0}, {0, 1, 0, 0}, {"LOPASS", "HIPASS", "DIST", "AMP"}},
        {5, {1, 0, 0, 0, 1}, {1, 0, 0, 0}, {"PARAMETRIC EQ", "", "STEREO DELAY", ""}},
        {6, {0, 1, 0, 0, 0}, {0, 0, 0, 0}, {"LOPASS", "A VERY LONG FUNCTION NAME", "", ""}},
        {7, {0, 0, 0, 0, 1}, {1, 0, 0, 0}, {"FOUR WIDE", "", "", ""}},
    };
    // These diagrams are not decoded from a record. The fields are written first and SetAlg is
    // called last, since it takes no arguments and has only the fields to draw from.
    for (std::size_t i = 0; i < std::size(diagrams); ++i) {
        AlgControl diagram;
        diagram.AlgTypeNo = diagrams[i].pattern;
        diagram.NoIns = diagrams[i].ins;
        diagram.NoOuts = diagrams[i].outs;
        for (std::size_t k = 0; k < 4; ++k)
            diagram.Caption[k] = QString::fromLatin1(diagrams[i].captions[k]);
        diagram.SetAlg();
        f.drawImage(10, 10 + 92 * int(i), AlgDiagramPicture::Render(diagram));
    }
    f.end();
    // Without the variable the test still renders every diagram but writes nothing and checks no
    // pixels; the two expectations cover just the saving.
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(sheet.scaled(sheet.size() * 4).save(folder + QStringLiteral("/algorithm_small_diagrams.png")));
        EXPECT_TRUE(full.scaled(full.size() * 2).save(folder + QStringLiteral("/algorithm_full_diagrams.png")));
    }
}

} // namespace alg_diagram_picture_test
