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
    // Each control's ends send the binding's ends, whatever the ratio of the
    // two ranges; between them the value is cut toward the binding's start.
    const struct {
        const char* name;
        int min, max;
        KitBinding row;
        std::vector<int> values;
        std::vector<int> sent;
    } cases[] = {
        {"0 to 127", 0, 100, Row(12, 0, 0, 127), {0, 50, 100}, {0, 63, 127}},
        {"reversed", 0, 100, Row(12, 0, 127, 0), {0, 50, 100}, {127, 64, 0}},
        {"equal ends", 0, 100, Row(12, 0, 9, 9), {0, 50, 100}, {9, 9, 9}},
        {"last id, last layer", 0, 100, Row(1000, 31, 0, 100), {0, 50, 100}, {0, 50, 100}},
        {"0 to 100 on a control of 0 to 127", 0, 127, Row(12, 0, 0, 100), {0, 64, 126, 127}, {0, 50, 99, 100}},
        {"a control from 10 to 20", 10, 20, Row(12, 0, 0, 127), {10, 11, 19, 20}, {0, 12, 114, 127}},
        {"below zero", -64, 63, Row(76, 0, -96, 24), {-64, 0, 62, 63}, {-96, -36, 23, 24}},
    };
    for (const auto& c : cases) {
        const KitControl control = Knob(c.min, c.max, {c.row});
        std::vector<int> sent;
        for (int value : c.values) {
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
