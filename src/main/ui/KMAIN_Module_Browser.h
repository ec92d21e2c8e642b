#pragma once

#include <QString>

class QPainter;

// The bank browser's command dispatch, in-place rename and panel frames.
namespace KMAIN_Module {

// Program-mode command buttons: code 0 to 5; left, top and height of the
// clicked button inside the browser.
void Prog_Functions(int code, int left, int top, int height);
// Multi-mode command buttons: code 1 to 4.
void Multi_Functions(int code, int left, int top, int height);
// Action 1 to 5; x and y a screen point for a pop-up menu.
void BarButPClick_prg(int action, int x, int y);

// Opens the rename box over the program display for the current channel's
// program, or over the multi display for the current multi.
void RenameProgramHere_prg();
void RenameSetupHere_mlt();

// Draws a panel's titled frame into g for a panel of the given size.
void RT9_Frame_It(QPainter& g, int width, int height, const QString& title);

} // namespace KMAIN_Module
