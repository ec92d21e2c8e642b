/*
 * Builds the data from which the multi editor's drawn pages are made. ForPage maps a page number
 * to a freshly built layout and the hook slot that goes with it. The wheels layout is assembled
 * here from ModesFirst and ControllerHeadings, while the other cases call their own builders.
 */
#include "multi/ui/MultiPageLayouts.h"

#include "multi/New_SetupModule_Controllers.h"
#include "multi/SetupPageTable.h"

#include <algorithm>

namespace MultiPageLayouts {

using ControllerPages::Page;

// Two passes over the same list keep the listed order within each group: fields f, g and modes m,
// n listed as f, m, g, n come back as m, n, f, g.
std::vector<int> ModesFirst(Page page)
{
    const std::span<const int> listed = ControllerPages::ListedIds(page);
    std::vector<int> ids;
    for (const int id : listed)
        if (ControllerPages::IsModeId(page, id))
            ids.push_back(id);
    for (const int id : listed)
        if (!ControllerPages::IsModeId(page, id))
            ids.push_back(id);
    return ids;
}

std::vector<MultiPageLayout::Heading> ControllerHeadings(int narrow)
{
    // Offsets are added to the left edge of the field's entry in the first row, so -8 starts
    // "Entry Position" 8 pixels left of field 4.
    return {{QStringLiteral("Mode"), New_SetupModule::ControllerModeField, 28, narrow},
            {QStringLiteral("Destination"), 0, 37, 76},
            {QStringLiteral("Scale"), 2, 12, narrow},
            {QStringLiteral("Offset"), 3, 9, narrow},
            {QStringLiteral("Entry Position"), 4, -8, 80},
            {QStringLiteral("Exit Value"), 5, 2, 80},
            {QStringLiteral("Curve"), 6, 39, narrow}};
}

MultiPageLayout Wheels()
{
    MultiPageLayout layout;
    layout.page = Page::Wheels;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_Wheels;
    layout.ids = ModesFirst(Page::Wheels);
    // The first base also anchors the heading columns of every row: "Scale" is placed by entry 0 +
    // 2, even for row 20.
    layout.rowBases = {0, 10, 20};
    layout.gridLines = {50, 100, 150, 200};
    layout.rowLabels = {{QStringLiteral("Pitch Up"), 20, 68},
                        {QStringLiteral("Pitch Down"), 20, 118},
                        {QStringLiteral("Mod Wheel"), 20, 168}};
    layout.headings = ControllerHeadings(50);
    return layout;
}

std::optional<DrawnPage> ForPage(int page)
{
    switch (page) {
    case SetupPageTable::Wheels:
        return DrawnPage{Wheels(), &SetupView::Multi_Wheels};
    case SetupPageTable::Sliders:
        return DrawnPage{Sliders(), &SetupView::SetupSliders};
    case SetupPageTable::Pressure:
        return DrawnPage{Pressure(), &SetupView::Multi_Pressure};
    case SetupPageTable::PedalCC:
        return DrawnPage{PedalCC(), &SetupView::Multi_PedalCC};
    case SetupPageTable::PedalSW:
        return DrawnPage{PedalSW(), &SetupView::Multi_PedalSW};
    case SetupPageTable::Switches:
        return DrawnPage{Switches(), &SetupView::Multi_Switches};
    case SetupPageTable::Keys:
        return DrawnPage{Keys(), &SetupView::Multi_Keys};
    // A page number without a drawn layout gives an empty result, so callers must test it before
    // use.
    default:
        return std::nullopt;
    }
}

} // namespace MultiPageLayouts
