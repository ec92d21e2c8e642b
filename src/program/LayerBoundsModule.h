#pragma once

#include <array>

// Definers of the layer page's entries: the layer table's entries and the
// program-common entries that the layer page and the program common page
// show. Each needs its table to hold a control at every id it addresses, and
// writes constants only, so running one again leaves the same state.
namespace LayerBoundsModule {

// The layer page's geometry: the left, top, width and height of each panel
// slot and the top of each page row before scrolling. All 0 until
// MakeLayerBounds fills slots 0 to 13 and 15 and rows 0 to 11; slot 14 and
// the indexes above stay 0.
inline std::array<int, 31> LC_L{};
inline std::array<int, 31> LC_T{};
inline std::array<int, 31> LC_W{};
inline std::array<int, 31> LC_H{};
inline std::array<int, 31> LC_Y{};

// Lays the panels out row by row, 4 pixels apart, from a left margin of 4
// and a first top of 113: full panels 1004 wide, half panels 500.
void MakeLayerBounds();

// The layer settings 12 to 27 of the "LAYER" panel; gives the pans 79 and 80
// the pan knob.
void Initialize_LayerLayer();
// The key maps, transpose, tracking and playback entries 0 to 9 of the
// "KEYMAP" panel.
void Initialize_LayerKeymap();
// The two ASRs, 86 to 90 and 91 to 95.
void Initialize_LayerASR();
// The two LFOs, 96 to 100 and 101 to 105; the rate knobs take the standard
// knob face.
void Initialize_LayerLFO();
// The four functions' inputs and operations, 112 to 123.
void Initialize_LayerFUN();
// The amp envelope controls 124 to 143.
void Initialize_LayerECNT();
// The output panel's entries (the level 76 is shown there by the entry at
// 302) and the level entry 76 itself.
void Initialize_LayerOUT();
// The layer effects 277 to 283 and 290 to 293.
void Initialize_LayerLFX();
// The parameter slots 0 to 10 and 13 of the four algorithm blocks, ids 400 +
// 100 x block + slot.
void Initialize_LayerQARN();
// The pitch (218 to 228) and amp (210 to 217) control entries.
void Initialize_LayerDSP();

// The fourteen program effects entries 83, 84, 86, 87, 90, 91, 95, 96, 107,
// 108, 176, 177, 186 and 187. Layout 1 (the organ page's glass panel) gives
// them group 121 and no background behind the sends, types and "Mod:" boxes;
// any other layout group 122 and a filled background there.
void Switch_FXCom_ControlStype(int layout);
// Pitch bend ranges 37 and 53, output gain 55, pan mode 57 and pan 58.
void Initialize_commonCOMM();
// The program-global LFO 71 to 75, placed as the layers' LFO 2.
void Initialize_commonLFO();
// The program-global ASR 61 to 65, placed as the layers' ASR 2.
void Initialize_commonASR();
// The two program-global functions 67 to 69 and 77 to 79, placed on the
// rows of the layers' functions 2 and 4.
void Initialize_commonFUN();

} // namespace LayerBoundsModule
