// The layer modulation source map: which source each modulation-source
// parameter of a layer names, taken from the layer record; the questions it
// answers; the per-channel algorithm block rows beside it.
#include "app/Declaration_Module.h"
#include "controls/ParameterFamily.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/ModToVP_module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Menus.h"

#include "support/ScriptedSeams.h"
#include "support/ParameterFamilies.h"

#include <gtest/gtest.h>

namespace {

using namespace ModToVP_module;

// Leaves room past byte 282, the highest byte in the table below, so the full-length records can
// be filled at any listed place.
constexpr int RecordLength = 318;

// Every parameter with its name and the record byte its source is read from
// (for the block sources, the byte of the block slot).
struct Parameter {
    // Last index into Mod_L_Src and the argument of GetModDescriprion. It often differs from the
    // byte place: id 9 is read from byte 145, while id 212 is read from byte 212.
    int id;
    // Compared exactly, so the trailing space in "Envelope Cntr Attack " is part of the expected
    // text.
    const char* name;
    int at;
    // Left false by the rows that give three values. The twelve rows that set it expect the byte
    // to be read as signed.
    bool blockSlot = false;
};
// A row's position also decides its test byte through sourceByte, so moving a row changes the
// values used but not what is checked. With 39 rows the largest byte is 100 + 3 * 38 = 214, which
// still fits in one byte; past row 51 the values would no longer fit.
const Parameter Parameters[] = {
    {9, "Alt Control", 145},
    {14, "Delay Control", 10},
    {17, "Enable", 5},
    {83, "Cross Fade", 13},
    {86, "ASR 1 Trigger", 22},
    {91, "ASR 2 Trigger", 28},
    {98, "LFO 1 Rate Control", 42},
    {103, "LFO 2 Rate Control", 48},
    {112, "Function 1 in A", 35},
    {113, "Function 2 in A", 39},
    {114, "Function 3 in A", 55},
    {115, "Function 4 in A", 59},
    {116, "Function 1 in B", 36},
    {117, "Function 2 in B", 40},
    {118, "Function 3 in B", 56},
    {119, "Function 4 in B", 60},
    {136, "Envelope Cntr Attack ", 66},
    {137, "Envelope Cntr Decay", 70},
    {138, "Envelope Cntr Release", 74},
    {139, "Envelope Cntr Impact", 80},
    {212, "DSP Source 1 Level", 212},
    {214, "DSP Depth Cntr Level", 214},
    {217, "DSP Source 2 Level", 217},
    {222, "DSP Source 1 Pitch", 152},
    {224, "DSP Depth Cntr Pitch", 154},
    {227, "DSP Source 2 Pitch", 157},
    {282, "Layer FX send", 282},
    {404, "DSP Source 1 Block 1", 168, true},
    {406, "DSP Depth Cntr Block 1", 170, true},
    {409, "DSP Source 2 Block 1", 173, true},
    {504, "DSP Source 1 Block 2", 190, true},
    {506, "DSP Depth Cntr Block 2", 192, true},
    {509, "DSP Source 2 Block 2", 195, true},
    {604, "DSP Source 1 Block 3", 234, true},
    {606, "DSP Depth Cntr Block 3", 236, true},
    {609, "DSP Source 2 Block 3", 239, true},
    {704, "DSP Source 1 Block 4", 256, true},
    {706, "DSP Depth Cntr Block 4", 258, true},
    {709, "DSP Source 2 Block 4", 261, true},
};

// A distinct source byte per parameter, 128 and above among them, so a byte
// read from the wrong place or with the wrong sign shows.
int sourceByte(int k) { return 100 + 3 * k; }

// Fills a full-length record first and cuts it afterwards, so the writes stay in bounds even when
// a short record is asked for.
QByteArray sourcesRecord(int length = RecordLength)
{
    QByteArray r(RecordLength, '\0');
    for (int k = 0; k < int(std::size(Parameters)); ++k)
        r[Parameters[k].at] = char(sourceByte(k));
    // The default length keeps the record whole; 200 keeps bytes 0 to 199.
    return r.left(length);
}

// The block boxes and the source map are globals shared by the tests, so the fixture zeroes them
// on both sides of each test.
class ModulationMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallParameterFamilies();
        clear();
    }
    void TearDown() override { clear(); }
    static void clear()
    {
        Mod_A_Box = Mod_B_Box = Mod_C_Box = Mod_D_Box = {};
        Mod_L_Src = {};
    }
};

TEST_F(ModulationMap, EachParameterIsNamedAndTakesItsSourceFromItsOwnByte)
{
    // The first argument is the channel and the second the layer; the results below are read back
    // by the same pair.
    Set_MODS(4, 2, sourcesRecord());
    for (int k = 0; k < int(std::size(Parameters)); ++k) {
        const Parameter& p = Parameters[k];
        SCOPED_TRACE(p.name);
        // The loop checks the name and the source of one id together, with the trace naming the
        // row that failed.
        EXPECT_EQ(GetModDescriprion(p.id), QLatin1String(p.name));
        // A block slot holds a signed byte and names its source so; a record
        // byte is read as it stands.
        const int b = sourceByte(k);
        // Row 10, "Function 3 in A", holds 130 and stays 130. Row 27, "DSP Source 1 Block 1",
        // holds 181 and is expected as 181 - 256 = -75.
        EXPECT_EQ(Mod_L_Src[4][2][std::size_t(p.id)], p.blockSlot && b >= 128 ? b - 256 : b);
    }
    // Layer 0 was not written either, so it stands for the cleared state.
    EXPECT_EQ(Mod_L_Src[4][3], Mod_L_Src[4][0]) << "another layer index untouched";
    // These ids lie below, between and above the listed ones, and each gives an empty name.
    for (int id : {0, 10, 135, 500, 1000})
        EXPECT_EQ(GetModDescriprion(id), QString()) << id;
}

TEST_F(ModulationMap, Byte200IsMinus56InABlockSlotAnd200ForAltControl)
{
    QByteArray r(RecordLength, '\0');
    r[168] = char(200); // block A slot 4: "DSP Source 1 Block 1"
    r[145] = char(200); // "Alt Control"
    Set_MODS(0, 1, r);
    // The block box and the map must agree on the signed value: 200 - 256 = -56.
    EXPECT_EQ(Mod_A_Box[0][1][4], -56);
    EXPECT_EQ(Mod_L_Src[0][1][404], -56);
    EXPECT_EQ(Mod_L_Src[0][1][9], 200);
}

TEST_F(ModulationMap, EachBlockTakesSlot13AndItsFunctionFromItsOwnBytes)
{
    QByteArray r(RecordLength, '\0');
    const struct {
        // Slot 13 lies fourteen bytes after the function byte in each block, as in 163 + 14 = 177.
        // The code and its normalised form differ for three blocks, 5 becoming 2, 34 becoming 45
        // and 0 becoming 60, while 77 stays as it is.
        int block, function, code, normalised, slot13At;
    } blocks[] = {{0, 163, 5, 2, 177}, {1, 185, 34, 45, 199}, {2, 229, 77, 77, 243}, {3, 251, 0, 60, 265}};
    for (const auto& b : blocks) {
        r[b.function] = char(b.code);
        // Gives the blocks 10, 11, 12 and 13, so a value taken from a neighbouring block shows.
        r[b.slot13At] = char(10 + b.block);
    }
    // Layer 32 is the last one accepted; the next test has layer 33 refused.
    Set_MODS(9, 32, r);
    for (const auto& b : blocks) {
        EXPECT_EQ(ModBox(9, b.block)[32][13], 10 + b.block) << b.block;
        EXPECT_EQ(ModBox(9, b.block)[32][FunctionSlot], b.normalised) << b.block;
    }
}

TEST_F(ModulationMap, AShortRecordReadsTheBytesItLacksAsZeroAndAnEmptyOneChangesNothing)
{
    Set_MODS(2, 5, sourcesRecord());
    // A copy, not a reference, because the next call decodes into the same channel and layer.
    const auto whole = Mod_L_Src[2][5];
    // 200 bytes hold the sources up to byte 173 and none of blocks B to D.
    Set_MODS(2, 5, sourcesRecord(200));
    for (int k = 0; k < int(std::size(Parameters)); ++k) {
        const Parameter& p = Parameters[k];
        // "Layer FX send" sits at byte 282, past the cut, so its 178 from the first decode must
        // become 0 rather than linger.
        const int expected = p.at < 200 ? whole[std::size_t(p.id)] : 0;
        EXPECT_EQ(Mod_L_Src[2][5][std::size_t(p.id)], expected) << p.name;
    }
    // The block row itself is overwritten too: slot 4 of block D comes from byte 256, which the
    // short record lacks.
    EXPECT_EQ(Mod_D_Box[2][5][4], 0);

    const auto before = Mod_L_Src;
    const auto blocks = Mod_A_Box;
    // Three calls that must leave everything alone: an empty record, channel 16 and layer 33. The
    // copies taken above are of the whole arrays, so a stray write to another valid channel or
    // layer shows as well.
    Set_MODS(2, 5, QByteArray());
    Set_MODS(16, 5, sourcesRecord());
    Set_MODS(2, 33, sourcesRecord());
    EXPECT_EQ(Mod_L_Src, before);
    EXPECT_EQ(Mod_A_Box, blocks);
}

TEST_F(ModulationMap, BlockRowsAndSourcesAreKeptPerChannel)
{
    // The same layer index of two channels' programs, the second decoded
    // last: each channel still answers for its own program.
    QByteArray one(RecordLength, '\0'), other(RecordLength, '\0');
    one[168] = 7;  // block A slot 4: "DSP Source 1 Block 1"
    one[5] = 2;    // "Enable": Breath
    other[168] = 9;
    other[145] = 2; // "Alt Control": Breath
    // Both calls use layer 3, so only the channel keeps the two programs apart.
    Set_MODS(1, 3, one);
    Set_MODS(8, 3, other);
    EXPECT_EQ(ModBox(1, 0)[3][4], 7);
    EXPECT_EQ(ModBox(8, 0)[3][4], 9);
    EXPECT_EQ(Get_ModAssignedValue(404, 1, 3), GetMIDIContr(7));
    EXPECT_EQ(Get_ModAssignedValue(404, 8, 3), GetMIDIContr(9));
    const struct {
        int channel;
        // Source 2 is found at id 17 on channel 1 and at id 9 on channel 8. Channels 16 and -1 are
        // out of range and add nothing.
        QList<int> ids;
    } uses[] = {{1, {17}}, {8, {9}}, {16, {}}, {-1, {}}};
    for (const auto& u : uses) {
        QList<int> ids, layers;
        isAssigned(2, u.channel, 3, ids, layers);
        EXPECT_EQ(ids, u.ids) << "channel " << u.channel;
        // Builds a list with one 3 for each id found, which is empty when no id is expected.
        EXPECT_EQ(layers, QList<int>(u.ids.size(), 3)) << "channel " << u.channel;
    }
    // A channel out of range gives an empty text, not the "OFF" of source 0.
    EXPECT_EQ(Get_ModAssignedValue(404, 16, 3), QString());
}

TEST_F(ModulationMap, IsAssignedAppendsPairsInScanOrderThenLayerOrder)
{
    // Written straight into the map, so the scan is tested without a record being decoded.
    Mod_L_Src[0][2][17] = 30;
    Mod_L_Src[0][0][17] = 30;
    Mod_L_Src[0][1][9] = 30;
    Mod_L_Src[0][3][9] = 30; // past lastLayer
    Mod_L_Src[0][1][14] = 31;
    QList<int> ids, layers;
    isAssigned(30, 0, 2, ids, layers);
    // The id is the outer loop and the layer the inner one: id 9 matches on layer 1, then id 17 on
    // layers 0 and 2. Id 14 holds 31 and does not match.
    EXPECT_EQ(ids, (QList<int>{9, 17, 17}));
    EXPECT_EQ(layers, (QList<int>{1, 0, 2}));

    // The lists are the caller's: a second call appends again.
    isAssigned(30, 0, 2, ids, layers);
    EXPECT_EQ(ids, (QList<int>{9, 17, 17, 9, 17, 17}));
    EXPECT_EQ(layers, (QList<int>{1, 0, 2, 1, 0, 2}));

    QList<int> none, noLayers;
    // A last layer of -1 leaves no layer to scan.
    isAssigned(30, 0, -1, none, noLayers);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(noLayers.isEmpty());

    // Every id of the map is scanned, the block sources among them.
    Mod_L_Src = {};
    for (const Parameter& p : Parameters)
        Mod_L_Src[0][4][std::size_t(p.id)] = 77;
    QList<int> all, allLayers;
    isAssigned(77, 0, 32, all, allLayers);
    // The scan order is not numeric, and callers receive it as it is, so the whole sequence is
    // pinned down here.
    EXPECT_EQ(all, (QList<int>{9,   86,  91,  83,  14,  406, 506, 606, 706, 214, 224, 404, 504,
                               604, 704, 212, 222, 409, 509, 609, 709, 217, 227, 17,  136, 137,
                               139, 138, 112, 116, 113, 117, 114, 118, 115, 119, 282, 98,  103}));
    EXPECT_EQ(allLayers, QList<int>(39, 4));
}

TEST_F(ModulationMap, SourcesAreNamedAsTheControlSourceList)
{
    const struct {
        int source;
        const char* name;
    } names[] = {{0, "OFF"}, {1, "Mod Wheel"}, {2, "Breath"}, {3, "MIDI 03"}, {65, "Port Sw"},
                 {127, "ON"}, {128, "-ON"}, {200, ""}, {253, "MPrs+MW"}};
    for (const auto& n : names)
        EXPECT_EQ(GetMIDIContr(n.source), QLatin1String(n.name)) << n.source;

    Mod_L_Src[0][6][404] = 5;
    Mod_L_Src[0][6][9] = 1;
    EXPECT_EQ(Get_ModAssignedValue(404, 0, 6), GetMIDIContr(5));
    EXPECT_EQ(Get_ModAssignedValue(9, 0, 6), QStringLiteral("Mod Wheel"));
    // Id 10 is not in the parameter table, but its cell exists and holds 0, which reads as "OFF".
    EXPECT_EQ(Get_ModAssignedValue(10, 0, 6), QStringLiteral("OFF")) << "an id never written";
    EXPECT_EQ(GetDspBlockDesc(), QString());
}

TEST_F(ModulationMap, ChangingASourceOpensTheParametersValueMenuForThatLayer)
{
    using New_ProgramModule::QVSLAY;
    // Makes indices 0 to 1000 valid. The reference taken next holds only while the table is not
    // resized or cleared.
    QVSLAY.assign(1001, QvSVirPRGCont());
    QvSVirPRGCont& enable = QVSLAY[17];
    enable.Setup(17, ParameterFamily::Layer, 0, 0, 255, QString());
    // A fixed pointer position makes the menu place predictable: (100, 200) moved by (10, -20)
    // gives (110, 180).
    New_ProgramModule::PointerPosition = [] { return QPoint(100, 200); };
    Program_Banks_Module::NQ4EDIT[2] = std::make_unique<NQ4ProgClass>();
    Program_Banks_Module::NQ4EDIT[2]->ProgramLayerNo = 4;
    Declaration_Module::CUR_CHANNEL = 2;
    New_ProgramModule::InstallMenuHandlers();
    {
        AnsweringMenu menu;
        // The value the menu answers with, which must end up stored for channel 2, layer 3.
        menu.code = 2;
        ChangeModValue(17, 2, 3, 10, -20);
        EXPECT_EQ(menu.at, QPoint(110, 180));
        // The fallback -999 lies outside the entry's range, so it cannot pass for a stored value.
        EXPECT_EQ(enable.StoredValue(2, 3, -999), 2);
        EXPECT_EQ(Mod_L_Src[2][3][17], 0) << "the map follows only a decoded record";
    }
    // The handler, pointer function, program and table outlive the test and are not touched by the
    // fixture's clear, so they are put back here. The checks above are EXPECTs, which do not
    // return early, so a failed one still reaches this point.
    QvSVirPRGCont::setHandler(QvSVirPRGCont::HandlerKind::ShowMenu, ParameterFamily::Layer, {});
    New_ProgramModule::PointerPosition = nullptr;
    Program_Banks_Module::NQ4EDIT[2].reset();
    Declaration_Module::CUR_CHANNEL = 0;
    QVSLAY.clear();
}

} // namespace
