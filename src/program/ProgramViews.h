#pragma once

// What the widget-free code keeps for the program windows that have no hooks
// of their own.

// The layer window (LAYR).
namespace LAYRView {

// While set, the window's activation asks the keyboard for nothing: a layer
// file's open dialog sets it, so that closing the dialog does not fetch the
// layer the file is about to replace.
inline bool HoldRequest = false;

} // namespace LAYRView

// The program write dialog (WritePRG).
namespace WritePRGView {

// Open while the dialog shows.
inline bool Write_Prog_ON = false;

} // namespace WritePRGView
