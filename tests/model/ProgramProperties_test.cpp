// The program's property lines (effects chains and algorithms it uses) and a
// layer's summary strip in the program-common window.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "model/EditObjects.h"
#include "model/NQ4Class.h"
#include "program/PrgCOMMView.h"

#include <gtest/gtest.h>

namespace {

// A 318-byte layer record carrying the given layer values, made through the
// layer's own write-back so the test does not restate byte positions.
QByteArray layerWith(std::initializer_list<std::pair<int, int>> values)
{
    // The values go in through DAT_L, and Collect_Layer turns them into record bytes. Its two
    // arguments are the channel and the layer index.
    LayerIntClass layer;
    layer.MLbL = QByteArray(318, '\0');
    for (auto [id, value] : values)
        layer.DAT_L[std::size_t(id)] = value;
    return layer.Collect_Layer(0, 0);
}

// GetProgramProperty takes effects chain names from the global NQ4OBJ, so each test gets a fresh
// object with chains 12 and 300 named, and drops it afterwards.
struct Properties : ::testing::Test {
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // Both entries are 20 bytes, a name padded with zeros (8 + 12 and 6 + 14). The padding
        // must not show in a line.
        Declaration_Module::NQ4OBJ->FXXChain[12].DATA = QByteArray("Big Hall") + QByteArray(12, '\0');
        Declaration_Module::NQ4OBJ->FXXChain[300].DATA = QByteArray("Chorus") + QByteArray(14, '\0');
        Declaration_Module::NL = QStringLiteral("\n");
    }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    QStringList lines(NQ4ProgClass& p)
    {
        STCollection list;
        p.GetProgramProperty(list);
        // Count says how many entries of Item belong to the list, so the comparison stops there.
        return list.Item.mid(0, list.Count);
    }
};

} // namespace

TEST_F(Properties, TwoLayersGiveChainLinesLayerCountAndOneFXAndAlgLinePerLayer)
{
    NQ4ProgClass p;
    // Id 84 is the insert chain, and 0 would show as NONE. The chain lines use CMN_E as set here,
    // while the layer lines come from the records given to Set_Layer.
    p.CMN_E[84] = 300;
    p.ProgramLayerNo = 2;
    // Id 280 picks the effects mode: 0 is the program's effects, 1 the layer's own chain from id
    // 277. Id 300 is the algorithm, with 0 shown as NONE.
    p.Set_Layer(0, layerWith({{280, 0}, {300, 5}}));
    p.Set_Layer(1, layerWith({{280, 1}, {277, 12}, {300, 0}}));
    EXPECT_EQ(lines(p), (QStringList{"FX Insert: 300 Chorus", "Aux 1: NONE", "Aux 2: NONE", "Layers: 2",
                                     "Layer 1 FX: PROGRAM", "Layer 1 ALG: 5", "Layer 2 FX: 12 Big Hall",
                                     "Layer 2 ALG: NONE"}));
}

TEST_F(Properties, LayerEffectsLineFollowsTheEffectsMode)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> values;
        QStringList expected;
    };
    // Mode 2 points at another layer through id 281, counted from 0 in the record and from 1 in
    // the line, so 2 shows as 3.
    const Case cases[] = {
        {"own chain none", {{280, 1}, {277, 0}, {300, 7}}, {"Layer 1 FX: NONE", "Layer 1 ALG: 7"}},
        {"another layer's effects, counted from 1", {{280, 2}, {281, 2}, {300, 1025}},
         {"Layer 1 FX: -> Layer FX 3", "Layer 1 ALG: 1025"}},
        {"mode 3: no effects line", {{280, 3}, {300, 0}}, {"Layer 1 ALG: NONE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NQ4ProgClass p;
        p.ProgramLayerNo = 1;
        p.Set_Layer(0, layerWith(c.values));
        // Entries 0 to 3 are the program's own lines.
        EXPECT_EQ(lines(p).mid(4), c.expected);
    }
}

TEST_F(Properties, OrganModeAndEmptyProgramsGiveFourLines)
{
    NQ4ProgClass organ;
    organ.DW6on = true;
    // Organ mode shows DW6 in place of this count and lists no layers.
    organ.ProgramLayerNo = 3;
    organ.CMN_E[96] = 12;
    EXPECT_EQ(lines(organ), (QStringList{"FX Insert: NONE", "Aux 1: 12 Big Hall", "Aux 2: NONE", "Layers: DW6"}));

    NQ4ProgClass empty;
    EXPECT_EQ(lines(empty), (QStringList{"FX Insert: NONE", "Aux 1: NONE", "Aux 2: NONE", "Layers: 0"}));
}

TEST_F(Properties, EmptyLayerGivesNoDataAndAnEndOfLineEntry)
{
    // Layer 0 is counted but has no record. A message and a separate NL entry replace its two
    // lines, and the listing goes on with the next layer.
    NQ4ProgClass p;
    p.ProgramLayerNo = 2;
    p.Set_Layer(1, layerWith({{280, 0}, {300, 2}}));
    EXPECT_EQ(lines(p).mid(4), (QStringList{"Layer 1 NO DATA!", "\n", "Layer 2 FX: PROGRAM", "Layer 2 ALG: 2"}));
}

TEST_F(Properties, LinesShowTheRecordNotUncollectedEdits)
{
    NQ4ProgClass p;
    p.ProgramLayerNo = 1;
    p.Set_Layer(0, layerWith({{280, 0}, {300, 9}}));
    p.LAY_X[0].DAT_L[300] = 44; // edited but never written back
    EXPECT_EQ(lines(p).mid(5), QStringList{"Layer 1 ALG: 9"});
    // Building the lines reloads DAT_L from the record, so the 44 is lost. Edits must be collected
    // before the lines are asked for.
    EXPECT_EQ(p.LAY_X[0].DAT_L[300], 9);
}

// ---- Layer summary -------------------------------------------------------------

TEST(LayerSummary, StripShowsNameKeyMapsGainKeyZoneAndBothASRs)
{
    NQ4ProgClass p;
    p.Set_Layer(3, layerWith({}));
    // The summary reads DAT_L, unlike the property lines, so values set here show without being
    // collected.
    auto& v = p.LAY_X[3].DAT_L;
    v[0] = 1200;
    v[1] = 1300;
    v[6] = 1;
    v[76] = -6;
    v[106] = 36;
    v[107] = 96;
    // The ids are not contiguous: 91 and 92 are left out. The envelope follows this order, so id
    // 88 gives 10 and id 95 gives 15.
    const int asr[] = {88, 89, 90, 93, 94, 95};
    for (int i = 0; i < 6; ++i)
        v[std::size_t(asr[i])] = 10 + i;
    PrgCOMMView::LayerSummary shown = PrgCOMMView::SummaryOfLayer(p.LAY_X[3]);
    EXPECT_EQ(shown.name, p.LAY_X[3].Layer_Name());
    EXPECT_EQ(shown.keyMap1, 1200);
    EXPECT_EQ(shown.keyMap2, 1300);
    EXPECT_EQ(shown.gain, QStringLiteral("-6 dB"));
    // Low key from id 106, high key from id 107.
    EXPECT_EQ(shown.lowKey, 36);
    EXPECT_EQ(shown.highKey, 96);
    EXPECT_EQ(shown.envelope, (std::array<int, 6>{10, 11, 12, 13, 14, 15}));
    // The layer's values give no effects mode or alternative value: the
    // strip keeps what it showed.
    EXPECT_FALSE(shown.fxMode);
    EXPECT_FALSE(shown.alt);

    // Not stereo: key map 2 shows 0 whatever id 1 holds.
    v[6] = 0;
    // Id 1 still holds 1300 here; id 6 alone hides it.
    EXPECT_EQ(PrgCOMMView::SummaryOfLayer(p.LAY_X[3]).keyMap2, 0);
}
