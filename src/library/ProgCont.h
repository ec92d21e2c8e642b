#pragma once

#include "library/SetupArrangeClass.h"

#include <memory>

// The list of the program arrangement window: the arrangement it shows,
// absent until the first import or load. Each load makes a new one.
namespace ProgCont {

inline std::shared_ptr<SetupArrangeClass> SA;

} // namespace ProgCont
