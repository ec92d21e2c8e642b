#pragma once

// The transfer menu of a whole kind of stored object, beside the edit menu of
// ObjectSelect_Module: it opens the receive and transmit range dialogs,
// which are windows, so it lives with them.
namespace ObjectSelect_Module {

// Pops up at (x, y) "Receive " + the kind's word + " Data" and "Send " + the
// kind's word + " Data" for one of the eight kinds of the edit menu, and opens
// the chosen range dialog with the kind's dialog code; returns when that
// dialog has closed. The number is not read: the dialogs offer the kind's
// whole range. A kind outside the eight shows no menu.
void PopSubObjMIDI(int kind, int number, int x, int y);

} // namespace ObjectSelect_Module
