// The wires of the small diagram, stage by stage. Each method reads the
// input mode of its side (ConnectIN, already renumbered to block order by
// SetMe: 0 the upper algorithm input, 1 the middle one, from 2 up the block
// outputs counted from the left, two numbers for a block with two outputs)
// and draws the source into the stage's pin: the algorithm inputs segment by
// segment, a block's output through one wire primitive, chosen by the tables
// of AlgWiring. A mode the tables do not list draws nothing.
//
// The pins they end on and start from (BOXE, PointINTop, PointOutLeft,
// PointOutTop) and the pin stubs are placed before any wiring by the
// engine's SetInputs and SetOutputMode, which both diagrams share.
#include "algorithm/AlgSmControl.h"

using AlgWiring::Input;

// Stage 0, into block 0: the upper algorithm input drops to the pin, the
// middle one runs straight in, or, into a double stage, rises to input A or
// falls to input B at the input stubs' end. Unlike the later stages there is
// no jog: both inputs come from the diagram's left edge.
void AlgSmControl::ConnectIN0()
{
    if (!BOXE[0])
        return;
    if (NoIns[0] == 0) {
        const int pin = PointINTop[0][0];
        if (ConnectIN[0][0] == 0) {
            H(0, LineTop[0], PointINLeft[0]);
            V(PointINLeft[0], LineTop[0], pin - LineTop[0]);
        } else if (ConnectIN[0][0] == 1) {
            H(0, pin, PointINLeft[0]);
        }
        return;
    }
    if (NoIns[0] != 1)
        return;
    for (std::size_t side = 0; side < 2; ++side) {
        const int pin = PointINTop[0][side];
        if (ConnectIN[0][side] == 0) {
            H(0, LineTop[0], LineLeft[2]);
            V(LineLeft[2], LineTop[0], pin - LineTop[0]);
        } else if (ConnectIN[0][side] == 1) {
            H(LineLeft[1], pin, LineLeft[2] - LineLeft[1]);
            if (side == 0)
                V(LineLeft[1], pin, LineTop[3] - pin + LineWidth);
            else
                V(LineLeft[1], LineTop[3], pin - LineTop[3]);
        }
    }
}

// Stage 1 (patterns 0, 2, 4, 6): an algorithm input or a straight wire from
// block 0 into the single input (S), input A (DA) or input B (DB).
void AlgSmControl::ConnectIN1S() { wireInput(1, Input::Single); }
void AlgSmControl::ConnectIN1DA() { wireInput(1, Input::A); }
void AlgSmControl::ConnectIN1DB() { wireInput(1, Input::B); }

// Stage 2 (patterns 0, 1, 4, 5): an algorithm input, a straight wire from
// the block ending at position 1, or a bridge from block 0 (and, in a few
// cells of the table, from block 1).
void AlgSmControl::ConnectIN2S() { wireInput(2, Input::Single); }
void AlgSmControl::ConnectIN2DA() { wireInput(2, Input::A); }
void AlgSmControl::ConnectIN2DB() { wireInput(2, Input::B); }

// Stage 3 (patterns 0 to 3): an algorithm input, a straight wire from the
// block ending at position 2, or a bridge from an earlier block.
void AlgSmControl::ConnectIN3S() { wireInput(3, Input::Single); }
void AlgSmControl::ConnectIN3DA() { wireInput(3, Input::A); }
void AlgSmControl::ConnectIN3DB() { wireInput(3, Input::B); }

// Stage 4, the algorithm's outputs, in every pattern: the single output (S)
// or outputs A (DA) and B (DB), each an algorithm input, a straight wire from
// the last block or a bridge, chosen through the pattern's wire code.
void AlgSmControl::ConnectIN4S() { wireInput(4, Input::Single); }
void AlgSmControl::ConnectIN4DA() { wireInput(4, Input::A); }
void AlgSmControl::ConnectIN4DB() { wireInput(4, Input::B); }

// The wire code of a stage-4 input mode, one function per block pattern:
// which block output (and so which primitive) the mode names.
int AlgSmControl::ConnectIN4Z0(int mode) const { return AlgWiring::outputWireCode(0, mode, NoOuts); }
int AlgSmControl::ConnectIN4Z1(int mode) const { return AlgWiring::outputWireCode(1, mode, NoOuts); }
int AlgSmControl::ConnectIN4Z2(int mode) const { return AlgWiring::outputWireCode(2, mode, NoOuts); }
int AlgSmControl::ConnectIN4Z3(int mode) const { return AlgWiring::outputWireCode(3, mode, NoOuts); }
int AlgSmControl::ConnectIN4Z4(int mode) const { return AlgWiring::outputWireCode(4, mode, NoOuts); }
int AlgSmControl::ConnectIN4Z5(int mode) const { return AlgWiring::outputWireCode(5, mode, NoOuts); }
int AlgSmControl::ConnectIN4Z6(int mode) const { return AlgWiring::outputWireCode(6, mode, NoOuts); }
int AlgSmControl::ConnectIN4Z7(int mode) const { return AlgWiring::outputWireCode(7, mode, NoOuts); }

int AlgSmControl::outputWireCode(int mode) const
{
    using Numbering = int (AlgSmControl::*)(int) const;
    static constexpr Numbering ByPattern[] = {
        &AlgSmControl::ConnectIN4Z0, &AlgSmControl::ConnectIN4Z1, &AlgSmControl::ConnectIN4Z2,
        &AlgSmControl::ConnectIN4Z3, &AlgSmControl::ConnectIN4Z4, &AlgSmControl::ConnectIN4Z5,
        &AlgSmControl::ConnectIN4Z6, &AlgSmControl::ConnectIN4Z7,
    };
    if (AlgTypeNo < 0 || AlgTypeNo > 7)
        return 0;
    return (this->*ByPattern[AlgTypeNo])(mode);
}

// One input of stages 1 to 4. Modes 0 and 1 run the algorithm inputs over
// and under the blocks; a pin B is reached through a jog, its vertical
// standing left of the single and A pins' one so the two never merge.
void AlgSmControl::wireInput(int stage, Input input)
{
    const auto at = std::size_t(stage);
    if (stage < 4 && !BOXE[at])
        return;
    // A stage flag other than 0 or 1 sets no pin rows, so a wire would end
    // on the rows an earlier algorithm left there: such a stage gets none.
    if (NoIns[at] != 0 && NoIns[at] != 1)
        return;
    const std::size_t side = input == Input::B ? 1 : 0;
    const int mode = ConnectIN[at][side];
    const int pin = PointINTop[at][side];
    const int jog = input == Input::B ? LineLeft[7] - LineLeft[6] : 0;
    const int x = PointINLeft[at];
    if (mode == 0) {
        H(LineLeft[2], LineTop[0], x - LineLeft[2] - jog);
        V(x - jog, LineTop[0], pin - LineTop[0]);
        if (input == Input::B)
            H(x - jog, pin, jog);
        H(LineLeft[1], LineTop[0], LineLeft[2] - LineLeft[1]);
        return;
    }
    if (mode == 1) {
        H(LineLeft[1], LineTop[6], x - LineLeft[1] - jog);
        V(x - jog, pin, LineTop[6] - pin + LineWidth);
        V(LineLeft[1], LineTop[3], LineTop[6] - LineTop[3]);
        if (input == Input::B)
            H(x - jog, pin, jog);
        return;
    }
    if (stage < 4) {
        drawWire(AlgWiring::smallStageWire(stage, AlgTypeNo, mode, input, NoOuts), input);
        return;
    }
    // A mode that names none of the blocks' outputs, or an unknown pattern,
    // numbers to code 0 like the regular first bridge: it draws nothing
    // rather than a wire from a block that does not feed the output.
    if (AlgWiring::namesOutput(AlgTypeNo, mode, NoOuts))
        drawWire(AlgWiring::outputWire(outputWireCode(mode)), input);
}

void AlgSmControl::drawWire(const AlgWiring::Wire& wire, Input input)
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
