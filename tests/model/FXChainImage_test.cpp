// A stored FX chain's image: its boxes and chain block, single settings, the
// modulation summary, the info block, the file record and the queueing for
// the keyboard.
#include "FXChainFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Values.h"
#include "midi/MIDI_Module.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "texts/FX_Fun_Module.h"
#include "device/DeviceWire.h"
#include "support/KeyboardPorts.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FXChainFixture;

namespace {

using device_wire::bytes;

// Assigns DATA directly, with no check of the layout, so that a test can also hand the class
// short, cut or contradictory images.
ObjFXChainClass chainOf(const QByteArray& image)
{
    ObjFXChainClass chain;
    chain.DATA = image;
    return chain;
}

// A catalogue whose algorithm a has the given parameter count, offset and
// category.
struct CatalogueEntry {
    int algorithm, count, offset;
    QByteArray category;
};

// Fills the global catalogue for algorithm numbers 0 to 1000, which is as far as the arrays reach.
// Algorithms not named in the entries keep count 0, offset 0 and a blank category.
void installCatalogue(std::initializer_list<CatalogueEntry> entries)
{
    auto fx = std::make_unique<FX_Alg_Class>();
    // The three tables hold one, two and four bytes for each algorithm. For algorithm 42 that puts
    // the count at 42, the offset at 85 (the second byte of its pair) and the category at 168 to
    // 171.
    fx->fx_alg_param_count = QByteArray(1001, '\0');
    fx->fx_alg_param_pOffset = QByteArray(2002, '\0');
    fx->fx_alg_catehories = QByteArray(4004, ' ');
    for (const CatalogueEntry& e : entries) {
        fx->fx_alg_param_count[e.algorithm] = char(e.count);
        fx->fx_alg_param_pOffset[2 * e.algorithm] = char(99); // the unused first byte
        fx->fx_alg_param_pOffset[2 * e.algorithm + 1] = char(e.offset);
        // The category must be four bytes long: a shorter or longer one would resize the array and
        // shift the categories of the algorithms behind it.
        fx->fx_alg_catehories.replace(4 * e.algorithm, 4, e.category);
    }
    FXALGModule::FX_Alg_Obj = std::move(fx);
}

// Base of the fixtures in this file. The catalogue is a global, so it is dropped after each test;
// otherwise a test that installs none would run with its predecessor's.
class FXChainImage : public ::testing::Test {
protected:
    void TearDown() override
    {
        FXALGModule::FX_Alg_Obj.reset();
    }
};

// The box of the worked example: preset 5, algorithm 42, values 00 07,
// 00 02, 7D 01, FF FF.
Chain exampleChain() { return Chain().box(5, 42, {0x0007, 0x0002, 0x7D01, 0xFFFF}); }

} // namespace

// --- Name and image ------------------------------------------------------------

TEST_F(FXChainImage, NameFollowsTheNameFieldRule)
{
    struct Case {
        const char* what;
        QByteArray image, name;
    };
    const QByteArray twenty = "ABCDEFGHIJKLMNOPQRST";
    // Two limits of the rule: an image too short for the whole 20-byte field has no name, and a
    // zero ends the name from byte 1 on, while a zero at byte 0 does not, so that all 20 bytes
    // come back.
    const std::vector<Case> cases{
        {"19 bytes", QByteArray(19, 'A'), QByteArray()},
        {"zero-padded", QByteArray("Hall") + QByteArray(30, '\0'), "Hall"},
        {"no zero among 20", twenty + "UV", twenty},
        {"byte 0 zero", QByteArray(1, '\0') + QByteArray(25, 'x'), QByteArray(1, '\0') + QByteArray(19, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chainOf(c.image).Name(), c.name) << c.what;
}

TEST_F(FXChainImage, ReNameWritesOnlyTheNameField)
{
    // 40 bytes of 'z' make both effects visible: the rest of the field is filled with zeros, so no
    // old name shows behind the new one, and the 20 bytes behind the field stay.
    ObjFXChainClass chain = chainOf(QByteArray(40, 'z'));
    chain.ReName("Abc");
    EXPECT_EQ(chain.DATA, QByteArray("Abc") + QByteArray(17, '\0') + QByteArray(20, 'z'));

    // A long name is cut at 20 bytes. Were it written in full, it would run into the chain block
    // or lengthen the image.
    chain.ReName("A name longer than twenty bytes");
    EXPECT_EQ(chain.DATA.left(20), "A name longer than t");
    EXPECT_EQ(chain.DATA.size(), 40);

    // An empty image has no name field to write into, and renaming must not create one: the chain
    // would no longer count as empty.
    ObjFXChainClass empty;
    empty.ReName("Abc");
    EXPECT_TRUE(empty.DATA.isEmpty());
}

TEST_F(FXChainImage, PutCopyAndConstructorReplaceTheImage)
{
    ObjFXChainClass chain;
    // PUT takes the data first and the name second, though the name comes first in the image.
    chain.PUT(QByteArray(10, 'd'), QByteArray("Name").leftJustified(20, ' '));
    EXPECT_EQ(chain.DATA, QByteArray("Name").leftJustified(20, ' ') + QByteArray(10, 'd'));
    EXPECT_TRUE(chain.OK());
    chain.CopyFrom("other");
    EXPECT_EQ(chain.DATA, "other");
    chain.Constructor();
    EXPECT_FALSE(chain.OK());
}

// --- Chain block and boxes ---------------------------------------------------------

TEST_F(FXChainImage, BaseOffsetBoxTableAndInfo)
{
    ObjFXChainClass chain = chainOf(exampleChain().box(300, 7, {1, 2}).info(3, {{9, 74, "Knob"}}).image());
    EXPECT_EQ(chain.OFS_BASE(), Base);
    EXPECT_EQ(chain.FUN_Box_Count(), 2);
    // The box table is filled by this call and read through Tables() afterwards.
    chain.Set_Par_Obj();
    const auto& t = chain.Tables();
    EXPECT_EQ(t.Box_Count, 2);
    // A box takes 8 head bytes and two for each value: 8 + 4 * 2 = 16 for the first, 8 + 2 * 2 =
    // 12 for the second, which therefore begins 16 bytes further on.
    EXPECT_EQ((std::vector<int>{t.Box_Offset[0], t.Box_Len[0], t.Box_IDno[0]}), (std::vector<int>{FirstBoxAt, 16, 5}));
    EXPECT_EQ((std::vector<int>{t.Box_Offset[1], t.Box_Len[1], t.Box_IDno[1]}),
              (std::vector<int>{FirstBoxAt + 16, 12, 300}));
    // The info block has no stored position of its own. It begins where the last box ends, here
    // 372 + 16 + 12 = 400, so a wrong box length would misplace it.
    EXPECT_EQ(t.OFF_INFO, FirstBoxAt + 28);
    // GET_BOX leaves out the preset number, the first two of the box's 16 bytes: what remains is
    // the unread word, the algorithm 0x2A, the value count 4 and the values.
    EXPECT_EQ(chain.GET_BOX(0), bytes({0, 0, 0, 0x2A, 0, 4, 0, 7, 0, 2, 0x7D, 1, 0xFF, 0xFF}));
    EXPECT_EQ(chain.GET_INFO(), chain.DATA.mid(FirstBoxAt + 28));
    // Version and record count take 4 bytes, the record's four words 8 and the text "Knob" 4.
    EXPECT_EQ(chain.GET_INFO().size(), 4 + 8 + 4);

    // Without an info block the image ends with the last box, and the position behind that box is
    // the end of the image.
    ObjFXChainClass noInfo = chainOf(exampleChain().image());
    EXPECT_TRUE(noInfo.GET_INFO().isEmpty());
}

TEST_F(FXChainImage, ImageWithoutChainBlockHasNoBlocks)
{
    // Bytes 20 to 22 are 0, 1, 20: the marker needs two zero bytes in front.
    QByteArray image = Chain().box(5, 42, {1}).image();
    image[21] = 1;
    ObjFXChainClass chain = chainOf(image);
    // 0 stands for "no chain block found", and the readers below must take it so, not as a
    // position from which to cut blocks out of the name.
    EXPECT_EQ(chain.OFS_BASE(), 0);
    EXPECT_TRUE(chain.GET_BASE().isEmpty());
    EXPECT_TRUE(chain.GET_MODS().isEmpty());
    EXPECT_EQ(chain.FUN_Box_Count(), 0);
    EXPECT_TRUE(chain.GET_BOX(0).isEmpty());
    EXPECT_TRUE(chain.GET_INFO().isEmpty());
    // 20 bytes hold a name and nothing else, so the search for the marker has to stop at the end
    // of the image.
    EXPECT_EQ(chainOf(QByteArray(20, '\0')).OFS_BASE(), 0);
}

TEST_F(FXChainImage, ChainBlockCarriesTheBoxesPresetNumbers)
{
    Chain built;
    // Preset 300 needs both bytes of its number (1 and 0x2C), and the depth of -5 shows how a
    // signed value is stored, as 255 and 251.
    built.box(5, 1, {}).box(300, 2, {}).box(7, 3, {}).row(0, 1, 2, 3, 4, -5);
    built.set(2 + 349, 3); // the box count stands in the chain block itself
    ObjFXChainClass chain = chainOf(built.image());
    const QByteArray base = chain.GET_BASE();
    // The 384 bytes are two zeros, the 350 bytes from the base marker to the box count, and 16
    // preset numbers of two bytes each: 2 + 350 + 32.
    ASSERT_EQ(base.size(), 384);
    EXPECT_EQ(base.left(2), QByteArray(2, '\0'));
    EXPECT_EQ(base.mid(2, 350), chain.DATA.mid(Base, 350));
    // The preset numbers are gathered from the heads of the three boxes. The places of the 13
    // boxes that do not exist stay zero.
    EXPECT_EQ(base.mid(352, 6), bytes({0, 5, 1, 0x2C, 0, 7}));
    EXPECT_EQ(base.mid(358), QByteArray(26, '\0'));
    // The modulation rows are bytes 50 to 349 of this block, 30 rows of 10 bytes.
    EXPECT_EQ(chain.GET_MODS(), base.mid(50, 300));
    EXPECT_EQ(chain.GET_MODS().left(10), bytes({0, 1, 0, 2, 0, 3, 0, 4, 255, 251}));
}

TEST_F(FXChainImage, DecodingABoxReadsEveryParameterItsAlgorithmHas)
{
    // The box's last value was never read; the algorithm's whole count is.
    installCatalogue({{42, 3, 1, "Rvrb"}});
    ObjFXChainClass chain = chainOf(exampleChain().image());
    chain.Set_Par_Box(0);
    const auto& t = chain.Tables();
    EXPECT_EQ(t.FXAlg[0], 42);
    EXPECT_EQ(t.NoOfBoxParam[0], 3);
    EXPECT_EQ(t.AlgCat[0], "RVRB");
    EXPECT_EQ(t.ChainMap_Caption[0], "RVRB");
    // Offset 1 skips the first value, 7, so entry 0 gets the 2. The word 0x7D01 is 32001 and comes
    // out as 32001 - 65536 = -33535, although it lies below 32768: the sign does not follow the
    // usual 16-bit limit.
    EXPECT_EQ((std::vector<int>{t.FBX_PAR[0][0], t.FBX_PAR[0][1], t.FBX_PAR[0][2]}),
              (std::vector<int>{2, 32001 - 65536, -1}));
}

TEST_F(FXChainImage, DecodingStopsAtTheEndOfTheBoxAndKeepsLaterEntries)
{
    // The catalogue promises 9 parameters while the box has 3 values behind the offset, so the end
    // of the box is what must end the reading.
    installCatalogue({{42, 9, 1, "Rvrb"}});
    ObjFXChainClass chain = chainOf(exampleChain().image());
    chain.Set_Par_Box(0);
    // The copy takes the decoded tables along, which gives the second decoding something to leave
    // in place.
    ObjFXChainClass again = chain;
    again.DATA = Chain().box(5, 42, {0, 11}).image();
    again.Set_Par_Box(0);
    // One value behind the offset now; the rest is what the last decoding left.
    const auto& t = again.Tables();
    // The new box holds 0 and 11, and offset 1 leaves just the 11. Entries 1 and 2 are from the
    // first box, and entry 3 was reached by neither decoding.
    EXPECT_EQ((std::vector<int>{t.FBX_PAR[0][0], t.FBX_PAR[0][1], t.FBX_PAR[0][2], t.FBX_PAR[0][3]}),
              (std::vector<int>{11, 32001 - 65536, -1, 0}));
    // The copy has its own tables.
    EXPECT_EQ(chain.Tables().FBX_PAR[0][0], 2);
}

TEST_F(FXChainImage, ReceivedCountsBeyondTheTablesAreClamped)
{
    installCatalogue({{42, 255, 0, "Dely"}});
    // 200 boxes claimed; 20 present, the last with 100 values.
    Chain built;
    for (int k = 0; k < 19; ++k)
        built.box(k, 42, {k});
    std::vector<int> many(100, 7);
    QByteArray image = built.boxCount(200).image();
    ObjFXChainClass chain = chainOf(image);
    // The tables have room for 16 boxes, so the count is limited on reading, before it can serve
    // as a loop bound or an index.
    EXPECT_EQ(chain.FUN_Box_Count(), 16);
    chain.Set_Par_Obj();
    EXPECT_EQ(chain.Tables().Box_Count, 16);
    for (int k = 0; k < 20; ++k)
        chain.Set_Par_Box(k); // boxes 16 to 19 have no table entries: ignored
    // Each box was given its own number as its value, so 15 in the last table row shows that the
    // row holds box 15 and that the later calls did not overwrite it.
    EXPECT_EQ(chain.Tables().FBX_PAR[15][0], 15);

    // One box claiming 65535 values in a short image: at most 71 are read
    // and nothing past the image.
    QByteArray huge = Chain().box(1, 42, {}).image();
    // Bytes 6 and 7 of a box hold its value count, high byte first. The 300 bytes added next give
    // the box 150 words, more than a table row holds but far fewer than it claims.
    huge[FirstBoxAt + 6] = char(0xFF);
    huge[FirstBoxAt + 7] = char(0xFF);
    huge += QByteArray(300, char(1));
    ObjFXChainClass big = chainOf(huge);
    big.Set_Par_Box(0);
    // Entry 70 is the last of the 71, and two bytes of 1 make 257.
    EXPECT_EQ(big.Tables().FBX_PAR[0][70], 257);
    // The image has 372 + 8 + 300 = 680 bytes. The box gets what lies behind its start, 308 bytes,
    // less the two of the preset number. Nothing is then left for an info block.
    EXPECT_EQ(big.GET_BOX(0).size(), 306);
    EXPECT_TRUE(big.GET_INFO().isEmpty());

    // An image cut inside its chain block.
    ObjFXChainClass cut = chainOf(exampleChain().image().left(200));
    // The base marker at byte 22 survives the cut, but the box count at byte 371 does not: a count
    // beyond the image reads as 0, while the chain block is still given in its full size.
    EXPECT_EQ(cut.FUN_Box_Count(), 0);
    EXPECT_EQ(cut.GET_BASE().size(), 384);
    cut.Set_Par_Box(0);
}

TEST_F(FXChainImage, CategoryOfABoxSetsOnlyItsAlgorithmAndCategory)
{
    installCatalogue({{42, 3, 1, "Rvrb"}, {7, 4, 0, "chor"}});
    ObjFXChainClass chain = chainOf(exampleChain().image());
    chain.Set_Par_Box(0);
    // Replacing the bytes leaves the tables as they were decoded from the old box, so whatever the
    // next call does not set still shows algorithm 42.
    chain.DATA = Chain().box(5, 7, {9, 9}).image();
    chain.Set_Par_Box_src(0);
    const auto& t = chain.Tables();
    EXPECT_EQ(t.FXAlg[0], 7);
    EXPECT_EQ(t.AlgCat[0], "CHOR");
    // Algorithm 7 has 4 parameters in the catalogue. The 3 here, like the caption and the value
    // below, is left from the full decoding.
    EXPECT_EQ(t.NoOfBoxParam[0], 3);
    EXPECT_EQ(t.ChainMap_Caption[0], "RVRB");
    EXPECT_EQ(t.FBX_PAR[0][0], 2);
    // A stored chain packs no single box and names no box's preset.
    EXPECT_TRUE(chain.PACK_Box(0).isEmpty());
    EXPECT_EQ(chain.FXID(0), 0);
}

// --- Single settings -----------------------------------------------------------------

namespace {

// Tests of PAR_SET_Chain and PAR_GET_Chain with a virtual backend that records what is sent. The
// message address depends on globals, which SetUp fixes and TearDown puts back to 0.
class FXChainParameters : public FXChainImage {
protected:
    void SetUp() override
    {
        // A fatal check: if the ports do not open, the test body is not run.
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_LAYER = 5;
    }
    void TearDown() override
    {
        // The backend is a member of the fixture and is destroyed with it, so the module must let
        // go of the pointer first.
        MIDI_Module::setBackend(nullptr);
        ObjectModule::Cur_Chain = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        FXChainImage::TearDown();
    }

    // The controllers sent since the last call, as "controller=value"; the
    // address cache is cleared first so every message carries its whole
    // address.
    std::vector<std::string> send(ObjFXChainClass& chain, int id, int value)
    {
        using namespace NRPN_Module;
        NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
        backend.clearSent();
        chain.PAR_SET_Chain(id, value);
        std::vector<std::string> run;
        // Control changes on the current channel are written out as pairs. Other messages are kept
        // as hex instead of being skipped, so an unexpected one makes the comparison fail and
        // shows itself.
        for (const QByteArray& m : backend.sent())
            run.push_back((m.size() == 3 && quint8(m[0]) == (0xB0 | Declaration_Module::CUR_CHANNEL))
                              ? std::to_string(quint8(m[1])) + "=" + std::to_string(quint8(m[2]))
                              : "other: " + m.toHex(' ').toStdString());
        return run;
    }

    // The messages expected for one setting: five controllers for the address, then the value in
    // two 7-bit halves.
    static std::vector<std::string> message(int c110, int c111, int c112, int c113, int c114, int value)
    {
        // Adding 8192 makes negative values positive, and 14 bits carry -8192 to 8191. 300 becomes
        // 8492 and is sent as 66 and 44; -5 becomes 8187, sent as 63 and 123.
        const int raw = value + 8192;
        const auto cc = [](int c, int v) { return std::to_string(c) + "=" + std::to_string(v); };
        return {cc(110, c110), cc(111, c111), cc(112, c112), cc(113, c113),
                cc(114, c114), cc(118, raw >> 7),  cc(119, raw & 0x7F)};
    }

    VirtualMidiBackend backend;
};

} // namespace

TEST_F(FXChainParameters, SettingStoresTheBytesAndSendsTheAddress)
{
    struct Case {
        int chainSlot, id, value;
        std::vector<int> positions; // image positions written
        QByteArray written;
        std::vector<std::string> sent;
    };
    // The setting's id is a chain-block byte, stored at image byte 20 + id. In the modulation
    // rows, id 184 lies 134 bytes behind 50: row 13, byte 4, hence the address 13, 2. Slots 32, 33
    // and 35 are addressed by 7 and the slot less 32, slots 0 and 4 by 8 and 5, the number SetUp
    // gives CUR_LAYER. In id 56 the high byte holds just the sign, so 70000 leaves 0 and 70000 %
    // 256 = 112.
    const std::vector<Case> cases{
        {33, 52, 300, {72, 73}, bytes({1, 44}), message(7, 1, 3, 0, 1, 300)},
        {33, 54, -5, {74, 75}, bytes({255, 251}), message(7, 1, 3, 0, 2, -5)},
        {33, 50, -1, {70, 71}, bytes({255, 255}), message(7, 1, 3, 0, 0, -1)},
        {33, 51, 3, {71}, bytes({3}), message(7, 1, 3, 0, 0, 3)},
        {32, 184, 9, {204, 205}, bytes({0, 9}), message(7, 0, 3, 13, 2, 9)},
        {35, 5, 64, {25}, bytes({64}), message(7, 3, 0, 0, 0, 64)},
        {4, 13, 1, {33}, bytes({1}), message(8, 5, 0, 1, 0, 1)},
        {0, 25, 2, {45}, bytes({2}), message(8, 5, 1, 0, 4, 2)},
        {0, 33, 2, {53}, bytes({2}), message(8, 5, 1, 1, 4, 2)},
        {0, 48, 7, {68}, bytes({7}), message(8, 5, 2, 3, 1, 7)},
        {0, 56, 70000, {76, 77}, bytes({0, 112}), message(8, 5, 3, 0, 3, 70000)}, // beyond the message range
        // No message for these ids, yet the byte is stored.
        {0, 59, 7, {79}, bytes({7}), {}},
        {0, 349, 7, {369}, bytes({7}), {}},
        {0, 9, 7, {29}, bytes({7}), {}},
        {0, 24, 7, {44}, bytes({7}), {}},
        {0, 46, 7, {66}, bytes({7}), {}},
        // A slot without a parameter address.
        {34, 52, 300, {72, 73}, bytes({1, 44}), {}},
        {-1, 4, 1, {24}, bytes({1}), {}},
    };
    for (const Case& c : cases) {
        // The slot decides the address and whether a message goes out at all. The bytes are stored
        // either way, as the cases with slots 34 and -1 show.
        ObjectModule::Cur_Chain = c.chainSlot;
        ObjFXChainClass chain = chainOf(Chain().image());
        const QByteArray before = chain.DATA;
        std::vector<std::string> expected = c.sent;
        if (c.value == 70000)
            expected.clear(); // a value the message cannot carry sends nothing
        EXPECT_EQ(send(chain, c.id, c.value), expected) << "id " << c.id;
        QByteArray written;
        // The bytes meant to change are set back in this copy, so that comparing it with the
        // earlier image reveals a write anywhere else.
        QByteArray rest = chain.DATA;
        for (int p : c.positions) {
            written.append(chain.DATA[p]);
            rest[p] = before[p];
        }
        EXPECT_EQ(written, c.written) << "id " << c.id;
        EXPECT_EQ(rest, before) << "id " << c.id << ": other bytes changed";
    }
}

TEST_F(FXChainParameters, IdsOutsideTheSettingsAndBrokenImagesTakeNoWrite)
{
    ObjectModule::Cur_Chain = 33;
    ObjFXChainClass chain = chainOf(Chain().box(1, 1, {}).image());
    const QByteArray before = chain.DATA;
    // Ids 4 to 349 can be set. 3 and 350 are the nearest neighbours outside, and 351 is the box
    // count, which must not be changed as a setting because the positions behind it depend on it.
    for (int id : {3, 2, 350, 351, 400, -1})
        EXPECT_TRUE(send(chain, id, 1).empty()) << id;
    EXPECT_EQ(chain.DATA, before);

    QByteArray noBase = Chain().image();
    // The first of the two zero bytes in front of the marker is lost, so there is no base from
    // which to work out a position.
    noBase[20] = 1;
    ObjFXChainClass broken = chainOf(noBase);
    EXPECT_TRUE(send(broken, 52, 1).empty());
    EXPECT_EQ(broken.DATA, noBase);

    // Cut before the setting's bytes.
    ObjFXChainClass cut = chainOf(Chain().image().left(73));
    EXPECT_TRUE(send(cut, 52, 300).empty());
    EXPECT_EQ(cut.DATA, Chain().image().left(73));
}

TEST_F(FXChainParameters, ReadingGivesBackWhatSettingWrote)
{
    // Fixed positions from the image's start read other settings' bytes; the
    // reader follows the base offset as the writer does.
    QByteArray image = Chain().box(1, 1, {}).image();
    image.insert(20, QByteArray(6, char(1))); // a chain block that begins later
    ObjFXChainClass chain = chainOf(image);
    // The six added bytes move the marker from 22 to 28, and with it every setting by six.
    ASSERT_EQ(chain.OFS_BASE(), 28);
    for (int id : {4, 8, 12, 16, 20, 23, 25, 28, 31, 33, 36, 113, 123, 201, 349}) {
        chain.PAR_SET_Chain(id, id + 1);
        // One byte is stored for each of these ids, so a value above 255 comes back reduced: id
        // 349 is given 350 and reads 94.
        EXPECT_EQ(chain.PAR_GET_Chain(id), (id + 1) & 0xFF) << id;
    }
    chain.PAR_SET_Chain(52, 300); // a two-byte field reads byte by byte
    EXPECT_EQ((std::vector<int>{chain.PAR_GET_Chain(52), chain.PAR_GET_Chain(53)}), (std::vector<int>{1, 44}));
    EXPECT_EQ(chain.PAR_GET_Chain(20), 21);
    EXPECT_EQ(chain.PAR_GET_Chain(25), 26);
    // Reading reaches further than writing: the box count can be read here but not set. Ids
    // outside the block, and ids whose byte lies behind the end of the image, read as 0.
    EXPECT_EQ(chain.PAR_GET_Chain(351), 1); // the box count
    EXPECT_EQ(chain.PAR_GET_Chain(3), 0);
    EXPECT_EQ(chain.PAR_GET_Chain(352), 0);
    EXPECT_EQ(chainOf(image.left(100)).PAR_GET_Chain(200), 0);
    EXPECT_EQ(ObjFXChainClass().PAR_GET_Chain(20), 0);
}

// --- Modulation summary ----------------------------------------------------------

TEST_F(FXChainImage, ModulationSummaryShowsTheChainsOwnRows)
{
    // The summary starts each of its lines with this global, so the expected texts below rely on
    // it being a plain line feed.
    Declaration_Module::NL = QStringLiteral("\n");
    // The modulation editor holds another chain's rows: they must not show.
    New_FXModule::QVS_FXM.fill(3);
    New_FXModule::MOD_BoxFXID.fill(99);

    // Rows left at zero would have target 0, which is the first box. They have to be marked as not
    // in use for the summary to be empty.
    ObjFXChainClass none = chainOf(Chain().noRows().box(5, 42, {1}).image());
    EXPECT_EQ(none.FX_MODX(), QString());

    ObjFXChainClass chain
        = chainOf(Chain().noRows().box(5, 42, {1}).box(8, 43, {2}).row(0, 1, 7, -5, 20, 100).row(5, 0, 300, 4, 1, -1).image());
    // Builds the expected text from the same label function, with codes 502 to 505 for parameter,
    // adjust, source and depth, so the test checks which values are shown and not how they are
    // worded.
    const auto cells = [](int alg, int parameter, int adjust, int source, int depth) {
        return FX_Fun_Module::Let_FXMOD_VALUELAB(alg, 502, 0, 0, parameter) + " "
            + FX_Fun_Module::Let_FXMOD_VALUELAB(alg, 503, 0, 0, adjust) + " "
            + FX_Fun_Module::Let_FXMOD_VALUELAB(alg, 504, 0, 0, source) + " "
            + FX_Fun_Module::Let_FXMOD_VALUELAB(alg, 505, 0, 0, depth);
    };
    // Targets count from 0 and the text from 1: target 1 is shown as "Box 2" and takes its labels
    // from that box's algorithm, 43. The lines follow the order of the rows, not of the boxes.
    EXPECT_EQ(chain.FX_MODX(), "\nB o x  Box 2:    " + cells(43, 7, -5, 20, 100)
                                   + "\nB o x  Box 1:    " + cells(42, 300, 4, 1, -1));
    EXPECT_EQ(chainOf(QByteArray(30, 'x')).FX_MODX(), QString());

    // A row unused by PAR_SET_Chain drops out.
    chain.PAR_SET_Chain(50, -1);
    EXPECT_EQ(chain.FX_MODX(), "\nB o x  Box 1:    " + cells(42, 300, 4, 1, -1));
    // The editor's arrays are globals and would carry these values into later tests.
    New_FXModule::QVS_FXM.fill(0);
    New_FXModule::MOD_BoxFXID.fill(0);
}

// --- Info block --------------------------------------------------------------------

TEST_F(FXChainImage, InfoReadersFollowTheBoxes)
{
    ObjFXChainClass chain = chainOf(exampleChain()
                                        .info(4, {{11, 10, QByteArray("Cutoff") + char(0)},
                                                  {12, 200, QByteArray(300, 'a')},
                                                  {13, 0x7F, "Res"}})
                                        .image());
    EXPECT_EQ(chain.VP_Version(), 4);
    EXPECT_EQ(chain.VP_Item_Count_FX(), 3);
    // Control numbers are read by record index, and an index behind the last record gives 0.
    EXPECT_EQ((std::vector<int>{chain.VP_fx_Cnt_No(0), chain.VP_fx_Cnt_No(1), chain.VP_fx_Cnt_No(2), chain.VP_fx_Cnt_No(3)}),
              (std::vector<int>{11, 12, 13, 0}));
    // Controller 200 lies above 127, the highest MIDI controller number, and reads as -1, whereas
    // an index outside the records reads as 0.
    EXPECT_EQ((std::vector<int>{chain.VP_fx_Cnt_Val(0), chain.VP_fx_Cnt_Val(1), chain.VP_fx_Cnt_Val(2),
                                chain.VP_fx_Cnt_Val(-1)}),
              (std::vector<int>{10, -1, 127, 0}));
    // The zero byte stored at the end of the text is not part of the string.
    EXPECT_EQ(chain.VP_fx_String(0), "Cutoff");
    EXPECT_EQ(chain.VP_fx_String(1), QString(300, 'a'));
    EXPECT_EQ(chain.VP_fx_String(2), "Res");

    // Another box in front moves the block; the readers follow at once.
    const QByteArray info = chain.GET_INFO();
    // The added box takes 8 + 3 * 2 = 14 bytes, so the info block moves by as much. No Set_Par_Obj
    // is called in between: the readers must work out the position from the image, not from the
    // tables.
    chain.DATA = exampleChain().box(9, 1, {1, 2, 3}).image() + info;
    EXPECT_EQ(chain.VP_fx_String(2), "Res");
    EXPECT_EQ(chain.VP_fx_Cnt_No(0), 11);

    // A count that promises more than the image holds.
    chain.DATA = exampleChain().info(1, {{11, 10, "Long text"}}).image();
    // The info block is 21 bytes long: 4 for version and record count, 8 for the record's head and
    // 9 for "Long text". Its byte 3 is the low byte of the record count.
    chain.DATA[chain.DATA.size() - 21 + 3] = char(5); // count 5
    chain.DATA.chop(4);
    // The count is given as stored, while texts and numbers stop at the end of the image. The cut
    // leaves five characters of the only record, and the records behind it read as empty or 0.
    EXPECT_EQ(chain.VP_Item_Count_FX(), 5);
    EXPECT_EQ(chain.VP_fx_String(0), "Long ");
    EXPECT_EQ(chain.VP_fx_String(1), "");
    EXPECT_EQ(chain.VP_fx_Cnt_No(4), 0);
    EXPECT_EQ(ObjFXChainClass().VP_Item_Count_FX(), 0);
}

// --- File record -------------------------------------------------------------------

TEST_F(FXChainImage, EmptyChainRecord)
{
    // Even an empty chain has its full frame: 14 bytes of outer tag and number on either side,
    // with 10 bytes of inner tag inside each, 48 in all.
    EXPECT_EQ(ObjFXChainClass().Format_FXC(7), "FX***Data>0007FX*-*Data><FX*-*Data<FX***Data0007");
}

TEST_F(FXChainImage, RecordsRoundTrip)
{
    // The image goes into the record as it is, so its texts may hold any byte, zeros and the tags'
    // own characters included. Reading must not end at one of those.
    QByteArray everyByte;
    for (int v = 0; v < 256; ++v)
        everyByte.append(char(v));
    struct Case {
        const char* what;
        QByteArray image;
        int number;
        bool whole; // the whole record, else cut between the outer tags
    };
    // Behind the last record its info block counts, a chain's bytes are the
    // info block's own and come back with it.
    const QByteArray fourHundred = Chain().box(5, 42, {1, 2, 3}).info(1, {}).image().leftJustified(400, 'q');
    const std::vector<Case> cases{
        {"400-byte chain, cut", fourHundred, 12, false},
        {"400-byte chain, whole", fourHundred, 12, true},
        {"every byte value in a description", Chain("Bytes").info(1, {{1, 2, everyByte}}).image(), 8100, false},
        {"no box and no info block, number 1", Chain("n").image(), 1, false},
        {"built chain with info", exampleChain().info(3, {{1, 2, "x"}}).image(), 4321, true},
    };
    for (const Case& c : cases) {
        const QByteArray record = chainOf(c.image).Format_FXC(c.number);
        ASSERT_EQ(record.size(), 48 + c.image.size()) << c.what;
        // Takes the 14 bytes of outer tag and number off both ends, which leaves the image between
        // its inner tags. The reader has to accept both forms.
        const QByteArray block = c.whole ? record : record.mid(14, record.size() - 28);
        ObjFXChainClass read;
        read.U_Format_FXC(block);
        EXPECT_EQ(read.DATA, c.image) << c.what;
    }
}

// Only an image laid out whole, as its own counts and lengths make it, is
// a chain a record gives: a chain cut short anywhere, or one whose counts
// run past it, is refused, and the chain read into stays as it was.
TEST_F(FXChainImage, OnlyAChainLaidOutWholeIsTakenFromARecord)
{
    const QByteArray boxed = exampleChain().box(300, 7, {1, 2}).image();
    const QByteArray described = exampleChain().info(3, {{9, 74, "Knob"}, {10, 128, "Wheel"}}).image();
    // A whole image may end behind the chain block (372 bytes), behind the last box, or behind an
    // info block, whose version and count need at least 4 bytes. In between, each count and length
    // must be covered by bytes that are there, and the box count may not exceed 16.
    const struct {
        const char* what;
        QByteArray image;
        bool whole;
    } cases[] = {
        {"no box, ending behind the chain block", Chain().image(), true},
        {"two boxes, ending with the last", boxed, true},
        {"an info block of two records", described, true},
        {"an info block and bytes behind its records", described + "tail", true},
        {"the keyboard's empty chain, 376 bytes", Chain().info(1, {}).image(), true},
        {"cut from 376 to 100 bytes", Chain().info(1, {}).image().left(100), false},
        {"cut inside the chain block", Chain().image().chopped(1), false},
        {"cut inside a box's head", boxed.left(372 + 16 + 5), false},
        {"cut inside a box's values", boxed.chopped(1), false},
        {"cut to an info block's first bytes", exampleChain().image() + QByteArray(3, '\0'), false},
        {"cut inside an info record", described.chopped(1), false},
        {"a box count of 17", exampleChain().boxCount(17).image(), false},
        {"a box count beyond its boxes", exampleChain().boxCount(2).image(), false},
        {"no chain block at all", QByteArray("Name").leftJustified(20, '\0') + QByteArray(400, '\x11'), false},
    };
    const QByteArray kept = Chain("Kept").image();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ObjFXChainClass::Whole(c.image), c.whole);
        ObjFXChainClass read = chainOf(kept);
        // The record itself is well formed, so it is the image inside that decides. A refusal has
        // to leave the earlier chain in place, not an empty or half-read one.
        read.U_Format_FXC(chainOf(c.image).Format_FXC(9));
        EXPECT_EQ(read.DATA, c.whole ? c.image : kept);
    }
    // An info block counting one record more than it holds.
    QByteArray overCounted = exampleChain().info(3, {{9, 74, "Knob"}}).image();
    // Byte 3 of the info block, which begins behind the chain block and the 16-byte box, is the
    // low byte of its record count.
    overCounted[372 + 16 + 3] = 2;
    EXPECT_FALSE(ObjFXChainClass::Whole(overCounted));
}

TEST_F(FXChainImage, UnreadableRecordsLeaveTheImage)
{
    const QByteArray kept = exampleChain().image();
    const QByteArray image = QByteArray(100, 'i');
    const QByteArray record = chainOf(image).Format_FXC(3);
    struct Case {
        const char* what;
        QByteArray block;
    };
    // The frame is broken in a different way in each case: cut short, inner tags of another kind,
    // no closing tag, or the closing tag ahead of the opening one.
    const std::vector<Case> cases{
        {"99 bytes", record.mid(14, 99)},
        {"editor's own form", "FX***Data>0003FXCh*Data>" + QByteArray(100, 'c') + "<FXCh*Data<FX***Data0003"},
        {"closing tag lost", record.left(24 + 100) + QByteArray(20, 'x')},
        {"closing tag in front", "<FX*-*Data" + QByteArray(10, 'y') + "FX*-*Data>" + QByteArray(100, 'z')},
    };
    for (const Case& c : cases) {
        ObjFXChainClass chain = chainOf(kept);
        chain.U_Format_FXC(c.block);
        EXPECT_EQ(chain.DATA, kept) << c.what;
    }
}

// --- Queueing for the keyboard ---------------------------------------------------

namespace {

// Sets up the store, the device object and the send queue as fresh globals for each test, with
// SendSpoolON false so that a test starts from a known state.
class FXChainTransfer : public FXChainImage {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    // The keyboard's ports, which every write needs.
    keyboard_ports::Installed ports;
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
    }
    void TearDown() override
    {
        // The globals are emptied again, so that no queue or stored chain reaches the next test.
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        Declaration_Module::NQ4OBJ.reset();
        FXChainImage::TearDown();
    }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    SpoolClass& queue() { return *Write_Module::SendSpool; }
    QStringList descriptions() { return queue().ItemDesc; }
};

} // namespace

TEST_F(FXChainTransfer, QueueingComparesWithTheStoresChain)
{
    const QByteArray image = Chain("Hall Verb").box(5, 42, {1}).image();
    store().FXXChain[12].DATA = image;

    // With true, a chain equal to the stored one is not queued. Here it is even the store's own
    // object, so there is nothing to send.
    store().FXXChain[12].Spool_Object(12, true);
    EXPECT_EQ(queue().Count(), 0);

    ObjFXChainClass loaded = chainOf(image);
    // Changes the low byte of the first value, behind the 8 head bytes, from 1 to 2. This one byte
    // is enough for the chain to be queued, and the store then takes over the new image.
    loaded.DATA[FirstBoxAt + 9] = 2;
    loaded.Spool_Object(12, true);
    // A fatal check, because last() may not be called on an empty list.
    ASSERT_GT(queue().Count(), 2);
    EXPECT_EQ(descriptions().last(), "FX Chain: 0012 Hall Verb");
    EXPECT_EQ(store().FXXChain[12].DATA, loaded.DATA);

    const int before = queue().Count();
    // The store already equals this chain after the call above. With false the comparison is left
    // out and the chain is queued again.
    loaded.Spool_Object(12, false);
    EXPECT_GT(queue().Count(), before);

    // Numbers the store keeps no chain for are queued, never indexed.
    const int count = queue().Count();
    loaded.Spool_Object(9000, true);
    EXPECT_GT(queue().Count(), count);
    EXPECT_FALSE(store().FXXChain.holds(9000));

    // An empty chain leaves its place in the store empty.
    ObjFXChainClass().Spool_Object(13, false);
    EXPECT_TRUE(store().FXXChain[13].DATA.isEmpty());
}

TEST_F(FXChainTransfer, UserQueueingGivesTheStoreTheImageItSends)
{
    store().FXXChain[4].DATA = "stored";
    const ObjFXChainClass chain = chainOf(Chain("User").image());
    chain.Spool_Object_USER(4);
    EXPECT_GT(queue().Count(), 0);
    // The store receives the image twice, in DATA and in mDATA, in place of what stood there.
    EXPECT_EQ(store().FXXChain[4].DATA, chain.DATA);
    EXPECT_EQ(store().FXXChain[4].mDATA, chain.DATA);

    ObjFXChainClass other;
    other.mCopyFrom("abc");
    EXPECT_EQ(other.mDATA, "abc");
}

TEST_F(FXChainTransfer, SendingStartsTheQueue)
{
    const ObjFXChainClass chain = chainOf(Chain("Send").image());
    // Holding the queue here keeps it alive after SendMe has put another in its place, so that
    // both can be compared below.
    const std::shared_ptr<SpoolClass> previous = Write_Module::SendSpool;
    previous->Add("earlier", "earlier", 0);

    // An empty chain neither replaces nor starts the queue, so the earlier item goes on waiting.
    ObjFXChainClass().SendMe(3);
    EXPECT_EQ(Write_Module::SendSpool, previous);
    EXPECT_FALSE(previous->Running());

    // One start sends what was queued before, this chain last.
    chain.Send_ROM(3, false);
    EXPECT_EQ(Write_Module::SendSpool, previous);
    EXPECT_TRUE(previous->Running());
    EXPECT_EQ(previous->Mode(), SpoolClass::Small);
    EXPECT_EQ(previous->Current(), 0);
    EXPECT_EQ(previous->ItemDesc.first(), "earlier");
    EXPECT_EQ(previous->ItemDesc.last(), "FX Chain: 0003 Send");
    EXPECT_EQ(store().FXXChain[3].DATA, chain.DATA);

    chain.SendMe(5);
    // SendMe puts a new queue in place of the old one instead of adding to it.
    ASSERT_NE(Write_Module::SendSpool, previous);
    EXPECT_TRUE(queue().Running());
    // Both queues hold the items of one chain, and the old one also holds "earlier", hence the
    // difference of one.
    EXPECT_EQ(queue().Count(), previous->Count() - 1);
    EXPECT_EQ(queue().ItemDesc.last(), "FX Chain: 0005 Send");

    // An empty chain on a new queue: nothing to start.
    ObjFXChainClass().Send_ROM(6, true);
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_FALSE(queue().Running());
}
