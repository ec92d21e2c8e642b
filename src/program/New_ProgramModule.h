#pragma once

#include "controls/QvSVirPRGCont.h"

#include <vector>

// The program-common, layer and organ-mode parameter tables, one parameter
// control per parameter id.
namespace New_ProgramModule {

inline std::vector<QvSVirPRGCont> QVSCOM; // 0..500
inline std::vector<QvSVirPRGCont> QVSLAY; // 0..1000
inline std::vector<QvSVirPRGCont> QVSDW6; // 0..300
// The control that Return, Enter and the arrow keys of a window go to.
inline QvSVirPRGCont* QVSACT = nullptr;

void Initialize_QVSCOM();
void Initialize_QVSLAY();
void Initialize_QVSDW6();

} // namespace New_ProgramModule
