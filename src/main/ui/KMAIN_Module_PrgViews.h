#pragma once

class BankCont;

// The program list views of the bank browser's program grid.
namespace KMAIN_Module {

// View codes 1 "A...Z", 2 "Found", 3 search by name, 4 search by number.
void BOrgClick_prg(int view);
// The user bank view.
void Org_User_Prg();
// One bank (0 to 15), its first program selected on the current channel.
void BBankClick_prg(int bank);
// The programs of one main category, from the category panel.
void BCatClick_prg(int category);
// A contextual click on the program grid: program number, column and the
// click point on the screen.
void PRGGridPop_prg(int program, int column, int x, int y);

// The main window's browser with its program search box hidden (a search
// list still being prepared is dropped, so the box does not show up over the
// view that took its place); nullptr while there is no main window.
BankCont* HideProgramSearchBox();

} // namespace KMAIN_Module
