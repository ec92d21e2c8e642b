#pragma once

#include "library/SetupArrangeClass.h"

#include <memory>

// The list of the multi arrangement window: the arrangement it shows, absent
// until the first import or load. Each load makes a new one.
namespace SetProgCont {

inline std::shared_ptr<SetupArrangeClass> SA;

} // namespace SetProgCont
