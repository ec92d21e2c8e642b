#pragma once

// Installs the desktop's side of the seams: questions in the message window,
// file dialogs, contextual menus and the platform's text-to-speech.
namespace DesktopSeams {
void install();
}
