#pragma once

// The desktop side of the program parameter menus: the pointer position the
// value menus open at, and the chooser windows a value box opens. The effects
// chain, algorithm bank, key-map and intonation table choosers show as
// placeholders, titled as asked, until their own windows are built; the song
// chooser is the real one.
namespace ProgramChooserWindows {

void Install();

} // namespace ProgramChooserWindows
