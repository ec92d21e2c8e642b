// Wired full-size diagrams as a musician sees them: feeds, straight wires and
// bridges drawn with the diagram's own pipes under the captioned boxes.
#include "algorithm/AlgControl.h"
#include "algorithm/ui/AlgDiagramPicture.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace alg_control_wiring_picture_test {

struct Wiring {
    int pattern;
    std::array<int, 5> ins;
    std::array<int, 4> outs;
    std::array<std::array<int, 2>, 5> connections;
    std::array<const char*, 4> captions;
};

QImage drawn(const Wiring& w)
{
    AlgControl diagram;
    diagram.AlgTypeNo = w.pattern;
    diagram.NoIns = w.ins;
    diagram.NoOuts = w.outs;
    diagram.ConnectIN = w.connections;
    for (std::size_t k = 0; k < 4; ++k)
        diagram.Caption[k] = QString::fromLatin1(w.captions[k]);
    diagram.SetAlg();
    return AlgDiagramPicture::Render(diagram).convertToFormat(QImage::Format_RGB32);
}

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

constexpr QRgb Background = 0x0B0B0B;

// Four boxes in a row, box 1 with two outputs: the middle feed into box 0,
// box 0 straight into box 1, box 1's output A and the middle feed into box
// 2, its output B over box 2 into box 3 (along the lower lane of box 1), box
// 2 over box 3 and box 3 straight to the two outputs of the algorithm.
const Wiring Chain{0,
                   {0, 0, 1, 0, 1},
                   {0, 1, 0, 0},
                   {{{1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 6}}},
                   {"LOPASS", "HIPASS", "XFADE", "AMP"}};

TEST(AlgControlWiringPicture, WiresRunWhereTheirPipesWereRecorded)
{
    const QImage picture = drawn(Chain);
    const QRgb pipe = at(picture, 5, 41); // the middle feed's stub at the left edge
    EXPECT_NE(pipe, Background);
    // Box 1's output B dropping to its lower lane (y 70) and along it to
    // stage 3, over box 2.
    EXPECT_EQ(at(picture, 206, 66), pipe);
    EXPECT_EQ(at(picture, 260, 71), pipe);
    // The upper feed's lane is empty: nothing is fed from it.
    EXPECT_EQ(at(picture, 60, 23), Background);
    // Stage 4 output B is turned in the last gap's bend column, 415.
    EXPECT_EQ(at(picture, 416, 45), pipe);
    EXPECT_EQ(at(picture, 439, 48), pipe) << "the output runs to the picture's right edge";
}

// RT9_CONTROL_GALLERY=<folder> writes the sheet there as PNG.
TEST(AlgControlWiringPicture, Gallery)
{
    const Wiring diagrams[] = {
        Chain,
        {1, {0, 0, 1, 1, 0}, {1, 0, 0, 0}, {{{0, 0}, {0, 0}, {2, 1}, {3, 0}, {5, 0}}}, {"2 POLE LOWPASS", "", "DIST", "PAN"}},
        {5, {1, 0, 1, 0, 1}, {1, 0, 1, 0}, {{{0, 1}, {0, 0}, {2, 3}, {0, 0}, {4, 2}}},
         {"PARAMETRIC EQ", "", "STEREO DELAY", ""}},
        {6, {0, 1, 0, 0, 0}, {1, 0, 0, 0}, {{{1, 0}, {2, 3}, {0, 0}, {0, 0}, {4, 0}}}, {"GAIN", "PARAMETRIC EQ", "", ""}},
        {7, {0, 0, 0, 0, 1}, {1, 0, 0, 0}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 3}}}, {"TRIPLE SAW", "", "", ""}},
    };
    QImage sheet(460, int(std::size(diagrams)) * 92 + 10, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < std::size(diagrams); ++i) {
        const QImage picture = drawn(diagrams[i]);
        EXPECT_EQ(picture.size(), QSize(440, 82));
        p.drawImage(10, 10 + 92 * int(i), picture);
    }
    p.end();
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(sheet.scaled(sheet.size() * 2).save(folder + QStringLiteral("/algorithm_full_wiring.png")));
    }
}

} // namespace alg_control_wiring_picture_test
