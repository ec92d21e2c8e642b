// The full-size diagram's boxes as the editors use them: which box a click
// lands on and the captions the boxes show.
#include "algorithm/AlgControl.h"

#include "algorithm/Alg_Fun_Module.h"

void AlgControl::ALGTYPECONFIG(int functionA, int functionB, int functionC, int functionD)
{
    if (AlgTypeNo >= 0 && AlgTypeNo <= 7) {
        const std::array<int, 4> functions{functionA, functionB, functionC, functionD};
        for (int position = 0; position < 4; ++position) {
            const auto at = std::size_t(position);
            Caption[at] = Alg_Fun_Module::WidthSelection(BlockWidth(position), position, functions[at]);
        }
    }
    SetAlg();
}

// A box answers strictly between its left and right edges, a wide box all
// along its span; the band runs from row A down to the lower lane of box 0,
// both rows inside.
int AlgControl::GetBox(int x, int y) const
{
    if (y < LineTop[2] || y > LineTop[5])
        return -1;
    for (int position = 0; position < 4; ++position) {
        const int w = BlockWidth(position);
        if (w == 0)
            continue;
        const QRect box = boxArea(position, w - 1);
        if (box.left() < x && x < box.left() + box.width())
            return position;
    }
    return -1;
}
