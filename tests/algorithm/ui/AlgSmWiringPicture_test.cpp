// Stored algorithms as their thumbnails show them: records with real wiring
// (a serial chain, parallel blocks, bridges and double stages) drawn whole
// and turned into pictures.
#include "../AlgDiagramTesting.h"
#include "algorithm/AlgSmControl.h"
#include "algorithm/ui/AlgDiagramPicture.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>


namespace alg_sm_wiring_picture_test {

using alg_diagram_testing::record;

bool white(const QImage& picture, int x, int y) { return (picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }

struct Algorithm {
    const char* name;
    QByteArray record;
};

// Record bytes: 1 to 3 the joins (2 joined), 5 + 2 * stage and 6 + 2 * stage
// the modes of sides A and B, 15 + stage the double flags, 20 to 23 the
// outputs flags. A record numbers a block's output by the position it ends
// at: 2 + 2 * end, output B 3 + 2 * end.
const Algorithm Algorithms[] = {
    {"four blocks in a chain", record({{5, 1}, {7, 2}, {9, 4}, {11, 6}, {13, 8}})},
    {"four blocks side by side, mixed at the output", record({{5, 1}, {7, 1}, {9, 1}, {11, 1}, {13, 8}})},
    {"two outputs of block 0 over the others", record({{20, 1}, {5, 1}, {7, 2}, {9, 3}, {11, 6}, {13, 8}, {19, 1}, {14, 3}})},
    {"two wide blocks, double stage and outputs", record({{1, 2}, {3, 2}, {20, 1}, {21, 1}, {5, 1}, {17, 1}, {9, 4}, {10, 5}, {19, 1}, {13, 8}, {14, 5}})},
    {"three wide then one, fed A and B", record({{1, 2}, {2, 2}, {22, 1}, {5, 1}, {18, 1}, {11, 6}, {12, 7}, {13, 8}})},
    {"one block, output and upper input", record({{1, 2}, {2, 2}, {3, 2}, {5, 1}, {19, 1}, {13, 8}, {14, 0}})},
    {"block 1 wide, bridges from block 0", record({{2, 2}, {3, 2}, {5, 0}, {7, 2}, {13, 2}, {14, 8}, {19, 1}})},
    {"pattern 4, outputs A and B from the last block", record({{3, 2}, {23, 1}, {5, 1}, {7, 2}, {9, 4}, {13, 8}, {14, 9}, {19, 1}})},
};

TEST(AlgSmWiringPicture, AChainShowsAWireInEveryGap)
{
    AlgSmControl diagram;
    diagram.SetMe(Algorithms[0].record);
    const QImage picture = AlgDiagramPicture::Render(diagram);
    for (int x : {0, 9, 31, 35, 56, 60, 81, 85, 106, 109})
        EXPECT_TRUE(white(picture, x, 12)) << "column " << x << " of the middle row";
    EXPECT_FALSE(white(picture, 20, 7)) << "the upper input feeds nothing";
    EXPECT_FALSE(white(picture, 20, 17)) << "nothing runs under the blocks";
}

// RT9_CONTROL_GALLERY=<folder> writes the sheet there as PNG, four times
// its size.
TEST(AlgSmWiringPicture, Gallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    QImage sheet(2 * 130, 4 * 30 + 8, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter p(&sheet);
    AlgSmControl diagram;
    for (std::size_t i = 0; i < std::size(Algorithms); ++i) {
        diagram.SetMe(Algorithms[i].record);
        p.drawImage(10 + 130 * int(i / 4), 8 + 30 * int(i % 4), AlgDiagramPicture::Render(diagram));
    }
    p.end();
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.scaled(sheet.size() * 4).save(folder + QStringLiteral("/algorithm_small_wiring.png")));
}

} // namespace alg_sm_wiring_picture_test
