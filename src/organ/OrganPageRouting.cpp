/*
 * Decides where the organ window draws a changed value and where an edit of an envelope point is
 * stored. A refresh asks the Target for the entry's group code, finds the panel in Routes by table
 * and group, and tells the Target to redraw there. EnvelopeTarget goes the other way, from a point
 * to a table id, so its offsets must agree with those in Routes. PendingRedraws stands apart and
 * only collects ids until the next take.
 */
#include "organ/OrganPageRouting.h"

#include <algorithm>

namespace OrganPageRouting {

namespace {

// A group's panel and, for the points of an ASR, the envelope editor that
// shows the point too: point = id - offset.
struct Route {
    Table table;
    int group;
    Panel panel;
    // -1 means that no envelope editor shows the entry.
    int envelope = -1;
    int offset = 0;
};

// The organ-page numbering of the entries the layer page shows too; the
// window also takes the layer-page numbers of the program's ASR points (118)
// and program FX (122), which the common block can leave in force.
constexpr Route Routes[] = {
    {Table::Organ, 250, Panel::DrawBar},
    {Table::Organ, 251, Panel::Misc},
    {Table::Organ, 254, Panel::ToneWheel},
    {Table::Organ, 255, Panel::EQ},
    {Table::Common, 101, Panel::ToneWheel},
    {Table::Common, 111, Panel::ToneWheel},
    {Table::Common, 254, Panel::ToneWheel},
    {Table::Common, 113, Panel::Output},
    {Table::Common, 115, Panel::Asr},
    {Table::Common, 116, Panel::Asr, 1, 62},
    {Table::Common, 118, Panel::Asr, 1, 62},
    {Table::Common, 119, Panel::Functions},
    {Table::Common, 121, Panel::ProgramFX},
    {Table::Common, 122, Panel::ProgramFX},
    {Table::Common, 123, Panel::Lfo2},
    {Table::Layer, 113, Panel::Output},
    {Table::Layer, 251, Panel::Misc},
    {Table::Layer, 252, Panel::PitchAmp},
    {Table::Layer, 254, Panel::ToneWheel},
    {Table::Layer, 311, Panel::Asr},
    {Table::Layer, 313, Panel::Asr, 0, 87},
    {Table::Layer, 315, Panel::Asr, 1, 92},
    {Table::Layer, 349, Panel::Functions},
    {Table::Layer, 357, Panel::Lfo1},
    {Table::Layer, 361, Panel::Lfo2},
};

// Table and group must both match, as a group code counts only within its table: 250 leads to the
// drawbar panel for Organ and nowhere for Common or Layer. The pointer refers to the constant
// table and stays valid.
const Route* routeOf(Table table, int group)
{
    const auto it = std::find_if(std::begin(Routes), std::end(Routes),
                                 [&](const Route& r) { return r.table == table && r.group == group; });
    return it == std::end(Routes) ? nullptr : it;
}

void refresh(Target& window, Table table, int id)
{
    const Route* route = routeOf(table, window.group(table, id));
    // An id the table does not hold has group -1, which no route carries, so it ends here before
    // its value is asked for.
    if (!route)
        return;
    window.panelValue(route->panel, table, id);
    // The offset is one less than the id of point 1: layer id 89 in group 313 is 89 - 87 = point 2
    // of envelope 0.
    if (route->envelope >= 0)
        window.envelopePoint(route->envelope, id - route->offset, window.value(table, id));
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

constexpr int OrganGroupDrawBar = 250;
constexpr int LiveMode = 1;

} // namespace

// The order is the drawing order. Mode (7) comes before drawbars 72 to 80, so their visibility is
// settled before their values are drawn.
const std::vector<int> DisplayKBIds = joined({IdRange(28, 37), {64, 65, 85, 25, 3, 13, 23, 7, 8}, IdRange(72, 80),
                                              IdRange(14, 22), {5, 12}, IdRange(67, 70), {24, 87}});
// Kept apart from DisplayKBIds because no Organ route leads to the percussion panel: Par_SetValueK
// would not draw them there.
const std::vector<int> DisplayKBPercussionIds = joined({IdRange(40, 63), {9, 66}, IdRange(81, 83)});
const std::vector<int> DisplayLayerIds =
    joined({{0, 2}, IdRange(210, 228), {76, 22, 23}, IdRange(96, 100), IdRange(86, 95)});
const std::vector<int> DisplayCOMIds = {84, 96, 108, 176, 177, 86, 87, 90, 91, 83, 186, 187, 95, 107, 100, 37, 53, 55, 57, 58};

Panel PanelOf(Table table, int group)
{
    const Route* route = routeOf(table, group);
    return route ? route->panel : Panel::None;
}

void Par_SetValueK(Target& window, int id)
{
    refresh(window, Table::Organ, id);
    // Only a change of Mode goes on to the drawbars, and only while its entry belongs to the
    // drawbar group.
    if (id != ModeId || window.group(Table::Organ, id) != OrganGroupDrawBar)
        return;
    // Live mode plays the keyboard's own drawbars: the window hides its own.
    const bool show = window.value(Table::Organ, ModeId) != LiveMode;
    // Every drawbar is set on each refresh of Mode, whatever its state before, so leaving live
    // mode brings all nine back.
    for (int drawbar = FirstDrawbar; drawbar <= LastDrawbar; ++drawbar)
        window.drawBarVisible(drawbar, show);
}

void Par_SetValueC(Target& window, int id) { refresh(window, Table::Common, id); }
void Par_SetValueL(Target& window, int id) { refresh(window, Table::Layer, id); }

void Par_SetVisibleK(Target& window, int id, bool show)
{
    if (window.group(Table::Organ, id) == OrganGroupDrawBar)
        window.drawBarVisible(id, show);
}

// Point 2 of envelope 1 is common id 64 with Globals on and layer id 94 with it off. Envelope 0
// ignores Globals, and any envelope other than 0 is treated as 1.
EnvelopeEdit EnvelopeTarget(int envelope, int point, bool globals)
{
    if (envelope == 0)
        return {Table::Layer, 87 + point};
    if (globals)
        return {Table::Common, 62 + point};
    return {Table::Layer, 92 + point};
}

int ScrollBarHeight(int windowHeight, bool mac)
{
    constexpr int FootGap = 2;
    constexpr int MacGrowBox = 16;
    // A window 600 high gives 600 - 62 - 2 = 536, or 520 on macOS; one of 64 or less gives 0.
    return std::max(0, windowHeight - ColumnTop - FootGap - (mac ? MacGrowBox : 0));
}

void PendingRedraws::mark(int id)
{
    // Ids outside 0 to 100 are ignored. Marking an id again before the next take still yields a
    // single redraw.
    if (id >= 0 && id < int(dirty_.size()))
        dirty_[std::size_t(id)] = true;
}

bool PendingRedraws::pending(int id) const { return id >= 0 && id < int(dirty_.size()) && dirty_[std::size_t(id)]; }

std::vector<int> PendingRedraws::take()
{
    std::vector<int> ids;
    for (std::size_t id = 0; id < dirty_.size(); ++id) {
        if (dirty_[id]) {
            // Cleared while collecting, so a second take without a new mark returns an empty list.
            dirty_[id] = false;
            ids.push_back(int(id));
        }
    }
    return ids;
}

} // namespace OrganPageRouting
