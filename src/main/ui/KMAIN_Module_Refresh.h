#pragma once

#include "main/KMAINView.h"

#include <vector>

class QvsGridControl;

// Showing in the main window's bank browser what the store holds after the
// store's programs or multis changed as a whole.
namespace KMAIN_Module {

// Lists the store's programs or multis again in the list's current view (a
// list of every number is only repainted), keeping the list's heading, its
// selected row where that is still listed, and its scroll position; then
// repaints the browser. Never yields. Nothing while there is no main window.
// The main window installs it in its view slot.
void RefreshBankList(KMAINView::BankList list);

// Loads the rows into the grid in list mode as a view would, but where the
// user left the grid: the same heading (a channel's, a bank's or a
// category's), the same selected program or multi, the same scroll position.
void Relist(QvsGridControl& grid, const std::vector<int>& rows);

} // namespace KMAIN_Module
