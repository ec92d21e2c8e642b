/*
 * Passes a refreshed entry on to whatever draws it. The entry's group picks a row of the route
 * table, and the row names a panel, perhaps a graph point and perhaps a rule that shows or hides
 * further entries. Values are read from the Target during the call, so a new value must be stored
 * there before the refresh. Visibility has its own shorter switch over groups, which the rules
 * call as well: an entry can be hidden only if its group stands in that switch.
 */
#include "program/LayerPageRouting.h"

#include <optional>

namespace LayerPageRouting {

namespace {

// How a group's refresh reaches a graph after its panel drew the entry: the
// point is id - offset, and levels of envelopes 2 and 3 (-100 to 100) are
// lifted into the graphs' 0 to 200.
enum class Axis { None, X, Y, LastLevel };
enum class Rule { None, AmpMode, FXMode, Stereo, KeyZone, BlockFunction, OutputLevel };

struct Route {
    int group;
    Panel panel;
    Axis axis = Axis::None;
    // Read only when axis is not None; rows without an axis name a graph just to reach the fields
    // after it.
    Graph graph = Graph::AmpEnvelope;
    // Subtracted from the id to get the graph point: in group 337, offset 43 puts id 44 on point
    // 1. Rows with the BlockFunction rule use it as the block number instead, 0 to 3.
    int offset = 0;
    int shift = 0;
    Rule rule = Rule::None;
};

constexpr Route Routes[] = {
    {301, Panel::Algorithm},
    {317, Panel::Asr},
    {319, Panel::Asr, Axis::X, Graph::Asr1, 87},
    {321, Panel::Asr, Axis::X, Graph::Asr2, 92},
    {323, Panel::Layer},
    {325, Panel::AmpEnvelope},
    {327, Panel::AmpEnvelope, Axis::X, Graph::AmpEnvelope, 27},
    {329, Panel::AmpEnvelope, Axis::Y, Graph::AmpEnvelope, 34},
    {331, Panel::AmpEnvelope, Axis::LastLevel, Graph::AmpEnvelope},
    {333, Panel::AmpEnvelope, Axis::None, Graph::AmpEnvelope, 0, 0, Rule::AmpMode},
    {335, Panel::Envelope2},
    {337, Panel::Envelope2, Axis::X, Graph::Envelope2, 43},
    {339, Panel::Envelope2, Axis::Y, Graph::Envelope2, 50, 100},
    {341, Panel::Envelope3},
    {343, Panel::Envelope3, Axis::X, Graph::Envelope3, 59},
    {345, Panel::Envelope3, Axis::Y, Graph::Envelope3, 66, 100},
    {347, Panel::AmpEnvelopeControls},
    {351, Panel::Functions},
    {353, Panel::LayerFX, Axis::None, Graph::AmpEnvelope, 0, 0, Rule::FXMode},
    {355, Panel::KeyMap},
    {359, Panel::Lfo1},
    {362, Panel::Lfo2},
    {363, Panel::LayerFX},
    {365, Panel::PitchAmp, Axis::None, Graph::AmpEnvelope, 0, 0, Rule::OutputLevel},
    {367, Panel::Output},
    {369, Panel::KeyMap, Axis::None, Graph::AmpEnvelope, 0, 0, Rule::Stereo},
    {375, Panel::None, Axis::None, Graph::AmpEnvelope, 0, 0, Rule::KeyZone},
    {377, Panel::Bar},
    {379, Panel::AlgorithmBlocks},
    {303, Panel::None, Axis::None, Graph::AmpEnvelope, 0, 0, Rule::BlockFunction},
    {305, Panel::None, Axis::None, Graph::AmpEnvelope, 1, 0, Rule::BlockFunction},
    {307, Panel::None, Axis::None, Graph::AmpEnvelope, 2, 0, Rule::BlockFunction},
    {309, Panel::None, Axis::None, Graph::AmpEnvelope, 3, 0, Rule::BlockFunction},
};

std::optional<Route> routeOf(int group)
{
    // No group has two rows, so their order does not matter; a new row must keep groups unique,
    // since the first match wins.
    for (const Route& r : Routes) {
        if (r.group == group)
            return r;
    }
    return std::nullopt;
}

constexpr int OutputLevelId = 76;
constexpr int AmpModeHides[] = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
constexpr int AmpLoopAndEnd[] = {42, 43, 144};

void ampModeRule(Target& page, int mode)
{
    // Mode 0 shows the envelope's entries and graph and 1 hides them; any other value leaves the
    // page as it stands.
    if (mode != 0 && mode != 1)
        return;
    const bool visible = mode == 0;
    for (int id : AmpModeHides)
        Par_SetVisibleL(page, id, visible);
    page.ampEnvelopeVisible(visible);
    for (int id : AmpLoopAndEnd)
        Par_SetVisibleL(page, id, visible);
}

void fxModeRule(Target& page, int mode)
{
    if (mode < 0 || mode > 2)
        return;
    for (int id : FXModeEntries) {
        const bool from = id == FXModeEntries[0];
        // Mode 0 hides the whole list, 1 shows all but 281, and 2 shows 281 alone. The mode's own
        // entry, 280, is not in the list and so is left untouched.
        Par_SetVisibleL(page, id, mode == 1 ? !from : mode == 2 ? from : false);
    }
}

} // namespace

void Par_SetValueL(Target& page, int id)
{
    const std::optional<Route> r = routeOf(page.groupL(id));
    if (!r)
        return;
    const int v = page.valueL(id);
    if (r->rule == Rule::OutputLevel && id == OutputLevelId) {
        page.panelValueL(Panel::Output, OutputLevel);
        page.panelValueL(Panel::PitchAmp, PitchAmpLevel);
        return;
    }
    if (r->panel != Panel::None)
        page.panelValueL(r->panel, id);
    switch (r->axis) {
    case Axis::X:
        page.graphX(r->graph, id - r->offset, v);
        page.redraw(r->graph);
        break;
    case Axis::Y:
        // For example, id 51 in group 339 with value -100 sets point 1 to 0.
        page.graphY(r->graph, id - r->offset, v + r->shift);
        page.redraw(r->graph);
        break;
    case Axis::LastLevel:
        // The last level has a fixed point, 7, whatever its id, so its row carries no offset.
        page.graphY(r->graph, 7, v);
        page.redraw(r->graph);
        break;
    case Axis::None:
        break;
    }
    switch (r->rule) {
    case Rule::AmpMode:
        ampModeRule(page, v);
        break;
    case Rule::FXMode:
        fxModeRule(page, v);
        break;
    case Rule::Stereo:
        // Any nonzero value counts as on. The two entries belong to different groups, 355 and 367,
        // so this one switch changes both the key map and the output panel.
        Par_SetVisibleL(page, 1, v != 0);
        Par_SetVisibleL(page, 80, v != 0);
        break;
    case Rule::KeyZone:
        page.keyZone();
        break;
    case Rule::BlockFunction:
        page.blockFunction(r->offset, v);
        break;
    case Rule::None:
    case Rule::OutputLevel:
        break;
    }
}

void Par_SetVisibleL(Target& page, int id, bool visible)
{
    switch (page.groupL(id)) {
    case 367:
        page.panelVisibleL(Panel::Output, id, visible);
        break;
    case 325:
    case 327:
    case 329:
    case 331:
        page.panelVisibleL(Panel::AmpEnvelope, id, visible);
        break;
    case 355:
        page.panelVisibleL(Panel::KeyMap, id, visible);
        break;
    case 363:
        page.panelVisibleL(Panel::LayerFX, id, visible);
        break;
    case 379:
        page.panelVisibleL(Panel::AlgorithmBlocks, id, visible);
        break;
    case 301:
        // The algorithm panel shows every entry: it only draws it again.
        page.panelValueL(Panel::Algorithm, id);
        break;
    default:
        break;
    }
}

void Par_SetValueC(Target& page, int id)
{
    switch (page.groupC(id)) {
    case 117:
        page.panelValueC(Panel::Asr, id);
        break;
    case 118:
        page.panelValueC(Panel::Asr, id);
        // Id 63 lands on point 1. Layer group 321 fills this same graph with its own offset, 92,
        // so both kinds of entry feed one picture.
        page.graphX(Graph::Asr2, id - 62, page.valueC(id));
        page.redraw(Graph::Asr2);
        break;
    case 120:
        page.panelValueC(Panel::Functions, id);
        break;
    case 124:
        page.panelValueC(Panel::Lfo2, id);
        break;
    default:
        break;
    }
}

} // namespace LayerPageRouting
