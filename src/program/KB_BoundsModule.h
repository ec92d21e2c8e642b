#pragma once

#include <array>

// The organ-mode page's layout table and the definers of its entries. Most
// entries are the organ table's; the output, tone wheel and pitch and amp
// definers also re-configure layer and program-common entries that the layer
// page and the program common page show otherwise, so they run only when the
// organ-mode layout is taken. Each definer needs its table to hold a control
// at every id it addresses, and writes constants only.
namespace KB_BoundsModule {

// The page's panels by index (0 tone wheel, 1 EQ, 2 program effects, 3
// output, 4 drawbars, 5 ASR, 6 and 7 the LFOs, 8 functions, 9 pitch and amp,
// 10 percussion, 11 miscellaneous): left, first top, width and height in
// pixels within the page; indexes 12 to 30 stay 0.
inline std::array<int, 31> KBC_L{};
inline std::array<int, 31> KBC_T{};
inline std::array<int, 31> KBC_W{};
inline std::array<int, 31> KBC_H{};
// The first top of each of the nine rows, by row; rows 9 to 30 stay 0.
inline std::array<int, 31> KBC_Y{};

// Fills the table: nine rows from top 62 down, 4 pixels apart, each 1004
// pixels wide from left 4, split into two panels in rows 0, 2 and 7.
void MakeKBbounds();

// Where row stands when the page is scrolled to row scrolledTo: the
// scrolled-to row at the page's top, 62, the rows after it below, and a row
// that would stand above 62 parked at -1000, out of sight. A position outside
// the nine rows counts as the nearest one.
int ScrolledRowTop(int row, int scrolledTo);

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
