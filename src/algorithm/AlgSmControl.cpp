#include "algorithm/AlgSmControl.h"

#include <vector>

namespace {

// Which record byte gives each position's outputs flag, by pattern (-1: 0).
// A merged block takes the flag of its last position.
constexpr std::array<std::array<int, 4>, 8> OutputsByte{{
    {20, 21, 22, 23},
    {21, -1, 22, 23},
    {20, 22, -1, 23},
    {22, -1, -1, 23},
    {20, 21, 23, -1},
    {21, -1, 23, -1},
    {20, 23, -1, -1},
    {23, -1, -1, -1},
}};

// 10 is how a record writes input mode 0.
int mode(int value) { return value == 10 ? 0 : value; }

} // namespace

AlgSmControl::AlgSmControl() : AlgDiagram(AlgGeometries::Small, AlgWiring::LoneOutputB::Drawn) {}

void AlgSmControl::SetMe(const QByteArray& record)
{
    if (record.size() != RecordSize)
        return;
    const auto b = [&record](int offset) { return int(static_cast<unsigned char>(record[offset])); };
    AlgTypeNo = b(1) / 2 + 2 * (b(2) / 2) + 4 * (b(3) / 2);
    if (AlgTypeNo <= 7) {
        const auto& bytes = OutputsByte[std::size_t(AlgTypeNo)];
        for (std::size_t p = 0; p < 4; ++p)
            NoOuts[p] = bytes[p] < 0 ? 0 : b(bytes[p]) % 2;
    }
    for (int stage = 0; stage < 5; ++stage) {
        const auto at = std::size_t(stage);
        ConnectIN[at][0] = mode(b(5 + 2 * stage));
        NoIns[at] = b(15 + stage);
        ConnectIN[at][1] = mode(b(6 + 2 * stage));
    }
    renumber();
    SetAlg();
}

// The record numbers a stage's source by the position its block ends at
// (2 + 2q, output B 3 + 2q); the wiring counts blocks from the left instead,
// from 2, one number for a block with one output and two for a block with
// two, the last block always two. Stages 0 and 1 read the same either way.
void AlgSmControl::renumber()
{
    if (AlgTypeNo > 7)
        return;
    std::vector<int> order;
    for (int position = 0; position < 4; ++position) {
        const int w = BlockWidthAt(AlgTypeNo, position);
        if (w == 0)
            continue;
        const int end = position + w - 1;
        order.push_back(2 + 2 * end);
        if (end == 3 || NoOuts[std::size_t(position)] == 1)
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

void AlgSmControl::MakeBox(int position, int extra)
{
    const QRect box = boxArea(position, extra);
    GG.FillRect(box, BlockFill);
    GG.FrameRect(box, BlockFrame);
}

// The wires into stages 1 to 3 follow the stage's table; a mode it does not
// list draws nothing.
AlgWiring::Wire AlgSmControl::stageWire(int stage, AlgWiring::Input input, int mode) const
{
    return AlgWiring::smallStageWire(stage, AlgTypeNo, mode, input, NoOuts);
}
