#pragma once

// The edit and select commands' own state, where the widget-free code that
// learns the keyboard's programs can reach it; the commands themselves are in
// device/ui/CommandModule.h.
namespace CommandModule {

// True once the editor knows which program the current channel plays: a
// program was selected (Select_Program, or the first Edit_Program), or the
// master's volume and pan block arrived in program mode. Never cleared. Until
// then Edit_Program first selects program 1.
inline bool Loaded_PN = false;

} // namespace CommandModule
