/*
 * Holds the widget-free rules of the program common page: what a layer strip shows, which panel
 * carries a table group, which entries a switch hides, and which windows close along with the
 * page. The functions keep no state of their own. SummaryOfLayer reads a layer's current values,
 * the group functions work from their arguments alone, and CloseCompanions acts through the window
 * list and the AppView slot.
 */
#include "program/PrgCOMMView.h"

#include "app/AppView.h"
#include "main/Win_Manage_Module.h"
#include "model/LayerIntClass.h"
#include "texts/NQ4_Labels_Words.h"

#include <algorithm>
#include <iterator>

namespace {

// Layer ids a summary strip shows.
constexpr int KeyMap1Id = 0;
constexpr int KeyMap2Id = 1;
constexpr int StereoId = 6;
constexpr int LevelId = 76;
// SummaryOfLayer copies these by position into LayerSummary::envelope, so the order matters and
// the list must not be shorter than that array.
constexpr int EnvelopeIds[] = {88, 89, 90, 93, 94, 95};
constexpr int KeyZoneLowId = 106;
constexpr int KeyZoneHighId = 107;

} // namespace

namespace PrgCOMMView {

LayerSummary SummaryOfLayer(const LayerIntClass& layer)
{
    const auto& values = layer.DAT_L;
    LayerSummary summary;
    summary.keyMap1 = values[KeyMap1Id];
    summary.name = layer.Layer_Name();
    // A stereo value below 1 gives 0 even if id 1 still holds a key map number.
    summary.keyMap2 = values[StereoId] < 1 ? 0 : values[KeyMap2Id];
    summary.gain = NQ4_Labels_Module::PEPDB(values[LevelId]);
    summary.lowKey = values[KeyZoneLowId];
    summary.highKey = values[KeyZoneHighId];
    for (std::size_t i = 0; i < summary.envelope.size(); ++i)
        summary.envelope[i] = values[std::size_t(EnvelopeIds[i])];
    return summary;
}

} // namespace PrgCOMMView

namespace PrgCOMMView {

namespace {

// The table groups of the entries the page shows.
constexpr int MonophonicGroup = 102;
constexpr int PortamentoGroup = 104;
constexpr int ModeGroups[] = {100, 110, 112, 200, 480};
constexpr int ProgramFXGroup = 122;
// Ids whose visibility the mono and portamento switches rule.
constexpr int LegatoId = 103;
constexpr int PortamentoId = 104;
constexpr int AttackId = 105;
constexpr int MonoXFadeId = 199;
constexpr int RateId = 38;

} // namespace

Panel PanelFor(int group)
{
    if (group == ProgramFXGroup)
        return Panel::ProgramFX;
    if (group == MonophonicGroup || group == PortamentoGroup || std::ranges::find(ModeGroups, group) != std::end(ModeGroups))
        return Panel::Common;
    return Panel::None;
}

QList<std::pair<int, bool>> VisibilityAfter(int group, int monophonic, int portamento)
{
    const bool mono = monophonic != 0;
    // Portamento counts only while mono is on: monophonic 0 with portamento 1 gives false, so
    // group 104 then hides ids 105 and 38.
    const bool glide = mono && portamento != 0;
    if (group == MonophonicGroup) {
        if (!mono)
            return {{LegatoId, false}, {PortamentoId, false}, {AttackId, false}, {MonoXFadeId, false}, {RateId, false}};
        // With monophonic 1 and portamento 0, ids 103, 104 and 199 show while 105 and 38 hide.
        return {{LegatoId, true}, {PortamentoId, true}, {MonoXFadeId, true}, {AttackId, glide}, {RateId, glide}};
    }
    if (group == PortamentoGroup)
        return {{AttackId, glide}, {RateId, glide}};
    return {};
}

// Narrower than the Common panel's own set: group 102 gives Panel::Common in PanelFor but false
// here.
bool CommonPanelShowsVisibility(int group) { return group == 110 || group == PortamentoGroup || group == 200; }

void CloseCompanions()
{
    // Each flag is read when its turn comes, as the mode switch reads them.
    for (const char* name : {"WhatPlay", "KeyZones", "LayMix", "LRMAKE", "ArpEdit"}) {
        // The outer loop fixes the closing order, WhatPlay first and ArpEdit last, however the
        // window list is sorted.
        for (const Win_Manage_Module::EditorWindow& window : Win_Manage_Module::EditorWindows()) {
            if (qstrcmp(window.name, name) == 0 && window.isOpen())
                AppView::Slot.run(&AppView::Hooks::CloseWindow, QString::fromLatin1(name));
        }
    }
}

} // namespace PrgCOMMView
