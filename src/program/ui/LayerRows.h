#pragma once

#include "program/LayMixBinding.h"
#include "program/ProgramEditViews.h"

#include <array>

class LEDClass;
class NQ4ProgClass;
class ParameterLAY;
class QKeyEvent;
class QRect;
class QWidget;

// The keys of the layer windows whose rows the pointer marks (the layer mixer
// and the layer array): the arrow keys step the marked control, a step being
// stored and sent like a drag, Return and Enter open its value pop-up, and
// every other key goes to the editor's shared key handling (Escape closes the
// window). Without a marked control the arrows are taken and change nothing.
void LayerRowKey(QWidget& window, ParameterLAY* marked, QKeyEvent* event);

// Which control the pointer marks: a key map 2 box when the pointer leaves
// it, every other control when the pointer enters it. Gives the control's
// code for a crossing that marks it, else -1.
int LayerRowMark(int code, int eventType);

// The hooks by which the core shows a layer summary's key maps, stereo
// switches and solo lights (the same in the layer mixer and the layer array),
// one control of each per layer.
// The layer entries a summary shows.
namespace LayerSummaryIds {
inline constexpr int KeyMap1 = 0;
inline constexpr int KeyMap2 = 1;
inline constexpr int Stereo = 6;
} // namespace LayerSummaryIds
struct LayerSummaryControls {
    std::array<ParameterLAY*, 32>& ParK1;
    std::array<ParameterLAY*, 32>& ParK2;
    std::array<ParameterLAY*, 32>& ParS;
    std::array<LEDClass*, 32>& SoloL;
};
LayerSummaryHooks KeyMapHooks(LayerSummaryControls controls);
// Shows every layer's stereo switch and key maps as the program holds them;
// a mono layer's second key map is hidden.
void ShowStoredKeyMaps(LayerSummaryControls controls, const NQ4ProgClass* program);

// A layer row control laid out for its look at once, so a value shown before
// it first paints lands where the look puts it.
ParameterLAY* MakeLayerControl(QWidget* parent, const QRect& at, int kind, int id, int min, int max, int width,
                               int align, int slider, bool caption);

// Binds a row control to catalogue parameter `index` for one layer: hidden,
// then the look, then the catalogue range (so a control that showed an LED
// takes the whole range of the next parameter), then the layer's own range
// and value by the binding. A number outside the catalogue gets 0 to 0 and
// no value. Gives whether the binding lets the row show.
bool BindRowControl(ParameterLAY& control, int index, const LayMixBinding::ColumnLook& look,
                    const LayMixBinding::Bound& bound);

// Shows on a row control the value its layer holds of the control's
// parameter, also after an edit that was dropped or refused.
void ShowStoredValue(ParameterLAY& control, const NQ4ProgClass* program, int layer);
