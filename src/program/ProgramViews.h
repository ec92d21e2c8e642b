#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// What the program display reaches of the program windows. Each window
// installs its hooks while it exists and clears them when it goes; an
// absent hook does nothing. The open flags of Declaration_Module say whether
// a window is open; the hooks only do the drawing.

// The program-common window (PrgCOMM).
namespace PrgCOMMView {

inline std::function<void()> Close;
// LCD.SetCaptions: the caption list and the two category numbers.
inline std::function<void(const QStringList& captions, int mainCategory, int subCategory)> SetCaptions;
// LSUM.Set_BLayers: shows the layer summary strips 0..last.
inline std::function<void(int last)> Set_BLayers;
// DisplayProg: refreshes the common controls from the channel's common table.
inline std::function<void(int channel)> DisplayProg;

// One layer summary strip (LSUM's "LYR" at the layer) as the edited layer's
// values show it.
struct LayerSummary {
    QString name;
    int keyMap1 = 0;
    int keyMap2 = 0; // 0 when the layer is not stereo
    QString gain;
    int keyZoneLow = 0;
    int keyZoneHigh = 0;
    // Delay, attack and release of the first ASR, then of the second.
    std::array<int, 6> asr{};
};
inline std::function<void(int layer, const LayerSummary& summary)> SetLayerSummary;

} // namespace PrgCOMMView

// The layer window (LAYR).
namespace LAYRView {

inline std::function<void()> Close;
inline std::function<void(const QStringList& captions, int mainCategory, int subCategory)> SetCaptions;
// DisplayLayer: refreshes the panels from the current channel and layer.
inline std::function<void()> DisplayLayer;
// AlgC.DisplayAlg: redraws the window's algorithm display.
inline std::function<void()> DisplayAlg;
// While set, the window's activation asks the keyboard for nothing: a layer
// file's open dialog sets it, so that closing the dialog does not fetch the
// layer the file is about to replace.
inline bool HoldRequest = false;

} // namespace LAYRView

// The layer mixer (LayMix), the layer arrangement (LRARR) and the layer
// maker (LRMAKE). A parameter control is named by its kind and, for the
// mixer rows, its row.
namespace LayerViews {

enum class Control { ParS, ParK1, ParK2, ParL };

// SetValue of the control at (row, layer); row is 0 except for ParL.
inline std::function<void(Control control, int row, int layer, int value)> LayMix_SetValue;
inline std::function<void(int layer, bool visible)> LayMix_SetK2Visible;
inline std::function<void(Control control, int layer, int value)> LRARR_SetValue;
inline std::function<void(int layer, bool visible)> LRARR_SetK2Visible;
inline std::function<void(int layer)> LRMAKE_UpdateControls;

} // namespace LayerViews

// The program write dialog (WritePRG).
namespace WritePRGView {

// Open while the dialog shows.
inline bool Write_Prog_ON = false;
// Prog_Set: the name and the two categories.
inline std::function<void(const QString& name, int mainCategory, int subCategory)> Prog_Set;

} // namespace WritePRGView

// The channel mixer (MixerP): its control Mix.
namespace MixerPView {

inline std::function<void(int channel)> UpChannel;
// MixerNQ4Class.SetPrgChannel: the channel's strip shows the program.
inline std::function<void(int channel, int program)> SetPrgChannel;

} // namespace MixerPView
