#pragma once

// The user-interface side of the mode switch: how the editor windows are
// closed and the main window's channel selector hidden, and where the Edit
// menu is pointed after a mode change.
namespace EditorCleanUp {

// Installs Win_Manage_Module's closeEditorWindow, hideChannelSelector and
// functionSet hooks.
void Install();

} // namespace EditorCleanUp
