#pragma once

#include <array>
#include <optional>

// The layer mixer's rules for its value columns, free of widgets: the look a
// column takes for a layer parameter, how one column control of one layer is
// bound to it (range, value, visibility), which columns follow an edit of
// "Layer FX Mode", and which value edits are stored at all.
namespace LayMixBinding {

// A column's look: control kind (0 value box, 1 LED, 3 knob, 5 drag box),
// bevel and value text width. The mixer never shows a slider.
struct ColumnLook {
    int kind = 0;
    bool bevel = false;
    int width = 0;
};
// The look of a catalogue parameter; none for a number outside the table.
std::optional<ColumnLook> LookOf(int index);
// The look of a layer array row: the mixer's, but a parameter the mixer shows
// as a knob is a drag box in the array's narrow rows.
std::optional<ColumnLook> ArrayLookOf(int index);

// A layer's values by catalogue number (a layer's DAT_L).
using LayerValues = std::array<int, 501>;

// One column control bound to one layer's parameter.
struct Bound {
    // The range the parameter's rule sets for this layer, if any.
    std::optional<std::pair<int, int>> range;
    // The value to show, if the rule sets one.
    std::optional<int> value;
    // False when the rule hides the control whatever the layer count.
    bool shown = true;
};
Bound Bind(int index, const LayerValues& v);
// A layer array row bound to one layer's parameter: as Bind, but "XPose"
// takes the range the layer parameter table keeps for it (-128 - shift to
// 127 - shift), the same as "Pitch Coarse".
Bound BindArrayRow(int index, const LayerValues& v);

// What an edit of "Layer FX Mode" does to another column of the same layer
// that shows `index`: nothing, hide it, or show it with the layer's value.
enum class Follow { Untouched, Hide, ShowValue };
Follow FollowFxMode(int index, int mode);

// Whether a value change of a column control is stored and sent: 301 never,
// the second ASR and LFO 2 parameters only while the program's Globals is off.
bool StoresEdit(int index, bool globalsOn);
// The second ASR's and LFO 2's parameters, which are the program's own while
// Globals is on.
bool GlobalRowParameter(int index);

// Catalogue numbers the rules name.
inline constexpr int XPose = 2;
inline constexpr int TimbreShift = 7;
inline constexpr int Level = 76;
inline constexpr int PitchCoarse = 218;
inline constexpr int InsertChain = 277;
inline constexpr int Aux1Send = 278;
inline constexpr int Aux2Send = 279;
inline constexpr int LayerFxMode = 280;
inline constexpr int UseFxFromLayer = 281;
inline constexpr int Aux1Type = 290;
inline constexpr int Aux2Type = 291;
inline constexpr int AlgId = 300;
inline constexpr int AlgAltInput = 301;

// Layer FX modes.
inline constexpr int ProgramFx = 0;
inline constexpr int OwnFx = 1;
inline constexpr int AnotherLayersFx = 2;

// Parameters every layer shows as it holds them, whatever its FX mode.
bool PlainParameter(int index);
// A layer's own effect parameters but the sends, which mean something only
// in mode OwnFx.
bool OwnFxParameter(int index);

// The row set a mixer starts with when none is stored: "XPose", "KeyTrack",
// "Vel Track", "Alt Method", "Timbre Shift".
inline constexpr std::array<int, 5> DefaultRows{2, 3, 4, 5, 7};

} // namespace LayMixBinding
