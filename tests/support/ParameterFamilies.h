#pragma once

#include "app/ui/ParameterFamilies.h"

// Registers every parameter family with the parameter engine, as a started
// editor has them, for tests that set up parameter controls of their own
// without building the families' tables.
inline void InstallParameterFamilies() { ParameterFamilies::InstallAll(); }
