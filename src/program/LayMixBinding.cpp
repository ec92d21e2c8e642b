/*
 * Decides how the layer mixer's columns and the layer array's rows look and behave for a given
 * layer parameter. The look comes from a range table, while Bind works out range, value and
 * visibility from the layer's own values, mainly its timbre shift and FX mode. FollowFxMode gives
 * the matching answer for columns already on display when that mode is edited, and StoresEdit
 * decides whether an edit is kept. Nothing is stored here: the results depend on the arguments and
 * constant tables alone.
 */
#include "program/LayMixBinding.h"

#include "program/GEN_StrLayer_Module.h"
#include "texts/LabelTables.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace LayMixBinding {

namespace {

struct LookEntry {
    int first;
    int last;
    ColumnLook look;
};

// Both ends of a range are inclusive. Numbers in the gaps, such as 77 or 108, have no look, and
// LookOf returns nothing for them.
constexpr LookEntry kLooks[] = {
    {0, 1, {0, false, 170}},     {2, 2, {5, true, 60}},       {3, 3, {5, true, 80}},       {4, 4, {5, true, 70}},
    {5, 5, {0, false, 120}},     {6, 6, {1, false, 120}},     {7, 7, {5, true, 60}},       {8, 9, {0, false, 120}},
    {10, 12, {0, false, 60}},    {13, 13, {0, false, 70}},    {14, 14, {0, false, 120}},   {15, 16, {3, true, 60}},
    {17, 17, {0, false, 120}},   {18, 18, {0, false, 80}},    {19, 20, {3, true, 35}},     {21, 27, {1, false, 120}},
    {28, 40, {3, true, 55}},     {41, 42, {0, true, 65}},     {43, 43, {0, true, 50}},     {44, 57, {3, true, 55}},
    {58, 58, {0, true, 65}},     {59, 59, {0, true, 50}},     {60, 73, {3, true, 55}},     {74, 74, {0, true, 65}},
    {75, 75, {0, true, 50}},     {76, 76, {3, true, 50}},     {79, 80, {3, true, 40}},     {83, 85, {0, false, 100}},
    {86, 86, {0, true, 110}},    {87, 87, {0, true, 72}},     {88, 90, {3, true, 55}},     {91, 91, {0, true, 110}},
    {92, 92, {0, true, 72}},     {93, 95, {3, true, 55}},     {96, 97, {3, true, 60}},     {98, 99, {0, false, 120}},
    {100, 100, {3, true, 50}},   {101, 102, {3, true, 60}},   {103, 104, {0, false, 120}}, {105, 105, {3, true, 50}},
    {106, 107, {0, true, 40}},   {112, 119, {0, false, 130}}, {120, 123, {0, false, 120}}, {124, 135, {3, true, 80}},
    {136, 139, {0, false, 120}}, {140, 143, {3, true, 80}},   {144, 144, {5, true, 55}},   {210, 210, {5, true, 90}},
    {211, 211, {5, true, 50}},   {212, 212, {0, false, 100}}, {213, 213, {5, true, 55}},   {214, 214, {0, false, 100}},
    {215, 216, {5, true, 50}},   {217, 217, {0, false, 100}}, {218, 219, {5, true, 50}},   {220, 220, {5, true, 90}},
    {221, 221, {5, true, 50}},   {222, 222, {0, false, 100}}, {223, 223, {5, true, 55}},   {224, 224, {0, false, 100}},
    {225, 226, {5, true, 50}},   {227, 227, {0, false, 100}}, {228, 228, {5, true, 55}},   {277, 277, {0, false, 150}},
    {278, 279, {3, true, 40}},   {280, 280, {0, false, 150}}, {281, 281, {0, false, 100}}, {282, 283, {0, true, 130}},
    {290, 291, {0, true, 40}},   {292, 293, {0, true, 60}},   {300, 300, {0, true, 60}},   {301, 301, {0, false, 80}},
    {320, 320, {0, false, 100}}, {323, 323, {3, true, 40}},   {325, 325, {0, false, 80}},  {326, 326, {3, true, 40}},
};

static_assert(NQ4_Labels_Module::LabelTables::eachKeyHasOneRow(kLooks), "each parameter has one look");

bool inAny(int p, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [p](auto r) { return p >= r.first && p <= r.second; });
}

} // namespace

bool PlainParameter(int p)
{
    // Leaves out 2 and 218, whose ranges move with the timbre shift, and the global rows 91 to 95
    // and 101 to 105; Bind tests for those separately.
    return inAny(p, {{0, 1}, {3, 76}, {79, 80}, {83, 90}, {96, 100}, {106, 107}, {112, 144}, {210, 217},
                     {219, 228}, {300, 301}, {320, 320}});
}

bool OwnFxParameter(int p)
{
    // The sends 278 and 279 are left out because Bind also picks their range by aux type;
    // FollowFxMode therefore has to name them itself.
    return inAny(p, {{275, 275}, {277, 277}, {282, 283}, {290, 293}, {323, 323}, {325, 326}});
}

std::optional<ColumnLook> LookOf(int index)
{
    for (const LookEntry& e : kLooks)
        if (index >= e.first && index <= e.last)
            return e.look;
    return std::nullopt;
}

std::optional<ColumnLook> ArrayLookOf(int index)
{
    std::optional<ColumnLook> look = LookOf(index);
    // Only the kind changes: parameter 28 stays bevelled and 55 wide, but becomes a drag box.
    if (look && look->kind == 3)
        look->kind = 5;
    return look;
}

Bound BindArrayRow(int index, const LayerValues& v)
{
    Bound b = Bind(index, v);
    // With a shift of 12, Bind gives "XPose" the range -116 to 139, and this replaces it with -140
    // to 115. The value from Bind stays.
    if (index == XPose)
        b.range = {-128 - v[TimbreShift], 127 - v[TimbreShift]};
    return b;
}

Bound Bind(int index, const LayerValues& v)
{
    Bound b;
    // Keeps the index inside the 501 values. The result then has no range or value but still
    // counts as shown.
    if (index < 0 || index > GEN_StrLayer_Module::CatalogueLast)
        return b;
    const int t = v[TimbreShift];
    const int mode = v[LayerFxMode];
    if (index == XPose) {
        b.range = {t - 128, t + 127};
        b.value = v[XPose];
    } else if (index == PitchCoarse) {
        b.range = {-128 - t, 127 - t};
        b.value = v[PitchCoarse];
    } else if (index == Aux1Send || index == Aux2Send) {
        if (mode != OwnFx) {
            b.shown = false;
            return b;
        }
        // Each send reads its own aux type. A type other than 0 or 1 sets no range, though the
        // value is still given.
        const int type = v[index == Aux1Send ? Aux1Type : Aux2Type];
        if (type == 0)
            b.range = {0, 120};
        else if (type == 1)
            b.range = {0, 100};
        b.value = v[index];
    } else if (OwnFxParameter(index)) {
        b.value = v[index];
        // The value is set even when the control is hidden, unlike the sends, which return without
        // one.
        b.shown = mode == OwnFx;
    } else if (index == UseFxFromLayer) {
        b.value = v[index];
        b.shown = mode == AnotherLayersFx;
    } else if (index == LayerFxMode || PlainParameter(index) || GlobalRowParameter(index)) {
        // The second ASR and LFO 2 rows show each layer's own value too, so a
        // freshly bound row never shows the previous parameter's number.
        b.value = v[index];
    }
    return b;
}

Follow FollowFxMode(int index, int mode)
{
    if (index == UseFxFromLayer) {
        if (mode == AnotherLayersFx)
            return Follow::ShowValue;
        return mode == ProgramFx || mode == OwnFx ? Follow::Hide : Follow::Untouched;
    }
    if (OwnFxParameter(index) || index == Aux1Send || index == Aux2Send) {
        if (mode == OwnFx)
            return Follow::ShowValue;
        // A mode outside 0 to 2 leaves the column as it stands, whereas Bind would hide it.
        return mode == ProgramFx || mode == AnotherLayersFx ? Follow::Hide : Follow::Untouched;
    }
    return Follow::Untouched;
}

bool GlobalRowParameter(int index) { return inAny(index, {{91, 95}, {101, 105}}); }

bool StoresEdit(int index, bool globalsOn)
{
    if (index == AlgAltInput)
        return false;
    // With Globals on, an edit of 91 is refused but one of 90 is stored; with Globals off both
    // are.
    return !(GlobalRowParameter(index) && globalsOn);
}

} // namespace LayMixBinding
