#include "multi/ui/MultiPageLayouts.h"

#include "multi/New_SetupModule_Controllers.h"

namespace MultiPageLayouts {

using ControllerPages::Page;

namespace {

// A switch page keeps its own list order: each block's "Mode" ahead of the
// block's controller fields, so an update lays a row out before drawing it,
// and every chord key after them. The fourth switch pedal comes last, after
// its keys: keys drawn under the previous zone's flags are emptied or drawn
// again when its "Mode" lays the row out.
std::vector<int> listed(Page page)
{
    const std::span<const int> ids = ControllerPages::ListedIds(page);
    return {ids.begin(), ids.end()};
}

// The row labels take the room left of the rows' first entries: in a font
// wider than the one the rows were laid out for, a narrower label cuts
// "Pedal SW 1a" and "Pedal SW 1b" to the same text.
constexpr int SwitchLabelWidth = 110;
constexpr int KeyLabelWidth = 70;

// Lines from y first to last, 50 apart.
std::vector<int> lines(int first, int last)
{
    std::vector<int> ys;
    for (int y = first; y <= last; y += 50)
        ys.push_back(y);
    return ys;
}

} // namespace

MultiPageLayout PedalSW()
{
    MultiPageLayout layout;
    layout.page = Page::PedalSW;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_PedalSW;
    layout.ids = listed(Page::PedalSW);
    // "Pedal SW 1b" is switch 17, drawn second.
    layout.rowBases = {500, 1700, 600, 700};
    layout.gridLines = lines(50, 250);
    layout.rowLabels = {{QStringLiteral("Pedal SW 1a"), 20, 68, SwitchLabelWidth},
                        {QStringLiteral("Pedal SW 1b"), 20, 118, SwitchLabelWidth},
                        {QStringLiteral("Pedal SW 2a"), 20, 168, SwitchLabelWidth},
                        {QStringLiteral("Pedal SW 2b"), 20, 218, SwitchLabelWidth}};
    return layout;
}

MultiPageLayout Switches()
{
    MultiPageLayout layout;
    layout.page = Page::Switches;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_Switches_RT9;
    layout.ids = listed(Page::Switches);
    // The third row, y 100 to 150, stays empty.
    layout.rowBases = {400, 300, 800, 900, 1000, 1100};
    layout.gridLines = lines(0, 350);
    layout.rowLabels = {{QStringLiteral("Variation Sw."), 20, 18, SwitchLabelWidth},
                        {QStringLiteral("Arp Switch"), 20, 68, SwitchLabelWidth},
                        {QStringLiteral("Zone 1"), 20, 168, SwitchLabelWidth},
                        {QStringLiteral("Zone 2"), 20, 218, SwitchLabelWidth},
                        {QStringLiteral("Zone 3"), 20, 268, SwitchLabelWidth},
                        {QStringLiteral("Zone 4"), 20, 318, SwitchLabelWidth}};
    return layout;
}

MultiPageLayout Keys()
{
    constexpr int KeySwitches = 12;
    MultiPageLayout layout;
    layout.page = Page::Keys;
    layout.place = &New_SetupModule::Initialize_QVSSTP_IF_KeySW;
    layout.ids = listed(Page::Keys);
    layout.gridLines = lines(0, 50 * KeySwitches);
    for (int k = 0; k < KeySwitches; ++k) {
        layout.rowBases.push_back(1800 + 100 * k);
        layout.rowLabels.push_back({QStringLiteral("Key %1").arg(k + 1), 20, 18 + 50 * k, KeyLabelWidth});
    }
    return layout;
}

} // namespace MultiPageLayouts
