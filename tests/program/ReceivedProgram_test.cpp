// The appliers of a received program: what small hand-made blocks leave in
// the value stores, and that nothing goes back to the keyboard.
#include "ProgramTables.h"

#include "app/Declaration_Module.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Appliers.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"
#include "program/VP_Module.h"

#include <gtest/gtest.h>

#include <optional>

#include <map>

namespace {

using namespace New_ProgramModule;

constexpr int Before = 1111; // a value no block gives

// Channel 2 and its layer 1 are filled with Before, so an id that an applier skips still reads
// 1111 and can be told from one that was given 0.
class ReceivedProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        // If this fails, the test body is skipped but TearDown still runs; resetting the tables is
        // harmless then, as the optional is still empty.
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        // The tables must be made before the fills below: their constructor saves the stores, and
        // 1111 saved with them would be put back for later tests.
        tables.emplace();
        PRG_COM[2].fill(Before);
        PRG_LAY[2][1].fill(Before);
        PRG_DW6[2].fill(Before);
    }
    void TearDown() override
    {
        // The check sits here so that it covers each test of the fixture, and it comes before the
        // backend, a member that dies with the fixture, is detached.
        EXPECT_TRUE(backend.sent().isEmpty()) << "an applier sends nothing";
        MIDI_Module::setBackend(nullptr);
        tables.reset();
        Declaration_Module::DW6_MODE = {};
        Declaration_Module::CUR_CHANNEL = 0;
        // A program decoded into a channel's table moves parameters to other entries, and the
        // tests below count on the default ones.
        for (auto& table : VP_Module::INFOVP)
            table = VPTClass();
    }

    // An organ block of 88 zero bytes with some bytes set.
    static QByteArray organBlock(const std::map<int, int>& bytes, int size = 88)
    {
        QByteArray block(size, '\0');
        // Positions past the end are dropped, so a case can name byte 72 for a block of 41 bytes.
        for (auto [at, value] : bytes)
            if (at < size)
                block[at] = char(value);
        return block;
    }

    VirtualMidiBackend backend;
    // Optional, so that the tables are built within SetUp, after the model is chosen, and restored
    // at a set point in TearDown.
    std::optional<FreshProgramTables> tables;
};

TEST_F(ReceivedProgram, CommonValuesAreCopiedWithTheirRules)
{
    std::array<int, 403> values{};
    values[41] = 128;
    values[42] = 129;
    values[51] = 255;
    values[43] = 7;
    values[53] = -12;
    values[100] = 1;
    values[176] = 1;
    values[10] = 99; // not copied
    // The mode must be set before the call, since the applier builds the shared layer table for
    // the kind it finds here.
    Declaration_Module::DW6_MODE[2] = true;
    APL_PrgCom(2, values);
    EXPECT_EQ(PRG_COM[2][41], 128) << "128 is a controller";
    EXPECT_EQ(PRG_COM[2][42], -1) << "above 128: none";
    EXPECT_EQ(PRG_COM[2][51], -1);
    EXPECT_EQ(PRG_COM[2][43], 7);
    EXPECT_EQ(PRG_COM[2][53], 12) << "bend range down shown positive";
    EXPECT_EQ(PRG_COM[2][100], 1);
    EXPECT_EQ(PRG_COM_MAX_86[2], 100) << "through the setter: the send in %";
    EXPECT_EQ(PRG_COM[2][10], Before);
    // The input holds 0 at id 300, so Before shows that not even a zero was copied.
    EXPECT_EQ(PRG_COM[2][300], Before);
    // The shared layer table takes the kind of any channel's program.
    EXPECT_TRUE(Initialize_QVSLAY_DW6_OK);
    Declaration_Module::DW6_MODE[2] = false;
    APL_PrgCom(2, values);
    EXPECT_TRUE(Initialize_QVSLAY_STD_OK);
}

TEST_F(ReceivedProgram, LayerValuesAreCopiedAndAnOrganTransposeComesDownByForty)
{
    std::array<int, 501> values{};
    values[2] = 47;
    values[76] = -6;
    values[140] = 3;
    values[77] = 5;  // not copied
    values[400] = 9; // not copied
    // The store is not refilled between the passes: id 2 has to go from 47 to 7 by being written
    // again, while ids 77 and 400 must survive both calls.
    for (bool organ : {false, true}) {
        SCOPED_TRACE(organ ? "organ mode" : "standard");
        Declaration_Module::DW6_MODE[2] = organ;
        APL_StdLayer(2, 1, values);
        EXPECT_EQ(PRG_LAY[2][1][2], organ ? 7 : 47);
        EXPECT_EQ(PRG_LAY[2][1][76], -6);
        // The input's own slot 302 is 0, so this -6 can come from id 76 alone.
        EXPECT_EQ(PRG_LAY[2][1][302], -6) << "the output panel's level follows";
        EXPECT_EQ(PRG_LAY[2][1][140], 3);
        EXPECT_EQ(PRG_LAY[2][1][77], Before);
        EXPECT_EQ(PRG_LAY[2][1][400], Before);
    }
}

TEST_F(ReceivedProgram, OrganBlockBytesBecomeOrganValues)
{
    // Drawbar bytes run against the stored value: in nine steps 127 gives 0, 63 gives 4 and 0
    // gives 8, while in continuous mode 0 gives 127 and 127 gives 0.
    const std::map<int, int> drawbars = {{72, 127}, {73, 107}, {74, 92}, {75, 77}, {76, 63},
                                         {77, 49},  {78, 35},  {79, 21}, {80, 0}};
    const struct {
        const char* name;
        std::map<int, int> bytes;
        int size;
        std::map<int, int> values; // organ id -> stored value
        int limit;                 // PRG_DW6_MAX_8 after
    } cases[] = {
        {"nine steps", {{8, 255}}, 88, {{8, 1}, {72, 8}}, 8},
        {"continuous", {{8, 1}, {72, 0}, {73, 127}}, 88, {{8, 0}, {72, 127}, {73, 0}}, 127},
        {"drawbar steps 0 to 8", [&] {
             // Without byte 8 at 255 the same bytes would be taken as continuous values and the
             // limit would be 127.
             auto b = drawbars;
             b[8] = 255;
             return b;
         }(),
         88, {{72, 0}, {73, 1}, {74, 2}, {75, 3}, {76, 4}, {77, 5}, {78, 6}, {79, 7}, {80, 8}}, 8},
        {"pre-amp inverted, key click on", {{5, 255}, {9, 255}}, 88, {{5, 0}, {9, 1}}, 127},
        {"pre-amp off, key click off", {{5, 0}, {9, 0}}, 88, {{5, 1}, {9, 0}}, 127},
        {"key click byte 64 says nothing", {{9, 64}}, 88, {{9, Before}}, 127},
        {"signed and plain bytes", {{28, 200}, {14, 255}, {3, 200}, {87, 128}, {83, 5}}, 88,
         {{28, -56}, {14, -1}, {3, 200}, {87, -128}, {83, 5}}, 127},
        {"bytes no step reads", {{0, 9}, {10, 9}, {84, 9}}, 88, {{0, Before}, {10, Before}, {84, Before}}, 127},
        {"a short block: bytes past its end keep their values", {{8, 255}, {40, 3}, {72, 63}}, 41,
         {{8, 1}, {40, 3}, {72, Before}, {87, Before}, {83, Before}}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case, or a value left by the case before could pass for one this block
        // gave.
        PRG_DW6[2].fill(Before);
        APL_DW6Layer(2, organBlock(c.bytes, c.size));
        for (auto [id, value] : c.values)
            EXPECT_EQ(PRG_DW6[2][std::size_t(id)], value) << "organ id " << id;
        // The limit follows byte 8: 8 when it is 255, and 127 when it is 0 or 1.
        EXPECT_EQ(PRG_DW6_MAX_8[2], c.limit);
    }
}

TEST_F(ReceivedProgram, TheVirtualParameterTableGivesTheOrganValuesItCarries)
{
    // Default entries: drawbar 72 on 1, percussion 43 on 17, key click 9 on
    // 18, leakage 12 on 19, selector 70 on 22.
    const struct {
        const char* name;
        int steps; // block byte 8
        // Entry values are not turned round as block bytes are: a continuous 63 stays 63, where
        // 127 - 63 would give 64. A switch is on from 64 up, though a key click byte of 64 in the
        // block changes nothing.
        std::map<int, int> entries;
        std::map<int, int> values;
    } cases[] = {
        {"drawbar in nine steps", 255, {{1, 63}}, {{72, 4}}},
        {"drawbar continuous", 0, {{1, 63}}, {{72, 63}}},
        {"switches at 63 and 64", 0, {{17, 63}, {18, 64}}, {{43, 0}, {9, 1}}},
        {"selector and leakage", 0, {{22, 75}, {19, 100}}, {{70, 3}, {12, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case put in, since the entries are shared by all cases.
        for (int id = 200; id <= 300; ++id)
            QVSCOM[std::size_t(id)].mValue = 0;
        // Entry n of the virtual parameter table has its value at QVSCOM slot 200 + n.
        for (auto [n, value] : c.entries)
            QVSCOM[std::size_t(200 + n)].mValue = value;
        // The block's own bytes of the carried ids are not read.
        APL_DW6Layer_VP(2, organBlock({{8, c.steps}, {9, 255}, {43, 255}, {72, 0}, {12, 5}, {24, 255}}));
        for (auto [id, value] : c.values)
            EXPECT_EQ(PRG_DW6[2][std::size_t(id)], value) << "organ id " << id;
        // Byte 24 is read as signed, so 255 becomes -1.
        EXPECT_EQ(PRG_DW6[2][24], -1) << "an uncarried id still comes from the block";
    }
}

TEST_F(ReceivedProgram, TheVirtualParameterEntryIsLookedUpInTheBlocksChannelsTable)
{
    // Channel 2's program carries drawbar 72 on entry 3; the current
    // channel's table on the default entry 1.
    VP_Module::INFOVP[2].Decode_VP(QByteArray::fromHex("00010004"
                                                       "00000000"
                                                       "00000000"
                                                       "00000000"
                                                       "0006" "3f" "00"));
    EXPECT_EQ(QVSCOM[203].mValue, 63) << "the decoded entry's value";
    // A decoy on the entry that the current channel's table gives for drawbar 72; a lookup there
    // would read 127 in place of 63.
    QVSCOM[201].mValue = 127;
    Declaration_Module::CUR_CHANNEL = 0;
    APL_DW6Layer_VP(2, organBlock({{8, 255}}));
    // 63 in nine steps is 4; the block's own byte 72, which is 0, would have given 8.
    EXPECT_EQ(PRG_DW6[2][72], 4);
}

} // namespace
