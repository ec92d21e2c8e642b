#pragma once

#include "controls/QvSVirPRGCont.h"

#include <vector>

// The multi parameter tables, one parameter control per parameter number.
namespace New_SetupModule {

inline std::vector<QvSVirPRGCont> MLT_ZONE; // 0..5300
inline std::vector<QvSVirPRGCont> MLT_RIFF; // 0..5300

void Initialize_QVSSTP();

} // namespace New_SetupModule
