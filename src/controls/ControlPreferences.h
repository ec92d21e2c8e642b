#pragma once

#include <array>

// The user's preferences for editing with the drawn controls, read at every
// event so that a change applies to the next press or wheel turn. The
// window management names them Win_Manage_Module::Pref_Control; they are kept
// here so that the controls read them without the windows' modules.
namespace ControlPreferences {

// Entry 0 wheel step (+1 or -1), 1 label-slider resolution, 2 knob drag mode,
// 3 the speaking front end's value chooser. Entries 0 to 9 are saved.
inline std::array<int, 11> Pref_Control{};
inline constexpr int WheelStepPref = 0;
inline constexpr int KnobModePref = 2;
// Knob drag modes (entry 2).
inline constexpr int VerticalKnob = 0;
inline constexpr int CircularKnob = 1;
// The speaking front end's value chooser (entry 3): 0 the value list, any
// other value the value combo.
inline constexpr int ValueChooserPref = 3;
inline bool ValueListPreferred() { return Pref_Control[ValueChooserPref] == 0; }

} // namespace ControlPreferences
