/*
 * Forwards one repaint request to both algorithm windows' hook slots.
 */
#include "algorithm/AlgWindows.h"

namespace AlgWindows {

void RepaintGrids()
{
    BankWindow.run(&AlgBankHooks::RepaintBankGrid);
    EditWindow.run(&AlgWinHooks::RepaintGrid);
}

} // namespace AlgWindows
