// The plain numbering of block outputs: which block output a number names
// at a stage, and the wire ids of the algorithm's output.
#include "algorithm/AlgWiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alg_wiring_numbers_test {

using namespace AlgWiring;

std::string idsOf(int pattern, const std::array<int, 4>& noOuts, int from, int to)
{
    std::string s;
    for (int number = from; number <= to; ++number)
        s += std::to_string(outputWireCode(pattern, number, noOuts)) + " ";
    return s;
}

TEST(AlgWiringNumbers, OutputIdsOfPatternZeroFollowTheTableForEveryOutputMode)
{
    // Numbers 2 to 9 across; f is 18 with a single last block, 19 with a dual
    // one, and 20 follows it either way.
    struct Row {
        std::array<int, 3> outs;
        std::array<int, 8> ids; // -1 stands for f
    };
    const std::vector<Row> rows{
        {{0, 0, 0}, {0, 3, 6, -1, 20, 0, 0, 0}}, {{1, 0, 0}, {1, 2, 3, 6, -1, 20, 0, 0}},
        {{0, 1, 0}, {0, 4, 5, 6, -1, 20, 0, 0}}, {{1, 1, 0}, {1, 2, 4, 5, 6, -1, 20, 0}},
        {{0, 0, 1}, {0, 3, 7, 8, -1, 20, 0, 0}}, {{1, 0, 1}, {1, 2, 3, 7, 8, -1, 20, 0}},
        {{0, 1, 1}, {0, 4, 5, 7, 8, -1, 20, 0}}, {{1, 1, 1}, {1, 2, 4, 5, 7, 8, -1, 20}},
    };
    for (int last = 0; last <= 1; ++last)
        for (const Row& r : rows) {
            const std::array<int, 4> noOuts{r.outs[0], r.outs[1], r.outs[2], last};
            std::string want;
            for (int id : r.ids)
                want += std::to_string(id < 0 ? 18 + last : id) + " ";
            EXPECT_EQ(idsOf(0, noOuts, 2, 9), want) << r.outs[0] << r.outs[1] << r.outs[2] << last;
        }
    EXPECT_EQ(idsOf(0, {}, 0, 1), "0 0 ");
}

TEST(AlgWiringNumbers, OutputIdsOfTheWidePatterns)
{
    struct Case {
        int pattern;
        std::array<int, 4> noOuts;
        const char* ids; // numbers 0 to 7
    };
    const Case cases[] = {
        // One block over all four positions: only 2 and 3 name anything.
        {7, {0, 0, 0, 0}, "0 0 9 11 0 0 0 0 "},
        {7, {1, 0, 0, 0}, "0 0 10 11 0 0 0 0 "},
        {5, {1, 0, 0, 0}, "0 0 1 2 15 17 0 0 "},
        {6, {0, 1, 0, 0}, "0 0 0 13 14 0 0 0 "},
        {4, {0, 1, 1, 0}, "0 0 0 4 5 16 17 0 "},
        {3, {1, 0, 0, 1}, "0 0 1 2 19 20 0 0 "},
        {1, {0, 0, 1, 0}, "0 0 0 7 8 18 20 0 "},
        {2, {1, 0, 0, 0}, "0 0 1 2 3 18 20 0 "},
        // Output modes of covered positions are not read.
        {7, {0, 1, 1, 1}, "0 0 9 11 0 0 0 0 "},
        {9, {0, 0, 0, 0}, "0 0 0 0 0 0 0 0 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(c.pattern, c.noOuts, 0, 7), c.ids) << "pattern " << c.pattern;
}

TEST(AlgWiringNumbers, NumbersNameOnlyTheOutputsOfBlocksWhollyBeforeTheStage)
{
    const auto bridge = [](int box, Output o) { return Wire{Wire::Kind::Bridge, o, box, 0}; };
    const auto straight = [](int box, Output o) { return Wire{Wire::Kind::Straight, o, box, 0}; };
    struct Case {
        int pattern;
        std::array<int, 4> noOuts;
        int stage;
        int number;
        Wire want;
    };
    const Case cases[] = {
        {0, {1, 0, 0, 0}, 1, 3, straight(0, Output::B)},
        {0, {1, 0, 0, 0}, 1, 4, Wire{}},
        {4, {1, 0, 0, 0}, 2, 3, bridge(0, Output::B)},
        {5, {1, 0, 0, 0}, 2, 3, straight(0, Output::B)},
        {0, {0, 1, 1, 0}, 2, 4, straight(1, Output::B)},
        {0, {0, 1, 1, 0}, 2, 5, Wire{}},
        {2, {1, 1, 0, 0}, 3, 5, straight(1, Output::B)},
        {0, {1, 0, 0, 0}, 3, 4, bridge(1, Output::Single)},
        {0, {0, 0, 0, 0}, 4, 6, Wire{}},
        {0, {0, 0, 0, 0}, 3, 1, Wire{}},
        // A block of an unknown output mode names nothing but keeps its place.
        {0, {2, 0, 0, 0}, 2, 2, Wire{}},
        {0, {2, 0, 0, 0}, 2, 3, straight(1, Output::Single)},
        {8, {0, 0, 0, 0}, 1, 2, Wire{}},
    };
    for (Case c : cases) {
        if (c.want.kind != Wire::Kind::None)
            c.want.stage = c.stage;
        EXPECT_EQ(plainStageWire(c.stage, c.pattern, c.number, c.noOuts), c.want)
            << "pattern " << c.pattern << " stage " << c.stage << " number " << c.number;
    }
}

TEST(AlgWiringNumbers, WireIdsReadBackAsTheirSource)
{
    EXPECT_EQ(outputWire(0), (Wire{Wire::Kind::Bridge, Output::Single, 0, 4}));
    EXPECT_EQ(outputWire(8), (Wire{Wire::Kind::Bridge, Output::B, 2, 4}));
    EXPECT_EQ(outputWire(10), (Wire{Wire::Kind::Straight, Output::A, 0, 4}));
    EXPECT_EQ(outputWire(20), (Wire{Wire::Kind::Straight, Output::B, 3, 4}));
}

} // namespace alg_wiring_numbers_test
