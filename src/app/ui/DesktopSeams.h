#pragma once

// Installs the desktop's side of the seams: questions in the message window,
// file dialogs, contextual menus, the desktop's speech service and the
// system's browser. Installing again puts the same ones back in place.
namespace DesktopSeams {
void install();
// Puts the seams' stand-ins back and ends the desktop's side, the voice's
// connection among it, while the application object stands; its end does
// this too, for a run that did not.
void uninstall();
}
