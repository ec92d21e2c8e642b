#pragma once

class QLineEdit;

// The typing rule of a field that names an object the keyboard stores (a
// program, a multi, a layer, a chain, a pattern): it takes only the
// characters a keyboard name holds, so a character typed outside them is not
// taken and a pasted text keeps the rest, and at most limit typed
// characters. A text the window sets is taken whole, and a longer one stays
// until the user shortens it.
namespace NameTyping {
void TakeKeyboardName(QLineEdit& field, int limit);
}
