#pragma once

// The multi list views of the bank browser's multi grid (SpGrid). Each view is
// built afresh from the whole-keyboard store when it is chosen; the grid asks
// for the names when it paints, while the set of rows stays until the next
// view.
namespace KMAIN_Module {

// Hides the multi search box, then shows view: 0 every number 1 to 2048
// (range), 1 the present multis by name, 2 by number, 3 name search and 4
// number search (range view, the search box prepared and focused), 5 the user
// bank. Any other view only hides the search box. The walks yield to the event
// loop after every number, and a later view drops a walk still running.
void BOrgClick_mlt(int view);
// The user bank view: the present multis 1025 to Global_Module::
// Bank_USER_Mlt_end by number. Leaves the search box as it is.
void Org_User_Mlt();
void Show_Search_Box_mlt(bool show);

} // namespace KMAIN_Module
