#pragma once

#include "model/EditObjects.h"

#include <array>
#include <memory>

namespace Program_Banks_Module {

// The program edited on each channel.
inline std::array<std::unique_ptr<NQ4ProgClass>, 16> NQ4EDIT;
// The edited multi.
inline std::unique_ptr<MultiClass> NQ4SET;

} // namespace Program_Banks_Module
