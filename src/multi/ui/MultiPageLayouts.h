#pragma once

#include "app/ViewSlot.h"
#include "multi/SetupView.h"
#include "multi/ui/MultiPageFrame.h"

#include <optional>
#include <vector>

// The drawn pages of the multi editor, each as its layout.
namespace MultiPageLayouts {

// "Pitch Up", "Pitch Down" and "Mod Wheel", one row each.
MultiPageLayout Wheels();
// The twelve knob and slider rows.
MultiPageLayout Sliders();
// The pressure row.
MultiPageLayout Pressure();
// The continuous pedal.
MultiPageLayout PedalCC();
// The switch pedals.
MultiPageLayout PedalSW();
// The variation, arpeggiator and zone switches.
MultiPageLayout Switches();
// The twelve key switches.
MultiPageLayout Keys();

// A page's listed ids with its "Mode" ids first.
std::vector<int> ModesFirst(ControllerPages::Page page);

// The seven column headings of a controller row, by field; "Mode", "Scale",
// "Offset" and "Curve" are narrow pixels wide.
std::vector<MultiPageLayout::Heading> ControllerHeadings(int narrow);

// The layout of a multi editor page drawn on the page frame, and the hooks
// by which the change handler reaches it.
struct DrawnPage {
    MultiPageLayout layout;
    ViewSlot<SetupView::PageHooks>* hooks = nullptr;
};
std::optional<DrawnPage> ForPage(int page);

} // namespace MultiPageLayouts
