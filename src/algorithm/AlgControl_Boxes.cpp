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

// Still to do: the hit test strict on the box edges and the picture's
// offset in the displays. For now a point inside a box's rectangle, edges
// included, names the box.
int AlgControl::GetBox(int x, int y) const
{
    for (int position = 0; position < 4; ++position) {
        const int w = BlockWidth(position);
        if (w == 0)
            continue;
        const QRect box(LineLeft[3] + position * Spacer, geometry_->boxTop,
                        LineLeft[4] - LineLeft[3] + (w - 1) * Spacer, geometry_->boxHeight);
        if (box.contains(x, y))
            return position;
    }
    return -1;
}
