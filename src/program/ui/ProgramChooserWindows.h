#pragma once

// The desktop side of the program parameter menus: the pointer position the
// value menus open at, and the key-map and song chooser windows a value box
// opens (the other choosers' windows install their own slots).
namespace ProgramChooserWindows {

void Install();

} // namespace ProgramChooserWindows
