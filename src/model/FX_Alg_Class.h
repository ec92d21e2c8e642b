#pragma once

#include <memory>

// The effect algorithm catalogue (categories, names, parameter definitions,
// preset names), one shared instance made at start-up.
class FX_Alg_Class {};

namespace FXALGModule {
inline std::unique_ptr<FX_Alg_Class> FX_Alg_Obj;
}
