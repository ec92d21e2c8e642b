#pragma once

namespace ShortCut_Module {
// 1 shows the MIDI set-up window, 2 the virtual keyboard; other numbers nothing.
void Editor(int number, int = 0, int = 0);
}
