#include "algorithm/AlgDiagram.h"

#include <algorithm>

namespace {

// The widths of the blocks by their first position, per block pattern (0
// where no block begins).
constexpr std::array<std::array<int, 4>, 8> BlockWidths{{
    {1, 1, 1, 1},
    {2, 0, 1, 1},
    {1, 2, 0, 1},
    {3, 0, 0, 1},
    {1, 1, 2, 0},
    {2, 0, 2, 0},
    {1, 3, 0, 0},
    {4, 0, 0, 0},
}};

bool knownPattern(int pattern) { return pattern >= 0 && pattern <= 7; }

} // namespace

AlgDiagram::AlgDiagram(const AlgGeometry& geometry, AlgWiring::LoneOutputB loneOutputB)
    : geometry_(&geometry), loneOutputB_(loneOutputB)
{
    Initialize();
}

void AlgDiagram::Initialize()
{
    width = geometry_->width;
    height = geometry_->height;
    clearToBackground();
    LineTop = geometry_->LineTop;
    LineLeft = geometry_->LineLeft;
    Spacer = LineLeft[8] - LineLeft[3];
    PointINLeft[0] = LineLeft[2];
    for (std::size_t k = 1; k < PointINLeft.size(); ++k)
        PointINLeft[k] = PointINLeft[k - 1] + Spacer;
    LineWidth = geometry_->LineWidth;
}

bool AlgDiagram::BeginsBlock(int pattern, int position) { return BlockWidthAt(pattern, position) > 0; }

int AlgDiagram::BlockWidthAt(int pattern, int position)
{
    if (!knownPattern(pattern) || position < 0 || position > 3)
        return 0;
    return BlockWidths[std::size_t(pattern)][std::size_t(position)];
}

void AlgDiagram::clearToBackground()
{
    GG.clear();
    GG.FillRect(QRect(0, 0, width, height), Background);
}

void AlgDiagram::SetAlg()
{
    clearToBackground();
    H(0, LineTop[0], LineLeft[1]);
    H(0, LineTop[3], LineLeft[1]);
    for (int position = 0; position < 4; ++position)
        SetInputs(position);
    SetOutputMode();
    ConnectIN0();
    const bool known = knownPattern(AlgTypeNo);
    if (known) {
        for (int position = 1; position < 4; ++position)
            if (!BeginsBlock(AlgTypeNo, position))
                NoOuts[std::size_t(position)] = 0;
        for (int stage = 1; stage < 4; ++stage)
            if (BeginsBlock(AlgTypeNo, stage))
                wireStage(stage);
    }
    wireStage(4);
    if (known)
        for (int position = 0; position < 4; ++position)
            if (const int w = BlockWidthAt(AlgTypeNo, position); w > 0)
                MakeBox(position, w - 1);
}

// A stage with one input is wired by its single form, any other by its A
// form and then its B form.
void AlgDiagram::wireStage(int stage)
{
    const bool single = NoIns[std::size_t(stage)] == 0;
    switch (stage) {
    case 1:
        single ? ConnectIN1S() : (ConnectIN1DA(), ConnectIN1DB());
        break;
    case 2:
        single ? ConnectIN2S() : (ConnectIN2DA(), ConnectIN2DB());
        break;
    case 3:
        single ? ConnectIN3S() : (ConnectIN3DA(), ConnectIN3DB());
        break;
    case 4:
        single ? ConnectIN4S() : (ConnectIN4DA(), ConnectIN4DB());
        break;
    default:
        break;
    }
}

using AlgWiring::Input;

// Stage 0, into block 0: the upper algorithm input drops to the pin, the
// middle one runs straight in, or, into a double stage, rises to input A or
// falls to input B in the column of the input stubs. Unlike the later
// stages there is no jog: both inputs come from the diagram's left edge.
void AlgDiagram::ConnectIN0()
{
    if (!BOXE[0] || (NoIns[0] != 0 && NoIns[0] != 1))
        return;
    const int x = PointINLeft[0];
    for (std::size_t side = 0; side < (NoIns[0] == 0 ? 1u : 2u); ++side) {
        const int pin = PointINTop[0][side];
        if (ConnectIN[0][side] == 0) {
            H(0, LineTop[0], x);
            V(x, LineTop[0], pin - LineTop[0]);
        } else if (ConnectIN[0][side] == 1 && NoIns[0] == 0) {
            H(0, pin, x);
        } else if (ConnectIN[0][side] == 1) {
            H(LineLeft[1], pin, x - LineLeft[1]);
            if (side == 0)
                V(LineLeft[1], pin, LineTop[3] - pin + LineWidth);
            else
                V(LineLeft[1], LineTop[3], pin - LineTop[3]);
        }
    }
}

// One input of stages 1 to 4. Only the inputs the stage's flag gives it are
// wired: a flag of neither kind sets no pin rows, and a wire to them would
// land on the rows an earlier algorithm left there.
void AlgDiagram::wireInput(int stage, Input input)
{
    const auto at = std::size_t(stage);
    if (NoIns[at] != (input == Input::Single ? 0 : 1))
        return;
    if (stage < 4 && !BOXE[at])
        return;
    const int mode = ConnectIN[at][input == Input::B ? 1 : 0];
    if (mode == 0 || mode == 1)
        feedInput(stage, input, mode);
    else if (stage < 4)
        drawWire(stageWire(stage, input, mode), input);
    else if (AlgWiring::namesOutput(AlgTypeNo, mode, NoOuts, loneOutputB_))
        drawWire(AlgWiring::outputWire(outputWireCode(mode)), input);
}

// The upper input runs along its row over the blocks and drops to the pin;
// the middle one turns down at the left to the route under the blocks and
// climbs to the pin. A pin B is reached through a jog along its row, its
// vertical standing in the gap's bend column, left of the single and A
// pins' one, so the two never merge.
void AlgDiagram::feedInput(int stage, Input input, int mode)
{
    const auto at = std::size_t(stage);
    const int pin = PointINTop[at][input == Input::B ? 1 : 0];
    const int jog = input == Input::B ? LineLeft[7] - LineLeft[6] : 0;
    const int turn = PointINLeft[at] - jog;
    if (mode == 0) {
        H(LineLeft[2], LineTop[0], turn - LineLeft[2]);
        V(turn, LineTop[0], pin - LineTop[0]);
        if (input == Input::B)
            H(turn, pin, jog);
        H(LineLeft[1], LineTop[0], LineLeft[2] - LineLeft[1]);
    } else {
        H(LineLeft[1], LineTop[6], turn - LineLeft[1]);
        V(turn, pin, LineTop[6] - pin + LineWidth);
        V(LineLeft[1], LineTop[3], LineTop[6] - LineTop[3]);
        if (input == Input::B)
            H(turn, pin, jog);
    }
}

void AlgDiagram::drawWire(const AlgWiring::Wire& wire, Input input)
{
    using Straight = void (AlgDiagram::*)(int);
    using Bridge = void (AlgDiagram::*)(int, int);
    // By source output (single, A, B), then destination input (single, A, B).
    static constexpr Straight Straights[3][3] = {
        {&AlgDiagram::Con_OUT_IN_Str, &AlgDiagram::Con_OUT_INA_Str, &AlgDiagram::Con_OUT_INB_Str},
        {&AlgDiagram::Con_OUTA_IN_Str, &AlgDiagram::Con_OUTA_INA_Str, &AlgDiagram::Con_OUTA_INB_Str},
        {&AlgDiagram::Con_OUTB_IN_Str, &AlgDiagram::Con_OUTB_INA_Str, &AlgDiagram::Con_OUTB_INB_Str},
    };
    static constexpr Bridge Bridges[3][3] = {
        {&AlgDiagram::Con_OUT_IN_Bridge, &AlgDiagram::Con_OUT_INA_Bridge, &AlgDiagram::Con_OUT_INB_Bridge},
        {&AlgDiagram::Con_OUTA_IN_Bridge, &AlgDiagram::Con_OUTA_INA_Bridge, &AlgDiagram::Con_OUTA_INB_Bridge},
        {&AlgDiagram::Con_OUTB_IN_Bridge, &AlgDiagram::Con_OUTB_INA_Bridge, &AlgDiagram::Con_OUTB_INB_Bridge},
    };
    const auto from = std::size_t(wire.output);
    const auto to = std::size_t(input);
    switch (wire.kind) {
    case AlgWiring::Wire::Kind::Straight:
        (this->*Straights[from][to])(wire.source);
        break;
    case AlgWiring::Wire::Kind::Bridge:
        (this->*Bridges[from][to])(wire.source, wire.stage);
        break;
    case AlgWiring::Wire::Kind::None:
        break;
    }
}

int AlgDiagram::ConnectIN4Z0(int mode) const { return AlgWiring::outputWireCode(0, mode, NoOuts); }
int AlgDiagram::ConnectIN4Z1(int mode) const { return AlgWiring::outputWireCode(1, mode, NoOuts); }
int AlgDiagram::ConnectIN4Z2(int mode) const { return AlgWiring::outputWireCode(2, mode, NoOuts); }
int AlgDiagram::ConnectIN4Z3(int mode) const { return AlgWiring::outputWireCode(3, mode, NoOuts); }
int AlgDiagram::ConnectIN4Z4(int mode) const { return AlgWiring::outputWireCode(4, mode, NoOuts); }
int AlgDiagram::ConnectIN4Z5(int mode) const { return AlgWiring::outputWireCode(5, mode, NoOuts); }
int AlgDiagram::ConnectIN4Z6(int mode) const { return AlgWiring::outputWireCode(6, mode, NoOuts); }
int AlgDiagram::ConnectIN4Z7(int mode) const { return AlgWiring::outputWireCode(7, mode, NoOuts); }

// The output stage asks the numbering of the current pattern.
int AlgDiagram::outputWireCode(int mode) const
{
    using Numbering = int (AlgDiagram::*)(int) const;
    static constexpr Numbering ByPattern[] = {
        &AlgDiagram::ConnectIN4Z0, &AlgDiagram::ConnectIN4Z1, &AlgDiagram::ConnectIN4Z2, &AlgDiagram::ConnectIN4Z3,
        &AlgDiagram::ConnectIN4Z4, &AlgDiagram::ConnectIN4Z5, &AlgDiagram::ConnectIN4Z6, &AlgDiagram::ConnectIN4Z7,
    };
    if (!knownPattern(AlgTypeNo))
        return 0;
    return (this->*ByPattern[AlgTypeNo])(mode);
}

void AlgDiagram::SetInputs(int position)
{
    const auto at = std::size_t(position);
    // Box 0 is always there, whatever the pattern.
    BOXE[at] = position == 0 || BeginsBlock(AlgTypeNo, position);
    if (!BOXE[at])
        return;
    setInputPins(position);
    // The output pins stand right of the block's last position.
    PointOutLeft[at] = LineLeft[5] + (position + std::max(1, BlockWidthAt(AlgTypeNo, position)) - 1) * Spacer;
    const int stub = PointOutLeft[at] - LineLeft[2];
    switch (NoOuts[at]) {
    case 0:
        H(stub, LineTop[3], LineLeft[2]);
        PointOutTop[at][0] = LineTop[3];
        break;
    case 1:
        H(stub, LineTop[2], LineLeft[2]);
        H(stub, LineTop[4], LineLeft[2]);
        PointOutTop[at][0] = LineTop[2];
        PointOutTop[at][1] = LineTop[4];
        break;
    default:
        break;
    }
}

void AlgDiagram::SetOutputMode() { setInputPins(4); }

void AlgDiagram::setInputPins(int stage)
{
    const auto at = std::size_t(stage);
    const int x = PointINLeft[at];
    switch (NoIns[at]) {
    case 0:
        PointINTop[at][0] = LineTop[3];
        H(x, LineTop[3], LineLeft[2]);
        break;
    case 1:
        PointINTop[at][0] = LineTop[2];
        PointINTop[at][1] = LineTop[4];
        H(x, LineTop[2], LineLeft[2]);
        H(x, LineTop[4], LineLeft[2]);
        break;
    default:
        break;
    }
}

QRect AlgDiagram::boxArea(int position, int extra) const
{
    return {LineLeft[3] + position * Spacer, geometry_->boxTop, LineLeft[4] - LineLeft[3] + extra * Spacer,
            geometry_->boxHeight};
}

void AlgDiagram::H(int x, int y, int w)
{
    if (w > 0)
        GG.DrawPicture(geometry_->pipeH, QRect(x, y, w, AlgPictureSize(geometry_->pipeH).height()));
}

void AlgDiagram::V(int x, int y, int h)
{
    if (h > 0)
        GG.DrawPicture(geometry_->pipeV, QRect(x, y, 3, h));
}

int AlgDiagram::upperTrack(int source) const
{
    switch (source) {
    case 0:
        return LineTop[1];
    case 1:
        return LineTop[7];
    case 2:
        return LineTop[8];
    default:
        return 0;
    }
}

int AlgDiagram::lowerTrack(int source) const
{
    switch (source) {
    case 0:
        return LineTop[5];
    case 1:
        return LineTop[9];
    case 2:
        return LineTop[10];
    default:
        return 0;
    }
}

// The rows and columns a wire from the block beginning at source to stage
// is laid out on. Ox is the source's output column. A straight wire that
// stays on one row is L7 - L5 long and ends on the next stage's input pin;
// one that turns to input B bends L6 - L5 right of Ox and jogs L7 - L6 along
// row B. A bridge runs along the source's own track, so that bridges from
// different blocks never share a row.
struct AlgDiagram::Wire {
    int ox, ix, tu, tl, ra, rm, rb, lw, bend, length, jog;
};

std::optional<AlgDiagram::Wire> AlgDiagram::wire(int source, int stage) const
{
    if (!validSource(source) || !validStage(stage))
        return std::nullopt;
    return Wire{PointOutLeft[std::size_t(source)], PointINLeft[std::size_t(stage)], upperTrack(source),
                lowerTrack(source), LineTop[2], LineTop[3], LineTop[4], LineWidth, LineLeft[6] - LineLeft[5],
                LineLeft[7] - LineLeft[5], LineLeft[7] - LineLeft[6]};
}

void AlgDiagram::Con_OUT_IN_Str(int source)
{
    if (const auto w = wire(source))
        H(w->ox, w->rm, w->length);
}

void AlgDiagram::Con_OUT_INA_Str(int source)
{
    if (const auto w = wire(source)) {
        H(w->ox, w->rm, w->length);
        V(w->ox + w->length, w->ra, w->rm - w->ra + w->lw);
    }
}

void AlgDiagram::Con_OUT_INB_Str(int source)
{
    if (const auto w = wire(source)) {
        H(w->ox, w->rm, w->bend);
        V(w->ox + w->bend, w->rm, w->rb - w->rm + w->lw);
        H(w->ox + w->bend, w->rb, w->jog);
    }
}

void AlgDiagram::Con_OUTA_IN_Str(int source)
{
    if (const auto w = wire(source)) {
        H(w->ox, w->ra, w->length);
        V(w->ox + w->length, w->ra, w->rm - w->ra);
    }
}

void AlgDiagram::Con_OUTA_INA_Str(int source)
{
    if (const auto w = wire(source))
        H(w->ox, w->ra, w->length);
}

void AlgDiagram::Con_OUTA_INB_Str(int source)
{
    if (const auto w = wire(source)) {
        H(w->ox, w->ra, w->bend);
        V(w->ox + w->bend, w->ra, w->rb - w->ra + w->lw);
        H(w->ox + w->bend, w->rb, w->jog);
    }
}

void AlgDiagram::Con_OUTB_IN_Str(int source)
{
    if (const auto w = wire(source)) {
        V(w->ox, w->rm, w->rb - w->rm + w->lw);
        H(w->ox, w->rm, w->length);
    }
}

void AlgDiagram::Con_OUTB_INA_Str(int source)
{
    if (const auto w = wire(source)) {
        V(w->ox, w->rm, w->rb - w->rm + w->lw);
        H(w->ox, w->rm, w->length);
        V(w->ox + w->length, w->ra, w->rm - w->ra + w->lw);
    }
}

void AlgDiagram::Con_OUTB_INB_Str(int source)
{
    if (const auto w = wire(source))
        H(w->ox, w->rb, w->length);
}

void AlgDiagram::Con_OUT_IN_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tu, w->ix - w->ox);
        V(w->ix, w->tu, w->rm - w->tu);
        V(w->ox, w->tu, w->rm - w->tu + w->lw);
    }
}

void AlgDiagram::Con_OUT_INA_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tu, w->ix - w->ox);
        V(w->ix, w->tu, w->ra - w->tu);
        V(w->ox, w->tu, w->rm - w->tu + w->lw);
    }
}

void AlgDiagram::Con_OUT_INB_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tl, w->ix - w->ox);
        V(w->ox, w->rm, w->tl - w->rm + w->lw);
        V(w->ix, w->rb, w->tl - w->rb + w->lw);
    }
}

void AlgDiagram::Con_OUTA_IN_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tu, w->ix - w->ox);
        V(w->ix, w->tu, w->rm - w->tu);
        V(w->ox, w->tu, w->ra - w->tu + w->lw);
    }
}

void AlgDiagram::Con_OUTA_INA_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        V(w->ox, w->tu, w->ra - w->tu + w->lw);
        H(w->ox, w->tu, w->ix - w->ox);
        V(w->ix, w->tu, w->ra - w->tu);
    }
}

// Output A to input B keeps to the upper track and drops to row B at the
// bend column of the gap before the stage.
void AlgDiagram::Con_OUTA_INB_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        const int drop = LineLeft[6] + Spacer * (stage - 1);
        V(w->ox, w->tu, w->ra - w->tu + w->lw);
        H(w->ox, w->tu, w->ix - w->ox - w->bend);
        V(drop, w->tu, w->rb - w->tu + w->lw);
        H(drop, w->rb, w->jog);
    }
}

void AlgDiagram::Con_OUTB_IN_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tl, w->ix - w->ox);
        V(w->ix, w->rm, w->tl - w->rm + w->lw);
        V(w->ox, w->rb, w->tl - w->rb);
    }
}

void AlgDiagram::Con_OUTB_INA_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        V(w->ox, w->rb, w->tl - w->rb);
        H(w->ox, w->tl, w->ix - w->ox);
        V(w->ix, w->ra, w->tl - w->ra + w->lw);
    }
}

void AlgDiagram::Con_OUTB_INB_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        V(w->ox, w->rb, w->tl - w->rb);
        H(w->ox, w->tl, w->ix - w->ox);
        V(w->ix, w->rb, w->tl - w->rb + w->lw);
    }
}
