#pragma once

#include <QString>

class QPainter;

// The bank browser's command dispatch, in-place rename and panel frames. The
// mode switch KMAIN_Module::Tarvo_SelectMode (main/KMAIN_Module.h) is
// defined with them.
namespace KMAIN_Module {

// Program-mode command buttons: code 0 channel selector, 1 program editor,
// 2 File menu, 3 MIDI menu, 4 write dialog, 5 program info; left, top and
// height of the clicked button inside the browser. Hides a visible program
// search box first, whatever the code.
void Prog_Functions(int code, int left, int top, int height);
// Multi-mode command buttons: code 1 multi editor, 2 File menu, 3 MIDI menu,
// 4 write dialog. Hides a visible multi search box first.
void Multi_Functions(int code, int left, int top, int height);
// Action 1 File menu, 2 MIDI menu (of the current channel's program's bank),
// 3 program editor, 4 program info, 5 channel selector; x and y a screen
// point for a pop-up menu.
void BarButPClick_prg(int action, int x, int y);

// The windows behind the browser's MIXER and LIBRARIAN buttons.
void ShowMixer();
void ShowLibrarian();

// Opens the rename box over the program display for the current channel's
// program, or over the multi display for the current multi.
void RenameProgramHere_prg();
void RenameSetupHere_mlt();
// The name part of a display's first line: the line is the number in
// decimal, three blanks and the name. Without that shape the whole line.
QString NameOnDisplay(const QString& line);

// Draws a panel's titled frame into g for a panel of the given size.
void RT9_Frame_It(QPainter& g, int width, int height, const QString& title);

} // namespace KMAIN_Module
