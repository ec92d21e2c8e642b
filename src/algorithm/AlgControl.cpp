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
