#pragma once

#include <array>

// The wiring decisions of the algorithm diagrams: for a stage input and its
// input mode, which output of which block feeds it and whether the wire is
// straight (from the block just before the stage) or a bridge over the
// blocks in between. Pure tables and numbering, no drawing: a diagram turns a
// decision into one wire primitive call.
//
// Modes 0 and 1 are the algorithm's upper and middle inputs; from 2 upward a
// mode numbers the outputs of the blocks that lie wholly before the stage, in
// block order: one number for a one-output block (flag 0), two (A, then B)
// for a two-output one (flag 1). A block whose flag is neither takes one
// number that names nothing, so the blocks after it keep theirs.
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

// The plain rule of stages 1 to 4: the block output `mode` names at `stage`,
// straight when its block ends right before the stage, a bridge when it ends
// earlier. No wire for the algorithm inputs, for a mode past the outputs
// before the stage, for a pattern outside 0 to 7 and for a block of neither
// flag.
Wire plainStageWire(int stage, int pattern, int mode, const OutputsFlags& outputs);

// The small diagram's wire into input `input` of stage 1, 2 or 3 for an
// input mode of 2 or more, under block pattern `pattern` with the blocks'
// outputs flags by position. The stage's own table decides: the plain rule
// within the stage's sources, and in some cells past them a straight wire
// the keyboard's own thumbnails draw; a mode, stage or pattern it does not
// list gives no wire.
Wire smallStageWire(int stage, int pattern, int mode, Input input, const OutputsFlags& outputs);

// The output stage's wire code (0 to 20) for an input mode, the same in both
// sizes of diagram: the plain numbering, except that the last block always
// takes two numbers, its second one naming output B even when the block has
// one output. Codes 0 to 8 name a bridge from an earlier block, 9 to 20 the
// straight wire from the last block; a mode that names no output, or a
// pattern outside 0 to 7, gives 0, which is also the code of a real output.
int outputWireCode(int pattern, int mode, const OutputsFlags& outputs);

// What the output stage makes of the second number of a one-output last
// block: the small diagram draws it as that block's output B, the way the
// keyboard's thumbnails do; the full-size editor diagram draws nothing for
// a number that names no pin of the block.
enum class LoneOutputB { Drawn, NotDrawn };

// Whether the output stage draws a wire for `mode`: it names one of the
// pattern's block outputs, or is the lone output B when that is drawn.
bool namesOutput(int pattern, int mode, const OutputsFlags& outputs, LoneOutputB loneB);

// The wire that a wire code names into the output stage.
Wire outputWire(int code);

} // namespace AlgWiring
