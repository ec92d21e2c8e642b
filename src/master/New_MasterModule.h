#pragma once

#include "controls/QvSVirPRGCont.h"

#include <vector>

// The master parameter table, one parameter control per master parameter.
namespace New_MasterModule {

inline std::vector<QvSVirPRGCont> MSTPAR;

void Initialize_MSTPAR();

} // namespace New_MasterModule
