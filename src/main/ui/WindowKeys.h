#pragma once

#include <QString>

class QKeyEvent;
class QWidget;

namespace Win_Manage_Module {

// The text a key press hands to the editors' key handling: the typed text,
// except that Esc, Return, keypad Enter and the arrow keys, which type nothing
// useful or nothing at all, become the characters 27, 13, 3 and 28 to 31
// (left, right, up, down).
QString KeyText(const QKeyEvent& event);

// The step of an arrow key text for lists that move one entry at a time: -1
// for left and up, +1 for right and down, 0 for any other key.
int ArrowStep(const QString& key);

// The shared key handler for a window: closes window on Esc (or Command-W on
// macOS) and otherwise routes the key as the core handler does. Returns true
// when the key was handled.
bool Win_Key_Down(QWidget* window, int a, int b, const QKeyEvent& event);

// The keys of a chooser that acts on every selection: Esc closes window, the
// arrow keys are left to its list, and any other key plays on the
// computer-keyboard piano. Returns true when the key was used up.
bool ChooserKey_Down(QWidget* window, const QString& key);

// The keys of a controller panel: Esc closes window, and every other key goes
// to the computer-keyboard piano. No key is used up: returns false.
bool PanelKey_Down(QWidget* window, const QString& key);

} // namespace Win_Manage_Module
