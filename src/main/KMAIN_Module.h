#pragma once

namespace KMAIN_Module {

// Set while a question about deleting a stored object is open, so that the
// main window's activation when that question closes sends no keyboard-mode
// command; cleared once the question is answered, whatever the answer.
inline bool NoDump = false;

// 0: multi mode (current multi at least 1, then selected on the keyboard);
// 1: program mode.
void Tarvo_SelectMode(int mode);

} // namespace KMAIN_Module
