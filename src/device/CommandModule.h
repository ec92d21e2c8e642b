#pragma once

// The edit and select commands' own state, and the commands the widget-free
// code runs itself; the commands that open windows are in
// device/ui/CommandModule.h.
namespace CommandModule {

// Makes channel current in the main window and asks for its common block.
void Select_ProgramChannel(int channel);

// True once the editor knows which program the current channel plays: a
// program was selected (Select_Program, or the first Edit_Program), or the
// master's volume and pan block arrived in program mode. Never cleared. Until
// then Edit_Program first selects program 1.
inline bool Loaded_PN = false;

} // namespace CommandModule
