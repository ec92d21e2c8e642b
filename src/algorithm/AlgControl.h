#pragma once

#include <memory>

// The full-size algorithm diagram.
class AlgControl {};

namespace Alg_Fun_Module {
inline std::unique_ptr<AlgControl> AlgCnt;
}
