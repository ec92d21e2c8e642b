#pragma once

// The multi list views of the bank browser's multi grid.
namespace KMAIN_Module {

void BOrgClick_mlt(int view);
// The user bank view; leaves the search box as it is.
void Org_User_Mlt();
void Show_Search_Box_mlt(bool show);

} // namespace KMAIN_Module
