#include "algorithm/AlgWiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AlgWiringTest {

using AlgWiring::OutputsFlags;

// The output stage numbers the pattern's block outputs from mode 2 upward;
// each row lists the codes of modes 2, 3, ... (19 stands for "18 or 19": the
// test runs the row with the last block's flag 0 and 1).
struct NumberingCase {
    std::string name;
    int pattern;
    OutputsFlags outputs;
    std::vector<int> codes;
};

TEST(AlgWiring, NumbersTheOutputStageSourcesInBlockOrder)
{
    const NumberingCase cases[] = {
        {"pattern 0, one output each", 0, {0, 0, 0, 0}, {0, 3, 6, 18, 20}},
        {"pattern 0, block 0 two", 0, {1, 0, 0, 0}, {1, 2, 3, 6, 18, 20}},
        {"pattern 0, block 1 two", 0, {0, 1, 0, 0}, {0, 4, 5, 6, 18, 20}},
        {"pattern 0, blocks 0 and 1 two", 0, {1, 1, 0, 0}, {1, 2, 4, 5, 6, 18, 20}},
        {"pattern 0, block 2 two", 0, {0, 0, 1, 0}, {0, 3, 7, 8, 18, 20}},
        {"pattern 0, all two", 0, {1, 1, 1, 0}, {1, 2, 4, 5, 7, 8, 18, 20}},
        {"pattern 1, block 2 two", 1, {0, 0, 1, 0}, {0, 7, 8, 18, 20}},
        {"pattern 2, blocks 0 and 1 two", 2, {1, 1, 0, 0}, {1, 2, 4, 5, 18, 20}},
        {"pattern 3, block 0 two", 3, {1, 0, 0, 0}, {1, 2, 18, 20}},
        {"pattern 4, block 1 two", 4, {0, 1, 0, 0}, {0, 4, 5, 15, 17}},
        {"pattern 5, block 0 two", 5, {1, 0, 0, 0}, {1, 2, 15, 17}},
        {"pattern 6, one output first", 6, {0, 0, 0, 0}, {0, 12, 14}},
        {"pattern 7", 7, {0, 0, 0, 0}, {9, 11}},
    };
    for (const NumberingCase& c : cases)
        for (int lastTwo = 0; lastTwo < 2; ++lastTwo) {
            OutputsFlags outputs = c.outputs;
            int last = 3;
            while (last > 0 && c.pattern >> (last - 1) & 1)
                --last;
            outputs[std::size_t(last)] = lastTwo;
            std::vector<int> got;
            for (int mode = 2; mode < 2 + int(c.codes.size()); ++mode)
                got.push_back(AlgWiring::outputWireCode(c.pattern, mode, outputs));
            std::vector<int> want = c.codes;
            // The last block's first number is its single output or output A.
            want[want.size() - 2] += lastTwo;
            EXPECT_EQ(got, want) << c.name << ", last block with " << lastTwo + 1 << " outputs";
            const int past = 2 + int(c.codes.size());
            EXPECT_EQ(AlgWiring::outputWireCode(c.pattern, past, outputs), 0) << c.name;
            for (auto loneB : {AlgWiring::LoneOutputB::Drawn, AlgWiring::LoneOutputB::NotDrawn})
                EXPECT_FALSE(AlgWiring::namesOutput(c.pattern, past, outputs, loneB)) << c.name;
            // The last block's second number names its output B; with one
            // output, only a diagram that draws the lone output B takes it.
            EXPECT_TRUE(AlgWiring::namesOutput(c.pattern, past - 1, outputs, AlgWiring::LoneOutputB::Drawn))
                << c.name;
            EXPECT_EQ(AlgWiring::namesOutput(c.pattern, past - 1, outputs, AlgWiring::LoneOutputB::NotDrawn),
                      lastTwo == 1)
                << c.name;
        }
}

TEST(AlgWiring, ModesThatNameNoOutputGiveCodeZero)
{
    for (int mode : {-1, 0, 1, 4, 5, 10, 255}) {
        EXPECT_EQ(AlgWiring::outputWireCode(7, mode, {1, 0, 0, 0}), 0) << mode;
        EXPECT_FALSE(AlgWiring::namesOutput(7, mode, {1, 0, 0, 0}, AlgWiring::LoneOutputB::Drawn)) << mode;
    }
    for (int pattern : {-1, 8, 12})
        for (int mode = 2; mode < 10; ++mode) {
            EXPECT_EQ(AlgWiring::outputWireCode(pattern, mode, {}), 0);
            EXPECT_FALSE(AlgWiring::namesOutput(pattern, mode, {}, AlgWiring::LoneOutputB::Drawn));
        }
}

} // namespace AlgWiringTest
