// Single program-level parameters read and written in a stored program's
// image, and the organ parameter message they send.
#include "ProgramImageFixture.h"
#include "device/EditedProgramFixture.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module_Organ.h"
#include "model/ObjProgramClass.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::pair<int, int>>;

// Starts from the fixture's one-layer program image and overwrites single bytes. The offsets index
// the image directly, so they must lie inside it. The char cast keeps the low eight bits, so 255
// and -1 store the same byte.
ObjProgramClass withBytes(const Bytes& bytes)
{
    ObjProgramClass p;
    p.DATA = ProgramImageFixture::oneLayer().image;
    for (auto [at, value] : bytes)
        p.DATA[at] = char(value);
    return p;
}

// One write through PAR_SET_Common, with offsets counted from the image's first byte. read can
// differ from value where the getter takes less than the setter stored: id 52 stores -1 as 255 and
// reads back 1.
struct CommonCase {
    const char* name;
    Bytes before;
    int id;
    int value;
    Bytes after; // the only bytes that change
    int read;    // PAR_GET_Common(id) afterwards
};

TEST(ProgramCommonParameters, EachIdWritesItsBytesAndReadsBack)
{
    // A value stands at image byte id + 25: id 5 at 30, id 79 at 104. Exceptions are 765 and the
    // flag ids 100 to 105, 176, 177, 186 and 187, which share a byte with other ids. Two-byte
    // numbers go high byte first, so 300 becomes 1 and 44 (1 * 256 + 44). Ids 84, 96 and 108 name
    // the high byte; ids 8 and 55 name the low one, with the other half just in front.
    const CommonCase cases[] = {
        {"insert chain, high byte first", {}, 84, 300, {{109, 1}, {110, 44}}, 300},
        {"aux 1 chain at the bank's end", {}, 96, 8100, {{121, 31}, {122, 164}}, 8100},
        {"aux 2 chain", {}, 108, 5, {{133, 0}, {134, 5}}, 5},
        {"song number: the id names the low byte", {}, 8, 2560, {{32, 10}, {33, 0}}, 2560},
        {"bend up, signed", {}, 37, -2, {{62, 254}}, -2},
        {"bend down, signed", {}, 53, -12, {{78, 244}}, -12},
        {"output pan, signed", {}, 58, 5, {{83, 5}}, 5},
        {"output gain, sign byte in front", {}, 55, -10, {{79, 255}, {80, 246}}, -10},
        {"output gain back to positive", {{79, 255}, {80, 246}}, 55, 20, {{79, 0}, {80, 20}}, 20},
        {"main category", {}, 5, 9, {{30, 9}}, 9},
        {"subcategory", {}, 6, 3, {{31, 3}}, 3},
        {"layer count alone, no layer added", {}, 765, 4, {{60, 4}}, 4},
        {"portamento rate", {}, 38, 77, {{63, 77}}, 77},
        {"drum remap", {}, 40, 7, {{65, 7}}, 7},
        {"controller entry -1 as 255", {}, 45, -1, {{70, 255}}, -1},
        {"switch 2: written whole, read as bit 0", {}, 52, -1, {{77, 255}}, 1},
        {"program ASR", {}, 61, 90, {{86, 90}}, 90},
        {"last function setting", {}, 79, 12, {{104, 12}}, 12},
        {"second Mod: entry", {}, 91, 6, {{116, 6}}, 6},
        {"legato on clears bit 4", {{61, 0}}, 103, 1, {{61, 0}}, 1},
        {"legato off sets bit 4", {{61, 0}}, 103, 0, {{61, 16}}, 0},
        {"attack off keeps bits 5 to 7", {{61, 224}}, 105, 0, {{61, 232}}, 0},
        {"globals on", {{61, 232}}, 100, 1, {{61, 236}}, 1},
        {"monophonic", {{61, 0xF0}}, 102, 1, {{61, 0xF1}}, 1},
        {"portamento", {{61, 1}}, 104, 1, {{61, 3}}, 1},
        {"aux 2 type clears bits 3 to 7", {{108, 255}}, 177, 0, {{108, 3}}, 0},
        {"aux 1 type", {{108, 3}}, 176, 0, {{108, 1}}, 0},
        {"insert output", {{108, 6}}, 83, 1, {{108, 7}}, 1},
        {"aux 1 send level keeps pre/post", {{111, 200}}, 86, 5, {{111, 133}}, 5},
        {"aux 1 pre/post keeps the level", {{111, 72}}, 186, 1, {{111, 200}}, 1},
        {"aux 2 send level", {{112, 128}}, 87, 100, {{112, 228}}, 100},
        {"aux 2 pre/post off", {{112, 228}}, 187, 0, {{112, 100}}, 0},
        {"aux 1 main/sub", {{120, 4}}, 95, 1, {{120, 5}}, 1},
        {"aux 2 main/sub", {{132, 5}}, 107, 0, {{132, 4}}, 0},
        {"an id of no parameter", {}, 36, 9, {}, 0},
        {"another id of no parameter", {}, 300, 9, {}, 0},
    };
    for (const CommonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Flag rows seed the shared byte first, to show which neighbouring bits survive. With byte
        // 61 at 224 (bits 5 to 7), switching id 105 off adds bit 3 and gives 232, while id 177 set
        // to 0 takes byte 108 from 255 down to 3.
        ObjProgramClass p = withBytes(c.before);
        // Copied before the write, so the comparison covers the whole image and a change to a
        // neighbouring byte fails too.
        QByteArray expected = p.DATA;
        for (auto [at, value] : c.after)
            expected[at] = char(value);
        p.PAR_SET_Common(c.id, c.value);
        EXPECT_EQ(p.DATA.toHex(' '), expected.toHex(' '));
        EXPECT_EQ(p.PAR_GET_Common(c.id), c.read);
    }
}

TEST(ProgramCommonParameters, ReadsOfSharedBytes)
{
    // Byte 111 holds two parameters: 200 is 128 + 72, so id 86 reads the low seven bits and id 186
    // reads bit 7. Ids 35 and 765 both read byte 60. 0x18 sets bits 3 and 4 of byte 61 and leaves
    // bit 0 clear for id 102.
    const ObjProgramClass p = withBytes({{111, 200}, {60, 6}, {61, 0x18}});
    EXPECT_EQ(p.PAR_GET_Common(86), 72);
    EXPECT_EQ(p.PAR_GET_Common(186), 1);
    EXPECT_EQ(p.PAR_GET_Common(35), 6);
    EXPECT_EQ(p.PAR_GET_Common(765), 6);
    // Attack and legato: a set bit means off.
    EXPECT_EQ(p.PAR_GET_Common(105), 0);
    EXPECT_EQ(p.PAR_GET_Common(103), 0);
    EXPECT_EQ(p.PAR_GET_Common(102), 0);
}

TEST(ProgramCommonParameters, ShortImagesReadZeroAndTakeNoPartialWrite)
{
    ObjProgramClass p;
    // 152 bytes are just enough for the common block to be read. One byte less makes the same
    // reads return 0, although bytes 30, 109 and 110 are still there.
    p.DATA = withBytes({{30, 9}, {109, 1}, {110, 44}}).DATA.left(152);
    EXPECT_EQ(p.PAR_GET_Common(5), 9);
    EXPECT_EQ(p.PAR_GET_Common(84), 300);
    p.DATA.chop(1); // 151 bytes: no common block to read
    EXPECT_EQ(p.PAR_GET_Common(5), 0);
    EXPECT_EQ(p.PAR_GET_Common(84), 0);

    // A two-byte number is written whole or not at all.
    p.DATA = QByteArray(110, '\x11');
    // With 110 bytes the last index is 109: the high byte of id 84 would fit, its low byte would
    // not. The end of the pair has to be checked before the first byte is written.
    p.PAR_SET_Common(84, 300);
    EXPECT_EQ(p.DATA, QByteArray(110, '\x11'));
    p.DATA = QByteArray(80, '\x11'); // the gain's sign byte, not its value
    p.PAR_SET_Common(55, -10);
    EXPECT_EQ(p.DATA, QByteArray(80, '\x11'));

    // Setters leave an empty image empty instead of growing it.
    ObjProgramClass empty;
    empty.PAR_SET_Common(5, 3);
    empty.PAR_SET_DW6(28, -3, false);
    EXPECT_TRUE(empty.DATA.isEmpty());
    EXPECT_EQ(empty.PAR_GET_DW6(28), 0);
}

TEST(ProgramOrganParameters, StoredFormsByTable)
{
    // Flags are stored as 0 or 255, id 5 the other way round, and negative numbers as two's
    // complement, so -3 becomes 253.
    const struct {
        const char* name;
        int id;
        int value;
        int stored; // image byte 157 + id; -1: unchanged
    } cases[] = {
        {"flag 5 is inverted: on", 5, 1, 0},
        {"flag 5 is inverted: off", 5, 0, 255},
        {"flag 7 any value but 1 is off", 7, 2, 0},
        {"flag 8 on", 8, 1, 255},
        {"flag 9 on", 9, 1, 255},
        {"signed 28", 28, -3, 253},
        {"signed 14, positive", 14, 5, 5},
        {"signed 85", 85, -1, 255},
        {"plain 40", 40, 77, 77},
        {"id 3 keeps nothing", 3, 10, -1},
        {"id 23 keeps nothing", 23, -4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjProgramClass p = withBytes({});
        QByteArray expected = p.DATA;
        if (c.stored >= 0)
            expected[157 + c.id] = char(c.stored);
        // The false asks for no message, so storage is checked alone.
        p.PAR_SET_DW6(c.id, c.value, false);
        EXPECT_EQ(p.DATA.toHex(' '), expected.toHex(' '));
        // Read raw: no sign, no inversion.
        EXPECT_EQ(p.PAR_GET_DW6(c.id), quint8(expected[157 + c.id]));
    }
    // Ids outside the 92-byte organ block read 0.
    const ObjProgramClass p = withBytes({{157 + 92, 7}});
    // The organ block fills image bytes 157 to 248. Byte 249 holds 7, so a read that ran past the
    // block would show 7 rather than 0.
    EXPECT_EQ(p.PAR_GET_DW6(92), 0);
    EXPECT_EQ(p.PAR_GET_DW6(-1), 0);
}

// Runs the organ setter against captured MIDI output. The address tables, their flag and the
// current channel are static and outlive a test, so SetUp has to put them in a known state.
class OrganParameterMessages : public EditedProgram::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Flag and tables are reset together: a flag left true would claim addresses that are no
        // longer there.
        NRPN_Module::DW6SetNRPN = false;
        NRPN_Module::NR_DW6_S = {};
        NRPN_Module::NR_DW6_I = {};
        NRPN_Module::NR_DW6_P = {};
        Declaration_Module::CUR_CHANNEL = 4;
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        Fixture::TearDown();
    }
};

TEST_F(OrganParameterMessages, SetterSendsTheStoredFormOnTheCurrentChannel)
{
    using EditedProgram::cc;
    using EditedProgram::Controls;
    // Controls 110 to 113 carry the address, with the segment in 112. Control 114 is the parameter
    // number, and 118 and 119 are the value plus 8192 split into seven-bit halves: 10 gives 8202 =
    // 64 * 128 + 10.
    const struct {
        const char* name;
        int id, value;
        Controls expected;
    } cases[] = {
        // A flag switched on goes out as its stored 255: 8447 = 65 * 128 + 127.
        {"flag 9 on", 9, 1,
         {cc(4, 110, 3), cc(4, 111, 0), cc(4, 112, 0), cc(4, 113, 0), cc(4, 114, 8), cc(4, 118, 65),
          cc(4, 119, 127)}},
        // A signed value goes out as itself: -12 + 8192 = 8180 = 63 * 128 + 116.
        {"signed 28", 28, -12,
         {cc(4, 110, 3), cc(4, 111, 0), cc(4, 112, 0), cc(4, 113, 0), cc(4, 114, 25), cc(4, 118, 63),
          cc(4, 119, 116)}},
        // Kept nowhere in the image but still sent.
        {"id 3", 3, 10,
         {cc(4, 110, 3), cc(4, 111, 0), cc(4, 112, 0), cc(4, 113, 0), cc(4, 114, 2), cc(4, 118, 64),
          cc(4, 119, 10)}},
        {"flag 5 on goes out as 0", 5, 1,
         {cc(4, 110, 3), cc(4, 111, 0), cc(4, 112, 0), cc(4, 113, 0), cc(4, 114, 4), cc(4, 118, 64),
          cc(4, 119, 0)}},
        // Segment 1 of the organ addresses.
        {"plain 40", 40, 77,
         {cc(4, 110, 3), cc(4, 111, 0), cc(4, 112, 1), cc(4, 113, 0), cc(4, 114, 1), cc(4, 118, 64),
          cc(4, 119, 77)}},
        {"no address: nothing", 0, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four rows share segment 0. With the address still remembered, the later ones would send
        // just 114, 118 and 119 and miss their expected lists.
        forgetAddress();
        backend.clearSent();
        ObjProgramClass p = withBytes({});
        p.PAR_SET_DW6(c.id, c.value, true);
        EXPECT_EQ(sent(), c.expected);
    }
}

TEST_F(OrganParameterMessages, NoSendWhenNotAskedAndTheAddressIsCachedOnce)
{
    ObjProgramClass p = withBytes({});
    p.PAR_SET_DW6(9, 1, false);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(NRPN_Module::DW6SetNRPN) << "nothing asked for the address table";

    // The message layer keeps the address: a second parameter of the same
    // segment sends only its parameter number and value.
    p.Send_NRPN_DW6(2, 3, 10);
    // -1 travels as 8191 = 63 * 128 + 127. The channel is the first argument here, so the 4 in
    // CUR_CHANNEL plays no part.
    p.Send_NRPN_DW6(2, 4, -1);
    using EditedProgram::cc;
    const EditedProgram::Controls expected = {cc(2, 110, 3), cc(2, 111, 0), cc(2, 112, 0), cc(2, 113, 0),
                                              cc(2, 114, 2), cc(2, 118, 64), cc(2, 119, 10), cc(2, 114, 3),
                                              cc(2, 118, 63), cc(2, 119, 127)};
    EXPECT_EQ(sent(), expected);
    // Sending raises the flag that the write without sending left down.
    EXPECT_TRUE(NRPN_Module::DW6SetNRPN);
}

} // namespace
