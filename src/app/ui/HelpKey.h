#pragma once

// F1 gives what the Help menu's "Help On-Line" gives, in every window of
// the editor: the bars that carry the item take it as the item's shortcut,
// and an application-wide filter takes it in the windows that carry no bar
// (MIDI Setup, the small dialogs, the windows with bars of their own
// without the item). Installed once at start-up; installing again does
// nothing.
namespace HelpKey {

inline const char* Shortcut = "F1";

void Install();
// Whether the filter is in place.
bool Installed();

} // namespace HelpKey
