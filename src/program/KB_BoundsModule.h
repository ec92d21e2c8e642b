#pragma once

// Definers of the organ-mode page's entries. Most are entries of the organ
// table; the output, tone wheel and pitch and amp definers also re-configure
// layer and program-common entries that the layer page and the program
// common page show otherwise, so they run only when the organ-mode layout is
// taken. Each needs its table to hold a control at every id it addresses,
// and writes constants only.
namespace KB_BoundsModule {

// The twelve EQ knobs 28 to 37, 64 and 65.
void Initialize_kb_EQ();
// The drawbars 72 to 80, the knobs 14 to 22 under them (stored and shown but
// not sent while dragged), "Mode" 7 (out of sight) and "Steps" 8.
void Initialize_kb_DrawBars();
// The miscellaneous entries 5, 12, 24, 67 (parked right of the panel), 68,
// 69, 70 and 87. The layer page's "Sus Pedal" and "Sos Pedal" are left as
// they are: the organ page shows neither.
void Initialize_kb_Misc();
// Key click 9 and the percussion entries 40 to 63, 66 and 81 to 83.
void Initialize_kb_Perc();
// The output panel: layer level 76 and program-common 55, 57 and 58.
void Initialize_kb_Output();
// The tone wheel panel: organ 3 (out of sight), 13, 23, 25 and 85, layer 0
// and 2, program-common 37, 53 and "Globals" 100.
void Initialize_kb_ToneWheel();
// The pitch and amp panel: layer 210 to 228 with the organ's captions and
// ranges.
void Initialize_kb_DSP();

} // namespace KB_BoundsModule
