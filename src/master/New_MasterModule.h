#pragma once

#include "controls/QvSVirPRGCont.h"

#include <vector>

// The master parameter table, one parameter control per master parameter.
namespace New_MasterModule {

inline std::vector<QvSVirPRGCont> MSTPAR;

void Initialize_MSTPAR();

// The tempo of the global settings: whole beats per minute and hundredths.
inline constexpr int TempoBeatsId = 400;
inline constexpr int TempoHundredthsId = 401;
// Sets up the entries of the global settings page, creating the two tempo
// entries; the bare entries 0 to 320 must exist. Reads and sends nothing.
void Initialize_MSTPAR_RT9();
// The ids it sets up, in set-up order.
const std::vector<int>& GlobalSettingsIds();

} // namespace New_MasterModule
