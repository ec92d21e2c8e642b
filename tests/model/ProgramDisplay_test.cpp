// The edited program against its per-parameter values and its views: common
// expansion and write-back, the per-layer summary values, the organ-mode
// value writer (exact bytes on the virtual back end) and the displays.
#include "algorithm/AlgControl.h"
#include "device/DeviceWire.h"
#include "device/EditBuffers.h"
#include "device/EditedProgramFixture.h"
#include "device/NRPN_Module_Organ.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/NQ4Class.h"
#include "model/ProgramImageFixture.h"
#include "program/ModToVP_module.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QivClass.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

using device_wire::dumpRequest;

namespace {

// Builds a whole common block of 133 bytes, zero except at the positions given. Values are written
// as 0 to 255 and wrap into char, so 254 is stored as the byte that reads -2 when signed.
QByteArray commonBlockWith(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray block(133, '\0');
    for (auto [at, value] : bytes)
        block[at] = char(value);
    return block;
}

} // namespace

// ---- Expansion ----------------------------------------------------------------

TEST(CommonExpansion, BytesBecomeValuesByTheCommonMap)
{
    // Positions in the block and entries in CMN_E are two numberings. They often agree, but a
    // 16-bit value takes one entry (bytes 7 and 8 become entry 8, bytes 84 and 85 entry 84), and
    // packed bytes spread over entries from 100 up.
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> bytes;
        std::initializer_list<std::pair<int, int>> entries;
    };
    // Some rows traced: bytes 2 and 5 give 2 * 256 + 5 = 517. 0x06 in byte 83 has bits 1 and 2 set
    // and bit 0 clear, so entries 176 and 177 are 1 and entry 83 is 0. 0x85 in byte 86 splits into
    // 5 and, for the top bit, 1 in entry 186.
    const Case cases[] = {
        {"song is 16-bit", {{7, 2}, {8, 5}}, {{8, 517}}},
        {"signed bytes", {{37, 254}, {53, 12}, {55, 200}, {58, 127}}, {{37, -2}, {53, 12}, {55, -56}, {58, 127}}},
        {"controller assignments as bytes, 255 stays 255", {{40, 255}, {41, 7}, {51, 130}}, {{40, 255}, {41, 7}, {51, 130}}},
        {"switch 2 keeps bit 0 only", {{52, 0x43}}, {{52, 1}}},
        {"bytes 61 to 79 pass", {{61, 9}, {79, 200}}, {{61, 9}, {79, 200}}},
        {"routing bits of byte 83", {{83, 0x06}}, {{83, 0}, {176, 1}, {177, 1}}},
        // Each aux send's type alone, so that the two cannot be swapped.
        {"aux send 1 type alone", {{83, 0x03}}, {{83, 1}, {176, 1}, {177, 0}}},
        {"aux send 2 type alone", {{83, 0x04}}, {{83, 0}, {176, 0}, {177, 1}}},
        {"aux sends split at 128", {{86, 0x85}, {87, 0x10}}, {{86, 5}, {186, 1}, {87, 16}, {187, 0}}},
        {"chains into entries", {{84, 1}, {85, 2}, {96, 0}, {97, 12}, {108, 31}, {109, 164}},
         {{84, 258}, {96, 12}, {108, 8100}}},
        {"outputs keep bit 0", {{95, 0xFF}, {107, 0xFE}}, {{95, 1}, {107, 0}}},
        {"byte 36 bits", {{36, 0x9F}}, {{102, 1}, {104, 1}, {100, 1}, {105, 1}, {103, 1}, {199, 1}}},
        {"byte 36 bits 5 and 6 are no value", {{36, 0x60}}, {{102, 0}, {104, 0}, {100, 0}, {105, 0}, {103, 0}, {199, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NQ4ProgClass p;
        // One call stores the block and expands it into CMN_E, so no separate step is needed
        // before the entries are read.
        p.CopyFrom_Common("X", commonBlockWith(c.bytes));
        for (auto [id, value] : c.entries)
            EXPECT_EQ(p.CMN_E[std::size_t(id)], value) << "entry " << id;
    }
}

// Besides the entries, the block feeds named properties. The chains are again high byte first: 1
// and 1 give 257, while for the aux chains the high byte is zero and the low one stands alone. The
// layer count comes from byte 35 and DW6on from byte 132.
TEST(CommonExpansion, PropertiesFollowTheBlock)
{
    NQ4ProgClass p;
    p.CopyFrom_Common("X", commonBlockWith({{5, 4}, {6, 9}, {31, 2}, {32, 1}, {35, 3}, {36, 4}, {84, 1}, {85, 1},
                                        {97, 3}, {109, 4}, {132, 120}}));
    EXPECT_EQ(p.ProgramCatM, 4);
    EXPECT_EQ(p.ProgramCatS, 9);
    EXPECT_EQ(p.P_VersionMj, 2);
    EXPECT_EQ(p.P_VersionMn, 1);
    EXPECT_EQ(p.ProgramLayerNo, 3);
    EXPECT_TRUE(p.GlobalsON);
    EXPECT_EQ(p.ID_Insert, 257);
    EXPECT_EQ(p.ID_Aux1, 3);
    EXPECT_EQ(p.ID_Aux2, 4);
    EXPECT_TRUE(p.DW6on);
}

// A block may be shorter than the map. Values beyond its end read as 0, and collecting writes back
// just the bytes the block has.
TEST(CommonExpansion, ShortBlockReadsZerosAndWriteBackNeverGrowsIt)
{
    NQ4ProgClass p;
    // Filled with a number the block does not hold, so that an entry left alone instead of set to
    // 0 would show as 77.
    p.CMN_E.fill(77);
    p.CopyFrom_Common("X", QByteArray::fromHex("00010203040506070809"));
    // 7 * 256 + 8 = 1800, from the last bytes but one of the ten.
    EXPECT_EQ(p.CMN_E[8], 7 * 256 + 8);
    EXPECT_EQ(p.CMN_E[84], 0);
    EXPECT_EQ(p.ProgramLayerNo, 0);
    // Byte 40 lies past the ten bytes, so this value has nowhere to go, while the category set
    // next lands in byte 5 as 0x0b.
    p.CMN_E[40] = 5;
    p.ProgramCatM = 11;
    p.CollectCommon();
    EXPECT_EQ(p.DAT_C.toHex(), QByteArray("00010203040b06070809"));
}

// ---- Write-back -----------------------------------------------------------------

TEST(CommonWriteBack, ExpandThenCollectGivesTheSameBlock)
{
    // Every byte set, except where the block holds what the values cannot
    // carry (byte 52 beyond bit 0, byte 54 against the sign of 55, byte 83
    // beyond its three bits).
    QByteArray block(133, '\0');
    // 37 is odd, so the 133 values differ from one another, and none is zero, as the pattern would
    // first reach zero at 145. A byte that is swapped, dropped or cleared on the way therefore
    // changes the result.
    for (int i = 0; i < 133; ++i)
        block[i] = char((i * 37 + 11) & 0xFF);
    block[52] = 1;
    // 250 is -6 as a signed byte, and the byte before it then has to be 255, since write-back
    // derives byte 54 from the sign of entry 55.
    block[55] = char(250);
    block[54] = char(255);
    // Bits 0 and 2, two of the three bits of this byte that have entries.
    block[83] = 5;
    NQ4ProgClass p;
    p.CopyFrom_Common("X", block);
    p.CollectCommon();
    EXPECT_EQ(p.DAT_C.toHex(), block.toHex());
}

// The block starts with stray bits in shared bytes, then entries are changed and collected. Some
// bytes are written whole and lose those bits, others keep the bits that no entry stands for.
TEST(CommonWriteBack, EdgeCasesOfTheMap)
{
    NQ4ProgClass p;
    p.CopyFrom_Common("X", commonBlockWith({{52, 0xF2}, {95, 0xF0}, {107, 0x81}, {36, 0x60}, {10, 99}, {54, 255}}));
    auto& e = p.CMN_E;
    // -1 is stored as 255 here and in the next line, just as for the signed entry 53; the
    // difference shows when the block is expanded again.
    e[40] = -1;
    e[45] = -1;
    e[52] = 1;
    e[95] = 1;
    e[107] = 0;
    // Byte 54 was 255 and has to turn to 0 now that its value is positive.
    e[55] = 3;
    e[105] = 2; // only exactly 1 sets the bit
    e[103] = 1;
    e[102] = 1;
    e[199] = 1;
    e[37] = -12;
    e[53] = -1;
    e[84] = 8100;
    p.CollectCommon();
    // Captures the program by reference and looks into DAT_C at each call, so it also sees the
    // second collect further down.
    const auto byte = [&](int at) { return int(static_cast<unsigned char>(p.DAT_C[at])); };
    EXPECT_EQ(byte(40), 255);
    EXPECT_EQ(byte(45), 255);
    EXPECT_EQ(byte(52), 1);      // written whole: the other bits go
    EXPECT_EQ(byte(95), 0xF1);   // upper 7 bits kept
    // 0x81 loses bit 0 to the entry's 0 and keeps the rest.
    EXPECT_EQ(byte(107), 0x80);
    EXPECT_EQ(byte(54), 0);      // entry 55 not negative
    // Bits 5 and 6 (0x60) have no entry and stay. The three entries set to 1 add 1, 16 and 128,
    // and the entry holding 2 adds nothing.
    EXPECT_EQ(byte(36), 0x60 + 1 + 16 + 128);
    // -12 + 256 = 244.
    EXPECT_EQ(byte(37), 244);
    EXPECT_EQ(byte(53), 255);
    // 31 * 256 + 164 = 8100, across bytes 84 and 85.
    EXPECT_EQ(byte(84), 31);
    EXPECT_EQ(byte(85), 164);
    // The block was given with chain 0, so collecting brings the property up to date along with
    // the bytes.
    EXPECT_EQ(p.ID_Insert, 8100);
    EXPECT_EQ(byte(10), 99);     // unnamed bytes untouched

    // Written as 255, a negative assignment reads back as 255, not -1.
    p.SetCommonEXP();
    // Assignments expand as unsigned bytes, so the sign is lost on the round trip and code that
    // compares with -1 must not rely on a collected value.
    EXPECT_EQ(p.CMN_E[40], 255);

    // The opposite sign change: -4 becomes 252 and byte 54 turns back from 0 to 255.
    p.CMN_E[55] = -4;
    p.CollectCommon();
    EXPECT_EQ(byte(54), 255);
    EXPECT_EQ(byte(55), 252);
}

// Setting a layer record also refreshes arrays that hold one value per layer. The chain is 1 * 256
// + 44 = 300 from bytes 276 and 277. The algorithm is 4 * 256 + 2 = 1026 from bytes 158 and 160,
// with the byte between not part of it.
TEST(LayerSummaryValues, RecordGivesCategoriesEffectsAndAlgorithm)
{
    NQ4ProgClass p;
    QByteArray record(318, '\0');
    record[16] = 7;
    record[17] = 3;
    record[276] = 1;
    record[277] = 44;
    record[280] = 1;
    record[158] = 4;
    record[160] = 2;
    p.Set_Layer(5, record);
    EXPECT_EQ(p.LayerCatM[5], 7);
    EXPECT_EQ(p.LayerCatS[5], 3);
    EXPECT_EQ(p.ID_LayInsert[5], 300);
    EXPECT_EQ(p.LayFXMode[5], 1);
    EXPECT_EQ(p.ID_Alg[5], 1026);

    // A short record reads zeros past its end.
    p.Set_Layer(6, QByteArray(20, char(9)));
    // Twenty bytes reach the category at 16 but not the chain at 276.
    EXPECT_EQ(p.LayerCatM[6], 9);
    EXPECT_EQ(p.ID_LayInsert[6], 0);
}

// ---- Organ-mode values ------------------------------------------------------------

class OrganValues : public EditedProgram::Fixture {};

// The number stored and the number sent can differ. For ids 5, 7 and 9 a choice turns into 255 or
// 0 on both paths. Negative values are stored as value + 256 but sent with their sign, as -3 is
// for id 14. Ids 72 and 80 are sent without touching the block.
TEST_F(OrganValues, StoredByteAndSentValueFollowTheOrganTable)
{
    struct Case {
        int id, value;
        int stored; // -1: nothing stored
        int sent;
    };
    const Case cases[] = {
        {5, 0, 255, 255}, {5, 3, 0, 0},   {7, 1, 255, 255}, {7, 2, 0, 0},   {9, 1, 255, 255},
        {14, -3, 253, -3}, {25, 20, 20, 20}, {85, -12, 244, -12}, {60, -1, 255, -1}, {40, 64, 64, 64},
        {72, 5, -1, 5},    {80, 8, -1, 8},
    };
    // Comes before the loop because the expected message is looked up in the NR_DW6 tables.
    NRPN_Module::Set_DW6_NRPN();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " value " << c.value);
        backend.clearSent();
        // Each row expects a whole message with its address, so neither earlier traffic nor an
        // address remembered from the last row may remain.
        forgetAddress();
        NQ4ProgClass& p = program(0);
        // 0x11 is 17, which no row stores, so a byte that still reads 0x11 was not written.
        p.DAT_K = QByteArray(92, char(0x11));
        p.UpDateDW6(c.id, c.value, true);
        EXPECT_EQ(int(static_cast<unsigned char>(p.DAT_K[c.id])), c.stored < 0 ? 0x11 : c.stored);
        const std::size_t id = std::size_t(c.id);
        EXPECT_EQ(sent(), EditedProgram::message(0, 3, 0, NRPN_Module::NR_DW6_S[id], NRPN_Module::NR_DW6_I[id],
                                                 NRPN_Module::NR_DW6_P[id], c.sent));
    }
}

TEST_F(OrganValues, SentOnTheProgramsOwnChannelNotTheCurrentOne)
{
    // Set to a different channel from the program's own 9, so that sending on the current one
    // would be noticed.
    Declaration_Module::CUR_CHANNEL = 2;
    NQ4ProgClass& p = program(9);
    p.DAT_K = QByteArray(92, '\0');
    p.UpDateDW6(40, 70, true);
    const EditedProgram::Controls run = sent();
    // Without this an empty run would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(run.empty());
    for (const std::string& control : run)
        EXPECT_EQ(control.substr(0, 2), "9:") << control;
    Declaration_Module::CUR_CHANNEL = 0;
}

// Six bytes put id 5 on the last byte and id 40 outside. The first write is dropped without
// growing the block, the second stores 255 for the value 0, and the third argument set to false
// keeps both off the wire.
TEST_F(OrganValues, NotSentWhenNotAskedAndNothingWrittenPastAShortBlock)
{
    NQ4ProgClass& p = program(0);
    p.DAT_K = QByteArray(6, '\0');
    p.UpDateDW6(40, 70, false);
    p.UpDateDW6(5, 0, false);
    EXPECT_EQ(p.DAT_K, QByteArray(5, '\0') + QByteArray(1, char(255)));
    EXPECT_TRUE(backend.sent().isEmpty());
}

// ---- Displays -------------------------------------------------------------------------

class Display : public EditedProgram::Fixture {
protected:
    // Sets up what the displays reach through globals: the diagram, the category names, the
    // current channel 3 and a store whose program 17 bears the same name as the edited one.
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone; the wrapper makes
        // this one stop too.
        ASSERT_NO_FATAL_FAILURE(EditedProgram::Fixture::SetUp());
        QIVS_Module::QIVC = std::make_unique<QivClass>();
        Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
        Program_Banks_Module::CategoryPrg_M = {"Piano", "Organ"};
        Program_Banks_Module::CategoryPrg_S = {{"Grand", "Upright"}, {"Tonewheel"}};
        Declaration_Module::CUR_CHANNEL = 3;
        Declaration_Module::CUR_Prg[3] = 17;
        // The store holds the program the channel plays.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        storeAt17("Bright");
        // The hook is registered under this object and its lambda writes into the log member. It
        // has to be removed before the fixture is gone, which TearDown does first.
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::SetChannelCaption, [this](int ch, const QString& caption) {
            log << QStringLiteral("button %1 ").arg(ch) + caption;
        });
    }
    void TearDown() override
    {
        KMAINView::Slot.remove(this);
        Declaration_Module::NQ4OBJ.reset();
        QIVS_Module::QIVC.reset();
        Alg_Fun_Module::AlgCnt.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
        Program_Banks_Module::CategoryPrg_S.clear();
        using namespace Declaration_Module;
        // These are globals as well, and a channel or program number left behind would change what
        // later displays write.
        CUR_CHANNEL = CUR_LAYER = 0;
        CUR_Prg = {};
        DW6Win_win = false;
        DW6_MODE = {};
        New_ProgramModule::PRG_COM = {};
        EditedProgram::Fixture::TearDown();
    }

    // The store's program 17 under that name; an empty name: none.
    static void storeAt17(const QByteArray& name)
    {
        // An empty name leaves the entry without an image, which is how the tests describe a store
        // that has no program 17.
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[17].DATA =
            name.isEmpty() ? QByteArray() : ProgramImageFixture::named(ProgramImageFixture::build(), name).image;
    }

    // The edited program is named Bright like the store's, so by itself it is not shown as a copy
    // of its own.
    void install(int channel, std::initializer_list<std::pair<int, int>> bytes)
    {
        program(channel).CopyFrom_Common(QByteArray("Bright"), commonBlockWith(bytes));
    }

    // Dump requests from the type byte on: the fixture leaves the model
    // bytes of the header unset.
    QList<QByteArray> requests() const
    {
        QList<QByteArray> out;
        for (const QByteArray& m : backend.sent())
            out << m.mid(5);
        return out;
    }
    // Cut at the same place as the recorded messages, so that the two can be compared directly.
    static QByteArray request(int channel, int part, int index) { return dumpRequest(2, 0, channel, part, index).mid(5); }

    QStringList log;
};

TEST_F(Display, CommonOfAStandardProgramFillsTheTable)
{
    // Switched on although the program is not an organ one: DW6_MODE must still come out false and
    // no organ block be asked for.
    Declaration_Module::DW6Win_win = true;
    install(3, {{5, 0}, {6, 1}, {35, 3}, {41, 200}, {53, 5}});
    program(3).Display_Common(3);
    EXPECT_EQ(log, QStringList{"button 3 04:  17   Bright"});
    EXPECT_EQ(QIVS_Module::QIVC->ChanName[3], QStringLiteral("17   Bright"));
    EXPECT_FALSE(Declaration_Module::DW6_MODE[3]);
    // The table is no plain copy of the block: 200 in byte 41 shows as -1 and 5 in byte 53 as -5.
    EXPECT_EQ(New_ProgramModule::PRG_COM[3][41], -1);
    EXPECT_EQ(New_ProgramModule::PRG_COM[3][53], -5);
    EXPECT_TRUE(backend.sent().isEmpty());
}

// Byte 132 makes this an organ program. The mode flag for the channel goes on, and a single
// request goes out for part 2, index 0.
TEST_F(Display, CommonOfAnOrganProgramAsksForTheOrganBlock)
{
    Declaration_Module::DW6Win_win = true;
    install(3, {{5, 1}, {6, 0}, {132, 120}});
    program(3).Display_Common(3);
    EXPECT_EQ(log, QStringList{"button 3 04:  17   Bright"});
    EXPECT_TRUE(Declaration_Module::DW6_MODE[3]);
    EXPECT_EQ(requests(), QList<QByteArray>{request(3, 2, 0)});
}

// The channel plays what its edited program holds: named otherwise than the
// store's program under its number, that is a copy of its own, and its button
// and front end entry say so; decided anew each time the program is shown.
TEST_F(Display, CommonNamedOtherwiseThanTheStoresProgramIsShownAsACopyOfItsOwn)
{
    // The last row repeats the first after a matching one, which shows that a cleared mark can
    // come back and that no earlier decision is kept.
    const struct {
        const char* store; // what the store holds under 17
        bool own;
        const char* button;
    } rows[] = {{"Dark", true, "button 3 04:  17   Bright *"},
                {"", true, "button 3 04:  17   Bright *"},
                {"Bright", false, "button 3 04:  17   Bright"},
                {"Dark", true, "button 3 04:  17   Bright *"}};
    install(3, {{5, 0}, {6, 1}, {35, 3}});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.store);
        // Just the store changes between rows; the edited program stays Bright, so the mark
        // follows from the comparison alone.
        storeAt17(row.store);
        log.clear();
        program(3).Display_Common(3);
        EXPECT_EQ(EditBuffers::OwnCopy(3), row.own);
        EXPECT_EQ(log, QStringList{QLatin1String(row.button)});
        // The first 14 characters are the hook's prefix and the channel number with its two
        // blanks. What is left, such as 17, the name and the star, is the front end's entry.
        EXPECT_EQ(QIVS_Module::QIVC->ChanName[3], QString::fromLatin1(row.button).mid(14));
    }
}

TEST_F(Display, CommonCaptionsNameTheProgramItsCategoriesAndTheLayerCountWhenGiven)
{
    const struct {
        const char* name;
        std::initializer_list<std::pair<int, int>> bytes;
        // Having no count differs from a count of 0: without one the fourth caption stays empty,
        // with 0 it reads Layers:0.
        std::optional<int> layers;
        QStringList captions;
    } cases[] = {
        {"program common window", {{5, 0}, {6, 1}}, 3, {"Bright", "Piano", "Upright", "Layers:3", ""}},
        {"organ window", {{5, 1}, {6, 0}, {132, 120}}, std::nullopt, {"Bright", "Organ", "Tonewheel", "", ""}},
        {"sub-category past its list", {{5, 1}, {6, 4}}, 0, {"Bright", "Organ", "", "Layers:0", ""}},
        {"main category past its list", {{5, 2}, {6, 0}}, std::nullopt, {"Bright", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        install(3, c.bytes);
        EXPECT_EQ(program(3).CommonCaptions(c.layers), c.captions);
    }
}

// Byte 35 promises four layers, but an organ program shows layer 0 alone, so there is one layer
// request and not four. The order of the three requests is part of the check.
TEST_F(Display, BringProgramOfAnOrganProgramShowsOnlyLayerZeroAfterTheOrganBlock)
{
    install(3, {{35, 4}, {132, 120}});
    // The block is already held here, and the common display asks for it all the same.
    program(3).DAT_K = QByteArray(92, '\0');
    program(3).Bring_Program(3);
    // The common display asks for the organ block, the organ display for
    // layer 0, layer 0's display for the virtual parameter table.
    EXPECT_EQ(requests(), (QList<QByteArray>{request(3, 2, 0), request(3, 1, 0), request(3, 5, 0)}));
}

TEST_F(Display, BringProgramOfANeverReceivedProgramDoesNothing)
{
    // Nine bytes are too short for a common block and count as nothing received, even though they
    // are not zero.
    program(3).DAT_C = QByteArray(9, char(1));
    program(3).Bring_Program(3);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(Display, LayerFillsTheTableAndConfiguresTheDiagram)
{
    install(3, {{35, 2}});
    program(3).LAY_X[1].DAT_L[107] = 90;
    // Index 14 is the function: 15 in block A gives the first caption LOPASS, and 16 in block B
    // gives the second HIPASS.
    ModToVP_module::Mod_A_Box[3][1][14] = 15;
    ModToVP_module::Mod_B_Box[3][1][14] = 16;
    program(3).Display_Layer(3, 1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "LOPASS");
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[1], "HIPASS");
    EXPECT_EQ(New_ProgramModule::PRG_LAY[3][1][107], 90);
    // The tables are global and would configure the diagram of the next test.
    ModToVP_module::Mod_A_Box = {};
    ModToVP_module::Mod_B_Box = {};
}

// Channel 6 is shown while 3 is current. Its values still reach the table under its own channel,
// but the button and the wire stay untouched and both diagram captions read NONE.
TEST_F(Display, LayerOfAnotherChannelAppliesValuesAndAsksNothing)
{
    install(6, {{35, 1}});
    program(6).LAY_X[0].DAT_L[76] = 5;
    program(6).Display_Layer(6, 0);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "NONE");
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[1], "NONE");
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(New_ProgramModule::PRG_LAY[6][0][76], 5);
    EXPECT_TRUE(backend.sent().isEmpty());
}

// Index 1 is shown as 02 and index 11 as 12. A category outside the list gives an empty caption
// but keeps the number and name, while a layer that does not exist gives three empty ones, so the
// count of captions stays the same.
TEST_F(Display, LayerCaptionsNumberTheLayerFromOneWithItsNameAndCategory)
{
    Program_Banks_Module::CategoryPrg_L = {"Keys", "Pads"};
    QByteArray record(318, '\0');
    record[16] = 1;
    program(3).Set_Layer(1, record);
    record[16] = 7; // no such category
    program(3).Set_Layer(11, record);
    // Both records differ in the category byte alone, so one name serves for the two layers.
    const QString name = QString::fromLatin1(program(3).LAY_X[1].Layer_Name());
    EXPECT_EQ(program(3).LayerCaptions(1), (QStringList{"02   " + name, "Pads", ""}));
    EXPECT_EQ(program(3).LayerCaptions(11), (QStringList{"12   " + name, "", ""}));
    EXPECT_EQ(program(3).LayerCaptions(33), (QStringList{"", "", ""})) << "no such layer";
    Program_Banks_Module::CategoryPrg_L.clear();
}
