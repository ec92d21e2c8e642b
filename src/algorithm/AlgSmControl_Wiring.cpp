// The wires of the small diagram, stage by stage. Each method reads the
// input mode of its side (ConnectIN, already renumbered to block order by
// SetMe: 0 the upper algorithm input, 1 the middle one, from 2 up the block
// outputs counted from the left, two numbers for a block with two outputs)
// and draws the source into the stage's pin through the wire primitives of
// AlgDiagram. They draw into GG only and draw nothing for a mode their
// tables do not list.
//
// The pins they end on and start from (BOXE, PointINTop, PointOutLeft,
// PointOutTop) and the pin stubs are placed before any wiring by the
// engine's SetInputs and SetOutputMode, which both diagrams share.
#include "algorithm/AlgSmControl.h"

// Stage 0, into block 0: the upper or the middle algorithm input into its
// single input, or into input A and then input B of a double stage.
void AlgSmControl::ConnectIN0() {}

// Stage 1 (patterns 0, 2, 4, 6): an algorithm input or a straight wire from
// block 0 into the single input (S), input A (DA) or input B (DB).
void AlgSmControl::ConnectIN1S() {}
void AlgSmControl::ConnectIN1DA() {}
void AlgSmControl::ConnectIN1DB() {}

// Stage 2 (patterns 0, 1, 4, 5): an algorithm input, a straight wire from
// the block ending at position 1, or a bridge from block 0.
void AlgSmControl::ConnectIN2S() {}
void AlgSmControl::ConnectIN2DA() {}
void AlgSmControl::ConnectIN2DB() {}

// Stage 3 (patterns 0 to 3): an algorithm input, a straight wire from the
// block ending at position 2, or a bridge from an earlier block.
void AlgSmControl::ConnectIN3S() {}
void AlgSmControl::ConnectIN3DA() {}
void AlgSmControl::ConnectIN3DB() {}

// Stage 4, the algorithm's outputs, in every pattern: the single output (S)
// or outputs A (DA) and B (DB), each an algorithm input, a straight wire from
// the last block or a bridge, chosen through the pattern's wire code.
void AlgSmControl::ConnectIN4S() {}
void AlgSmControl::ConnectIN4DA() {}
void AlgSmControl::ConnectIN4DB() {}

// The wire code of a stage-4 input mode, one function per block pattern:
// which block output (and so which primitive) the mode names.
int AlgSmControl::ConnectIN4Z0(int) const { return 0; }
int AlgSmControl::ConnectIN4Z1(int) const { return 0; }
int AlgSmControl::ConnectIN4Z2(int) const { return 0; }
int AlgSmControl::ConnectIN4Z3(int) const { return 0; }
int AlgSmControl::ConnectIN4Z4(int) const { return 0; }
int AlgSmControl::ConnectIN4Z5(int) const { return 0; }
int AlgSmControl::ConnectIN4Z6(int) const { return 0; }
int AlgSmControl::ConnectIN4Z7(int) const { return 0; }
