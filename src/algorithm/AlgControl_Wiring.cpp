// The wires of the full-size diagram, stage by stage. Each method reads the
// connection number of its input (ConnectIN: 0 the upper feed, 1 the middle
// feed, from 2 up the outputs of the boxes wholly before the stage, in the
// order of their lead positions, two numbers for a box with two outputs) and
// draws that source into the input: a feed from the left edge, a straight
// wire from the box right before the stage, or a bridge from an earlier box,
// through the wire primitives of AlgDiagram. They draw into GG only and
// change no property. A number that names no output draws nothing, and so
// does an input the stage's mode does not have: its pin rows were never
// set, and a wire to them would point anywhere.
//
// The pins they end on and start from (BOXE, PointINTop, PointOutLeft,
// PointOutTop) and the pin stubs are placed before any wiring by the
// engine's SetInputs and SetOutputMode, which both diagrams share.
#include "algorithm/AlgControl.h"

#include "algorithm/AlgConnections.h"

namespace {

using AlgConnections::Output;
using AlgConnections::Source;

using StraightWire = void (AlgDiagram::*)(int);
using BridgeWire = void (AlgDiagram::*)(int, int);

// By the source's output (single, A, B), then by the input entered (single,
// A, B).
constexpr StraightWire Straight[3][3]{
    {&AlgDiagram::Con_OUT_IN_Str, &AlgDiagram::Con_OUT_INA_Str, &AlgDiagram::Con_OUT_INB_Str},
    {&AlgDiagram::Con_OUTA_IN_Str, &AlgDiagram::Con_OUTA_INA_Str, &AlgDiagram::Con_OUTA_INB_Str},
    {&AlgDiagram::Con_OUTB_IN_Str, &AlgDiagram::Con_OUTB_INA_Str, &AlgDiagram::Con_OUTB_INB_Str},
};
constexpr BridgeWire Bridge[3][3]{
    {&AlgDiagram::Con_OUT_IN_Bridge, &AlgDiagram::Con_OUT_INA_Bridge, &AlgDiagram::Con_OUT_INB_Bridge},
    {&AlgDiagram::Con_OUTA_IN_Bridge, &AlgDiagram::Con_OUTA_INA_Bridge, &AlgDiagram::Con_OUTA_INB_Bridge},
    {&AlgDiagram::Con_OUTB_IN_Bridge, &AlgDiagram::Con_OUTB_INA_Bridge, &AlgDiagram::Con_OUTB_INB_Bridge},
};

std::size_t row(Output output) { return output == Output::Single ? 0 : output == Output::A ? 1 : 2; }

// Exactly one primitive: straight from the box right before the stage, a
// bridge from an earlier one.
void drawWire(AlgDiagram& diagram, const Source& source, std::size_t input, int stage)
{
    if (source.straight)
        (diagram.*Straight[row(source.output)][input])(source.box);
    else
        (diagram.*Bridge[row(source.output)][input])(source.box, stage);
}

} // namespace

// Stage 0, the input of box 0, knows only the two feeds: into its single
// input, or into input A and then input B when NoIns(0) is 1.
void AlgControl::ConnectIN0()
{
    if (!BOXE[0])
        return;
    if (NoIns[0] == 0) {
        feedStage0(Input::Single, ConnectIN[0][0]);
    } else if (NoIns[0] == 1) {
        feedStage0(Input::A, ConnectIN[0][0]);
        feedStage0(Input::B, ConnectIN[0][1]);
    }
}

// Stage 1 (patterns 0, 2, 4, 6): a feed or a straight wire from box 0 into
// the single input (S), input A (DA) or input B (DB).
void AlgControl::ConnectIN1S() { connectInput(1, Input::Single); }
void AlgControl::ConnectIN1DA() { connectInput(1, Input::A); }
void AlgControl::ConnectIN1DB() { connectInput(1, Input::B); }

// Stage 2 (patterns 0, 1, 4, 5): a feed, a straight wire from the box ending
// at position 1, or a bridge from box 0 when box 1 stands between.
void AlgControl::ConnectIN2S() { connectInput(2, Input::Single); }
void AlgControl::ConnectIN2DA() { connectInput(2, Input::A); }
void AlgControl::ConnectIN2DB() { connectInput(2, Input::B); }

// Stage 3 (patterns 0 to 3): a feed, a straight wire from the box ending at
// position 2, or a bridge from an earlier box.
void AlgControl::ConnectIN3S() { connectInput(3, Input::Single); }
void AlgControl::ConnectIN3DA() { connectInput(3, Input::A); }
void AlgControl::ConnectIN3DB() { connectInput(3, Input::B); }

// Stage 4, the algorithm's output, in every pattern: the single output (S),
// or output A (DA) and output B (DB), each a feed, a straight wire from the
// last box or a bridge, chosen through the pattern's wire code.
void AlgControl::ConnectIN4S() { connectInput(4, Input::Single); }
void AlgControl::ConnectIN4DA() { connectInput(4, Input::A); }
void AlgControl::ConnectIN4DB() { connectInput(4, Input::B); }

// The wire code of a stage-4 connection number, one function per block
// pattern: which box output (and so which primitive) the number names.
int AlgControl::ConnectIN4Z0(int mode) const { return AlgConnections::ConnectIN4Z(0, NoOuts, mode); }
int AlgControl::ConnectIN4Z1(int mode) const { return AlgConnections::ConnectIN4Z(1, NoOuts, mode); }
int AlgControl::ConnectIN4Z2(int mode) const { return AlgConnections::ConnectIN4Z(2, NoOuts, mode); }
int AlgControl::ConnectIN4Z3(int mode) const { return AlgConnections::ConnectIN4Z(3, NoOuts, mode); }
int AlgControl::ConnectIN4Z4(int mode) const { return AlgConnections::ConnectIN4Z(4, NoOuts, mode); }
int AlgControl::ConnectIN4Z5(int mode) const { return AlgConnections::ConnectIN4Z(5, NoOuts, mode); }
int AlgControl::ConnectIN4Z6(int mode) const { return AlgConnections::ConnectIN4Z(6, NoOuts, mode); }
int AlgControl::ConnectIN4Z7(int mode) const { return AlgConnections::ConnectIN4Z(7, NoOuts, mode); }

void AlgControl::connectInput(int stage, Input input)
{
    const auto at = std::size_t(stage);
    if (NoIns[at] != (input == Input::Single ? 0 : 1))
        return;
    if (stage < 4 && !BOXE[at])
        return;
    const int number = ConnectIN[at][input == Input::B ? 1 : 0];
    if (number == AlgConnections::UpperFeed || number == AlgConnections::MiddleFeed) {
        feedInput(stage, input, number);
        return;
    }
    std::optional<Source> source = AlgConnections::SourceOf(AlgTypeNo, NoOuts, stage, number);
    if (!source)
        return;
    if (stage == 4) {
        using WireCode = int (AlgControl::*)(int) const;
        static constexpr WireCode Codes[8]{&AlgControl::ConnectIN4Z0, &AlgControl::ConnectIN4Z1,
                                           &AlgControl::ConnectIN4Z2, &AlgControl::ConnectIN4Z3,
                                           &AlgControl::ConnectIN4Z4, &AlgControl::ConnectIN4Z5,
                                           &AlgControl::ConnectIN4Z6, &AlgControl::ConnectIN4Z7};
        source = AlgConnections::WireOfId((this->*Codes[std::size_t(AlgTypeNo)])(number));
    }
    drawWire(*this, *source, std::size_t(input), stage);
}

// The feeds into a later stage leave the left edge along the upper feed's
// row or, for the middle feed, down to the lane under the boxes, and climb
// to the input at its own column; a feed into input B turns 10 pixels
// earlier, in the gap's bend column, and runs the last stretch along row B,
// clear of the feed into input A.
void AlgControl::feedInput(int stage, Input input, int number)
{
    const auto at = std::size_t(stage);
    const int y = PointINTop[at][input == Input::B ? 1 : 0];
    const int last = LineLeft[7] - LineLeft[6];
    const int turn = PointINLeft[at] - (input == Input::B ? last : 0);
    if (number == AlgConnections::UpperFeed) {
        H(LineLeft[2], LineTop[0], turn - LineLeft[2]);
        V(turn, LineTop[0], y - LineTop[0]);
        if (input == Input::B)
            H(turn, y, last);
        H(LineLeft[1], LineTop[0], LineLeft[2] - LineLeft[1]);
    } else {
        H(LineLeft[1], LineTop[6], turn - LineLeft[1]);
        V(turn, y, LineTop[6] + LineWidth - y);
        V(LineLeft[1], LineTop[3], LineTop[6] - LineTop[3]);
        if (input == Input::B)
            H(turn, y, last);
    }
}

// Stage 0's feeds turn at the left edge: the upper feed down the input
// point's column, the middle feed of a dual input in the feed stubs' column.
void AlgControl::feedStage0(Input input, int number)
{
    const int x = PointINLeft[0];
    const int y = PointINTop[0][input == Input::B ? 1 : 0];
    if (number == AlgConnections::UpperFeed) {
        H(0, LineTop[0], x);
        V(x, LineTop[0], y - LineTop[0]);
    } else if (number == AlgConnections::MiddleFeed) {
        if (input == Input::Single) {
            H(0, y, x);
        } else {
            H(LineLeft[1], y, x - LineLeft[1]);
            if (input == Input::A)
                V(LineLeft[1], y, LineTop[3] + LineWidth - y);
            else
                V(LineLeft[1], LineTop[3], y - LineTop[3]);
        }
    }
}
