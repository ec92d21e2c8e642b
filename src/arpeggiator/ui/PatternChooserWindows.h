#pragma once

// Start-up stand-ins for the shift-pattern and velocity-pattern choosers the
// arpeggiator opens; a window already installed keeps its own.
namespace PatternChooserWindows {

void Install();

} // namespace PatternChooserWindows
