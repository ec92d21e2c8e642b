#pragma once

#include "algorithm/AlgDiagram.h"

#include <memory>

// The full-size algorithm diagram (440 x 82): what the algorithm editor and
// the layer window show of the layer being edited, boxes captioned with
// their DSP functions. It is also the working copy of the edited algorithm's
// wiring (pattern, modes, connection numbers). A received layer algorithm
// replaces it whole, so nothing of an earlier diagram survives.
class AlgControl : public AlgDiagram {
public:
    AlgControl();

    // Sets the block captions from the four block functions (by position)
    // under the current block pattern: each block is captioned with its
    // function's name, which also fills its rows of the function catalogue;
    // a position inside a wider block gets "". Then redraws the diagram. For
    // a pattern the diagram does not know it only redraws.
    void ALGTYPECONFIG(int functionA, int functionB, int functionC, int functionD);

    // The lead position (0 to 3) of the box holding the point of the
    // picture, or -1 outside every box.
    int GetBox(int x, int y) const;

    // The width (1 to 4) of the block beginning at position under the
    // current block pattern; 0 where no block begins or for a pattern outside
    // 0 to 7.
    int BlockWidth(int position) const { return BlockWidthAt(AlgTypeNo, position); }

protected:
    // The plain rule: a wire from the output a mode names among the boxes
    // wholly before the stage.
    AlgWiring::Wire stageWire(int stage, AlgWiring::Input input, int mode) const override;
    // A box from its three pictures, its body tiled every 70 pixels, with its
    // caption.
    void MakeBox(int position, int extra) override;

};

namespace Alg_Fun_Module {
inline std::unique_ptr<AlgControl> AlgCnt;
}
