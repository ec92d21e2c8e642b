#pragma once

#include <optional>

// The slider scale of a placed kit control, kept apart from the widget so
// that it is tested as a table. The knob's angle, frames and vertical steps
// are every drawn knob's (controls/KnobAngle.h), the slider's pointer values
// every drawn slider's (ControlInput::SliderValueH, SliderValueV).
namespace KitPointer {

// The pixels of travel a slider track loses to its ends.
inline constexpr int TrackEnds = 43;

// Value units per pixel of a slider whose track is zone pixels long; none for
// a track of TrackEnds pixels or less, which has no travel: the control then
// keeps its value and sends nothing.
std::optional<float> SliderScale(int min, int max, int zone);

} // namespace KitPointer
