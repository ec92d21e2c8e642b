#pragma once

class QString;

// The user-interface side of the mode switch: how the editor windows are
// closed.
namespace EditorCleanUp {

// Closes every top-level window whose object name is name: each editor
// window carries its own name, so one search finds it, whichever subsystem
// built it.
void CloseWindowsNamed(const QString& name);

} // namespace EditorCleanUp
