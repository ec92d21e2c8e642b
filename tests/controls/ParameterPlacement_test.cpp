// The opening layout of the parameter controls: which positions each look
// places, and which it leaves as they were.
#include "controls/ParameterPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

namespace P = ParameterPlacement;

// Checks the positions as optionals, so a part the look does not place (nullopt) differs from one
// placed at 0: the drag box beside its caption has KnTop 0, the menu box has none.
TEST(ParameterPlacementRules, EachLookPlacesItsPartsAndLeavesTheRestAlone)
{
    using O = std::optional<int>;
    struct Row {
        const char* name;
        int look;
        P::Frame frame;
        std::vector<O> placed; // KnLeft, KnTop, CapLeft
    };
    // The horizontal slider's track ends at the right edge: 200 wide less a track of 120 gives
    // KnLeft 80. The menu box centres its caption at 5.5 pixels a character: int(80 - 5.5 * 4) / 2
    // = 29.
    const Row rows[] = {
        {"controller slider", P::VerticalSlider, {50, 0, 40, 0, 2, 19}, {15, 14, 20}},
        {"gain knob", P::Knob, {60, 1, 46, 140, 8, 19}, {5, std::nullopt, 10}},
        {"LED under its caption", P::Led, {60, 0, 40, 0, 4, 19}, {30, 15, 28}},
        {"LED in another arrangement", P::Led, {60, 2, 40, 0, 4, 19}, {std::nullopt, std::nullopt, std::nullopt}},
        {"horizontal slider in another arrangement", P::HorizontalSlider, {200, 2, 40, 120, 4, 19},
         {80, std::nullopt, 36}},
        {"drag box beside its caption", P::DragBox, {100, 1, 40, 0, 4, 19}, {60, 0, 39}},
        {"menu box", P::MenuBox, {80, 0, 60, 0, 4, 19}, {std::nullopt, std::nullopt, 29}},
        {"unknown look", 7, {80, 0, 60, 0, 4, 19}, {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Row& row : rows) {
        const P::Placement p = P::Place(row.look, row.frame);
        // One comparison covers all three positions, so a part placed by mistake fails the row
        // just as a wrong number does.
        EXPECT_EQ((std::vector<O>{p.knLeft, p.knTop, p.capLeft}), row.placed) << row.name;
    }
}

} // namespace
