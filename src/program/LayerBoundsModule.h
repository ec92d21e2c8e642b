#pragma once

// Definers of the layer page's entries. These configure the program-common
// entries that the layer page and the program common page show; each needs
// the program-common table to hold a control at every id it addresses.
namespace LayerBoundsModule {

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
