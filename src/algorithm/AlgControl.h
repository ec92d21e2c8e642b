#pragma once

#include <QString>

#include <array>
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
    // The name of the DSP function each block shows, by the block's first
    // position; empty at a position inside a wider block.
    std::array<QString, 4> Caption{};

    // A laid-out block in the coordinates of the diagram's picture (440 x 82).
    struct Box {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool contains(int x, int y) const
        {
            return width > 0 && x >= left && x < left + width && y >= top && y < top + height;
        }
    };
    // Where the four block positions sit in the picture.
    static constexpr int BoxLeft = 40;
    static constexpr int BoxPitch = 95;
    static constexpr int BoxWidth = 75;
    static constexpr int BoxTop = 22;
    static constexpr int BoxHeight = 38;

    // One flag per block position: true where a block begins, so the
    // position has inputs of its own. Set by SetAlg.
    std::array<bool, 4> BOXE{};
    // The block beginning at each position, spanning the positions joined to
    // it; empty where no block begins. Set by SetAlg.
    std::array<Box, 4> Boxes{};

    // Sets the block captions from the four block functions (by position)
    // under the current block pattern: each block is captioned with its
    // function's name, which also fills its rows of the function catalogue;
    // a position inside a wider block gets "". Then redraws the diagram. For
    // a pattern the diagram does not know it only redraws.
    void ALGTYPECONFIG(int functionA, int functionB, int functionC, int functionD);

    // Lays out the blocks of the current algorithm (BOXE, Boxes).
    void SetAlg()
    {
        for (int block = 0; block < 4; ++block) {
            const auto at = std::size_t(block);
            BOXE[at] = !joinedToPrevious(block);
            Boxes[at] = Box{};
            if (!BOXE[at])
                continue;
            int last = block;
            while (last < 3 && joinedToPrevious(last + 1))
                ++last;
            Boxes[at] = Box{BoxLeft + BoxPitch * block, BoxTop, BoxPitch * (last - block) + BoxWidth, BoxHeight};
        }
    }

    // The position (0 to 3) of the block holding the point of the picture,
    // or -1 outside every block.
    int GetBox(int x, int y) const
    {
        for (int block = 0; block < 4; ++block)
            if (BOXE[std::size_t(block)] && Boxes[std::size_t(block)].contains(x, y))
                return block;
        return -1;
    }

    // The width (1 to 4) of the block beginning at position under the
    // current block pattern; 0 where no block begins or for a pattern outside
    // 0 to 7.
    int BlockWidth(int position) const
    {
        if (AlgTypeNo < 0 || AlgTypeNo > 7 || position < 0 || position > 3 || joinedToPrevious(position))
            return 0;
        int width = 1;
        while (position + width <= 3 && joinedToPrevious(position + width))
            ++width;
        return width;
    }

    // Block pattern bit (block - 1) joins a block to the one before it.
    bool joinedToPrevious(int block) const { return block > 0 && (AlgTypeNo >> (block - 1)) & 1; }
};

namespace Alg_Fun_Module {
inline std::unique_ptr<AlgControl> AlgCnt;
}
