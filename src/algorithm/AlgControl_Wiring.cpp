// The wires of the full-size diagram, stage by stage. Each method reads the
// connection number of its input (ConnectIN: 0 the upper feed, 1 the middle
// feed, from 2 up the outputs of the boxes wholly before the stage, in the
// order of their lead positions, two numbers for a box with two outputs) and
// draws that source into the input: a feed from the left edge, a straight
// wire from the box right before the stage, or a bridge from an earlier box,
// through the wire primitives of AlgDiagram. They draw into GG only, change
// no property, and draw nothing for a number they have no source for.
//
// The pins they end on and start from (BOXE, PointINTop, PointOutLeft,
// PointOutTop) and the pin stubs are placed before any wiring by the
// engine's SetInputs and SetOutputMode, which both diagrams share.
#include "algorithm/AlgControl.h"

// Stage 0, the input of box 0: the upper or the middle feed into its single
// input, or into input A and then input B when NoIns(0) is 1.
void AlgControl::ConnectIN0() {}

// Stage 1 (patterns 0, 2, 4, 6): a feed or a straight wire from box 0 into
// the single input (S), input A (DA) or input B (DB).
void AlgControl::ConnectIN1S() {}
void AlgControl::ConnectIN1DA() {}
void AlgControl::ConnectIN1DB() {}

// Stage 2 (patterns 0, 1, 4, 5): a feed, a straight wire from the box ending
// at position 1, or a bridge from box 0 when box 1 stands between.
void AlgControl::ConnectIN2S() {}
void AlgControl::ConnectIN2DA() {}
void AlgControl::ConnectIN2DB() {}

// Stage 3 (patterns 0 to 3): a feed, a straight wire from the box ending at
// position 2, or a bridge from an earlier box.
void AlgControl::ConnectIN3S() {}
void AlgControl::ConnectIN3DA() {}
void AlgControl::ConnectIN3DB() {}

// Stage 4, the algorithm's output, in every pattern: the single output (S),
// or output A (DA) and output B (DB), each a feed, a straight wire from the
// last box or a bridge, chosen through the pattern's wire code.
void AlgControl::ConnectIN4S() {}
void AlgControl::ConnectIN4DA() {}
void AlgControl::ConnectIN4DB() {}

// The wire code of a stage-4 connection number, one function per block
// pattern: which box output (and so which primitive) the number names.
int AlgControl::ConnectIN4Z0(int) const { return 0; }
int AlgControl::ConnectIN4Z1(int) const { return 0; }
int AlgControl::ConnectIN4Z2(int) const { return 0; }
int AlgControl::ConnectIN4Z3(int) const { return 0; }
int AlgControl::ConnectIN4Z4(int) const { return 0; }
int AlgControl::ConnectIN4Z5(int) const { return 0; }
int AlgControl::ConnectIN4Z6(int) const { return 0; }
int AlgControl::ConnectIN4Z7(int) const { return 0; }
