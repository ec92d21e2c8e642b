// The settings of a placed kit control: what a change of its value sends
// to the layer parameters it is bound to.
#include "template_kit/KitControl.h"

#include "KitFixture.h"

#include <gtest/gtest.h>

namespace {

using kit_fixture::Row;

KitControl Knob(int min, int max, std::vector<KitBinding> bindings)
{
    return kit_fixture::Control("K", min, max, 3, std::move(bindings));
}

TEST(KitControl, AValueIsSentScaledOntoEveryBindingThatMayGoOut)
{
    const struct {
        const char* name;
        KitBinding row;
        std::vector<int> sent; // at 0, 50 and 100 of a control of 0 to 100
    } cases[] = {
        {"0 to 127", Row(12, 0, 0, 127), {0, 63, 126}},
        {"reversed", Row(12, 0, 127, 0), {127, 64, 1}},
        {"equal ends", Row(12, 0, 9, 9), {9, 9, 9}},
        {"last id, last layer", Row(1000, 31, 0, 100), {0, 50, 100}},
    };
    for (const auto& c : cases) {
        const KitControl control = Knob(0, 100, {c.row});
        std::vector<int> sent;
        for (int value : {0, 50, 100}) {
            const std::vector<KitSend> out = control.sends(value);
            ASSERT_EQ(out.size(), 1u) << c.name;
            EXPECT_EQ(out[0].id, c.row.PInx.toInt()) << c.name;
            EXPECT_EQ(out[0].layer, c.row.PLayer.toInt()) << c.name;
            sent.push_back(out[0].value);
        }
        EXPECT_EQ(sent, c.sent) << c.name;
    }

    // Only the bindings that may go out are sent, the others in order.
    const KitControl mixed = Knob(0, 100, {Row(1, 0, 0, 100), Row(2, 0, 0, 100, 0), Row(-1, 0, 0, 100),
                                           Row(1001, 0, 0, 100), Row(3, 32, 0, 100), Row(4, -1, 0, 100),
                                           Row(5, 1, 0, 100)});
    EXPECT_EQ(mixed.sends(50), (std::vector<KitSend>{{1, 0, 50}, {5, 1, 50}}));
    // An empty range has no scale: nothing is sent.
    EXPECT_TRUE(Knob(7, 7, {Row(1, 0, 0, 127)}).sends(7).empty());
}

} // namespace
