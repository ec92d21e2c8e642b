// The stage wiring of the full-size diagram: for each stage input, the feed
// or the one wire primitive its connection number names, read back as the
// pipes it records.
#include "algorithm/AlgControl.h"

#include "AlgDiagramTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace alg_control_wiring_test {

// Pipes are 3 pixels thick, so a corner and a length describe one: H(0, 22, 25) covers x 0 to 24
// and y 22 to 24.
QRect H(int x, int y, int w) { return QRect(x, y, w, 3); }
// The length runs downwards: V(25, 22, 18) ends just above y 40, the row of a single input.
QRect V(int x, int y, int h) { return QRect(x, y, 3, h); }

// Opens the stage wiring to the tests.
class Stages : public AlgControl {
public:
    using AlgControl::ConnectIN0;
    using AlgControl::ConnectIN1DA;
    using AlgControl::ConnectIN1DB;
    using AlgControl::ConnectIN1S;
    using AlgControl::ConnectIN2DA;
    using AlgControl::ConnectIN2DB;
    using AlgControl::ConnectIN2S;
    using AlgControl::ConnectIN3DA;
    using AlgControl::ConnectIN3DB;
    using AlgControl::ConnectIN3S;
    using AlgControl::ConnectIN4DA;
    using AlgControl::ConnectIN4DB;
    using AlgControl::ConnectIN4S;
};

using Method = void (Stages::*)();
using Step = std::function<void(Stages&)>;

// The setup a redraw starts from, apart from the connection numbers. The entries of ins are stages
// 0 to 3 and, at index 4, the algorithm's output; those of outs are the four boxes. In both, 0
// means a single connection and 1 a pair, A and B.
struct Redraw {
    int pattern = 0;
    std::array<int, 5> ins{};
    std::array<int, 4> outs{};
};

// The pipes one step records on a diagram redrawn from the setup, so that
// the pins and output points stand where a redraw leaves them.
std::vector<QRect> drawn(const Redraw& setup, int stage, std::array<int, 2> numbers, const Step& step)
{
    // A new diagram for each call, so the run of the method and the run of the primitive share no
    // state.
    Stages diagram;
    diagram.AlgTypeNo = setup.pattern;
    diagram.NoIns = setup.ins;
    diagram.NoOuts = setup.outs;
    // The other stages keep the numbers a new diagram starts with; whatever they draw is dropped
    // by the clear below.
    diagram.ConnectIN[std::size_t(stage)] = numbers;
    diagram.SetAlg();
    // The redraw has already recorded the stubs and wired the stages once. Without the clear those
    // pipes would stand in both results, and a case that expects no pipes could not pass.
    diagram.GG.clear();
    step(diagram);
    return diagram.GG.Pipes();
}

// A stage input wired from a connection number, and the primitive call that
// must draw exactly the same pipes (none for an empty step).
struct WireCase {
    const char* what;
    Redraw setup;
    // The index into ConnectIN. It has to agree with the stage in the method's name, or the method
    // reads numbers the case never set.
    int stage;
    Method method;
    // 0 is the upper feed and 1 the middle one; from 2 on the numbers count the outputs of the
    // boxes before the stage, from left to right. A dual box takes two numbers, A then B, and a
    // position covered by a wide box takes none. With outs {1, 0, 1, 0}, stage 2 has box 0 at 2
    // and 3 and box 1 at 4.
    int number;
    Step primitive;
};

// Both sides of a comparison are drawn from the same setup, so these cases test which wire is
// chosen, not where its pixels lie.
void check(const std::vector<WireCase>& cases)
{
    for (const WireCase& c : cases) {
        // Input B reads the second number; give the first one a number that
        // draws nothing of its own.
        const bool inputB = c.method == &Stages::ConnectIN1DB || c.method == &Stages::ConnectIN2DB ||
                            c.method == &Stages::ConnectIN3DB || c.method == &Stages::ConnectIN4DB;
        const std::array<int, 2> numbers = inputB ? std::array<int, 2>{99, c.number} : std::array<int, 2>{c.number, 99};
        // Calling an empty std::function throws, so a case without a primitive gets its empty list
        // here and never reaches drawn with it.
        const std::vector<QRect> want =
            c.primitive ? drawn(c.setup, c.stage, numbers, c.primitive) : std::vector<QRect>{};
        EXPECT_EQ(drawn(c.setup, c.stage, numbers, [&](Stages& d) { (d.*c.method)(); }), want) << c.what;
        // Two empty lists compare equal: a primitive that drew nothing in this setup would let the
        // case pass without testing the choice.
        if (c.primitive)
            EXPECT_FALSE(want.empty()) << c.what;
    }
}

// With single outputs in pattern 0, box n has the number n + 2: box 3 is 5, and 6 is the first
// number past the outputs.
const Redraw Single0{0, {}, {}};
// With four dual boxes, box n has 2n + 2 for A and 2n + 3 for B: box 2 has 6 and 7, box 3 has 8
// and 9.
const Redraw Dual0{0, {}, {1, 1, 1, 1}};

// A straight wire names only its source box; a bridge also names the stage it reaches over other
// boxes. The pattern decides between them: in pattern 5 box 0 also covers position 1 and so stands
// right before stage 2, while in pattern 4 box 1 lies between them and box 0 has to bridge it.
TEST(AlgControlWiring, TheFirstStagesTakeAStraightWireFromTheBoxBeforeThemOrABridge)
{
    // Several cases draw nothing. With box 0 dual, stage 1 knows only 2 and 3, so 4 is past the
    // end. A stage covered by a wide box ignores even feed 0, and the input A method does nothing
    // on a stage with a single input.
    check({
        {"box 0 one output", Single0, 1, &Stages::ConnectIN1S, 2, [](Stages& d) { d.Con_OUT_IN_Str(0); }},
        {"box 0 output A", {0, {}, {1, 0, 0, 0}}, 1, &Stages::ConnectIN1S, 2, [](Stages& d) { d.Con_OUTA_IN_Str(0); }},
        {"box 0 output B", {0, {}, {1, 0, 0, 0}}, 1, &Stages::ConnectIN1S, 3, [](Stages& d) { d.Con_OUTB_IN_Str(0); }},
        {"past box 0's outputs", {0, {}, {1, 0, 0, 0}}, 1, &Stages::ConnectIN1S, 4, nullptr},
        {"no stage 1 in pattern 1", {1, {}, {}}, 1, &Stages::ConnectIN1S, 0, nullptr},
        {"no stage 2 in pattern 6", {6, {}, {}}, 2, &Stages::ConnectIN2S, 0, nullptr},
        {"input A of a single stage", Single0, 1, &Stages::ConnectIN1DA, 0, nullptr},
        {"pattern 4: A bridges box 1", {4, {}, {1, 0, 0, 0}}, 2, &Stages::ConnectIN2S, 2,
         [](Stages& d) { d.Con_OUTA_IN_Bridge(0, 2); }},
        {"pattern 4: B bridges box 1", {4, {}, {1, 0, 0, 0}}, 2, &Stages::ConnectIN2S, 3,
         [](Stages& d) { d.Con_OUTB_IN_Bridge(0, 2); }},
        {"pattern 5: wide box 0 is right before", {5, {}, {1, 0, 0, 0}}, 2, &Stages::ConnectIN2S, 2,
         [](Stages& d) { d.Con_OUTA_IN_Str(0); }},
        {"pattern 5: its output B", {5, {}, {1, 0, 0, 0}}, 2, &Stages::ConnectIN2S, 3,
         [](Stages& d) { d.Con_OUTB_IN_Str(0); }},
        {"box 1 output A", {0, {}, {0, 1, 1, 0}}, 2, &Stages::ConnectIN2S, 3, [](Stages& d) { d.Con_OUTA_IN_Str(1); }},
        {"box 1 output B, box 2 not counted", {0, {}, {0, 1, 1, 0}}, 2, &Stages::ConnectIN2S, 4,
         [](Stages& d) { d.Con_OUTB_IN_Str(1); }},
        {"box 1 single into one input", {0, {}, {1, 0, 1, 0}}, 2, &Stages::ConnectIN2S, 4,
         [](Stages& d) { d.Con_OUT_IN_Str(1); }},
        {"box 1 single into input A", {0, {0, 0, 1, 0, 0}, {1, 0, 1, 0}}, 2, &Stages::ConnectIN2DA, 4,
         [](Stages& d) { d.Con_OUT_INA_Str(1); }},
        {"box 1 single into input B", {0, {0, 0, 1, 0, 0}, {1, 0, 1, 0}}, 2, &Stages::ConnectIN2DB, 4,
         [](Stages& d) { d.Con_OUT_INB_Str(1); }},
        {"box 1 output B into input A", {0, {0, 0, 1, 0, 0}, {1, 1, 1, 0}}, 2, &Stages::ConnectIN2DA, 5,
         [](Stages& d) { d.Con_OUTB_INA_Str(1); }},
        {"box 0 single over box 1 into input B", {0, {0, 0, 1, 0, 0}, {}}, 2, &Stages::ConnectIN2DB, 2,
         [](Stages& d) { d.Con_OUT_INB_Bridge(0, 2); }},
    });
}

// The number of a box moves with the outputs ahead of it: box 2 is 4 when all are single and 5
// once box 0 is dual, and its output B is 7 when all are dual.
TEST(AlgControlWiring, TheThirdStageBridgesEveryBoxButTheOneRightBeforeIt)
{
    // Patterns 1 to 3 test the wide boxes. In pattern 1 box 0 covers position 1, so box 2 follows
    // it directly with 3 and 4. In pattern 2 box 1 reaches up to stage 3, and in pattern 3 box 0
    // does, so both are wired straight.
    check({
        {"all single: box 0", Single0, 3, &Stages::ConnectIN3S, 2, [](Stages& d) { d.Con_OUT_IN_Bridge(0, 3); }},
        {"all single: box 1", Single0, 3, &Stages::ConnectIN3S, 3, [](Stages& d) { d.Con_OUT_IN_Bridge(1, 3); }},
        {"all single: box 2", Single0, 3, &Stages::ConnectIN3S, 4, [](Stages& d) { d.Con_OUT_IN_Str(2); }},
        {"all single: past the outputs", Single0, 3, &Stages::ConnectIN3S, 5, nullptr},
        {"box 0 dual: its B", {0, {}, {1, 0, 0, 0}}, 3, &Stages::ConnectIN3S, 3,
         [](Stages& d) { d.Con_OUTB_IN_Bridge(0, 3); }},
        {"box 0 dual: box 1", {0, {}, {1, 0, 0, 0}}, 3, &Stages::ConnectIN3S, 4,
         [](Stages& d) { d.Con_OUT_IN_Bridge(1, 3); }},
        {"box 0 dual: box 2", {0, {}, {1, 0, 0, 0}}, 3, &Stages::ConnectIN3S, 5, [](Stages& d) { d.Con_OUT_IN_Str(2); }},
        {"box 0 dual: its B into input A", {0, {0, 0, 0, 1, 0}, {1, 0, 0, 0}}, 3, &Stages::ConnectIN3DA, 3,
         [](Stages& d) { d.Con_OUTB_INA_Bridge(0, 3); }},
        {"all dual: the highest number", Dual0, 3, &Stages::ConnectIN3S, 7, [](Stages& d) { d.Con_OUTB_IN_Str(2); }},
        {"all dual: one past it", Dual0, 3, &Stages::ConnectIN3S, 8, nullptr},
        {"pattern 1: box 2's A", {1, {}, {0, 0, 1, 0}}, 3, &Stages::ConnectIN3S, 3, [](Stages& d) { d.Con_OUTA_IN_Str(2); }},
        {"pattern 1: box 2's B", {1, {}, {0, 0, 1, 0}}, 3, &Stages::ConnectIN3S, 4, [](Stages& d) { d.Con_OUTB_IN_Str(2); }},
        {"pattern 2: wide box 1's B", {2, {}, {1, 1, 0, 0}}, 3, &Stages::ConnectIN3S, 5,
         [](Stages& d) { d.Con_OUTB_IN_Str(1); }},
        {"pattern 2: wide box 1's B into input B", {2, {0, 0, 0, 1, 0}, {0, 1, 0, 0}}, 3, &Stages::ConnectIN3DB, 4,
         [](Stages& d) { d.Con_OUTB_INB_Str(1); }},
        {"pattern 3: box 0's A", {3, {}, {1, 0, 0, 0}}, 3, &Stages::ConnectIN3S, 2, [](Stages& d) { d.Con_OUTA_IN_Str(0); }},
        {"pattern 3: box 0's B", {3, {}, {1, 0, 0, 0}}, 3, &Stages::ConnectIN3S, 3, [](Stages& d) { d.Con_OUTB_IN_Str(0); }},
        {"no stage 3 in pattern 4", {4, {}, {}}, 3, &Stages::ConnectIN3S, 2, nullptr},
    });
}

// All boxes of a pattern lie before the output, so its numbers reach 9 when four boxes are dual.
// Only the last box is wired straight: box 3 in patterns 0 and 3, box 2 in 4 and 5, box 1 in 6 and
// box 0 in 7.
TEST(AlgControlWiring, TheOutputTakesTheWireItsCodeNames)
{
    // Pattern 3 has only boxes 0 and 3, both dual here, so box 0 has 2 and 3 and box 3 has 4 and
    // 5. Number 3 therefore bridges box 3, and 5 is a straight wire.
    const Redraw dualOut{3, {0, 0, 0, 0, 1}, {1, 0, 0, 1}};
    check({
        {"all single: box 0", Single0, 4, &Stages::ConnectIN4S, 2, [](Stages& d) { d.Con_OUT_IN_Bridge(0, 4); }},
        {"all single: box 1", Single0, 4, &Stages::ConnectIN4S, 3, [](Stages& d) { d.Con_OUT_IN_Bridge(1, 4); }},
        {"all single: box 2", Single0, 4, &Stages::ConnectIN4S, 4, [](Stages& d) { d.Con_OUT_IN_Bridge(2, 4); }},
        {"all single: box 3", Single0, 4, &Stages::ConnectIN4S, 5, [](Stages& d) { d.Con_OUT_IN_Str(3); }},
        // Code 20, output B of a box that has one output: nothing is drawn.
        {"all single: one past the outputs", Single0, 4, &Stages::ConnectIN4S, 6, nullptr},
        {"all single: far past them", Single0, 4, &Stages::ConnectIN4S, 9, nullptr},
        {"all dual: box 3's A", Dual0, 4, &Stages::ConnectIN4S, 8, [](Stages& d) { d.Con_OUTA_IN_Str(3); }},
        {"all dual: box 3's B", Dual0, 4, &Stages::ConnectIN4S, 9, [](Stages& d) { d.Con_OUTB_IN_Str(3); }},
        {"pattern 7 single", {7, {}, {}}, 4, &Stages::ConnectIN4S, 2, [](Stages& d) { d.Con_OUT_IN_Str(0); }},
        {"pattern 7 dual", {7, {}, {1, 0, 0, 0}}, 4, &Stages::ConnectIN4S, 3, [](Stages& d) { d.Con_OUTB_IN_Str(0); }},
        {"pattern 5: box 0's B", {5, {}, {1, 0, 0, 0}}, 4, &Stages::ConnectIN4S, 3,
         [](Stages& d) { d.Con_OUTB_IN_Bridge(0, 4); }},
        {"pattern 5: box 2", {5, {}, {1, 0, 0, 0}}, 4, &Stages::ConnectIN4S, 4, [](Stages& d) { d.Con_OUT_IN_Str(2); }},
        {"pattern 6: box 1's A", {6, {}, {0, 1, 0, 0}}, 4, &Stages::ConnectIN4S, 3, [](Stages& d) { d.Con_OUTA_IN_Str(1); }},
        {"pattern 6: box 1's B", {6, {}, {0, 1, 0, 0}}, 4, &Stages::ConnectIN4S, 4, [](Stages& d) { d.Con_OUTB_IN_Str(1); }},
        {"pattern 4: box 2's A", {4, {}, {0, 1, 1, 0}}, 4, &Stages::ConnectIN4S, 5, [](Stages& d) { d.Con_OUTA_IN_Str(2); }},
        {"pattern 4: box 2's B", {4, {}, {0, 1, 1, 0}}, 4, &Stages::ConnectIN4S, 6, [](Stages& d) { d.Con_OUTB_IN_Str(2); }},
        {"pattern 3: output A", dualOut, 4, &Stages::ConnectIN4DA, 3, [](Stages& d) { d.Con_OUTB_INA_Bridge(0, 4); }},
        {"pattern 3: output B", dualOut, 4, &Stages::ConnectIN4DB, 5, [](Stages& d) { d.Con_OUTB_INB_Str(3); }},
        {"output A of a single output", Single0, 4, &Stages::ConnectIN4DA, 2, nullptr},
        {"a pattern outside the table", {8, {}, {}}, 4, &Stages::ConnectIN4S, 2, nullptr},
    });
}

// The feeds, as the pipes they are made of.
TEST(AlgControlWiring, FeedsRunFromTheLeftEdgeAndTurnIntoTheirInput)
{
    // The expected pipes are written out as coordinates, so a feed that moves by one pixel fails
    // here, unlike in the wire cases.
    struct Case {
        const char* what;
        std::array<int, 5> ins;
        int stage;
        // For inputs A and B, in that order. The DB methods read the second number, so {0, 1}
        // gives input B the middle feed. ConnectIN0 wires both inputs of a dual stage 0 in one
        // call.
        std::array<int, 2> numbers;
        Step step;
        std::vector<QRect> pipes;
    };
    // The inner lambda holds its own copy of the method pointer, since it is called after run has
    // returned.
    const auto run = [](Method m) { return [m](Stages& d) { (d.*m)(); }; };
    const auto dual = [](int stage) {
        std::array<int, 5> ins{};
        ins[std::size_t(stage)] = 1;
        return ins;
    };
    // The upper feed runs along y 22 and drops to the input; beyond stage 0 the middle one goes
    // down to y 58, across and up again. A single input lies at y 40, A at 33 and B at 47. From
    // stage 1 on the turn is at x 100 * stage + 25, or 10 less for B, which ends in a short level
    // pipe. Stage 3, middle into B: x 315, from y 47 to 58 plus the thickness of 3, so 14 long.
    const Case cases[] = {
        {"stage 0, upper", {}, 0, {0, 0}, run(&Stages::ConnectIN0), {H(0, 22, 25), V(25, 22, 18)}},
        {"stage 0, middle", {}, 0, {1, 0}, run(&Stages::ConnectIN0), {H(0, 40, 25)}},
        {"stage 0, a box output", {}, 0, {2, 0}, run(&Stages::ConnectIN0), {}},
        {"stage 0, upper twice", dual(0), 0, {0, 0}, run(&Stages::ConnectIN0),
         {H(0, 22, 25), V(25, 22, 11), H(0, 22, 25), V(25, 22, 25)}},
        {"stage 0, middle twice", dual(0), 0, {1, 1}, run(&Stages::ConnectIN0),
         {H(10, 33, 15), V(10, 33, 10), H(10, 47, 15), V(10, 40, 7)}},
        {"stage 0, an unknown mode", {2, 0, 0, 0, 0}, 0, {0, 1}, run(&Stages::ConnectIN0), {}},
        {"stage 1, upper", {}, 1, {0, 0}, run(&Stages::ConnectIN1S), {H(25, 22, 100), V(125, 22, 18), H(10, 22, 15)}},
        {"stage 1, upper into A", dual(1), 1, {0, 0}, run(&Stages::ConnectIN1DA),
         {H(25, 22, 100), V(125, 22, 11), H(10, 22, 15)}},
        {"stage 1, upper into B", dual(1), 1, {0, 0}, run(&Stages::ConnectIN1DB),
         {H(25, 22, 90), V(115, 22, 25), H(115, 47, 10), H(10, 22, 15)}},
        {"stage 1, middle", {}, 1, {1, 0}, run(&Stages::ConnectIN1S), {H(10, 58, 115), V(125, 40, 21), V(10, 40, 18)}},
        {"stage 1, middle into A", dual(1), 1, {1, 0}, run(&Stages::ConnectIN1DA),
         {H(10, 58, 115), V(125, 33, 28), V(10, 40, 18)}},
        {"stage 1, middle into B", dual(1), 1, {0, 1}, run(&Stages::ConnectIN1DB),
         {H(10, 58, 105), V(115, 47, 14), V(10, 40, 18), H(115, 47, 10)}},
        {"stage 2, upper", {}, 2, {0, 0}, run(&Stages::ConnectIN2S), {H(25, 22, 200), V(225, 22, 18), H(10, 22, 15)}},
        {"stage 3, upper into B", dual(3), 3, {0, 0}, run(&Stages::ConnectIN3DB),
         {H(25, 22, 290), V(315, 22, 25), H(315, 47, 10), H(10, 22, 15)}},
        {"stage 3, middle into B", dual(3), 3, {0, 1}, run(&Stages::ConnectIN3DB),
         {H(10, 58, 305), V(315, 47, 14), V(10, 40, 18), H(315, 47, 10)}},
        {"output, upper", {}, 4, {0, 0}, run(&Stages::ConnectIN4S), {H(25, 22, 400), V(425, 22, 18), H(10, 22, 15)}},
        {"output, middle", {}, 4, {1, 0}, run(&Stages::ConnectIN4S), {H(10, 58, 415), V(425, 40, 21), V(10, 40, 18)}},
        {"output A, upper", dual(4), 4, {0, 0}, run(&Stages::ConnectIN4DA),
         {H(25, 22, 400), V(425, 22, 11), H(10, 22, 15)}},
        {"output A, middle", dual(4), 4, {1, 0}, run(&Stages::ConnectIN4DA),
         {H(10, 58, 415), V(425, 33, 28), V(10, 40, 18)}},
        {"output B, upper", dual(4), 4, {0, 0}, run(&Stages::ConnectIN4DB),
         {H(25, 22, 390), V(415, 22, 25), H(415, 47, 10), H(10, 22, 15)}},
        {"output B, middle", dual(4), 4, {0, 1}, run(&Stages::ConnectIN4DB),
         {H(10, 58, 405), V(415, 47, 14), V(10, 40, 18), H(415, 47, 10)}},
        {"output B of an unknown mode", {0, 0, 0, 0, 2}, 4, {0, 0}, run(&Stages::ConnectIN4DB), {}},
    };
    // Pattern 0 has a box at all four positions, so none of the stages is left out as covered.
    for (const Case& c : cases)
        EXPECT_EQ(drawn({0, c.ins, {}}, c.stage, c.numbers, c.step), c.pipes) << c.what;
}

// A whole redraw: the one box of pattern 7 with its single output wired
// straight to the algorithm's output, and the middle feed into its input.
TEST(AlgControlWiring, ARedrawWiresTheStagesBetweenTheStubsAndTheBoxes)
{
    Stages diagram;
    diagram.AlgTypeNo = 7;
    // 1 is the middle feed and 2 the first box output, here the only one. The second numbers are
    // not used, as both inputs are single.
    diagram.ConnectIN[0] = {1, 0};
    diagram.ConnectIN[4] = {2, 0};
    diagram.SetAlg();
    // The order counts too: stubs first, then the stage wires. The pieces meet end to end: box 0's
    // output stub ends at 380 + 25 = 405, the wire covers the 20 pixels from there, and the
    // algorithm's output stub begins at 425.
    const std::vector<QRect> pipes{
        H(0, 22, 10),  H(0, 40, 10),   // the feed stubs
        H(25, 40, 25), H(380, 40, 25), // box 0's input and output stubs
        H(425, 40, 25),                // the algorithm's output stub
        H(0, 40, 25),                  // the middle feed into stage 0
        H(405, 40, 20),                // the output of box 0, straight to the output
    };
    EXPECT_EQ(diagram.GG.Pipes(), pipes);
    // The output point is the right end of the box's output stub, and the straight wire starts
    // from it.
    EXPECT_EQ(diagram.PointOutLeft[0], 405);
}

} // namespace alg_control_wiring_test
