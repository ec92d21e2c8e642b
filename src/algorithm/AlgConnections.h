#pragma once

#include <array>
#include <optional>

// What a connection number of the full-size algorithm diagram names. A stage
// is fed by the upper feed (0), the middle feed (1) or, from 2 upwards, by
// the outputs of the blocks that lie wholly before it, counted in block
// order: one number for a single output, two (A, then B) for a dual one.
// Pure rules over the block pattern and the output modes; the diagram draws
// from them.
namespace AlgConnections {

inline constexpr int UpperFeed = 0;
inline constexpr int MiddleFeed = 1;

enum class Output { Single, A, B };

// The output a connection number names: the block (by its first position),
// which of its outputs, and whether the block ends right before the stage
// (a straight wire in the gap) or earlier (a bridge over the blocks between).
struct Source {
    int box = 0;
    Output output = Output::Single;
    bool straight = false;
    bool operator==(const Source&) const = default;
};

// The block output that number names at stage (1 to 4; 4 is the
// algorithm's output). Nothing for the feeds, for a number past the outputs
// before the stage, for a pattern outside 0 to 7 and for a block whose
// output mode is neither single (0) nor dual (1), though such a block still
// takes one number so the blocks after it keep theirs.
std::optional<Source> SourceOf(int pattern, const std::array<int, 4>& noOuts, int stage, int number);

// The wire id of the output stage 4 takes for number under the block
// pattern: 3k, 3k + 1, 3k + 2 for the single output, output A and output B
// of block k when it ends before position 3 (a bridge), 9 + 3k, 10 + 3k,
// 11 + 3k for the last block (a straight wire). The number right after a
// single last block's output gives that block's B id; the feeds and every
// other number past the outputs give 0, which is also the id of a real
// output, so the drawing checks SourceOf before it trusts an id.
int ConnectIN4Z(int pattern, const std::array<int, 4>& noOuts, int number);

// The source a wire id names: block, output and whether the wire is straight.
Source WireOfId(int id);

} // namespace AlgConnections
