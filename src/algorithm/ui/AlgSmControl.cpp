#include "algorithm/ui/AlgSmControl.h"

#include <QPainter>

#include <vector>

namespace {

// Per block pattern: where each block begins and how many positions it
// covers beyond its first.
struct Block {
    int position;
    int extra;
};
const std::array<std::vector<Block>, 8> Blocks{{
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
    {{0, 1}, {2, 0}, {3, 0}},
    {{0, 0}, {1, 1}, {3, 0}},
    {{0, 2}, {3, 0}},
    {{0, 0}, {1, 0}, {2, 1}},
    {{0, 1}, {2, 1}},
    {{0, 0}, {1, 2}},
    {{0, 3}},
}};

// Which image byte gives each position's outputs flag, by pattern (-1: 0).
// A merged block takes the flag of its last position.
const std::array<std::array<int, 4>, 8> OutputsByte{{
    {20, 21, 22, 23},
    {21, -1, 22, 23},
    {20, 22, -1, 23},
    {22, -1, -1, 23},
    {20, 21, 23, -1},
    {21, -1, 23, -1},
    {20, 23, -1, -1},
    {23, -1, -1, -1},
}};

int byteAt(const QByteArray& record, int offset)
{
    return offset < record.size() ? static_cast<unsigned char>(record[offset]) : 0;
}

int mode(int value) { return value == 10 ? 0 : value; }

} // namespace

AlgSmControl::AlgSmControl() { Initialize(); }

void AlgSmControl::Initialize()
{
    width = 120;
    height = 30;
    GG = QImage(width - 10, height - 8, QImage::Format_RGB32);
    GG.fill(QColor::fromRgb(Background));
    LineTop = {7, 5, 10, 12, 14, 19, 17, 3, 1, 21, 23};
    LineLeft = {0, 3, 10, 13, 30, 32, 33, 36, 38, 0, 0};
    Spacer = LineLeft[8] - LineLeft[3];
    PointINLeft[0] = LineLeft[2];
    for (std::size_t k = 1; k < PointINLeft.size(); ++k)
        PointINLeft[k] = PointINLeft[k - 1] + Spacer;
    LineWidth = 1;
}

void AlgSmControl::SetMe(const QByteArray& record)
{
    if (record.isEmpty())
        return;
    AlgTypeNo = byteAt(record, 1) / 2 + 2 * (byteAt(record, 2) / 2) + 4 * (byteAt(record, 3) / 2);
    if (AlgTypeNo <= 7) {
        const auto& bytes = OutputsByte[std::size_t(AlgTypeNo)];
        for (std::size_t p = 0; p < 4; ++p)
            NoOuts[p] = bytes[p] < 0 ? 0 : byteAt(record, bytes[p]) % 2;
    }
    for (int stage = 0; stage < 5; ++stage) {
        const auto at = std::size_t(stage);
        ConnectIN[at][0] = mode(byteAt(record, 5 + 2 * stage));
        NoIns[at] = byteAt(record, 15 + stage);
        ConnectIN[at][1] = mode(byteAt(record, 6 + 2 * stage));
    }
    renumber();
    SetAlg();
}

// The image numbers a stage's source by the position its block ends at
// (2 + 2q, B output 3 + 2q); the drawing counts blocks from the left instead,
// from 2, one number per block with one output and two per block with two,
// the last block always two.
void AlgSmControl::renumber()
{
    if (AlgTypeNo > 7)
        return;
    const auto& blocks = Blocks[std::size_t(AlgTypeNo)];
    std::vector<int> order;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const int end = blocks[b].position + blocks[b].extra;
        order.push_back(2 + 2 * end);
        if (b + 1 == blocks.size() || NoOuts[std::size_t(blocks[b].position)] == 1)
            order.push_back(3 + 2 * end);
    }
    for (std::size_t stage = 2; stage < 5; ++stage)
        for (int& value : ConnectIN[stage])
            for (std::size_t place = 0; place < order.size(); ++place)
                if (order[place] == value) {
                    value = int(place) + 2;
                    break;
                }
}

void AlgSmControl::horizontal(int x, int y, int length)
{
    if (length > 0)
        QPainter(&GG).fillRect(x, y, length, 1, QColor::fromRgb(Wire));
}

void AlgSmControl::vertical(int x, int y, int length)
{
    if (length > 0)
        QPainter(&GG).fillRect(x, y, 3, length, QColor::fromRgb(Wire));
}

// The wiring drawn here is the plain chain: the algorithm inputs, one wire
// along the middle row through every stage to the outputs, and pin stubs at
// the stages that take two inputs. The blocks are drawn last and cover the
// wire beneath them.
void AlgSmControl::SetAlg()
{
    GG.fill(QColor::fromRgb(Background));
    horizontal(0, LineTop[0], LineLeft[1]);
    horizontal(0, LineTop[3], LineLeft[1]);
    vertical(LineLeft[1], LineTop[0], LineTop[3] - LineTop[0] + 1);

    for (std::size_t p = 0; p < 4; ++p)
        BOXE[p] = false;
    const bool known = AlgTypeNo <= 7;
    if (known)
        for (const Block& block : Blocks[std::size_t(AlgTypeNo)])
            BOXE[std::size_t(block.position)] = true;
    else
        BOXE[0] = true;

    horizontal(LineLeft[1], LineTop[3], PictureWidth - LineLeft[1]);
    for (int stage = 0; stage < 5; ++stage) {
        const auto at = std::size_t(stage);
        if (stage < 4 && !BOXE[at])
            continue;
        if (NoIns[at] != 0) {
            const int x = PointINLeft[at] - LineLeft[2] / 2;
            horizontal(x, LineTop[2], LineLeft[2] / 2 + (stage < 4 ? LineLeft[3] - LineLeft[2] : 0));
            horizontal(x, LineTop[4], LineLeft[2] / 2 + (stage < 4 ? LineLeft[3] - LineLeft[2] : 0));
            vertical(x, LineTop[2], LineTop[4] - LineTop[2] + LineWidth);
        }
    }

    if (!known)
        return;
    for (int p = 1; p < 4; ++p)
        if (!BOXE[std::size_t(p)])
            NoOuts[std::size_t(p)] = 0;
    for (const Block& block : Blocks[std::size_t(AlgTypeNo)])
        MakeBox(block.position, block.extra);
}

void AlgSmControl::MakeBox(int position, int extra)
{
    const int w = LineLeft[4] - LineLeft[3] + extra * Spacer;
    QImage box(w, 7, QImage::Format_RGB32);
    box.fill(QColor::fromRgb(BlockFill));
    {
        QPainter p(&box);
        p.setPen(QColor::fromRgb(BlockFrame));
        p.drawRect(0, 0, w - 1, 6);
    }
    QPainter(&GG).drawImage(LineLeft[3] + position * Spacer, 9, box);
}
