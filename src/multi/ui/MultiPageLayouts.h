#pragma once

#include "multi/ui/MultiPageFrame.h"

// The drawn pages of the multi editor, each as its layout.
namespace MultiPageLayouts {

// "Pitch Up", "Pitch Down" and "Mod Wheel", one row each.
MultiPageLayout Wheels();

} // namespace MultiPageLayouts
