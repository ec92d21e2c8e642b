#pragma once

namespace KMAIN_Module {

// Set just before a pop-up menu or a question opens over the main window.
// The main window's next activation, normally the one when the menu or
// question closes, only clears it: no keyboard-mode command, no Edit menu
// set-up. Nothing else clears it, whatever the answer to the question, since
// that activation arrives only after the question has returned.
inline bool NoDump = false;

// The main window's view switch. 0 multi mode (the browser arranged for
// multis, the current multi, at least 1, selected on the keyboard); 1 program
// mode; 2 song mode (the browser keeps its arrangement); 3 and 4 the global
// settings window; 5 the master effects window; 6 the master EQ and
// compressor window; any other value nothing. Defined with the browser's
// command dispatch (main/ui/KMAIN_Module_Browser.cpp): it arranges the
// browser. With selectMulti false, multi mode leaves the multi the keyboard
// plays, and its edit buffer, as they are: selecting it again would have the
// keyboard reload it from its store.
void Tarvo_SelectMode(int mode, bool selectMulti = true);

} // namespace KMAIN_Module
