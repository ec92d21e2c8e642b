#pragma once

// Installs the desktop's side of the seams: questions in the message window,
// file dialogs, contextual menus, the platform's text-to-speech and the
// system's browser.
namespace DesktopSeams {
void install();
}
