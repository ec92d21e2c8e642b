// The channel strip's arithmetic: knob frames, fader rows and thumb places,
// ladder segments, value texts, the hit test and chain names from the store.
#include "mixer/MixStrip.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

namespace {

using namespace MixStrip;

// Passes the width of the range and its lower end, so a range that starts below zero works like
// one that starts at 0: pan 0 and send 50 both lie halfway and give frame 27.
int frameOf(int slot, int value)
{
    const Slot& s = Table[std::size_t(slot)];
    return KnobFrame(s.max - s.min, s.min, value);
}

const Slot& fader() { return Table[FaderSlot]; }
// The same scale serves both directions, from a mouse row to a value and from a value to the
// thumb's place.
float faderRange() { return SliderRange(fader().min, fader().max, fader().height); }

TEST(MixStrip, KnobFramesFollowTheValuesFractionOfTheRange)
{
    struct Case {
        int slot;
        int value;
        int frame;
    };
    // Frame 53 is skipped near the top of both ranges: send 96 gives 52 and 97 gives 54, and pan
    // 59 gives 52 and 60 gives 54.
    const Case cases[] = {
        // Sends, 0 to 100.
        {4, 0, 0}, {4, 1, 0}, {4, 2, 1}, {4, 50, 27}, {4, 96, 52}, {4, 97, 54}, {8, 99, 54}, {8, 100, 54},
        // Pan, -64 to 64.
        {11, -64, 0}, {11, -62, 0}, {11, -61, 1}, {11, 0, 27}, {11, 58, 52}, {11, 59, 52}, {11, 60, 54},
        {11, 64, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " value " << c.value);
        EXPECT_EQ(frameOf(c.slot, c.value), c.frame);
    }
}

TEST(MixStrip, FaderRowsProposeValuesAndValuesPlaceTheThumb)
{
    struct Row {
        int y;
        int raw;
        int limited;
    };
    // Rows beyond the fader still give a raw value, which Limit then brings back into -96 to 24:
    // row 400 proposes 53 and ends at 24. Rows 544 and 545 propose -95 and -97, so the lowest
    // value is reached here through the limit.
    const Row rows[] = {
        {400, 53, 24}, {428, 24, 24}, {429, 24, 24}, {430, 23, 23}, {450, 3, 3},
        {500, -50, -50}, {544, -95, -95}, {545, -97, -96}, {700, -258, -96},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.y);
        const int raw = FaderValueAt(fader().max, fader().top, faderRange(), r.y);
        EXPECT_EQ(raw, r.raw);
        EXPECT_EQ(Limit(FaderSlot, raw), r.limited);
    }
    // The offset grows as the value falls, from 1 at 24 dB to 116 at -96 dB.
    const std::pair<int, int> thumbs[] = {{24, 1}, {0, 24}, {-95, 115}, {-96, 116}};
    for (auto [value, offset] : thumbs) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ThumbOffset(fader().max, faderRange(), value), offset);
    }
    // At the bottom the thumb's last row is the fader's last one.
    EXPECT_EQ(ThumbOffset(fader().max, faderRange(), fader().min) + ThumbSize, fader().height + 1);
}

TEST(MixStrip, LadderLightsOneSegmentPerTwelveDecibels)
{
    // The first segment lights at -90 and the second at -84, just 6 higher. From there each
    // further 12 adds one: 0 is seven steps above -84 and lights 2 + 7 = 9.
    const std::pair<int, int> cases[] = {{-96, 0}, {-91, 0}, {-90, 1}, {-85, 1}, {-84, 2}, {0, 9},
                                         {11, 9},  {12, 10}, {23, 10}, {24, 11}};
    for (auto [gain, lit] : cases) {
        SCOPED_TRACE(gain);
        EXPECT_EQ(LitSegments(gain), lit);
    }
}

TEST(MixStrip, ValueTexts)
{
    struct Case {
        int slot;
        int value;
        const char* text;
    };
    // The slot's paramType picks the unit: dB for the gain, a percent sign for the sends and a
    // bare number for the pan, which gets no plus sign.
    const Case cases[] = {
        {12, -96, "-96 dB"}, {12, 0, "0 dB"}, {12, 24, "24 dB"}, {4, 0, "0 %"}, {8, 100, "100 %"},
        {11, -64, "-64"},    {11, 0, "0"},    {11, 64, "64"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueText(Table[std::size_t(c.slot)].paramType, c.value), QString::fromLatin1(c.text));
}

TEST(MixStrip, HitTestExcludesEveryEdge)
{
    struct Case {
        int x;
        int y;
        int slot;
    };
    // A hit needs a point strictly between the edges. The LED starts at column 36 and is 14 wide,
    // so 37 to 49 hit while 36 and 50 miss. The result -1 means that no slot was hit.
    const Case cases[] = {
        // The LED at 36, 4, 14 x 10.
        {37, 5, 0}, {36, 5, -1}, {37, 4, -1}, {49, 13, 0}, {50, 13, -1}, {49, 14, -1},
        // The insert field at 2, 34, 54 x 12.
        {3, 35, 1}, {2, 35, -1}, {55, 45, 1}, {56, 45, -1}, {55, 46, -1},
        // A switch, a knob and the fader.
        {16, 164, 6}, {45, 164, -1}, {16, 289, 10}, {3, 89, 4}, {3, 323, 11},
        {19, 409, 12}, {18, 409, -1}, {36, 563, 12}, {37, 500, -1}, {20, 564, -1},
        // Between elements, and in the rows of the hidden slots, which lie
        // far left of the strip.
        {30, 20, -1}, {30, 58, -1}, {5, 52, -1}, {5, 276, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(FindControl(c.x, c.y), c.slot);
    }
}

TEST(MixStrip, ChainNamesComeFromTheStore)
{
    // Without a store the lookup must return an empty name instead of following the null pointer.
    EXPECT_EQ(ChainName(12), QString()) << "no store";
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    // Both names are filled with zero bytes to a length of 20, and the result must end before that
    // filling.
    Declaration_Module::NQ4OBJ->FXXChain[12].DATA = QByteArray("Big Hall") + QByteArray(12, '\0');
    Declaration_Module::NQ4OBJ->FXXChain[0].DATA = QByteArray("Dry") + QByteArray(17, '\0');
    EXPECT_EQ(ChainName(12), QStringLiteral("Big Hall"));
    EXPECT_EQ(ChainName(0), QStringLiteral("Dry"));
    EXPECT_EQ(ChainName(8100), QString());
    // The store is global, so it is dropped again; the "no store" check above depends on finding
    // none.
    Declaration_Module::NQ4OBJ.reset();
}

} // namespace
