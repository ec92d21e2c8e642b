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

    // The wire code of stage 4 for a connection number under each block
    // pattern.
    int ConnectIN4Z0(int mode) const;
    int ConnectIN4Z1(int mode) const;
    int ConnectIN4Z2(int mode) const;
    int ConnectIN4Z3(int mode) const;
    int ConnectIN4Z4(int mode) const;
    int ConnectIN4Z5(int mode) const;
    int ConnectIN4Z6(int mode) const;
    int ConnectIN4Z7(int mode) const;

protected:
    void ConnectIN0() override;
    void ConnectIN1S() override;
    void ConnectIN1DA() override;
    void ConnectIN1DB() override;
    void ConnectIN2S() override;
    void ConnectIN2DA() override;
    void ConnectIN2DB() override;
    void ConnectIN3S() override;
    void ConnectIN3DA() override;
    void ConnectIN3DB() override;
    void ConnectIN4S() override;
    void ConnectIN4DA() override;
    void ConnectIN4DB() override;
    // A box from its three pictures, its body tiled every 70 pixels, with its
    // caption.
    void MakeBox(int position, int extra) override;

private:
    // The input of a stage a wire or a feed enters.
    enum class Input { Single, A, B };
    void connectInput(int stage, Input input);
    void feedInput(int stage, Input input, int number);
    void feedStage0(Input input, int number);
};

namespace Alg_Fun_Module {
inline std::unique_ptr<AlgControl> AlgCnt;
}
