#include "multi/ui/MultiPageLayouts.h"

#include "multi/New_SetupModule_Controllers.h"

#include <array>

namespace MultiPageLayouts {

using ControllerPages::Page;

namespace {

// The knobs, the pressure and the continuous pedal name their "Mode",
// "Scale", "Offset" and "Curve" columns in narrower labels than the wheels.
constexpr int NarrowHeading = 44;

// The first id of each row the page lists, in list order.
std::vector<int> rowBases(Page page)
{
    std::vector<int> bases;
    for (const int id : ControllerPages::ListedIds(page))
        if (ControllerPages::IsModeId(page, id))
            bases.push_back(ControllerPages::RowBase(page, id));
    return bases;
}

// Row by row, "Mode" first, then the row's settings with its destination
// last.
std::vector<int> rowsModeFirst(Page page)
{
    std::vector<int> ids;
    for (const int base : rowBases(page)) {
        ids.push_back(base + New_SetupModule::ControllerModeField);
        for (const int field : {2, 3, 4, 5, 6, 0})
            ids.push_back(base + field);
    }
    return ids;
}

// A page of one controller row, with a line above and below it.
MultiPageLayout oneRow(Page page, std::function<void()> place, MultiPageLayout::Label label)
{
    MultiPageLayout layout;
    layout.page = page;
    layout.place = std::move(place);
    layout.ids = rowsModeFirst(page);
    layout.rowBases = rowBases(page);
    layout.gridLines = {50, 100};
    layout.rowLabels = {std::move(label)};
    layout.headings = ControllerHeadings(NarrowHeading);
    return layout;
}

} // namespace

MultiPageLayout Sliders()
{
    // The knobs' own names, in page order.
    constexpr std::array<const char*, 12> KnobNames = {"ZN1 VOL/P1", "ZN2 VOL/P2", "ZN3 VOL/P3", "ZN4 VOL/P4",
                                                       "FILTER 1",   "FILTER 2",   "ATTACK",     "RELEASE",
                                                       "FX 1",       "FX 2",       "DELAY",      "REVERB"};
    constexpr int RowHeight = 50;
    constexpr int LabelWidth = 60;

    MultiPageLayout layout;
    layout.page = Page::Sliders;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_sliders_RT9;
    layout.ids = rowsModeFirst(Page::Sliders);
    layout.rowBases = rowBases(Page::Sliders);
    for (int r = 0; r <= int(KnobNames.size()); ++r)
        layout.gridLines.push_back(RowHeight * r);
    for (int r = 0; r < int(KnobNames.size()); ++r) {
        layout.rowLabels.push_back({QStringLiteral("Knob %1").arg(r + 1), 20, 6 + RowHeight * r, LabelWidth});
        const QString name = QString::fromLatin1(KnobNames[std::size_t(r)]);
        layout.knobNames.push_back({name, 20, 28 + RowHeight * r, LabelWidth});
    }
    layout.headings = ControllerHeadings(NarrowHeading);
    return layout;
}

MultiPageLayout Pressure()
{
    return oneRow(Page::Pressure, &New_SetupModule::Initialize_QVSSTP_IF_Pressure,
                  {QStringLiteral("Pressure"), 20, 68, 60});
}

MultiPageLayout PedalCC()
{
    return oneRow(Page::PedalCC, &New_SetupModule::Initialize_QVSSTP_IF_PedalCC,
                  {QStringLiteral("CC Pedal"), 16, 68, 70});
}

} // namespace MultiPageLayouts
