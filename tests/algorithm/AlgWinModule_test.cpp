// The algorithm window's rules that need no window: how far each connection
// slider reaches for a diagram, and the sixteen block-pattern templates.
#include "algorithm/AlgControl.h"
#include "algorithm/AlgWin_Module.h"
#include "files/NQ4_File_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/LayerIntClass.h"

#include <gtest/gtest.h>

namespace alg_win_module_test {

// One diagram and the slider limits expected for it. A 1 in outputs gives the block that starts at
// that position a second output; maxima holds the limits of the four positions, then that of the
// output stage.
struct Reach {
    const char* name;
    int pattern;
    std::array<int, 4> outputs;
    std::array<int, 5> maxima;
};

TEST(AlgWinModule, ConnectionSlidersReachEveryOutputOfTheBlocksBefore)
{
    // A limit is 1 plus the outputs of the blocks that start before the stage, so a position
    // inside a wide block already counts that block. Pattern 5 with outputs {0, 0, 1, 0} has
    // blocks at 0 and 2, which gives 1, 1+1=2, 2, 1+1+2=4 and 4.
    const Reach cases[] = {
        {"four blocks, one output each", 0, {0, 0, 0, 0}, {1, 2, 3, 4, 5}},
        {"four blocks, the first with two outputs", 0, {1, 0, 0, 0}, {1, 3, 4, 5, 6}},
        {"four blocks, the third with two outputs", 0, {0, 0, 1, 0}, {1, 2, 3, 5, 6}},
        {"four blocks, the last with two outputs", 0, {0, 0, 0, 1}, {1, 2, 3, 4, 6}},
        {"one four-wide block", 7, {0, 0, 0, 0}, {1, 2, 2, 2, 2}},
        {"one four-wide block with two outputs", 7, {1, 0, 0, 0}, {1, 3, 3, 3, 3}},
        {"two two-wide blocks", 5, {0, 0, 1, 0}, {1, 2, 2, 4, 4}},
        {"a three-wide block then one", 3, {1, 0, 0, 0}, {1, 3, 3, 3, 4}},
    };
    for (const Reach& c : cases) {
        SCOPED_TRACE(c.name);
        AlgControl diagram;
        diagram.AlgTypeNo = c.pattern;
        diagram.NoOuts = c.outputs;
        diagram.SetAlg();
        EXPECT_EQ(AlgWin_Module::ConnectionMaxima(diagram), c.maxima);
    }
}

// The blocks of each pattern, left to right.
constexpr int BlockCount[AlgWin_Module::Patterns] = {4, 3, 3, 2, 3, 2, 2, 1};

TEST(AlgWinModule, EachTemplateHoldsAChainOfItsPatternsBlocks)
{
    for (int pattern = 0; pattern < AlgWin_Module::Patterns; ++pattern) {
        for (bool twoOutputs : {false, true}) {
            SCOPED_TRACE(testing::Message() << "pattern " << pattern << (twoOutputs ? " S" : " N"));
            const QByteArray text = AlgWin_Module::PatternTemplate(pattern, twoOutputs);
            ASSERT_TRUE(text.startsWith("Alg**Data>0000"));
            ASSERT_TRUE(text.endsWith("<Alg**Data"));
            QByteArray packed;
            NQ4_File_Module::U_Format_NQ4_Alg(text, packed);
            // A wrong size ends the test here, before the record is unpacked and its fields are
            // compared.
            ASSERT_EQ(packed.size(), 29) << "the record as it travels, with its F7";

            // Read back the way the editor reads a received algorithm: in
            // its numbering block k's first output is 2 + k.
            LayerIntClass layer;
            layer.UnPackAlg(MIDI_codec_Module::Data_Unpack(packed));
            EXPECT_EQ(layer.AlgType, pattern);
            EXPECT_EQ(layer.NoIns[4], twoOutputs ? 1 : 0);
            std::array<std::array<int, 2>, 5> feeds{};
            feeds[0][0] = 1;
            int block = 0;
            for (int position = 1; position < 4; ++position) {
                // A set bit position-1 joins this position to the block on its left, so it starts
                // no block and its feed stays 0. Pattern 5 is binary 101: only position 2 starts a
                // further block, and it is fed by number 2.
                if (!((pattern >> (position - 1)) & 1))
                    feeds[std::size_t(position)][0] = 2 + block++;
            }
            // Blocks count from 0, so pattern 5 with two blocks has last = 1. The output stage
            // then takes number 3, plus number 4 when the last block has two outputs.
            const int last = BlockCount[pattern] - 1;
            feeds[4] = {2 + last, twoOutputs ? 3 + last : 0};
            EXPECT_EQ(layer.ConnectIN, feeds);
            EXPECT_EQ(layer.NoIns[0] + layer.NoIns[1] + layer.NoIns[2] + layer.NoIns[3], 0) << "one input each";
        }
    }
}

TEST(AlgWinModule, OnlyTheEightPatternsHaveTemplates)
{
    // -1 and 8 lie just outside the range 0 to 7; both must give an empty text.
    EXPECT_TRUE(AlgWin_Module::PatternTemplate(-1, false).isEmpty());
    EXPECT_TRUE(AlgWin_Module::PatternTemplate(8, true).isEmpty());
}

} // namespace alg_win_module_test
