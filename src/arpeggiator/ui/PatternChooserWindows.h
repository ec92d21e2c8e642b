#pragma once

// Start-up stand-ins for the windows the arpeggiator opens that are not
// built yet: the shift-pattern and velocity-pattern choosers and the copy
// window; a window already installed keeps its own.
namespace PatternChooserWindows {

void Install();

} // namespace PatternChooserWindows
