#pragma once

#include <array>
#include <functional>
#include <memory>

// The full-size algorithm diagram: what the algorithm editor, the layer
// window and the write-algorithm dialog draw. A received layer algorithm
// replaces it whole, so nothing of an earlier diagram survives.
class AlgControl {
public:
    std::array<int, 5> NoIns{};
    std::array<int, 4> NoOuts{};
    std::array<std::array<int, 2>, 5> ConnectIN{};
    // Block pattern 0 to 7: bit 0 joins blocks A and B, bit 1 B and C, bit 2
    // C and D.
    int AlgTypeNo = 0;
    // The DSP function each of the four blocks shows as its caption; a block
    // joined to the block before it belongs to that wider block and shows
    // none (-1).
    std::array<int, 4> Caption{-1, -1, -1, -1};

    // Sets the block captions from the four block functions by AlgTypeNo and
    // redraws the diagram.
    void ALGTYPECONFIG(int functionA, int functionB, int functionC, int functionD)
    {
        const std::array<int, 4> functions{functionA, functionB, functionC, functionD};
        for (int block = 0; block < 4; ++block) {
            const bool joinedToPrevious = block > 0 && (AlgTypeNo >> (block - 1)) & 1;
            Caption[std::size_t(block)] = joinedToPrevious ? -1 : functions[std::size_t(block)];
        }
        if (Redraw)
            Redraw(*this);
    }

    // Installed by the drawing side: repaints the diagram's picture.
    static inline std::function<void(const AlgControl&)> Redraw;
};

namespace Alg_Fun_Module {
inline std::unique_ptr<AlgControl> AlgCnt;
}
