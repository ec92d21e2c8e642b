#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

#include <array>

namespace {

// The multi's EQ, compressor and the row choosing between the master's and
// the multi's own; the ids are the master's plus 2000.

// A knob: caption on top, knob, value box under it.
constexpr SetupPlace knob(int left, int top, int width, int labelWidth)
{
    return {left, top, width, 80, true, 0, {ControlKind::Knob, labelWidth, 1, true, true, 140}};
}
// A value box whose click steps the value.
constexpr SetupPlace eqBox(int left, int top, int width, int labelWidth)
{
    return {left, top, width, 32, true, 0, {ControlKind::ValueBox, labelWidth, 0, false, true, 0}};
}
// A box of the row bar, caption at the left.
constexpr SetupPlace bar(int left, int width, int labelWidth, bool visible)
{
    return {left, 3, width, 21, visible, 1, {ControlKind::ValueBox, labelWidth, 1, false, true, 0}};
}

using SetupRows::row;

constexpr SetupRow eq(int id, const char* caption, int min, int max, int format, SetupPlace place)
{
    return row(id, caption, min, max, SetupGroup::EQ, format, place);
}

constexpr SetupRow comp(int id, const char* caption, int min, int max, int format, SetupPlace place)
{
    return row(id, caption, min, max, SetupGroup::Compressor, format, place);
}

// The EQ pane's controls; the pane is no regular grid.
constexpr SetupRow EQRows[] = {
    eq(2189, "In/Out", 0, 1, 104, eqBox(22, 38, 50, 50)),
    eq(2191, "Gain", -127, 48, 107, knob(119, 26, 60, 52)),
    eq(2193, "Freq", -11, 127, 108, knob(119, 111, 60, 60)),
    eq(2195, "Out Gain", -127, 48, 107, knob(32, 89, 60, 52)),
    eq(2197, "Gain", -127, 48, 107, knob(205, 26, 60, 52)),
    eq(2199, "Freq", -11, 127, 108, knob(205, 111, 60, 60)),
    eq(2201, "Gain", -127, 48, 107, knob(293, 26, 60, 52)),
    eq(2203, "Freq", -11, 127, 108, knob(293, 111, 60, 60)),
    eq(2205, "Width", 0, 151, 109, knob(357, 74, 60, 45)),
    eq(2207, "Gain", -127, 48, 107, knob(444, 26, 60, 52)),
    eq(2209, "Freq", 0, 127, 108, knob(444, 111, 60, 60)),
    eq(2211, "Width", 0, 151, 109, knob(507, 74, 60, 45)),
    eq(2213, "Gain", -127, 48, 107, knob(594, 26, 60, 52)),
    eq(2215, "Freq", 0, 127, 108, knob(594, 111, 60, 60)),
    eq(2217, "Width", 0, 150, 109, knob(657, 74, 60, 45)),
};

// The compressor's own settings.
constexpr SetupRow CompressorRows[] = {
    comp(2231, "In/Out", 0, 1, 104, eqBox(22, 45, 50, 50)),
    comp(2233, "SC Input", 0, 2, 105, eqBox(22, 87, 70, 70)),
    comp(2235, "Fdbk Com Prs", 0, 1, 104, eqBox(22, 135, 70, 50)),
    comp(2237, "Out Gain", -128, 48, 107, knob(115, 25, 70, 52)),
    comp(2239, "ComPrsChar", 0, 2, 106, eqBox(186, 25, 70, 70)),
    comp(2241, "Crossover 1", -11, 127, 108, knob(115, 111, 70, 60)),
    comp(2243, "Crossover 2", -11, 127, 108, knob(186, 111, 70, 60)),
};

// One setting of a compressor band: attack, release, smoothing, ratio,
// threshold and make-up, in this order.
struct BandSetting {
    const char* caption;
    int min;
    int max;
    int format;
    int labelWidth;
};
constexpr BandSetting BandSettings[] = {
    {"Attack", 0, 254, 110, 60}, {"Release", 0, 255, 111, 60}, {"Smth", 0, 254, 110, 60},
    {"Ratio", 0, 89, 112, 60},   {"Threshold", -127, 0, 107, 52}, {"MakeUp", -128, 48, 107, 52},
};
constexpr int Bands = 3; // low, mid, high
constexpr int PerBand = int(std::size(BandSettings));

// The bands form one grid: two rows of three knobs, each band 210 pixels
// right of the one before.
constexpr std::array<SetupRow, Bands * PerBand> BandRows = [] {
    std::array<SetupRow, Bands * PerBand> rows{};
    for (int b = 0; b < Bands; ++b)
        for (int k = 0; k < PerBand; ++k) {
            const BandSetting& s = BandSettings[k];
            rows[std::size_t(b * PerBand + k)] =
                comp(2245 + 12 * b + 2 * k, s.caption, s.min, s.max, s.format,
                     knob(273 + 210 * b + 64 * (k % 3), k < 3 ? 26 : 111, 60, s.labelWidth));
        }
    return rows;
}();

// Order and bypass show only while the mode is the multi's own.
constexpr SetupRow RowRows[] = {
    row(2282, "Order", 0, 1, SetupGroup::EQCompBar, 113, bar(323, 182, 120, false)),
    row(2283, "Bypass", 0, 1, SetupGroup::EQCompBar, 114, bar(535, 210, 140, false)),
    row(2284, "Mode", 0, 1, SetupGroup::EQCompBar, 115, bar(140, 132, 90, true)),
};

} // namespace

namespace New_SetupModule {

std::vector<SetupRow> EQCompRows()
{
    std::vector<SetupRow> rows;
    for (std::span<const SetupRow> part : {std::span<const SetupRow>(EQRows), std::span<const SetupRow>(CompressorRows),
                                           std::span<const SetupRow>(BandRows), std::span<const SetupRow>(RowRows)})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

void Initialize_QVSST_meq()
{
    SetupRows::Create(MLT_MEQ, 2189, 2284);
    SetupRows::SetUpComputed(MLT_MEQ, EQCompRows());
}

} // namespace New_SetupModule
