// The layer mixer's row rules: ranges that follow a layer's timbre shift and
// send types, rows shown by the layer's FX mode, and the edits never stored.
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixBinding.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace LayMixBinding;

// Builds a layer from index/value pairs, so a test names just the parameters its rule depends on.
// Entries not listed keep the value-initialised default from v{}, and a repeated index takes the
// last value given.
LayerValues layer(std::initializer_list<std::pair<int, int>> set)
{
    LayerValues v{};
    for (auto [index, value] : set)
        v[std::size_t(index)] = value;
    return v;
}

// The two transposition ranges slide in opposite directions from a base of -128 to 127: XPose adds
// the timbre shift to both ends, Pitch Coarse subtracts it. With a shift of 10, XPose runs -128+10
// = -118 to 127+10 = 137, and Pitch Coarse -138 to 117. The negative shift catches a lost sign,
// and the zero shift pins the base itself.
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
        // The values stay 5 and -3 under each shift: the limits move, the stored number doesn't.
        EXPECT_EQ(x.value, 5);
        const Bound p = Bind(PitchCoarse, v);
        EXPECT_EQ(p.range, c.coarse);
        EXPECT_EQ(p.value, -3);
    }
    // An empty range means the row has no override. Timbre Shift sets the limits of the other two
    // rows but isn't itself limited by its own value.
    EXPECT_FALSE(Bind(TimbreShift, layer({{TimbreShift, 10}})).range) << "timbre shift keeps the catalogue range";
}

// Visibility depends on the FX mode, while the range of 278 also depends on the type held in 290.
// In mode 1, type 1 gives 0 to 100, type 0 gives 0 to 120, and type 5 gives no override.
TEST(LayMixBinding, EffectRowsShowByTheLayersFxMode)
{
    struct Case {
        int index, mode, type;
        bool shown;
        std::optional<std::pair<int, int>> range;
        std::optional<int> value;
    };
    // Hidden rows differ in what they carry: 278 loses its value as well when the mode hides it,
    // while 281, 277 and 323 are hidden but still report their 40.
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
        // The row under test gets 40 as a recognisable value, except when it is the mode parameter
        // itself. Writing 40 there would overwrite the mode that the case sets up, so that row
        // expects the mode back, as in {280, 2, ...} with value 2.
        v[std::size_t(c.index)] = c.index == LayerFxMode ? c.mode : 40;
        const Bound b = Bind(c.index, v);
        EXPECT_EQ(b.shown, c.shown);
        EXPECT_EQ(b.range, c.range);
        EXPECT_EQ(b.value, c.value);
    }
}

// FollowFxMode takes a row and the newly chosen mode, and its answers must agree with what Bind
// shows for the same pair: 283 appears in mode 1, 281 in mode 2, and 278 disappears in mode 0.
TEST(LayMixBinding, AnFxModeEditShowsOrHidesTheLayersOtherFxRows)
{
    EXPECT_EQ(FollowFxMode(283, 1), Follow::ShowValue);
    EXPECT_EQ(FollowFxMode(283, 2), Follow::Hide);
    EXPECT_EQ(FollowFxMode(278, 0), Follow::Hide);
    EXPECT_EQ(FollowFxMode(281, 2), Follow::ShowValue);
    EXPECT_EQ(FollowFxMode(281, 1), Follow::Hide);
    // A row outside the FX group gets its own answer, distinct from both showing and hiding, so a
    // mode edit leaves it alone.
    EXPECT_EQ(FollowFxMode(76, 1), Follow::Untouched);
}

TEST(LayMixBinding, EveryRowShowsItsLayersValueThe2ndAsrAndLfoIncluded)
{
    GEN_StrLayer_Module::LoadKLYRLabels();
    const LayerValues v = layer({{94, 33}, {104, 2}, {76, -12}, {301, 4}});
    // Each parameter holds a different number, one of them negative, so reading a neighbouring
    // entry or dropping the sign would show.
    for (int index : {94, 104, 76, 301})
        EXPECT_EQ(Bind(index, v).value, v[std::size_t(index)]) << index;
    // This checks that the optional is empty, not that the number is zero: an index with no
    // parameter must yield no value, and a returned 0 would fail.
    EXPECT_FALSE(Bind(600, v).value);
}

TEST(LayMixBinding, AlgAltInputAndGlobalRowsAreNotStoredFromAValueChange)
{
    // Alg Alt Input is refused even with the flag false, the setting that lets the four rows below
    // through.
    EXPECT_FALSE(StoresEdit(AlgAltInput, false));
    // These four rows are refused only when the flag is true. Parameter 96, right after 95, is
    // stored with the same flag, so the rule picks out single rows and not a span.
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
        // The look is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(look) << c.index;
        EXPECT_EQ(look->kind, c.kind) << c.index;
        EXPECT_EQ(look->bevel, c.bevel) << c.index;
        EXPECT_EQ(look->width, c.width) << c.index;
    }
    // A parameter inside the table's span can lack a look too: 76 has one and 77 doesn't.
    EXPECT_FALSE(LookOf(77));
    EXPECT_FALSE(LookOf(500));
}

// The look of every run of parameters the column table gives one look, at
// its first and last parameter and on either side: a run that starts or ends
// one parameter off shows. A parameter without a row keeps the layout's look.
TEST(LayMixBinding, EveryRunOfTheLookTableHoldsToItsEnds)
{
    // Stands in the kind column for "no look expected"; the real kinds in these rows are 0, 1, 3
    // and 5.
    constexpr int None = -1;
    // Runs are sampled at their ends, so parameters strictly inside a long run aren't checked. For
    // example, 28 and 40 share kind 3 and width 55, while 27 and 41 differ on either side; moving
    // either boundary by one changes a listed row. When a run changes, update its two ends and
    // both neighbours.
    const struct {
        int index, kind;
        bool bevel = false;
        int width = 0;
    } rows[] = {
        {-1, None}, {0, 0, false, 170}, {1, 0, false, 170}, {2, 5, true, 60}, {3, 5, true, 80}, {4, 5, true, 70},
        {5, 0, false, 120}, {6, 1, false, 120}, {7, 5, true, 60}, {8, 0, false, 120}, {9, 0, false, 120},
        {10, 0, false, 60}, {12, 0, false, 60}, {13, 0, false, 70}, {14, 0, false, 120}, {15, 3, true, 60},
        {16, 3, true, 60}, {17, 0, false, 120}, {18, 0, false, 80}, {19, 3, true, 35}, {20, 3, true, 35},
        {21, 1, false, 120}, {27, 1, false, 120}, {28, 3, true, 55}, {40, 3, true, 55}, {41, 0, true, 65},
        {42, 0, true, 65}, {43, 0, true, 50}, {44, 3, true, 55}, {57, 3, true, 55}, {58, 0, true, 65},
        {59, 0, true, 50}, {60, 3, true, 55}, {73, 3, true, 55}, {74, 0, true, 65}, {75, 0, true, 50},
        {76, 3, true, 50}, {77, None}, {78, None}, {79, 3, true, 40}, {80, 3, true, 40}, {81, None}, {82, None},
        {83, 0, false, 100}, {85, 0, false, 100}, {86, 0, true, 110}, {87, 0, true, 72}, {88, 3, true, 55},
        {90, 3, true, 55}, {91, 0, true, 110}, {92, 0, true, 72}, {93, 3, true, 55}, {95, 3, true, 55},
        {96, 3, true, 60}, {97, 3, true, 60}, {98, 0, false, 120}, {99, 0, false, 120}, {100, 3, true, 50},
        {101, 3, true, 60}, {102, 3, true, 60}, {103, 0, false, 120}, {104, 0, false, 120}, {105, 3, true, 50},
        {106, 0, true, 40}, {107, 0, true, 40}, {108, None}, {111, None}, {112, 0, false, 130}, {119, 0, false, 130},
        {120, 0, false, 120}, {123, 0, false, 120}, {124, 3, true, 80}, {135, 3, true, 80}, {136, 0, false, 120},
        {139, 0, false, 120}, {140, 3, true, 80}, {143, 3, true, 80}, {144, 5, true, 55}, {145, None}, {209, None},
        {210, 5, true, 90}, {211, 5, true, 50}, {212, 0, false, 100}, {213, 5, true, 55}, {214, 0, false, 100},
        {215, 5, true, 50}, {216, 5, true, 50}, {217, 0, false, 100}, {218, 5, true, 50}, {219, 5, true, 50},
        {220, 5, true, 90}, {221, 5, true, 50}, {222, 0, false, 100}, {223, 5, true, 55}, {224, 0, false, 100},
        {225, 5, true, 50}, {226, 5, true, 50}, {227, 0, false, 100}, {228, 5, true, 55}, {229, None}, {276, None},
        {277, 0, false, 150}, {278, 3, true, 40}, {279, 3, true, 40}, {280, 0, false, 150}, {281, 0, false, 100},
        {282, 0, true, 130}, {283, 0, true, 130}, {284, None}, {289, None}, {290, 0, true, 40}, {291, 0, true, 40},
        {292, 0, true, 60}, {293, 0, true, 60}, {294, None}, {299, None}, {300, 0, true, 60}, {301, 0, false, 80},
        {302, None}, {319, None}, {320, 0, false, 100}, {321, None}, {322, None}, {323, 3, true, 40}, {324, None},
        {325, 0, false, 80}, {326, 3, true, 40}, {327, None},
    };
    for (const auto& r : rows) {
        const auto look = LookOf(r.index);
        // If either side lacks a look, only presence is compared, and the row is skipped before
        // the dereference below. Continuing, where an assertion would stop, lets one run report
        // every row that is off.
        if (!look || r.kind == None) {
            EXPECT_EQ(bool(look), r.kind != None) << r.index;
            continue;
        }
        // The extra parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the commas inside the braces.
        EXPECT_EQ((std::tuple{look->kind, look->bevel, look->width}), (std::tuple{r.kind, r.bevel, r.width})) << r.index;
    }
}

// Kind 3 in the mixer becomes kind 5 in the array, with bevel and width unchanged: 76 goes from
// (3, bevel, 50) to (5, bevel, 50). Kinds 0, 1 and 5 carry over as they are, as 0, 6 and 7 show.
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
    // With a shift of 10, Bind would give this row -118 to 137. The array subtracts the shift
    // instead, giving -138 to 117, the same limits as Pitch Coarse, and the value 5 is still
    // passed through.
    const Bound x = BindArrayRow(XPose, v);
    EXPECT_EQ(x.range, (std::pair{-138, 117}));
    EXPECT_EQ(x.value, 5);
    EXPECT_EQ(BindArrayRow(PitchCoarse, v).range, (std::pair{-138, 117}));
    // The layer is in FX mode 2, which hides the first of these rows and shows the second, so the
    // array must read the mode from the same layer values.
    EXPECT_FALSE(BindArrayRow(Aux1Send, v).shown);
    EXPECT_TRUE(BindArrayRow(UseFxFromLayer, v).shown);
}

} // namespace
