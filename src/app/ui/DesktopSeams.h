#pragma once

// Installs the desktop's side of the seams: questions in the message window,
// file dialogs, contextual menus, the desktop's speech service and the
// system's browser. Installing again puts the same ones back in place.
#include <functional>

class QWidget;

namespace DesktopSeams {
void install();
// Puts the seams' stand-ins back and ends the desktop's side, the voice's
// connection among it, while the application object stands; its end does
// this too, for a run that did not.
void uninstall();

// A window the editor has shown in front (SharedWindow::showInFront): the
// window the user works in from now on, which a box stands over and gives
// the activation back to.
void cameToFront(QWidget& window);

// The sound a box that waits for Return makes (the desktop's bell): as a box
// telling that the voice has stopped opens, and at every key it takes that
// does not answer it. A test puts its own; none puts the desktop's back.
void setBell(std::function<void()> bell);
}
