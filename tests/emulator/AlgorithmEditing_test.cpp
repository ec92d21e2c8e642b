// The emulator's algorithm editing on page 11: while a layer's algorithm is
// being edited, each command steps or sets one field of the layer's
// edit-buffer record, and a save copies the record into the store.
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include <gtest/gtest.h>

namespace algorithm_editing_test {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::sameBytes;

constexpr int Channel = 2;
constexpr int Layer = 5;
constexpr int AlgorithmPage = 11;

// Four single blocks, one output each, chained: stage 0 takes the middle
// input, each stage the block before, the output the last block.
QByteArray fourBlocks() { return hex("00 000000 00 010a 020a 040a 060a 080a 0000000000 00000000"); }
// One block over positions 0 to 2 and one at 3.
QByteArray threeAndOne() { return hex("00 020200 00 010a 0a0a 0a0a 060a 080a 0000000000 00000000"); }

struct Command {
    int layer;
    int instance;   // controller 113
    int parameter;  // controller 114
    // A signed step for parameters 1, 3 and 5, the setting itself for 4, and for 7 the number to
    // store under; 6 and 8 ignore it.
    int value;
};

// Goes in through applyParameter, so the way from the page to the editing code is tested along
// with the editing itself.
void send(KeyboardState& k, const Command& c)
{
    k.applyParameter({Channel, AlgorithmPage, c.layer, 0, c.instance, c.parameter}, c.value);
}

constexpr Command Enter{Layer, 0, 6, 0};
constexpr Command Leave{Layer, 0, 8, 0};

struct Case {
    const char* name;
    QByteArray start;
    QList<Command> commands;  // sent after entering
    QByteArray expected;
};

TEST(AlgorithmEditing, EachCommandChangesItsFieldOfTheEditedLayersRecord)
{
    // Each expected record differs from its start in at most one byte, so a command that also
    // touched another field would fail the comparison.
    QByteArray twoInputs = fourBlocks();
    twoInputs[16] = 1;
    QByteArray block0TwoOutputs = fourBlocks();
    block0TwoOutputs[20] = 1;
    QByteArray viaSecondOutput = block0TwoOutputs;
    // Byte 9 is the first input of stage 2, and 3 the second output of the block ending at
    // position 0. That output is offered only because byte 20 is set: the sources are then 10, 1,
    // 2, 3, 4, and one step back from 4 gives 3.
    viaSecondOutput[9] = 3;
    QByteArray secondOutput = fourBlocks();
    // Instance 10 is target 9: 9 % 5 gives stage 4 and 9 / 5 its second input, hence byte 5 + 2 *
    // 4 + 1 = 14. It holds 10, the first source, and one step on gives 1.
    secondOutput[14] = 1;
    QByteArray outputMode = fourBlocks();
    outputMode[19] = 1;
    QByteArray mergedOutputs = threeAndOne();
    // Instance 1 names position 0, whose block runs on to position 2, so the flag lands in byte 20
    // + 2.
    mergedOutputs[22] = 1;
    QByteArray stage3Down = threeAndOne();
    // Stage 3 can take 10, 1 or 6 here, as the joined block offers one output, at its end; a step
    // back from 6 gives 1.
    stage3Down[11] = 1;
    QByteArray stage3Back = fourBlocks();
    stage3Back[11] = 4;
    const Case cases[] = {
        {"an input is added once and stays at two", fourBlocks(), {{Layer, 2, 1, 1}, {Layer, 2, 1, 1}}, twoInputs},
        {"an input added and taken away", fourBlocks(), {{Layer, 2, 1, 1}, {Layer, 2, 1, -1}}, fourBlocks()},
        {"a block's second output", fourBlocks(), {{Layer, 1, 3, 1}}, block0TwoOutputs},
        {"a merged block's output flag lies at its end", threeAndOne(), {{Layer, 1, 3, 1}}, mergedOutputs},
        {"a connection steps back one source", fourBlocks(), {{Layer, 4, 5, -1}}, stage3Back},
        {"a connection reaches a second output", block0TwoOutputs, {{Layer, 3, 5, -1}}, viaSecondOutput},
        {"a connection stops at the last source", fourBlocks(), {{Layer, 2, 5, 1}}, fourBlocks()},
        {"a connection steps back to the middle input", threeAndOne(), {{Layer, 4, 5, -1}}, stage3Down},
        {"a second output connection from none", fourBlocks(), {{Layer, 10, 5, 1}}, secondOutput},
        {"the output mode is set", fourBlocks(), {{Layer, 0, 4, 1}}, outputMode},
        {"another layer's command changes nothing", fourBlocks(), {{Layer + 1, 2, 1, 1}}, fourBlocks()},
        {"after leaving nothing changes", fourBlocks(), {Leave, {Layer, 2, 1, 1}}, fourBlocks()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new keyboard for each case, so the layer being edited does not carry over from the one
        // before.
        KeyboardState k;
        k.layerAlgorithm(Channel, Layer) = c.start;
        send(k, Enter);
        for (const Command& command : c.commands)
            send(k, command);
        EXPECT_TRUE(sameBytes(k.layerAlgorithm(Channel, Layer), c.expected));
    }
}

TEST(AlgorithmEditing, NothingChangesBeforeEditingIsEntered)
{
    KeyboardState k;
    k.layerAlgorithm(Channel, Layer) = fourBlocks();
    send(k, {Layer, 2, 1, 1});
    // A save is held back by the same check as an edit: the stored record must stay all zero.
    send(k, {Layer, 0, 7, 300});
    EXPECT_TRUE(sameBytes(k.layerAlgorithm(Channel, Layer), fourBlocks()));
    EXPECT_EQ(k.storedAlgorithm(300), QByteArray(24, '\0'));
}

TEST(AlgorithmEditing, SaveStoresTheEditedRecordUnderTheNumber)
{
    KeyboardState k;
    k.layerAlgorithm(Channel, Layer) = threeAndOne();
    send(k, Enter);
    send(k, {Layer, 0, 7, 300});
    EXPECT_TRUE(sameBytes(k.storedAlgorithm(300), threeAndOne()));
    // Saving does not end the editing; the layer stays open until Leave.
    EXPECT_EQ(k.algorithmLayer[Channel], Layer);
    send(k, Leave);
    EXPECT_EQ(k.algorithmLayer[Channel], KeyboardState::NoLayer);
}

} // namespace algorithm_editing_test
