#include "multi/ControllerPages.h"

#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Controllers.h"

#include <algorithm>
#include <array>

namespace ControllerPages {

namespace {

using New_SetupModule::ControllerStride;
using New_SetupModule::SwitchStride;

// The settings a controller row hides while it is off: all but "Mode".
constexpr int ControllerSettings[] = {0, 2, 3, 4, 5, 6};
// The two sets of a switch block that share a place on its row.
constexpr int ControllerSet[] = {0, 2, 3, 4, 5};
constexpr int ChordSet[] = {10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr int ChordFirst = 10;
constexpr int ChordLast = 18;

int strideOf(Page page)
{
    return IsSwitchPage(page) ? SwitchStride : ControllerStride;
}

// A controller page lists each row it shows as placed: the settings, then
// "Mode".
std::vector<int> controllerRows(std::initializer_list<int> controllers)
{
    std::vector<int> ids;
    for (int c : controllers)
        for (int field : {0, 2, 3, 4, 5, 6, New_SetupModule::ControllerModeField})
            ids.push_back(ControllerStride * c + field);
    return ids;
}

void appendRange(std::vector<int>& ids, int first, int last)
{
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
}

// The switches page: the upper two rows' controller sets, switch by switch
// ("Mode" first), then every chord field across the six switches.
std::vector<int> switchesList()
{
    std::vector<int> ids{407, 402, 403, 404, 405, 406, 400, 307, 300, 302, 303, 304, 305, 306};
    for (int s : {8, 9, 10, 11}) {
        const int base = SwitchStride * s;
        ids.push_back(base + 7);
        ids.push_back(base);
        appendRange(ids, base + 2, base + 6);
    }
    for (int field = ChordFirst; field <= ChordLast; ++field)
        for (int s : {4, 3, 8, 9, 10, 11})
            ids.push_back(SwitchStride * s + field);
    return ids;
}

// The switch-pedal page lists the first three pedals, then the chord fields
// of all four, then the fourth pedal (switch 17) last.
std::vector<int> pedalsList()
{
    std::vector<int> ids{507, 607};
    appendRange(ids, 502, 506);
    ids.insert(ids.end(), {500, 600});
    appendRange(ids, 602, 606);
    ids.insert(ids.end(), {707, 700});
    appendRange(ids, 702, 706);
    for (int field = ChordFirst; field <= ChordLast; ++field)
        for (int s : {5, 6, 7, 17})
            ids.push_back(SwitchStride * s + field);
    ids.insert(ids.end(), {1707, 1700});
    appendRange(ids, 1702, 1706);
    return ids;
}

// The keys page: each key switch's own fields, then every chord field
// across the twelve.
std::vector<int> keysList()
{
    std::vector<int> ids{1807};
    appendRange(ids, 1802, 1806);
    ids.insert(ids.end(), {1808, 1809, 1800});
    for (int base = 1900; base <= 2900; base += SwitchStride) {
        ids.insert(ids.end(), {base + 7, base});
        appendRange(ids, base + 2, base + 6);
        ids.insert(ids.end(), {base + 8, base + 9});
    }
    for (int field = ChordFirst; field <= ChordLast; ++field)
        for (int s = 18; s <= 29; ++s)
            ids.push_back(SwitchStride * s + field);
    return ids;
}

const std::vector<int>& listOf(Page page)
{
    static const std::array<std::vector<int>, 7> lists = {
        controllerRows({0, 1, 2}),
        controllerRows({3}),
        controllerRows({8}),
        controllerRows({4, 5, 6, 7, 14, 19, 20, 21, 15, 16, 17, 18}),
        switchesList(),
        pedalsList(),
        keysList(),
    };
    return lists[std::size_t(page)];
}

// Sets Visible of base + each field; whether any changed.
bool show(std::vector<QvSVirPRGCont>& table, int base, std::span<const int> fields, bool visible)
{
    bool changed = false;
    for (int field : fields) {
        QvSVirPRGCont& e = table.at(std::size_t(base + field));
        changed = changed || e.Visible != visible;
        e.Visible = visible;
    }
    return changed;
}

} // namespace

bool IsSwitchPage(Page page)
{
    return page == Page::Switches || page == Page::PedalSW || page == Page::Keys;
}

std::optional<Page> PageOf(int group)
{
    using namespace New_SetupModule;
    switch (group) {
    case SetupGroup::Wheels:
        return Page::Wheels;
    case SetupGroup::Pressure:
        return Page::Pressure;
    case SetupGroup::PedalCC:
        return Page::PedalCC;
    case SetupGroup::Sliders:
        return Page::Sliders;
    case SetupGroup::Switches:
        return Page::Switches;
    case SetupGroup::PedalSwitches:
        return Page::PedalSW;
    case SetupGroup::Keys:
        return Page::Keys;
    default:
        return std::nullopt;
    }
}

std::vector<QvSVirPRGCont>& Table(Page page)
{
    return IsSwitchPage(page) ? New_SetupModule::MLT_SW : New_SetupModule::MLT_CNT;
}

std::span<const int> ListedIds(Page page)
{
    return listOf(page);
}

int RowBase(Page page, int id)
{
    const std::vector<int>& ids = listOf(page);
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        return -1;
    const int stride = strideOf(page);
    return id - id % stride;
}

bool IsModeId(Page page, int id)
{
    const int modeField = IsSwitchPage(page) ? New_SetupModule::SwitchModeField : New_SetupModule::ControllerModeField;
    return RowBase(page, id) >= 0 && id % strideOf(page) == modeField;
}

bool ApplyMode(Page page, int base, int mode)
{
    if (RowBase(page, base) != base || mode < -1 || mode > 1)
        return false;
    std::vector<QvSVirPRGCont>& table = Table(page);
    if (!IsSwitchPage(page))
        return show(table, base, ControllerSettings, mode == 0);
    const bool controllers = show(table, base, ControllerSet, mode == 0);
    const bool chords = show(table, base, ChordSet, mode == 1);
    return controllers || chords;
}

} // namespace ControllerPages
