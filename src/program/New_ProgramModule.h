#pragma once

#include "controls/QvSVirPRGCont.h"

#include <array>
#include <vector>

// The program-common, layer and organ-mode parameter tables, one parameter
// control per parameter id.
namespace New_ProgramModule {

inline std::vector<QvSVirPRGCont> QVSCOM; // 0..500
inline std::vector<QvSVirPRGCont> QVSLAY; // 0..1000
inline std::vector<QvSVirPRGCont> QVSDW6; // 0..300
// The control that Return, Enter and the arrow keys of a window go to.
inline QvSVirPRGCont* QVSACT = nullptr;

// The organ-mode values of the program edited on each channel, by organ
// parameter id: 8 drawbar steps (1 nine steps, 0 continuous), 72..80 the
// nine drawbars, 9 key click, 12 leakage, 43..46 percussion on/off,
// harmonic, decay and volume, 68 speed control, 69 vibrato/chorus on/off,
// 70 vibrato/chorus selector.
inline std::array<std::array<int, 301>, 16> PRG_DW6{};

// The nine-step drawbar position (0..8) of a value 0..127: steps are 14
// values wide, except step 6 (84..99).
int Drawbar_8_Value_Get(int value);

void Initialize_QVSCOM();
void Initialize_QVSLAY();
void Initialize_QVSDW6();

} // namespace New_ProgramModule
