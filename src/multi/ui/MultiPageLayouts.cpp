#include "multi/ui/MultiPageLayouts.h"

#include "multi/New_SetupModule_Controllers.h"

#include <algorithm>

namespace MultiPageLayouts {

namespace {

using ControllerPages::Page;

// A controller page's rows with their "Mode" ids first.
std::vector<int> modesFirst(Page page)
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

// The seven column headings of a controller row, by field.
std::vector<MultiPageLayout::Heading> controllerHeadings()
{
    return {{QStringLiteral("Mode"), New_SetupModule::ControllerModeField, 28, 50},
            {QStringLiteral("Destination"), 0, 37, 76},
            {QStringLiteral("Scale"), 2, 12, 50},
            {QStringLiteral("Offset"), 3, 9, 50},
            {QStringLiteral("Entry Position"), 4, -8, 80},
            {QStringLiteral("Exit Value"), 5, 2, 80},
            {QStringLiteral("Curve"), 6, 39, 50}};
}

} // namespace

MultiPageLayout Wheels()
{
    MultiPageLayout layout;
    layout.page = Page::Wheels;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_Wheels;
    layout.ids = modesFirst(Page::Wheels);
    layout.rowBases = {0, 10, 20};
    layout.gridLines = {50, 100, 150, 200};
    layout.rowLabels = {{QStringLiteral("Pitch Up"), 20, 68},
                        {QStringLiteral("Pitch Down"), 20, 118},
                        {QStringLiteral("Mod Wheel"), 20, 168}};
    layout.headings = controllerHeadings();
    return layout;
}

} // namespace MultiPageLayouts
