#pragma once

// The multi effects window as the multi editor drives it (kept apart from the
// window's class, whose name the editor's page numbers also use).
namespace MultiFXWindow {

// The effects page chosen: the window opened or brought to the front and
// shown with what the edited multi holds.
void ShowAndRefresh();
// Every value shown again, when the window is open.
void Refresh();
// Closed, when it is open.
void Close();

} // namespace MultiFXWindow
