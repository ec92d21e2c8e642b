/*
 * Turns edits of the multi and the master into parameter messages. Each sender settles the address
 * from its arguments, a position list, a formula or a layout row, then hands it with the value to
 * Send_NRPN_Any, which checks the range and splits. The three layout senders go through findRow
 * and sendRow, where applyRule converts menu entries before that check. Nothing is stored here;
 * the address cache of NRPN_Module is the state the senders share.
 */
#include "device/NRPN_Module_MultiMaster.h"

#include "device/NRPN_Module.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

namespace NRPN_Module {

namespace {

constexpr int GlobalChannel = 0;
constexpr int PageMultiBase = 4;
constexpr int PageMultiZone = 5;
constexpr int PageMultiFX = 6;
// The layout tables write pages 14 and 15 as plain numbers, so a change to this constant or the
// next must be repeated in their rows.
constexpr int PageGlobal = 14;
constexpr int PageMasterFX = 15;

constexpr int ZoneTempoId = 276;
constexpr int CompressorSegment = 5;

// How a layout row turns the editor's value into the keyboard's.
enum class ValueRule {
    Unchanged,
    Minus32,         // LCD contrast: the keyboard counts from -32
    PowerOffTime,    // menu entry -> minutes
    SwitchPedal,     // menu entry -> the keyboard's function code
    // Entries 7 and 8 stay 7 and 8 here, where SwitchPedal sends 147 and 157.
    SwitchPedalTo6,  // the Tarvo knows the switch functions up to entry 6 only
    ContinuousPedal, // menu entry -> the keyboard's function code
};

// One setting's address and conversion. The page is part of the row because ids 88 to 90 of
// RT9Layout sit on page 15, the rest on 14.
struct LayoutRow {
    int id;
    int page;
    int segment;
    int instance;
    int parameter;
    ValueRule rule;
};

// A value the table does not list goes out as it is.
int lookUp(std::initializer_list<std::pair<int, int>> table, int value)
{
    for (const auto& [given, sent] : table) {
        if (given == value)
            return sent;
    }
    return value;
}

int switchPedal(int value)
{
    // Codes above 127 fit because the value travels in two 7-bit halves: entry 5 becomes 2000, is
    // offset to 10192 and splits into high 79, low 80.
    return lookUp({{-1, -1}, {0, 64}, {1, 66}, {2, 67}, {3, 96}, {4, 97}, {5, 2000}, {6, 2001}, {7, 147}, {8, 157}},
                  value);
}

int applyRule(ValueRule rule, int value)
{
    switch (rule) {
    case ValueRule::Unchanged:
        return value;
    case ValueRule::Minus32:
        return value - 32;
    case ValueRule::PowerOffTime:
        return lookUp({{0, 15}, {1, 30}, {2, 60}, {3, 120}, {4, 240}, {5, 480}}, value);
    case ValueRule::SwitchPedal:
        return switchPedal(value);
    case ValueRule::SwitchPedalTo6:
        return (value >= -1 && value <= 6) ? switchPedal(value) : value;
    case ValueRule::ContinuousPedal:
        return lookUp({{-1, -1}, {0, 1}, {1, 4}, {2, 7}, {3, 11}, {4, 132}}, value);
    }
    // With no default above, a compiler can warn when a new rule lacks its case; only a value
    // outside the enumerators gets here.
    return value;
}

using VR = ValueRule;

// The RT9's own global-settings layout. The Tarvo SE's differs in two rows,
// and the Tarvo's is a table of its own.
constexpr LayoutRow RT9Layout[] = {
    {80, 14, 0, 0, 13, VR::Unchanged},        {81, 14, 3, 0, 9, VR::Unchanged},
    {82, 14, 3, 0, 8, VR::Unchanged},         {83, 14, 3, 0, 10, VR::Unchanged},
    {85, 14, 3, 0, 11, VR::Unchanged},        {86, 14, 0, 0, 32, VR::Unchanged},
    {87, 14, 3, 0, 3, VR::Unchanged},         {107, 14, 3, 0, 3, VR::Unchanged},
    {88, 15, 6, 0, 0, VR::Unchanged},         {89, 15, 6, 0, 1, VR::Unchanged},
    {90, 15, 6, 0, 2, VR::Unchanged},         {103, 14, 7, 0, 6, VR::Minus32},
    {104, 14, 3, 0, 5, VR::Unchanged},        {105, 14, 0, 0, 24, VR::Unchanged},
    {106, 14, 0, 0, 25, VR::PowerOffTime},    {109, 14, 0, 0, 21, VR::Unchanged},
    {110, 14, 0, 0, 0, VR::Unchanged},        {111, 14, 0, 0, 0, VR::Unchanged},
    {112, 14, 3, 0, 4, VR::Unchanged},        {205, 14, 3, 0, 4, VR::Unchanged},
    {204, 14, 0, 0, 30, VR::Unchanged},       {206, 14, 0, 0, 28, VR::SwitchPedal},
    {207, 14, 0, 2, 28, VR::SwitchPedal},     {208, 14, 0, 1, 28, VR::SwitchPedal},
    {209, 14, 0, 3, 28, VR::SwitchPedal},     {210, 14, 0, 0, 27, VR::ContinuousPedal},
    {211, 14, 0, 0, 29, VR::Unchanged},       {301, 14, 1, 0, 5, VR::Unchanged},
};

// An id can change address and rule between layouts: 209 is a switch pedal at parameter 28 in
// RT9Layout but a continuous pedal at parameter 27 here.
constexpr LayoutRow TRVLayout[] = {
    {103, 14, 3, 0, 2, VR::Unchanged},        {104, 14, 3, 0, 5, VR::Unchanged},
    {105, 14, 0, 0, 24, VR::Unchanged},       {106, 14, 0, 0, 25, VR::PowerOffTime},
    {107, 14, 3, 0, 3, VR::Unchanged},        {109, 14, 0, 0, 21, VR::Unchanged},
    {110, 14, 0, 0, 0, VR::Unchanged},        {111, 14, 0, 0, 0, VR::Unchanged},
    {204, 14, 0, 0, 30, VR::Unchanged},       {205, 14, 3, 0, 4, VR::Unchanged},
    {206, 14, 0, 0, 28, VR::SwitchPedalTo6},  {207, 14, 0, 1, 28, VR::SwitchPedalTo6},
    {208, 14, 0, 2, 28, VR::SwitchPedalTo6},  {209, 14, 0, 0, 27, VR::ContinuousPedal},
    {210, 14, 0, 1, 27, VR::ContinuousPedal}, {211, 14, 0, 0, 29, VR::Unchanged},
    {301, 14, 1, 0, 5, VR::Unchanged},
};

// Taking the array by reference lets N be deduced for either table. The result points into static
// storage, so it stays valid, and is null for an id without a row.
template <std::size_t N>
const LayoutRow* findRow(const LayoutRow (&layout)[N], int id)
{
    const auto it = std::find_if(std::begin(layout), std::end(layout), [id](const LayoutRow& r) { return r.id == id; });
    return it == std::end(layout) ? nullptr : it;
}

void sendRow(const LayoutRow* row, int value)
{
    if (!row)
        return;
    Send_NRPN_Any(GlobalChannel, row->page, 0, row->segment, row->instance, row->parameter,
                  applyRule(row->rule, value));
}

// Master common positions; position 14 belongs to no id.
std::optional<int> commonPosition(int id)
{
    static constexpr std::pair<int, int> positions[] = {
        {2, 0},   {4, 1},   {6, 2},   {8, 3},   {10, 4},  {12, 5},  {14, 6},  {16, 7},
        {18, 8},  {20, 9},  {21, 10}, {22, 11}, {24, 12}, {26, 13}, {29, 15}, {30, 16},
        {32, 17}, {33, 18}, {34, 19}, {36, 20}, {40, 21}, {70, 22},
    };
    for (const auto& [known, position] : positions) {
        if (known == id)
            return position;
    }
    return std::nullopt;
}

std::optional<int> midiPosition(int id)
{
    // The index is the parameter number, so id 45 at index 2 goes to parameter 2. Inserting or
    // removing an entry readdresses those after it.
    static constexpr int ids[] = {42, 43, 45, 47, 48, 49, 50, 51, 52, 53, 55, 57, 58, 59, 60, 62};
    const auto it = std::find(std::begin(ids), std::end(ids), id);
    if (it == std::end(ids))
        return std::nullopt;
    return int(it - std::begin(ids));
}

} // namespace

void Send_NRPN_SetB(int segment, int instance, int parameter, int value)
{
    Send_NRPN_Any(GlobalChannel, PageMultiBase, 0, segment, instance, parameter, value);
}

void Send_NRPN_SetFX(int segment, int instance, int parameter, int value)
{
    Send_NRPN_Any(GlobalChannel, PageMultiFX, 0, segment, instance, parameter, value);
}

void Send_NRPN_MstFX(int segment, int instance, int parameter, int value)
{
    Send_NRPN_Any(GlobalChannel, PageMasterFX, 0, segment, instance, parameter, value);
}

void Send_NRPN_Setup_Zone(int channel, int zone, int id, int value, int segment, int instance, int parameter)
{
    // Scaling comes before the range check, since 12050 would exceed 8191 and send nothing.
    // Integer division drops the fraction, giving 120; 1000 itself passes unscaled.
    if (id == ZoneTempoId && value > 1000)
        value /= 100;
    Send_NRPN_Any(channel, PageMultiZone, zone, segment, instance, parameter, value);
}

bool IsCompressorId(int id) { return id >= 231 && id <= 279 && id % 2 == 1; }

bool Send_NRPN_MstCOMP(int id, int value)
{
    if (!IsCompressorId(id))
        return false;
    // Only odd ids get here, so the halving is exact: 231 gives 3, 233 gives 4, 279 gives 27. The
    // true below reports a known id; an out-of-range value still sends nothing.
    Send_NRPN_Any(GlobalChannel, PageMasterFX, 0, CompressorSegment, 0, (id - 231) / 2 + 3, value);
    return true;
}

bool Send_NRPN_MstCERoute(int id, int value)
{
    int parameter = 0;
    if (id == 282)
        parameter = 8;
    else if (id == 283)
        parameter = 9;
    else
        return false;
    Send_NRPN_Any(GlobalChannel, PageMasterFX, 0, 0, 0, parameter, value);
    return true;
}

void Send_NRPN_MstComm(int id, int value)
{
    // The test is for a position being present, not nonzero: id 2 has position 0 and is sent.
    if (const auto position = commonPosition(id))
        Send_NRPN_Any(GlobalChannel, PageGlobal, 0, 0, 0, *position, value);
}

void Send_NRPN_MstMIDI(int id, int value)
{
    if (const auto position = midiPosition(id))
        Send_NRPN_Any(GlobalChannel, PageGlobal, 0, 1, 0, *position, value);
}

void Send_NRPN_MstTarvoRT9(int id, int value) { sendRow(findRow(RT9Layout, id), value); }

void Send_NRPN_MstTarvoTRV(int id, int value) { sendRow(findRow(TRVLayout, id), value); }

void Send_NRPN_MstTarvoTZE(int id, int value)
{
    // The SE edition has no "Show Parameter" row and keeps its contrast where
    // the Tarvo does.
    static constexpr LayoutRow contrast{103, 14, 3, 0, 2, VR::Unchanged};
    // Tested before the lookup because RT9Layout does have a row for 112. Id 205 shares that row's
    // address and still goes out.
    if (id == 112)
        return;
    // Contrast 40 goes out as 40 on segment 3, parameter 2; the RT9Layout row would make it 8 on
    // segment 7, parameter 6.
    sendRow(id == contrast.id ? &contrast : findRow(RT9Layout, id), value);
}

} // namespace NRPN_Module
