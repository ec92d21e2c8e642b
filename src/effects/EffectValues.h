#pragma once

class QvSVirPRGCont;

namespace New_FXModule {

// The effect modulation family's value setter: the value text by Group (-1
// the number; 7 a modulation row's texts for the algorithm of the row's box,
// 3 the layer texts by id, 5 the layer texts of format Param; no text for the
// other groups).
void SetValueFXF(QvSVirPRGCont& control, int channel, int layer);
// The effect box parameters' setter: a modulated parameter shows its
// modulated picture instead of a value, an LED reads "ON" or "OFF", a knob is
// redrawn; the value text comes from the parameter's display and unit types.
void SetValueFXR(QvSVirPRGCont& control, int channel, int layer);
// Registers the value sides of the effect box parameters and of the effect
// modulation controls with the parameter engine.
void InstallEffectValues();

} // namespace New_FXModule
