#include "algorithm/AlgWiring.h"

#include "algorithm/AlgDiagram.h"

#include <span>
#include <string_view>

namespace AlgWiring {

namespace {

// A cell names one wire: "b" bridge or "s" straight, then "o" (the single
// output), "A" or "B", then the position where the source block begins;
// "-" draws nothing.
constexpr Wire cellWire(std::string_view cell, int stage)
{
    if (cell.size() != 3)
        return {};
    const Output output = cell[1] == 'A' ? Output::A : cell[1] == 'B' ? Output::B : Output::Single;
    return {cell[0] == 'b' ? Wire::Kind::Bridge : Wire::Kind::Straight, output, cell[2] - '0', stage};
}

constexpr unsigned Single = 1;
constexpr unsigned InA = 2;
constexpr unsigned InB = 4;
constexpr unsigned AnyInput = Single | InA | InB;

unsigned inputBit(Input input)
{
    switch (input) {
    case Input::Single:
        return Single;
    case Input::A:
        return InA;
    case Input::B:
        return InB;
    }
    return 0;
}

// One row of a stage table: the cells for one mode, for the inputs it names,
// across the combinations of the table's outputs flags.
struct Row {
    int mode;
    unsigned inputs;
    std::array<std::string_view, 8> cells;
};

// A stage's table under the patterns it serves. Its columns run through the
// outputs flags of `flagPositions` as a binary number, the first position the
// highest bit (0 0, 0 1, 1 0, 1 1 for two flags).
struct Table {
    int stage;
    std::array<int, 4> patterns;
    std::array<int, 3> flagPositions;
    std::span<const Row> rows;
};

// Stage 2 behind two 1-wide blocks: straight wires from block 1, bridges from
// block 0. Modes 4 and 5 lie past the source list in some columns and differ
// between the three inputs there, as the keyboard's own pictures do.
constexpr Row Stage2After1And1[] = {
    {2, AnyInput, {"bo0", "bo0", "bA0", "bA0"}},
    {3, AnyInput, {"so1", "sA1", "bB0", "bB0"}},
};
constexpr Row Stage2After1And1ByThird[] = {
    {4, Single, {"so1", "sA1", "sB1", "bB1", "so1", "bo1", "sA1", "bA1"}},
    {4, InA, {"so1", "sA1", "sB1", "sB1", "so1", "bo1", "sA1", "sA1"}},
    {4, InB, {"so1", "so1", "sB1", "sB1", "so1", "so1", "sA1", "sA1"}},
    {5, Single, {"-", "sB1", "so1", "sA1", "so1", "sA1", "sB1", "bB1"}},
    {5, InA, {"sB1", "sB1", "so1", "so1", "so1", "so1", "sB1", "sB1"}},
    {5, InB, {"-", "-", "so1", "so1", "so1", "so1", "sB1", "sB1"}},
};
// Stage 2 behind the 2-wide block 0. Mode 4 with both flags set would name a
// bridge from position 1, inside the merged block, which has no output pins:
// it draws nothing.
constexpr Row Stage2After2[] = {
    {2, AnyInput, {"so0", "so0", "sA0", "sA0"}},
    {3, AnyInput, {"so0", "so0", "sB0", "sB0"}},
    {4, Single | InA, {"so0", "sA0", "so0", "-"}},
    {4, InB, {"so0", "so0", "so0", "so0"}},
    {5, Single, {"-", "sB0", "so0", "sA0"}},
    {5, InA, {"sB0", "sB0", "so0", "so0"}},
    {5, InB, {"-", "-", "so0", "so0"}},
};
constexpr Row Stage3Pattern0[] = {
    {2, AnyInput, {"bo0", "bo0", "bo0", "bo0", "bA0", "bA0", "bA0", "bA0"}},
    {3, AnyInput, {"bo1", "bo1", "bA1", "bA1", "bB0", "bB0", "bB0", "bB0"}},
    {4, AnyInput, {"so2", "sA2", "bB1", "bB1", "bo1", "bo1", "bA1", "bA1"}},
    {5, AnyInput, {"-", "sB2", "so2", "sA2", "so2", "sA2", "bB1", "bB1"}},
    {6, AnyInput, {"-", "-", "-", "sB2", "-", "sB2", "so2", "sA2"}},
    {7, AnyInput, {"-", "-", "-", "-", "-", "-", "-", "sB2"}},
};
constexpr Row Stage3Pattern1[] = {
    {2, AnyInput, {"bo0", "bo0", "bA0", "bA0"}},
    {3, AnyInput, {"so2", "sA2", "bB0", "bB0"}},
    {4, AnyInput, {"so2", "sB2", "so2", "sA2"}},
    {5, AnyInput, {"-", "sB2", "so2", "sB2"}},
    {6, AnyInput, {"-", "-", "-", "sB2"}},
};
constexpr Row Stage3Pattern2[] = {
    {2, AnyInput, {"bo0", "bo0", "bA0", "bA0"}},
    {3, AnyInput, {"so1", "sA1", "bB0", "bB0"}},
    {4, AnyInput, {"so1", "sB1", "so1", "sA1"}},
    {5, AnyInput, {"-", "so1", "so1", "sB1"}},
    {6, AnyInput, {"-", "-", "-", "so1"}},
};
// Stage 3 behind the 3-wide block 0. Modes 3 and 4 past the source list
// would name a bridge from position 1, inside the merged block, on inputs A
// and B: they draw nothing there, as on the single input.
constexpr Row Stage3Pattern3[] = {
    {2, AnyInput, {"so0", "sA0"}},
    {3, AnyInput, {"-", "sB0"}},
    {4, AnyInput, {"so0", "-"}},
    {5, AnyInput, {"-", "so0"}},
};

constexpr int NoPattern = -1;
constexpr int NoFlag = -1;
constexpr Table Tables[] = {
    {2, {0, 4, NoPattern, NoPattern}, {0, 1, NoFlag}, Stage2After1And1},
    {2, {0, 4, NoPattern, NoPattern}, {0, 1, 2}, Stage2After1And1ByThird},
    {2, {1, 5, NoPattern, NoPattern}, {0, 2, NoFlag}, Stage2After2},
    {3, {0, NoPattern, NoPattern, NoPattern}, {0, 1, 2}, Stage3Pattern0},
    {3, {1, NoPattern, NoPattern, NoPattern}, {0, 2, NoFlag}, Stage3Pattern1},
    {3, {2, NoPattern, NoPattern, NoPattern}, {0, 1, NoFlag}, Stage3Pattern2},
    {3, {3, NoPattern, NoPattern, NoPattern}, {0, NoFlag, NoFlag}, Stage3Pattern3},
};

bool serves(const Table& table, int stage, int pattern)
{
    if (table.stage != stage)
        return false;
    for (int p : table.patterns)
        if (p == pattern)
            return true;
    return false;
}

std::size_t column(const Table& table, const OutputsFlags& outputs)
{
    std::size_t index = 0;
    for (int position : table.flagPositions)
        if (position != NoFlag)
            index = index * 2 + (outputs[std::size_t(position)] != 0 ? 1 : 0);
    return index;
}

// Stage 1 has block 0 alone before it: mode 2 is its single output or output
// A, mode 3 its output B even when it has only one.
Wire stage1Wire(int mode, const OutputsFlags& outputs)
{
    if (mode == 2)
        return {Wire::Kind::Straight, outputs[0] == 0 ? Output::Single : Output::A, 0, 1};
    if (mode == 3)
        return {Wire::Kind::Straight, Output::B, 0, 1};
    return {};
}

struct Numbered {
    int code = 0;
    bool named = false;
    // The second number of a one-output last block.
    bool loneB = false;
};

// The output stage's numbering: the plain rule, whose wires from the last
// block are straight since its output pins face the output stage. The last
// block's second number is handed out even when it has one output.
Numbered number(int pattern, int mode, const OutputsFlags& outputs)
{
    const Wire wire = plainStageWire(4, pattern, mode, outputs);
    if (wire.kind != Wire::Kind::None)
        return {(wire.kind == Wire::Kind::Straight ? 9 : 0) + 3 * wire.source + int(wire.output), true};
    if (pattern < 0 || pattern > 7)
        return {};
    int next = 2;
    int last = 0;
    for (int k = 0; k < 4; k += AlgDiagram::BlockWidthAt(pattern, k)) {
        last = k;
        next += outputs[std::size_t(k)] == 1 ? 2 : 1;
    }
    const int flag = outputs[std::size_t(last)];
    if (mode == next && flag != 1)
        return {11 + 3 * last, false, flag == 0};
    return {};
}

} // namespace

Wire plainStageWire(int stage, int pattern, int mode, const OutputsFlags& outputs)
{
    if (pattern < 0 || pattern > 7 || stage < 1 || stage > 4 || mode < 2)
        return {};
    int next = 2;
    for (int k = 0; k < stage;) {
        const int width = AlgDiagram::BlockWidthAt(pattern, k);
        if (k + width > stage)
            break;
        const Wire::Kind kind = k + width == stage ? Wire::Kind::Straight : Wire::Kind::Bridge;
        const int flag = outputs[std::size_t(k)];
        if (flag == 1) {
            if (mode == next)
                return {kind, Output::A, k, stage};
            if (mode == next + 1)
                return {kind, Output::B, k, stage};
            next += 2;
        } else {
            if (mode == next)
                return flag == 0 ? Wire{kind, Output::Single, k, stage} : Wire{};
            next += 1;
        }
        k += width;
    }
    return {};
}

Wire smallStageWire(int stage, int pattern, int mode, Input input, const OutputsFlags& outputs)
{
    if (stage == 1)
        return stage1Wire(mode, outputs);
    for (const Table& table : Tables) {
        if (!serves(table, stage, pattern))
            continue;
        for (const Row& row : table.rows)
            if (row.mode == mode && (row.inputs & inputBit(input)) != 0)
                return cellWire(row.cells[column(table, outputs)], stage);
    }
    return {};
}

int outputWireCode(int pattern, int mode, const OutputsFlags& outputs)
{
    return number(pattern, mode, outputs).code;
}

bool namesOutput(int pattern, int mode, const OutputsFlags& outputs, LoneOutputB loneB)
{
    const Numbered n = number(pattern, mode, outputs);
    return n.named || (n.loneB && loneB == LoneOutputB::Drawn);
}

Wire outputWire(int code)
{
    if (code < 0 || code > 20)
        return {};
    const auto output = static_cast<Output>(code % 3);
    if (code < 9)
        return {Wire::Kind::Bridge, output, code / 3, 4};
    return {Wire::Kind::Straight, output, (code - 9) / 3, 4};
}

} // namespace AlgWiring
