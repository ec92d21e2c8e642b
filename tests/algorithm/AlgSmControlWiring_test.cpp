/*
 * Checks, one stage input at a time, which pipes the small diagram draws for a given pattern, set
 * of output flags and input mode. Rows of a table go through check to drawn, which fills in a
 * Probe, redraws it whole so that the pins are placed, empties the recording and then calls the
 * one wiring method named in the row. Calling a method without that redraw would leave it without
 * the pin rows it needs. The last two tests work partly or wholly outside the tables, with whole
 * records and with the output stage's numbering.
 */
#include "AlgDiagramTesting.h"
#include "algorithm/AlgSmControl.h"

#include <gtest/gtest.h>

#include <QRect>

#include <string>
#include <vector>

namespace AlgSmControlWiringTest {

// The small diagram with its stage wiring in reach: an algorithm is set up
// field by field and drawn whole, so the pins are where the stage expects
// them, then one stage input is drawn again on an empty recording.
class Probe : public AlgSmControl {
public:
    using AlgSmControl::ConnectIN0;
    using AlgSmControl::ConnectIN1DA;
    using AlgSmControl::ConnectIN1DB;
    using AlgSmControl::ConnectIN1S;
    using AlgSmControl::ConnectIN2DA;
    using AlgSmControl::ConnectIN2DB;
    using AlgSmControl::ConnectIN2S;
    using AlgSmControl::ConnectIN3DA;
    using AlgSmControl::ConnectIN3DB;
    using AlgSmControl::ConnectIN3S;
    using AlgSmControl::ConnectIN4DA;
    using AlgSmControl::ConnectIN4DB;
    using AlgSmControl::ConnectIN4S;
};
using Method = void (Probe::*)();

// An aggregate filled by position in the tables, so the order of its fields must match every row
// below.
struct Case {
    std::string name;
    int pattern;
    // One flag per position: 0 gives the block there a single output on the middle row, 1 gives it
    // outputs A and B.
    std::array<int, 4> outputs;
    // The stage's kind (0 single, 1 double) and its modes on sides A and B.
    int ins;
    // The S rows use the first entry only, DA rows the first and DB rows the second. Modes 0 and 1
    // are the algorithm's upper and middle inputs; from 2 on they count the outputs of the blocks
    // before the stage.
    std::array<int, 2> modes;
    // Also decides, through stageOf, which stage receives ins and modes.
    Method method;
    // In drawing order; an empty list means the method must draw no wire.
    std::vector<QRect> pipes;
};

// Turns a method back into the stage whose fields it reads, so that a table row need not name the
// stage as well.
int stageOf(Method method)
{
    // Stage 0 has one method for both kinds, while the later stages have separate ones for S, DA
    // and DB.
    if (method == &Probe::ConnectIN0)
        return 0;
    for (Method m : {&Probe::ConnectIN1S, &Probe::ConnectIN1DA, &Probe::ConnectIN1DB})
        if (m == method)
            return 1;
    for (Method m : {&Probe::ConnectIN2S, &Probe::ConnectIN2DA, &Probe::ConnectIN2DB})
        if (m == method)
            return 2;
    for (Method m : {&Probe::ConnectIN3S, &Probe::ConnectIN3DA, &Probe::ConnectIN3DB})
        if (m == method)
            return 3;
    // Whatever is not listed above counts as stage 4, so a method added for another stage must be
    // listed, or its flag and modes go to the wrong entry.
    return 4;
}

// Works on a new Probe each time, so that no pin rows from an earlier case remain. The other
// stages keep their starting flags and modes.
std::vector<QRect> drawn(const Case& c)
{
    Probe diagram;
    const auto stage = std::size_t(stageOf(c.method));
    diagram.AlgTypeNo = c.pattern;
    diagram.NoOuts = c.outputs;
    diagram.NoIns[stage] = c.ins;
    diagram.ConnectIN[stage] = c.modes;
    // Must come after the fields are set, since the pin rows depend on the pattern, the output
    // flags and the stage's kind.
    diagram.SetAlg();
    // Drops the redraw's own pipes, which include the same wire, so that the list compared holds
    // just the one drawn by the call that follows.
    diagram.GG.clear();
    (diagram.*c.method)();
    return diagram.GG.Pipes();
}

// Uses EXPECT, so one wrong row does not hide the rest. A failure is reported from this line for
// every table, which makes the case name the way to find the row.
void check(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(drawn(c), c.pipes) << c.name;
}

// Rows of the upper and lower tracks of bridges from sources 0 and 1.
const int Upper0 = Probe().LineTop[1];
// Read from the diagram's own table, so the expected heights in the rows below follow the tracks
// if they are moved.
const int Upper1 = Probe().LineTop[7];
const int Lower0 = Probe().LineTop[5];

// The upper input runs on row 7 and drops at x = 10: 5 pixels to the middle pin row 12, 3 to row A
// at 10 and 7 to row B at 14. A double stage treats its sides independently, so the upper feed is
// drawn twice when both use it, and a mode without a wire on A leaves B's wire in place.
TEST(AlgSmControlWiring, Stage0BringsTheAlgorithmInputsIntoBlock0)
{
    check({
        {"single, upper input", 0, {}, 0, {0, 0}, &Probe::ConnectIN0, {{0, 7, 10, 1}, {10, 7, 3, 5}}},
        {"single, middle input", 0, {}, 0, {1, 0}, &Probe::ConnectIN0, {{0, 12, 10, 1}}},
        {"single, mode 2 has no wire", 0, {}, 0, {2, 0}, &Probe::ConnectIN0, {}},
        {"double, upper into A and B", 0, {}, 1, {0, 0}, &Probe::ConnectIN0,
         {{0, 7, 10, 1}, {10, 7, 3, 3}, {0, 7, 10, 1}, {10, 7, 3, 7}}},
        {"double, middle into A and B", 0, {}, 1, {1, 1}, &Probe::ConnectIN0,
         {{3, 10, 7, 1}, {3, 10, 3, 3}, {3, 14, 7, 1}, {3, 12, 3, 2}}},
        {"double, B alone", 0, {}, 1, {5, 1}, &Probe::ConnectIN0, {{3, 14, 7, 1}, {3, 12, 3, 2}}},
        {"a stage flag of 2 is neither kind", 0, {}, 2, {0, 0}, &Probe::ConnectIN0, {}},
    });
}

// The middle input passes under block 0: down from row 12 at x = 3, along row 17, then up to the
// pin. Into B both inputs turn at 32, 3 pixels before the stage, and end with a short pipe on row
// 14. Mode 3 draws an output B wire even from a block with one output, and a stage inside a merged
// block draws nothing for a block mode.
TEST(AlgSmControlWiring, Stage1TakesAnAlgorithmInputOrBlock0)
{
    check({
        {"S upper", 0, {}, 0, {0, 0}, &Probe::ConnectIN1S, {{10, 7, 25, 1}, {35, 7, 3, 5}, {3, 7, 7, 1}}},
        {"S middle", 0, {}, 0, {1, 0}, &Probe::ConnectIN1S, {{3, 17, 32, 1}, {35, 12, 3, 6}, {3, 12, 3, 5}}},
        {"DA upper", 0, {}, 1, {0, 0}, &Probe::ConnectIN1DA, {{10, 7, 25, 1}, {35, 7, 3, 3}, {3, 7, 7, 1}}},
        {"DA middle", 0, {}, 1, {1, 0}, &Probe::ConnectIN1DA, {{3, 17, 32, 1}, {35, 10, 3, 8}, {3, 12, 3, 5}}},
        {"DB upper", 0, {}, 1, {0, 0}, &Probe::ConnectIN1DB,
         {{10, 7, 22, 1}, {32, 7, 3, 7}, {32, 14, 3, 1}, {3, 7, 7, 1}}},
        {"DB middle", 0, {}, 1, {0, 1}, &Probe::ConnectIN1DB,
         {{3, 17, 29, 1}, {32, 14, 3, 4}, {3, 12, 3, 5}, {32, 14, 3, 1}}},
        {"S from the single output", 0, {}, 0, {2, 0}, &Probe::ConnectIN1S, {{32, 12, 4, 1}}},
        {"S from output A", 0, {1, 0, 0, 0}, 0, {2, 0}, &Probe::ConnectIN1S, {{32, 10, 4, 1}, {36, 10, 3, 2}}},
        {"S from output B of a one-output block", 0, {}, 0, {3, 0}, &Probe::ConnectIN1S,
         {{32, 12, 3, 3}, {32, 12, 4, 1}}},
        {"DB from output A", 4, {1, 0, 0, 0}, 1, {0, 2}, &Probe::ConnectIN1DB,
         {{32, 10, 1, 1}, {33, 10, 3, 5}, {33, 14, 3, 1}}},
        {"mode 4 has no wire", 0, {}, 0, {4, 0}, &Probe::ConnectIN1S, {}},
        {"no block begins at position 1", 1, {}, 0, {2, 0}, &Probe::ConnectIN1S, {}},
    });
}

// The same mode can give different wires for S, A and B, so the three cannot be folded into one
// rule. With flags 1 0 1, mode 4 takes a bridge from block 1 into S and A but a straight wire into
// B. With all flags 0, mode 5 draws into A only. Upper1 is row 3, so the bridge into S has legs of
// 12 - 3 = 9 and 13 - 3 = 10 pixels.
TEST(AlgSmControlWiring, Stage2FollowsItsTablesCellByCell)
{
    check({
        {"pattern 0, mode 0 into A", 0, {}, 1, {0, 1}, &Probe::ConnectIN2DA, {{10, 7, 50, 1}, {60, 7, 3, 3}, {3, 7, 7, 1}}},
        {"pattern 0, mode 1 into B", 0, {}, 1, {0, 1}, &Probe::ConnectIN2DB,
         {{3, 17, 54, 1}, {57, 14, 3, 4}, {3, 12, 3, 5}, {57, 14, 3, 1}}},
        {"pattern 1, mode 2 from the 2-wide block", 1, {}, 0, {2, 0}, &Probe::ConnectIN2S, {{57, 12, 4, 1}}},
        {"pattern 1, mode 3 past a one-output block", 1, {}, 0, {3, 0}, &Probe::ConnectIN2S, {{57, 12, 4, 1}}},
        {"pattern 0, flags 1 0 1, mode 4 into S", 0, {1, 0, 1, 0}, 0, {4, 0}, &Probe::ConnectIN2S,
         {{57, Upper1, 3, 1}, {60, Upper1, 3, 12 - Upper1}, {57, Upper1, 3, 13 - Upper1}}},
        {"pattern 0, flags 1 0 1, mode 4 into A", 0, {1, 0, 1, 0}, 1, {4, 4}, &Probe::ConnectIN2DA,
         {{57, Upper1, 3, 1}, {60, Upper1, 3, 10 - Upper1}, {57, Upper1, 3, 13 - Upper1}}},
        {"pattern 0, flags 1 0 1, mode 4 into B", 0, {1, 0, 1, 0}, 1, {4, 4}, &Probe::ConnectIN2DB,
         {{57, 12, 1, 1}, {58, 12, 3, 3}, {58, 14, 3, 1}}},
        {"pattern 0, flags 0 0 0, mode 5 into S", 0, {}, 0, {5, 0}, &Probe::ConnectIN2S, {}},
        {"pattern 0, flags 0 0 0, mode 5 into A", 0, {}, 1, {5, 5}, &Probe::ConnectIN2DA,
         {{57, 12, 3, 3}, {57, 12, 4, 1}, {61, 10, 3, 3}}},
        {"pattern 0, flags 0 0 0, mode 5 into B", 0, {}, 1, {5, 5}, &Probe::ConnectIN2DB, {}},
        {"pattern 4, mode 2 bridges from block 0", 4, {}, 0, {2, 0}, &Probe::ConnectIN2S,
         {{32, Upper0, 28, 1}, {60, Upper0, 3, 12 - Upper0}, {32, Upper0, 3, 13 - Upper0}}},
        {"pattern 5, mode 4 with both flags set draws nothing", 5, {1, 0, 1, 0}, 0, {4, 0}, &Probe::ConnectIN2S, {}},
        {"mode 6", 0, {1, 1, 1, 1}, 0, {6, 0}, &Probe::ConnectIN2S, {}},
        {"pattern 2 has no stage 2", 2, {}, 0, {2, 0}, &Probe::ConnectIN2S, {}},
    });
}

// How far a mode reaches depends on the flags before it. In pattern 0 with all flags 0, modes 2, 3
// and 4 are blocks 0, 1 and 2; with flags 1 1 1 each block takes two modes, so 7 is output B of
// block 2 and 8 is nothing. With flags 1 0 0, mode 3 is output B of block 0 and uses the lower
// track on row 19: 85 - 32 = 53 pixels along it, then up to row 12.
TEST(AlgSmControlWiring, Stage3FollowsItsTablesCellByCell)
{
    check({
        {"pattern 0, mode 0 into B", 0, {}, 1, {0, 0}, &Probe::ConnectIN3DB,
         {{10, 7, 72, 1}, {82, 7, 3, 7}, {82, 14, 3, 1}, {3, 7, 7, 1}}},
        {"pattern 0, mode 4 from block 2", 0, {}, 0, {4, 0}, &Probe::ConnectIN3S, {{82, 12, 4, 1}}},
        {"pattern 0, flags 1 0 0, mode 3 from output B of block 0", 0, {1, 0, 0, 0}, 0, {3, 0}, &Probe::ConnectIN3S,
         {{32, Lower0, 53, 1}, {85, 12, 3, Lower0 - 11}, {32, 14, 3, Lower0 - 14}}},
        {"pattern 0, flags 1 1 1, mode 7", 0, {1, 1, 1, 0}, 0, {7, 0}, &Probe::ConnectIN3S,
         {{82, 12, 3, 3}, {82, 12, 4, 1}}},
        {"pattern 0, mode 8", 0, {1, 1, 1, 0}, 0, {8, 0}, &Probe::ConnectIN3S, {}},
        {"pattern 1, flags 1 0 1, mode 4", 1, {1, 0, 1, 0}, 0, {4, 0}, &Probe::ConnectIN3S, {{82, 10, 4, 1}, {86, 10, 3, 2}}},
        {"pattern 2, mode 3 from the 2-wide block 1", 2, {}, 0, {3, 0}, &Probe::ConnectIN3S, {{82, 12, 4, 1}}},
        {"pattern 3, output A into A", 3, {1, 0, 0, 0}, 1, {2, 3}, &Probe::ConnectIN3DA, {{82, 10, 4, 1}}},
        {"pattern 3, output B into B", 3, {1, 0, 0, 0}, 1, {2, 3}, &Probe::ConnectIN3DB, {{82, 14, 4, 1}}},
        {"pattern 3, one output, mode 3 into B", 3, {}, 1, {0, 3}, &Probe::ConnectIN3DB, {}},
        {"pattern 3, two outputs, mode 4 into A", 3, {1, 0, 0, 0}, 1, {4, 0}, &Probe::ConnectIN3DA, {}},
        {"pattern 4 has no stage 3", 4, {}, 0, {2, 0}, &Probe::ConnectIN3S, {}},
    });
}

// Stage 4 exists in every pattern, so bridges may start at whichever block the mode selects.
// Pattern 5's first block is two wide and leaves at 57, hence a track of 110 - 57 = 53 pixels. A
// pattern above 7 loses the wires from blocks but keeps those from the algorithm's inputs.
TEST(AlgSmControlWiring, Stage4TakesTheWireItsCodeNames)
{
    check({
        {"S upper", 0, {}, 0, {0, 0}, &Probe::ConnectIN4S, {{10, 7, 100, 1}, {110, 7, 3, 5}, {3, 7, 7, 1}}},
        {"DA middle", 0, {}, 1, {1, 0}, &Probe::ConnectIN4DA, {{3, 17, 107, 1}, {110, 10, 3, 8}, {3, 12, 3, 5}}},
        {"DB upper", 0, {}, 1, {0, 0}, &Probe::ConnectIN4DB,
         {{10, 7, 97, 1}, {107, 7, 3, 7}, {107, 14, 3, 1}, {3, 7, 7, 1}}},
        {"DB middle", 0, {}, 1, {0, 1}, &Probe::ConnectIN4DB,
         {{3, 17, 104, 1}, {107, 14, 3, 4}, {3, 12, 3, 5}, {107, 14, 3, 1}}},
        {"pattern 0, mode 2: bridge from block 0", 0, {}, 0, {2, 0}, &Probe::ConnectIN4S,
         {{32, Upper0, 78, 1}, {110, Upper0, 3, 12 - Upper0}, {32, Upper0, 3, 13 - Upper0}}},
        {"pattern 0, mode 4: bridge from block 2", 0, {}, 0, {4, 0}, &Probe::ConnectIN4S,
         {{82, 1, 28, 1}, {110, 1, 3, 11}, {82, 1, 3, 12}}},
        {"pattern 0, mode 5: straight from block 3", 0, {}, 0, {5, 0}, &Probe::ConnectIN4S, {{107, 12, 4, 1}}},
        {"pattern 0, mode 6: output B of a one-output block 3", 0, {}, 0, {6, 0}, &Probe::ConnectIN4S,
         {{107, 12, 3, 3}, {107, 12, 4, 1}}},
        {"pattern 0, mode 7 names no output", 0, {}, 0, {7, 0}, &Probe::ConnectIN4S, {}},
        {"pattern 5, mode 3 into A: output B of block 0", 5, {1, 0, 0, 0}, 1, {3, 0}, &Probe::ConnectIN4DA,
         {{57, 14, 3, Lower0 - 14}, {57, Lower0, 53, 1}, {110, 10, 3, Lower0 - 9}}},
        {"pattern 7, mode 2, one output", 7, {}, 0, {2, 0}, &Probe::ConnectIN4S, {{107, 12, 4, 1}}},
        {"pattern 7, mode 2, output A", 7, {1, 0, 0, 0}, 0, {2, 0}, &Probe::ConnectIN4S, {{107, 10, 4, 1}, {111, 10, 3, 2}}},
        {"pattern 7, mode 3 into B", 7, {1, 0, 0, 0}, 1, {0, 3}, &Probe::ConnectIN4DB, {{107, 14, 4, 1}}},
        {"pattern 7, mode 4 names no output", 7, {1, 0, 0, 0}, 0, {4, 0}, &Probe::ConnectIN4S, {}},
        {"a pattern above 7 has no block wires", 9, {}, 0, {2, 0}, &Probe::ConnectIN4S, {}},
        {"a pattern above 7 still takes the upper input", 9, {}, 0, {0, 0}, &Probe::ConnectIN4S,
         {{10, 7, 100, 1}, {110, 7, 3, 5}, {3, 7, 7, 1}}},
    });
}

// A stage flag of 2 is neither single nor double: no pin rows are set for
// the stage, so its wires would land on the rows of whatever algorithm the
// control drew before.
TEST(AlgSmControlWiring, AStageOfNeitherKindTakesNoWireWhateverCameBefore)
{
    // The stage flags start at byte 15, so bytes 16 and 19 belong to stages 1 and 4, the two whose
    // double wiring is called directly below.
    QByteArray doubleStages(AlgSmControl::RecordSize, '\0');
    doubleStages[16] = 1;
    doubleStages[19] = 1;
    QByteArray neither = doubleStages;
    neither[16] = 2;
    neither[19] = 2;
    AlgSmControl reused;
    // The double record must come first: it leaves two pin rows behind for both stages, which the
    // second record would expose if its wires were still drawn.
    reused.SetMe(doubleStages);
    reused.SetMe(neither);
    AlgSmControl fresh;
    fresh.SetMe(neither);
    EXPECT_EQ(reused.GG.Pipes(), fresh.GG.Pipes());
    // With a flag of 1, mode 0 into A and mode 1 into B do draw wires for both stages, so the
    // empty result here is due to the flag and not to the modes.
    for (Method method : {&Probe::ConnectIN1DA, &Probe::ConnectIN1DB, &Probe::ConnectIN4DA, &Probe::ConnectIN4DB})
        EXPECT_EQ(drawn({"flag 2", 0, {}, 2, {0, 1}, method, {}}), std::vector<QRect>());
}

// The output stage's numbering as the diagram offers it, per pattern: the
// one-block pattern numbers only its two outputs.
TEST(AlgSmControlWiring, Pattern7NumbersOnlyItsBlocksOutputs)
{
    // No redraw is needed: the numbering is asked for directly, and only the first block's flag
    // changes between the two rounds.
    Probe diagram;
    for (int outputs = 0; outputs < 2; ++outputs) {
        diagram.NoOuts = {outputs, 0, 0, 0};
        std::vector<int> codes;
        for (int mode = 0; mode < 8; ++mode)
            codes.push_back(diagram.ConnectIN4Z7(mode));
        // Mode 2 gives 9 for a single output and 10 for a pair, so the flag selects the wire. Mode
        // 3 gives 11 in both rounds, and modes 4 to 7 give 0 because the one block has no further
        // outputs. Modes 0 and 1 also give 0, being inputs of the algorithm and not of a block.
        EXPECT_EQ(codes, std::vector<int>({0, 0, 9 + outputs, 11, 0, 0, 0, 0}));
    }
}

} // namespace AlgSmControlWiringTest
