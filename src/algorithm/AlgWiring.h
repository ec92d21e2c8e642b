#pragma once

#include <array>

// The wiring decisions of the algorithm diagrams: for a stage input and its
// input mode, which output of which block feeds it and whether the wire is
// straight (from the block just before the stage) or a bridge over the
// blocks in between. Pure tables and numbering, no drawing: a diagram turns a
// decision into one wire primitive call.
namespace AlgWiring {

// Which output of the source block a wire leaves: the single output of a
// one-output block, or output A or B of a two-output one.
enum class Output { Single, A, B };

// Which input of the destination stage a wire enters: the single input of a
// single stage, or input A or B of a double one.
enum class Input { Single, A, B };

struct Wire {
    enum class Kind { None, Straight, Bridge };
    Kind kind = Kind::None;
    Output output = Output::Single;
    // The position where the source block begins.
    int source = 0;
    // The destination stage; a straight wire always ends at the stage right
    // after its source block.
    int stage = 0;
    bool operator==(const Wire&) const = default;
};

using OutputsFlags = std::array<int, 4>;

// The small diagram's wire into input `input` of stage 1, 2 or 3 for an
// input mode of 2 or more, under block pattern `pattern` with the blocks'
// outputs flags by position. The stage's own table decides; a mode, stage or
// pattern it does not list gives no wire.
Wire smallStageWire(int stage, int pattern, int mode, Input input, const OutputsFlags& outputs);

// The output stage's wire code (0 to 20) for an input mode, the same in both
// sizes of diagram: the pattern's block outputs are numbered from 2 in block
// order, one number per one-output block and two for a two-output one, the
// last block always two. Codes 0 to 8 name a bridge from an earlier block, 9
// to 20 the straight wire from the last block; a mode that names no output,
// or a pattern outside 0 to 7, gives 0.
int outputWireCode(int pattern, int mode, const OutputsFlags& outputs);

// Whether `mode` names one of the pattern's block outputs in the output
// stage's numbering (2 up to the last block's output B).
bool namesOutput(int pattern, int mode, const OutputsFlags& outputs);

// The wire that a wire code names into the output stage.
Wire outputWire(int code);

} // namespace AlgWiring
