#pragma once

class BankCont;

// Fitting the bank browser's grids to its height: only heights change, never
// a top, left or width, and both grids are fitted whatever the browser's
// mode, so the hidden one is ready when it shows.
namespace KMAIN_Module {

// The multi grid, then the zone strip beside it, whose bottom edge ends 10
// pixels below the grid's.
void ResizeGrids_mlt(BankCont& browser);
// The program grid.
void ResizeGrids_prg(BankCont& browser);

// The same on the main window's browser; nothing while there is none.
void ResizeGrids_mlt();
void ResizeGrids_prg();

} // namespace KMAIN_Module
