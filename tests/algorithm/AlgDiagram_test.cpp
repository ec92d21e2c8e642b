// The algorithm diagram engine: the wire primitives laid out on the small
// and the full-size geometry, and the drawing order of a redraw.
#include "algorithm/AlgControl.h"
#include "algorithm/AlgSmControl.h"

#include "AlgDiagramTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace alg_diagram_test {

using Draw = std::function<void(AlgDiagram&)>;

// One row of a wire table. The pipes are expected in drawing order, so a primitive that draws the
// same rectangles in another order fails too.
struct WireCase {
    std::string name;
    // Takes the common base class, so the same primitive can be run on the small and on the
    // full-size geometry.
    Draw draw;
    std::vector<QRect> pipes;
};

// The pipes one primitive draws, on a diagram whose pins a redraw has placed
// (pattern 0 unless given), with that redraw's own drawing set aside.
std::vector<QRect> pipesOf(AlgDiagram& diagram, const Draw& draw, int pattern = 0)
{
    // The pattern has to be set before SetAlg, which works out the output points and pin rows that
    // the wire primitives read.
    diagram.AlgTypeNo = pattern;
    diagram.SetAlg();
    // Only the recording is emptied; the pin tables stay as the redraw left them, so what Pipes()
    // returns afterwards comes from the primitive alone.
    diagram.GG.clear();
    draw(diagram);
    return diagram.GG.Pipes();
}

// Full-size pipes: horizontal ones 3 high, vertical ones 3 wide.
QRect H(int x, int y, int w) { return QRect(x, y, w, 3); }
// Going down to a row, a pipe that must cover that row's full thickness is 3 longer than the
// distance: V(115, 40, 10) runs from row 40 through 49, the last line of the pipe on row 47.
QRect V(int x, int y, int h) { return QRect(x, y, 3, h); }

// On the small picture the pin rows are 10, 12 and 14. Horizontal pipes are 1 pixel high, while
// vertical ones are still 3 wide.
TEST(AlgDiagramWires, SmallStraightWiresAndBridges)
{
    // In the bridge from 2 to the output, block 2's output point is 82 and stage 4 begins at 110,
    // so the track on row 1 is 28 long. The leg at 110 covers rows 1 to 11 and stops above pin row
    // 12; the leg at 82 covers rows 1 to 12 and so includes it.
    const WireCase cases[] = {
        {"out to in, straight", [](AlgDiagram& d) { d.Con_OUT_IN_Str(0); }, {QRect(32, 12, 4, 1)}},
        {"out A to in B, straight", [](AlgDiagram& d) { d.Con_OUTA_INB_Str(0); },
         {QRect(32, 10, 1, 1), QRect(33, 10, 3, 5), QRect(33, 14, 3, 1)}},
        {"out B to in A, straight", [](AlgDiagram& d) { d.Con_OUTB_INA_Str(0); },
         {QRect(32, 12, 3, 3), QRect(32, 12, 4, 1), QRect(36, 10, 3, 3)}},
        {"out to in, bridge from 2 to the output", [](AlgDiagram& d) { d.Con_OUT_IN_Bridge(2, 4); },
         {QRect(82, 1, 28, 1), QRect(110, 1, 3, 11), QRect(82, 1, 3, 12)}},
        {"out A to in B, bridge", [](AlgDiagram& d) { d.Con_OUTA_INB_Bridge(2, 4); },
         {QRect(82, 1, 3, 10), QRect(82, 1, 27, 1), QRect(108, 1, 3, 14), QRect(108, 14, 3, 1)}},
        {"out B to in A, bridge", [](AlgDiagram& d) { d.Con_OUTB_INA_Bridge(0, 2); },
         {QRect(32, 14, 3, 5), QRect(32, 19, 28, 1), QRect(60, 10, 3, 10)}},
        {"a bridge to the next stage has a 3-pixel track", [](AlgDiagram& d) { d.Con_OUT_IN_Bridge(1, 2); },
         {QRect(57, 3, 3, 1), QRect(60, 3, 3, 9), QRect(57, 3, 3, 10)}},
        {"source 2's lower track lies below the picture", [](AlgDiagram& d) { d.Con_OUTB_INB_Bridge(2, 4); },
         {QRect(82, 14, 3, 9), QRect(82, 23, 28, 1), QRect(110, 14, 3, 10)}},
        {"a source beyond 2 runs along row 0", [](AlgDiagram& d) { d.Con_OUT_IN_Bridge(3, 4); },
         {QRect(107, 0, 3, 1), QRect(110, 0, 3, 12), QRect(107, 0, 3, 13)}},
    };
    for (const WireCase& c : cases) {
        AlgSmControl diagram;
        EXPECT_EQ(pipesOf(diagram, c.draw), c.pipes) << c.name;
    }
}

// The gap between box 0's output point at 105 and stage 1 at 125 is 20 pixels. Wires that go from
// the upper or middle row to input B bend halfway, at 115; the other changes of row are made at
// one end of the gap.
TEST(AlgDiagramWires, FullSizeStraightWires)
{
    const WireCase cases[] = {
        {"out, in", [](AlgDiagram& d) { d.Con_OUT_IN_Str(0); }, {H(105, 40, 20)}},
        {"out, in A", [](AlgDiagram& d) { d.Con_OUT_INA_Str(0); }, {H(105, 40, 20), V(125, 33, 10)}},
        {"out, in B", [](AlgDiagram& d) { d.Con_OUT_INB_Str(0); }, {H(105, 40, 10), V(115, 40, 10), H(115, 47, 10)}},
        {"out A, in", [](AlgDiagram& d) { d.Con_OUTA_IN_Str(0); }, {H(105, 33, 20), V(125, 33, 7)}},
        {"out A, in A", [](AlgDiagram& d) { d.Con_OUTA_INA_Str(0); }, {H(105, 33, 20)}},
        {"out A, in B", [](AlgDiagram& d) { d.Con_OUTA_INB_Str(0); },
         {H(105, 33, 10), V(115, 33, 17), H(115, 47, 10)}},
        {"out B, in", [](AlgDiagram& d) { d.Con_OUTB_IN_Str(0); }, {V(105, 40, 10), H(105, 40, 20)}},
        {"out B, in A", [](AlgDiagram& d) { d.Con_OUTB_INA_Str(0); },
         {V(105, 40, 10), H(105, 40, 20), V(125, 33, 10)}},
        {"out B, in B", [](AlgDiagram& d) { d.Con_OUTB_INB_Str(0); }, {H(105, 47, 20)}},
        {"from box 2", [](AlgDiagram& d) { d.Con_OUT_IN_Str(2); }, {H(305, 40, 20)}},
    };
    for (const WireCase& c : cases) {
        AlgControl diagram;
        EXPECT_EQ(pipesOf(diagram, c.draw), c.pipes) << c.name;
    }
    // Pattern 1 joins positions 0 and 1, so source 0 leaves at 205 and its straight wire ends at
    // 225, where stage 2 begins.
    AlgControl wide;
    EXPECT_EQ(pipesOf(wide, [](AlgDiagram& d) { d.Con_OUT_IN_Str(0); }, 1), std::vector<QRect>{H(205, 40, 20)})
        << "a wide box's wire starts at its own output point";
}

// Each source has its own tracks, which keeps bridges from different boxes on separate rows: the
// cases show 15 and 65 for box 0, 70 below for box 1 and 5 above for box 2.
TEST(AlgDiagramWires, FullSizeBridges)
{
    // For "out, in" from 0 to 2 the track is 225 - 105 = 120 long on row 15. The source leg is 28
    // high and covers rows 15 to 42, the whole pin pipe on row 40; the target leg is 25 high and
    // ends at row 39. From output A to input B the descent is made 10 pixels before the stage, at
    // 215, and a short pipe on row 47 finishes the wire.
    const WireCase cases[] = {
        {"out, in", [](AlgDiagram& d) { d.Con_OUT_IN_Bridge(0, 2); },
         {H(105, 15, 120), V(225, 15, 25), V(105, 15, 28)}},
        {"out, in A", [](AlgDiagram& d) { d.Con_OUT_INA_Bridge(0, 2); },
         {H(105, 15, 120), V(225, 15, 18), V(105, 15, 28)}},
        {"out, in B", [](AlgDiagram& d) { d.Con_OUT_INB_Bridge(0, 2); },
         {H(105, 65, 120), V(105, 40, 28), V(225, 47, 21)}},
        {"out A, in", [](AlgDiagram& d) { d.Con_OUTA_IN_Bridge(0, 2); },
         {H(105, 15, 120), V(225, 15, 25), V(105, 15, 21)}},
        {"out A, in A", [](AlgDiagram& d) { d.Con_OUTA_INA_Bridge(0, 2); },
         {V(105, 15, 21), H(105, 15, 120), V(225, 15, 18)}},
        {"out A, in B", [](AlgDiagram& d) { d.Con_OUTA_INB_Bridge(0, 2); },
         {V(105, 15, 21), H(105, 15, 110), V(215, 15, 35), H(215, 47, 10)}},
        {"out B, in", [](AlgDiagram& d) { d.Con_OUTB_IN_Bridge(0, 2); },
         {H(105, 65, 120), V(225, 40, 28), V(105, 47, 18)}},
        {"out B, in A", [](AlgDiagram& d) { d.Con_OUTB_INA_Bridge(0, 2); },
         {V(105, 47, 18), H(105, 65, 120), V(225, 33, 35)}},
        {"out B, in B", [](AlgDiagram& d) { d.Con_OUTB_INB_Bridge(0, 2); },
         {V(105, 47, 18), H(105, 65, 120), V(225, 47, 21)}},
        {"box 2 runs along row 5", [](AlgDiagram& d) { d.Con_OUT_IN_Bridge(2, 4); },
         {H(305, 5, 120), V(425, 5, 35), V(305, 5, 38)}},
        {"box 1 runs along row 70", [](AlgDiagram& d) { d.Con_OUT_INB_Bridge(1, 3); },
         {H(205, 70, 120), V(205, 40, 33), V(325, 47, 26)}},
        {"to the output, bending at 415", [](AlgDiagram& d) { d.Con_OUTA_INB_Bridge(0, 4); },
         {V(105, 15, 21), H(105, 15, 310), V(415, 15, 35), H(415, 47, 10)}},
    };
    for (const WireCase& c : cases) {
        AlgControl diagram;
        EXPECT_EQ(pipesOf(diagram, c.draw), c.pipes) << c.name;
    }
}

// The callers pass only the sources and stages the diagram has; anything
// else draws nothing rather than read past the pin tables.
TEST(AlgDiagramWires, SourcesAndStagesOutsideThePinTablesDrawNothing)
{
    // Sources run from 0 to 3 and stages from 0 to 4, so 4 is a valid stage but no valid source.
    // The cases try both sides of each range, for straight wires and for bridges.
    const Draw draws[] = {
        [](AlgDiagram& d) { d.Con_OUT_IN_Str(-1); },        [](AlgDiagram& d) { d.Con_OUTB_INA_Str(4); },
        [](AlgDiagram& d) { d.Con_OUT_IN_Bridge(4, 4); },   [](AlgDiagram& d) { d.Con_OUTA_INB_Bridge(0, 5); },
        [](AlgDiagram& d) { d.Con_OUTB_INB_Bridge(0, -1); },
    };
    // Both geometries are tried with a new diagram each time. The redraw inside pipesOf still runs
    // normally, so an empty result shows that the primitive itself added nothing.
    for (const Draw& draw : draws) {
        AlgControl full;
        EXPECT_TRUE(pipesOf(full, draw).empty());
        AlgSmControl small;
        EXPECT_TRUE(pipesOf(small, draw).empty());
    }
}

} // namespace alg_diagram_test
