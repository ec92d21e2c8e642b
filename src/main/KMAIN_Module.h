#pragma once

namespace KMAIN_Module {

// 0: multi mode (current multi at least 1, then selected on the keyboard);
// 1: program mode.
void Tarvo_SelectMode(int mode);

} // namespace KMAIN_Module
