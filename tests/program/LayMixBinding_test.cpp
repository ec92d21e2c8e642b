// The layer mixer's row rules: ranges that follow a layer's timbre shift and
// send types, rows shown by the layer's FX mode, and the edits never stored.
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixBinding.h"

#include <gtest/gtest.h>

namespace {

using namespace LayMixBinding;

LayerValues layer(std::initializer_list<std::pair<int, int>> set)
{
    LayerValues v{};
    for (auto [index, value] : set)
        v[std::size_t(index)] = value;
    return v;
}

TEST(LayMixBinding, TranspositionRangesFollowTheLayersTimbreShift)
{
    struct Case {
        int shift;
        std::pair<int, int> xpose, coarse;
    };
    for (const Case& c : {Case{10, {-118, 137}, {-138, 117}}, Case{-60, {-188, 67}, {-68, 187}},
                          Case{0, {-128, 127}, {-128, 127}}}) {
        SCOPED_TRACE(c.shift);
        const LayerValues v = layer({{TimbreShift, c.shift}, {XPose, 5}, {PitchCoarse, -3}});
        const Bound x = Bind(XPose, v);
        EXPECT_EQ(x.range, c.xpose);
        EXPECT_EQ(x.value, 5);
        const Bound p = Bind(PitchCoarse, v);
        EXPECT_EQ(p.range, c.coarse);
        EXPECT_EQ(p.value, -3);
    }
    EXPECT_FALSE(Bind(TimbreShift, layer({{TimbreShift, 10}})).range) << "timbre shift keeps the catalogue range";
}

TEST(LayMixBinding, EffectRowsShowByTheLayersFxMode)
{
    struct Case {
        int index, mode, type;
        bool shown;
        std::optional<std::pair<int, int>> range;
        std::optional<int> value;
    };
    const Case cases[] = {
        {278, 1, 1, true, std::pair{0, 100}, 40},  {278, 1, 0, true, std::pair{0, 120}, 40},
        {278, 1, 5, true, std::nullopt, 40},       {278, 0, 0, false, std::nullopt, std::nullopt},
        {278, 2, 1, false, std::nullopt, std::nullopt}, {281, 2, 0, true, std::nullopt, 40},
        {281, 1, 0, false, std::nullopt, 40},      {281, 0, 0, false, std::nullopt, 40},
        {283, 1, 0, true, std::nullopt, 40},       {323, 2, 0, false, std::nullopt, 40},
        {277, 0, 0, false, std::nullopt, 40},      {280, 2, 0, true, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " in mode " << c.mode);
        LayerValues v = layer({{LayerFxMode, c.mode}, {290, c.type}});
        v[std::size_t(c.index)] = c.index == LayerFxMode ? c.mode : 40;
        const Bound b = Bind(c.index, v);
        EXPECT_EQ(b.shown, c.shown);
        EXPECT_EQ(b.range, c.range);
        EXPECT_EQ(b.value, c.value);
    }
}

TEST(LayMixBinding, AnFxModeEditShowsOrHidesTheLayersOtherFxRows)
{
    EXPECT_EQ(FollowFxMode(283, 1), Follow::ShowValue);
    EXPECT_EQ(FollowFxMode(283, 2), Follow::Hide);
    EXPECT_EQ(FollowFxMode(278, 0), Follow::Hide);
    EXPECT_EQ(FollowFxMode(281, 2), Follow::ShowValue);
    EXPECT_EQ(FollowFxMode(281, 1), Follow::Hide);
    EXPECT_EQ(FollowFxMode(76, 1), Follow::Untouched);
}

TEST(LayMixBinding, EveryRowShowsItsLayersValueThe2ndAsrAndLfoIncluded)
{
    GEN_StrLayer_Module::LoadKLYRLabels();
    const LayerValues v = layer({{94, 33}, {104, 2}, {76, -12}, {301, 4}});
    for (int index : {94, 104, 76, 301})
        EXPECT_EQ(Bind(index, v).value, v[std::size_t(index)]) << index;
    EXPECT_FALSE(Bind(600, v).value);
}

TEST(LayMixBinding, AlgAltInputAndGlobalRowsAreNotStoredFromAValueChange)
{
    EXPECT_FALSE(StoresEdit(AlgAltInput, false));
    for (int index : {91, 95, 101, 105}) {
        EXPECT_FALSE(StoresEdit(index, true)) << index;
        EXPECT_TRUE(StoresEdit(index, false)) << index;
    }
    EXPECT_TRUE(StoresEdit(96, true));
    EXPECT_TRUE(StoresEdit(AlgId, true));
}

TEST(LayMixBinding, LooksComeFromTheColumnTable)
{
    struct Case {
        int index, kind;
        bool bevel;
        int width;
    };
    for (const Case& c : {Case{0, 0, false, 170}, Case{6, 1, false, 120}, Case{7, 5, true, 60}, Case{76, 3, true, 50},
                          Case{277, 0, false, 150}, Case{326, 3, true, 40}, Case{301, 0, false, 80}}) {
        const auto look = LookOf(c.index);
        ASSERT_TRUE(look) << c.index;
        EXPECT_EQ(look->kind, c.kind) << c.index;
        EXPECT_EQ(look->bevel, c.bevel) << c.index;
        EXPECT_EQ(look->width, c.width) << c.index;
    }
    EXPECT_FALSE(LookOf(77));
    EXPECT_FALSE(LookOf(500));
}

TEST(LayMixBinding, ArrayRowsAreDragBoxesWhereTheMixerHasKnobs)
{
    struct Case {
        int index, kind;
        bool bevel;
        int width;
    };
    for (const Case& c : {Case{0, 0, false, 170}, Case{6, 1, false, 120}, Case{7, 5, true, 60}, Case{15, 5, true, 60},
                          Case{76, 5, true, 50}, Case{144, 5, true, 55}, Case{278, 5, true, 40},
                          Case{291, 0, true, 40}, Case{326, 5, true, 40}}) {
        const auto look = ArrayLookOf(c.index);
        ASSERT_TRUE(look) << c.index;
        EXPECT_EQ(look->kind, c.kind) << c.index;
        EXPECT_EQ(look->bevel, c.bevel) << c.index;
        EXPECT_EQ(look->width, c.width) << c.index;
    }
    EXPECT_FALSE(ArrayLookOf(200));
    EXPECT_FALSE(ArrayLookOf(501));
}

TEST(LayMixBinding, AnArrayRowsTranspositionKeepsTheLayerTablesRange)
{
    // The array's XPose row moves against the timbre shift, as the layer
    // table limits it; Pitch Coarse and every other rule are the mixer's.
    const LayerValues v = layer({{TimbreShift, 10}, {XPose, 5}, {PitchCoarse, -3}, {LayerFxMode, 2}});
    const Bound x = BindArrayRow(XPose, v);
    EXPECT_EQ(x.range, (std::pair{-138, 117}));
    EXPECT_EQ(x.value, 5);
    EXPECT_EQ(BindArrayRow(PitchCoarse, v).range, (std::pair{-138, 117}));
    EXPECT_FALSE(BindArrayRow(Aux1Send, v).shown);
    EXPECT_TRUE(BindArrayRow(UseFxFromLayer, v).shown);
}

} // namespace
